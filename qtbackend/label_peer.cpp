// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/label_peer.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qtbackend/control_mirror.h"
#include "qtbackend/qt_colors.h"
#include "qtbackend/screen_reader_events.h"

LabelPeer::LabelPeer(TLabel& label, FontCache& fonts, LookChecks& looks, QWidget* parent)
    : QWidget(parent), ControlPeer(label), label_(label), fonts_(fonts), looks_(looks) {
  for (TProperty property :
       {TProperty::Caption, TProperty::Bounds, TProperty::Color, TProperty::Font,
        TProperty::Enabled, TProperty::Cursor, TProperty::Visible, TProperty::TabStop}) {
    Changed(property);
  }
  told_enabled_ = isEnabled();
  label_.SetPeer(this);
}

LabelPeer::~LabelPeer() {
  label_.SetPeer(nullptr);
  looks_.Forget(*this);
}

void LabelPeer::Changed(TProperty property) {
  MirrorCommonProperty(*this, label_, property, fonts_);
  switch (property) {
    case TProperty::Caption:
    case TProperty::QuietCaption:
      caption_ = QString::fromStdString(label_.Caption());
      looks_.RepaintLaterIfChanged(*this);
      // A hole's name says its state, so its blink changes nothing a screen reader hears.
      if (label_.AccessibleName().empty()) SendNameChanged(*this);
      if (label_.Live && property == TProperty::Caption) SendLiveCaption(*this);
      break;
    case TProperty::AccessibleName:
      SendNameChanged(*this);
      break;
    case TProperty::Color:
      background_ = ToQColor(label_.Color(), palette());
      looks_.RepaintLaterIfChanged(*this);
      break;
    case TProperty::Font:
      ink_ = ToQColor(label_.Font().Color, palette());
      looks_.RepaintLaterIfChanged(*this);
      break;
    case TProperty::Cursor:
      if (label_.Cursor() == TCursor::crHelp) {
        setCursor(Qt::WhatsThisCursor);
      } else {
        unsetCursor();
      }
      break;
    case TProperty::TabStop:
      setFocusPolicy(label_.TabStop() ? Qt::TabFocus : Qt::NoFocus);
      break;
    case TProperty::Transparent:
    case TProperty::Alignment:
    case TProperty::WordWrap:
      looks_.RepaintLaterIfChanged(*this);
      break;
    default:
      break;
  }
}

LabelPeer::Look LabelPeer::CurrentLook() const {
  const QPalette& colours = palette();
  return {{caption_, font(), ink_, colours.color(QPalette::Light), colours.color(QPalette::Dark),
           LabelTextFlags(label_), isEnabled(), layoutDirection()},
          label_.Transparent() ? std::nullopt : std::optional<QColor>(background_),
          hasFocus()};
}

void LabelPeer::Settle() {
  if (shown_ != CurrentLook()) update();
  if (told_enabled_ != isEnabled()) {
    told_enabled_ = isEnabled();
    SendEnabledChanged(*this);
  }
}

void LabelPeer::paintEvent(QPaintEvent* event) {
  const Look look = CurrentLook();
  if (look.text != texts_look_) {
    texts_.clear();
    texts_look_ = look.text;
  }
  QPainter painter(this);
  if (look.background) painter.fillRect(rect(), *look.background);
  const TextImage& text = TextAtCurrentSize();
  if (!text.pixels.isNull()) painter.drawImage(text.origin, text.pixels);
  if (look.ring) DrawFocusRing(painter);
  if ((QRegion(rect()) - event->region()).isEmpty()) {
    shown_ = look;
  } else if (shown_ != look) {
    shown_.reset();
  }
}

namespace {
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) +
         0.0722 * Linear(colour.blue());
}

// White keeps a contrast of 3:1 up to this luminance, and black from a third of it on.
constexpr double kLightestUnderWhite = 0.3;
constexpr int kRingWidth = 2;
}  // namespace

// Two pixels wide, one pixel in from the edge, so that the cell's own colour
// still shows around it: white on a dark cell, black on a light one. Changing
// ink only above the luminance where white falls to 3:1 keeps every colour at
// 3:1 at least, and gives the blinking pick's red and purple the same ink.
void LabelPeer::DrawFocusRing(QPainter& painter) const {
  const QColor ink =
      RelativeLuminance(background_) > kLightestUnderWhite ? QColor(Qt::black) : QColor(Qt::white);
  const QRect outer = rect().adjusted(1, 1, -1, -1);
  const QRect inner = outer.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
  painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
  painter.fillRect(outer, ink);
  painter.setClipping(false);
}

