#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "components/label.h"
#include "qtbackend/font_cache.h"

// A label drawn by hand: its caption's "&" underlines the next letter whether
// or not the label has a buddy, transparent labels leave the form's painting
// under their text, and disabled ones are embossed.
class LabelPeer : public QWidget, public ComponentPeer {
 public:
  LabelPeer(TLabel& label, FontCache& fonts, QWidget* parent);
  ~LabelPeer() override;

  void Changed(TProperty property) override;

  TLabel& Label() const { return label_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TLabel& label_;
  FontCache& fonts_;
  QString caption_;
  QColor background_;
  QColor ink_;
  bool pressed_ = false;
};

// Screen readers see hand-drawn labels as static text with their caption.
void InstallLabelAccessibility();
