#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "components/label.h"
#include "qtbackend/font_cache.h"

// A label drawn by hand: its caption's "&" underlines the next letter whether
// or not the label has a buddy, transparent labels leave the form's painting
// under their text, and disabled ones are embossed. The laid-out text is kept
// as an image, so that the marquee's moves and the celebration's colours only
// blit it; it is drawn again when what it shows changes.
class LabelPeer : public QWidget, public ComponentPeer {
 public:
  LabelPeer(TLabel& label, FontCache& fonts, QWidget* parent);
  ~LabelPeer() override;

  void Changed(TProperty property) override;

  TLabel& Label() const { return label_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int TextFlags() const;
  void DrawCaption(QPainter& painter) const;
  void RenderText();

  TLabel& label_;
  FontCache& fonts_;
  QString caption_;
  QColor background_;
  QColor ink_;
  // Only the pixels the caption covers, placed at text_origin_.
  QImage text_;
  QPointF text_origin_;
  bool text_stale_ = true;
  bool pressed_ = false;
};

// Screen readers see hand-drawn labels as static text with their caption.
void InstallLabelAccessibility();