// QWidget repaints a widget and tells a screen reader as soon as its enabled
// state changes; the label leaves both to the look check, so that a cell
// enabled and disabled again before the next paint is neither drawn nor heard,
// as each step of the demonstration does to all 33. A new font, palette or
// direction keeps QWidget's repaint, and the text images follow at the paint.
void LabelPeer::changeEvent(QEvent* event) {
  if (event->type() != QEvent::EnabledChange) {
    QWidget::changeEvent(event);
    return;
  }
  looks_.RepaintLaterIfChanged(*this);
}

int LabelTextFlags(const TLabel& label) {
  // Centred one-line captions, the hole cells' marks among them, sit in the
  // middle of their cell; other texts start at the top as on a printed page.
  const bool centred_line = label.Alignment() == TAlignment::taCenter && !label.WordWrap();
  int flags =
      (centred_line ? Qt::AlignVCenter : Qt::AlignTop) | Qt::TextShowMnemonic | Qt::TextExpandTabs;
  switch (label.Alignment()) {
    case TAlignment::taLeftJustify:
      flags |= Qt::AlignLeft;
      break;
    case TAlignment::taRightJustify:
      flags |= Qt::AlignRight;
      break;
    case TAlignment::taCenter:
      flags |= Qt::AlignHCenter;
      break;
  }
  if (label.WordWrap()) flags |= Qt::TextWordWrap;
  return flags;
}

void LabelPeer::DrawCaption(QPainter& painter) const {
  const int flags = LabelTextFlags(label_);
  if (isEnabled()) {
    painter.setPen(ink_);
    painter.drawText(rect(), flags, caption_);
  } else {
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(rect().translated(1, 1), flags, caption_);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(rect(), flags, caption_);
  }
}

// The celebration pulses through the six board sizes; a few more images cover
// a size step that overlaps it.
constexpr std::size_t kSizesKept = 8;

const LabelPeer::TextImage& LabelPeer::TextAtCurrentSize() {
  const qreal ratio = devicePixelRatioF();
  for (const TextImage& text : texts_) {
    if (text.size == size() && text.ratio == ratio) return text;
  }
  if (texts_.size() >= kSizesKept) texts_.erase(texts_.begin());
  texts_.push_back(RenderText());
  return texts_.back();
}

// Draws the caption on a transparent image of the label's size, then keeps
// only the rows and columns that it touches: a cell's mark is a few pixels
// wide.
LabelPeer::TextImage LabelPeer::RenderText() const {
  const qreal ratio = devicePixelRatioF();
  TextImage text{size(), ratio, QImage(), QPointF()};
  if (caption_.isEmpty() || width() <= 0 || height() <= 0) return text;

  QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(font());
    painter.setLayoutDirection(layoutDirection());
    DrawCaption(painter);
  }

  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return text;
  text.pixels = image.copy(left, top, right - left + 1, bottom - top + 1);
  text.pixels.setDevicePixelRatio(ratio);
  text.origin = QPointF(left / ratio, top / ratio);
  return text;
}

// A click is a press and a release of the left button on the label.
void LabelPeer::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

// A focused label ignores its keys, so that they run on to the window's filter
// and the form; Tab and Shift+Tab too, which Qt would otherwise spend on its
// own focus chain.
bool LabelPeer::focusNextPrevChild(bool) {
  return false;
}

// A right click opens the label's menu where it was clicked. The menu key and Shift+F10 reach
// the form through the window's filter, as every key does; Windows turns Shift+F10 into a
// keyboard's context menu event instead, which opens the menu as the form's keys do.
void LabelPeer::contextMenuEvent(QContextMenuEvent* event) {
  if (label_.PopupMenu == nullptr) {
    event->ignore();
    return;
  }
  if (event->reason() == QContextMenuEvent::Mouse) {
    label_.ContextPopup({event->pos().x(), event->pos().y()}, false);
  } else {
    label_.ContextPopup({label_.Width() / 2, label_.Height() / 2}, true);
  }
}

void LabelPeer::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) label_.Click();
}
