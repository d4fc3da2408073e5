#include "qtbackend/label_peer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "components/accelerator.h"
#include "qtbackend/qt_colors.h"

LabelPeer::LabelPeer(TLabel& label, FontCache& fonts, QWidget* parent)
    : QWidget(parent), label_(label), fonts_(fonts) {
  setFocusPolicy(Qt::NoFocus);
  for (TProperty property : {TProperty::Caption, TProperty::Bounds, TProperty::Color,
                             TProperty::Font, TProperty::Enabled, TProperty::Cursor}) {
    Changed(property);
  }
  setVisible(label.Visible());
  label_.SetPeer(this);
}

LabelPeer::~LabelPeer() {
  label_.SetPeer(nullptr);
}

void LabelPeer::Changed(TProperty property) {
  switch (property) {
    case TProperty::Caption:
      caption_ = QString::fromStdString(label_.Caption());
      setAccessibleName(QString::fromStdString(ShownCaption(label_.Caption())));
      update();
      break;
    case TProperty::Bounds:
      setGeometry(label_.Left(), label_.Top(), label_.Width(), label_.Height());
      break;
    case TProperty::Color:
      background_ = ToQColor(label_.Color(), palette());
      if (!label_.Transparent()) update();
      break;
    case TProperty::Font:
      setFont(fonts_.FontOf(label_.Font()));
      ink_ = ToQColor(label_.Font().Color, palette());
      update();
      break;
    case TProperty::Visible:
      setVisible(label_.Visible());
      break;
    case TProperty::Enabled:
      setEnabled(label_.Enabled());
      break;
    case TProperty::Cursor:
      if (label_.Cursor() == TCursor::crHelp) {
        setCursor(Qt::WhatsThisCursor);
      } else {
        unsetCursor();
      }
      break;
    case TProperty::Transparent:
    case TProperty::Alignment:
    case TProperty::WordWrap:
      update();
      break;
    default:
      break;
  }
}

void LabelPeer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!label_.Transparent()) painter.fillRect(rect(), background_);

  // Centred one-line captions, the hole cells' marks among them, sit in the
  // middle of their cell; other texts start at the top as on a printed page.
  const bool centred_line = label_.Alignment() == TAlignment::taCenter && !label_.WordWrap();
  int flags =
      (centred_line ? Qt::AlignVCenter : Qt::AlignTop) | Qt::TextShowMnemonic | Qt::TextExpandTabs;
  switch (label_.Alignment()) {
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
  if (label_.WordWrap()) flags |= Qt::TextWordWrap;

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

// A click is a press and a release of the left button on the label.
void LabelPeer::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void LabelPeer::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) label_.Click();
}

namespace {
QAccessibleInterface* LabelAccessible(const QString&, QObject* object) {
  auto* label = dynamic_cast<LabelPeer*>(object);
  if (label == nullptr) return nullptr;
  return new QAccessibleWidget(label, QAccessible::StaticText);
}
}  // namespace

void InstallLabelAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(LabelAccessible);
    return true;
  }();
  (void)installed;
}
