// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "components/label.h"
#include "qtbackend/control_peer.h"
#include "qtbackend/font_cache.h"
#include "qtbackend/look_checks.h"

// A label drawn by hand: its caption's "&" underlines the next letter whether
// or not the label has a buddy, transparent labels leave the form's painting
// under their text, and disabled ones are embossed. The laid-out text is kept
// as an image for each size the label has lately had, so that the marquee's
// moves and the celebration's colours and size pulse only blit it. A change of
// look is settled when the window next paints: only then do the images go, and
// the label repaint, if it no longer looks as it was painted. A label that is a
// tab stop takes the keyboard focus from the form alone, never from a click,
// and shows it with a ring.
class LabelPeer : public QWidget, public ControlPeer {
 public:
  LabelPeer(TLabel& label, FontCache& fonts, LookChecks& looks, QWidget* parent);
  ~LabelPeer() override;

  void Changed(TProperty property) override;
  // At the window's next paint: repaints the label if it no longer looks as it was painted, and
  // tells a screen reader of its enabled state if that differs from what it was last told.
  void Settle();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // What the laid-out caption shows, besides the label's size.
  struct TextLook {
    QString caption;
    QFont font;
    QColor ink;
    QColor light;  // the embossing of a disabled caption
    QColor dark;
    int flags = 0;
    bool enabled = true;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool operator==(const TextLook&) const = default;
  };
  struct Look {
    TextLook text;
    std::optional<QColor> background;  // none when transparent
    bool ring = false;                 // the keyboard focus
    bool operator==(const Look&) const = default;
  };
  Look CurrentLook() const;

  void DrawCaption(QPainter& painter) const;
  void DrawFocusRing(QPainter& painter) const;
  struct TextImage {
    QSize size;
    qreal ratio;
    QImage pixels;  // only those the caption covers, placed at origin
    QPointF origin;
  };
  const TextImage& TextAtCurrentSize();
  TextImage RenderText() const;

  TLabel& label_;
  FontCache& fonts_;
  LookChecks& looks_;
  QString caption_;
  QColor background_;
  QColor ink_;
  std::vector<TextImage> texts_;
  TextLook texts_look_;
  // The look the whole label was last painted with; none before its first
  // paint, or once only part of it has been painted with another.
  std::optional<Look> shown_;
  bool pressed_ = false;
  bool told_enabled_ = true;  // what a screen reader was last told
};

// The QPainter::drawText flags a label's caption is laid out with.
int LabelTextFlags(const TLabel& label);
