#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

#include "components/label.h"
#include "qtbackend/control_mirror.h"
#include "qtbackend/font_cache.h"

// A label drawn by hand: its caption's "&" underlines the next letter whether
// or not the label has a buddy, transparent labels leave the form's painting
// under their text, and disabled ones are embossed. The laid-out text is kept
// as an image for each size the label has lately had, so that the marquee's
// moves and the celebration's colours and size pulse only blit it; the images
// go when what they show changes.
class LabelPeer : public QWidget, public ControlPeer {
 public:
  LabelPeer(TLabel& label, FontCache& fonts, QWidget* parent);
  ~LabelPeer() override;

  void Changed(TProperty property) override;
  TControl& Control() const override { return label_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void DrawCaption(QPainter& painter) const;
  struct TextImage {
    QSize size;
    qreal ratio;
    QImage pixels;  // only those the caption covers, placed at origin
    QPointF origin;
  };
  const TextImage& TextAtCurrentSize();
  TextImage RenderText() const;
  void ForgetText();

  TLabel& label_;
  FontCache& fonts_;
  QString caption_;
  QColor background_;
  QColor ink_;
  std::vector<TextImage> texts_;
  bool pressed_ = false;
};

// The QPainter::drawText flags a label's caption is laid out with.
int LabelTextFlags(const TLabel& label);
