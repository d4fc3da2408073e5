// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/accessibility.h"

#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "components/accelerator.h"
#include "components/button.h"
#include "components/check_box.h"
#include "components/label.h"
#include "qtbackend/control_mirror.h"
#include "qtbackend/form_window.h"

namespace {
bool Pressable(const TControl& control) {
  return control.Kind() != TControlKind::Label || static_cast<bool>(control.OnClick);
}

QString PressName(const TControl& control) {
  return control.Kind() == TControlKind::CheckBox ? QAccessibleActionInterface::toggleAction()
                                                  : QAccessibleActionInterface::pressAction();
}
}  // namespace

ControlAccessible::ControlAccessible(QWidget* widget, TControl& control)
    : QAccessibleWidget(widget), control_(control) {}

QAccessible::Role ControlAccessible::role() const {
  switch (control_.Kind()) {
    case TControlKind::Button:
      return QAccessible::Button;
    case TControlKind::CheckBox:
      return QAccessible::CheckBox;
    case TControlKind::Label:
      break;
  }
  if (Pressable(control_)) return QAccessible::Button;
  if (static_cast<const TLabel&>(control_).Live) return QAccessible::Notification;
  return QAccessible::StaticText;
}

QString ControlAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      if (!control_.AccessibleName().empty()) {
        return QString::fromStdString(control_.AccessibleName());
      }
      return QString::fromStdString(ShownCaption(control_.Caption()));
    case QAccessible::Accelerator:
      // The form takes a label's letter only when the label can take the focus.
      if (control_.Kind() == TControlKind::Label) return {};
      if (const char32_t letter = control_.Accelerator()) {
        return QKeySequence(Qt::ALT | static_cast<Qt::Key>(QChar::toUpper(letter)))
            .toString(QKeySequence::NativeText);
      }
      return {};
    default:
      return QAccessibleWidget::text(t);
  }
}

// A control is focusable as the form lets it take the focus.
QAccessible::State ControlAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.focusable = control_.CanFocus();
  if (control_.Kind() == TControlKind::CheckBox) {
    state.checkable = true;
    state.checked = static_cast<const TCheckBox&>(control_).Checked();
  }
  if (control_.Kind() == TControlKind::Button) {
    const auto& button = static_cast<const TButton&>(control_);
    state.checkable = button.Toggle;
    state.checked = button.Down();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(widget())) {
    state.defaultButton = button->isDefault();
  }
  return state;
}

QRect ControlAccessible::rect() const {
  return ScreenReaderRect(*widget());
}

QStringList ControlAccessible::actionNames() const {
  if (!Pressable(control_) || !control_.Visible() || !control_.Enabled()) return {};
  return {PressName(control_)};
}

// The click runs from the event loop, not inside the screen reader's call: a refused move
// opens a box that waits for the player, and the call would wait with it.
void ControlAccessible::doAction(const QString& action_name) {
  if (!actionNames().contains(action_name)) return;
  TControl& control = control_;
  QMetaObject::invokeMethod(
      widget(), [&control] { control.Click(); }, Qt::QueuedConnection);
}

QStringList ControlAccessible::keyBindingsForAction(const QString& action_name) const {
  const QString accelerator = text(QAccessible::Accelerator);
  if (accelerator.isEmpty() || action_name != PressName(control_)) return {};
  return {accelerator};
}

namespace {
// Orca 43 says nothing of a changed name from Qt 6.4, which hands it the object where Orca
// looks for the new name; it does speak a notification as it shows, wherever the focus is.
class Announcement : public QObject {
 public:
  explicit Announcement(QObject* window) : QObject(window) {}
  QString text;
  // The form spoke since the event loop last ran.
  bool form_spoke = false;
};

class AnnouncementAccessible : public QAccessibleObject {
 public:
  explicit AnnouncementAccessible(Announcement* announcement) : QAccessibleObject(announcement) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<Announcement*>(object())->text : QString();
  }
  QWindow* window() const override {
    return static_cast<QWidget*>(object()->parent())->windowHandle();
  }
};
}  // namespace

WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window), announcer_(new Announcement(window)) {}

QRect WindowAccessible::rect() const {
  return ScreenReaderRect(*widget());
}

QAccessibleInterface* WindowAccessible::Announcer() const {
  return QAccessible::queryAccessibleInterface(announcer_);
}

int WindowAccessible::childCount() const {
  return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* WindowAccessible::child(int index) const {
  if (index == QAccessibleWidget::childCount()) return Announcer();
  return QAccessibleWidget::child(index);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == Announcer()) return QAccessibleWidget::childCount();
  return QAccessibleWidget::indexOfChild(child);
}

void WindowAccessible::Announce(const QString& text) {
  auto* announcement = static_cast<Announcement*>(announcer_);
  if (!announcement->form_spoke) {
    announcement->form_spoke = true;
    QMetaObject::invokeMethod(
        announcement, [announcement] { announcement->form_spoke = false; }, Qt::QueuedConnection);
  }
  Say(text);
}

void WindowAccessible::AnnounceFocusedName(const QString& name) {
  if (!static_cast<Announcement*>(announcer_)->form_spoke) Say(name);
}

void WindowAccessible::Say(const QString& text) {
  static_cast<Announcement*>(announcer_)->text = text;
  QAccessibleEvent event(Announcer(), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

namespace {
// Qt asks while a peer is still being made, when its caption is first set: the peer's
// type already answers then.
QAccessibleInterface* FormAccessible(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(window);
  if (auto* announcement = dynamic_cast<Announcement*>(object)) {
    return new AnnouncementAccessible(announcement);
  }
  auto* widget = qobject_cast<QWidget*>(object);
  auto* peer = dynamic_cast<ControlPeer*>(object);
  if (widget == nullptr || peer == nullptr) return nullptr;
  return new ControlAccessible(widget, peer->Control());
}
}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(FormAccessible);
    return true;
  }();
  (void)installed;
}

QRect ScreenReaderRect(const QWidget& widget) {
  if (!widget.isVisible()) return {};
  const QRect logical(widget.mapToGlobal(QPoint(0, 0)), widget.size());
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return logical;
#else
  // Qt's scaling keeps each screen's top left corner where it is and scales from there.
  const QWindow* window = widget.window()->windowHandle();
  const QScreen* screen = window == nullptr ? nullptr : window->screen();
  if (screen == nullptr) return logical;
  const qreal ratio = window->devicePixelRatio();
  const QPointF origin = screen->geometry().topLeft();
  const QPointF top_left = (QPointF(logical.topLeft()) - origin) * ratio + origin;
  return QRect(top_left.toPoint(), (QSizeF(logical.size()) * ratio).toSize());
#endif
}

void SendNameChanged(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
  if (!widget.hasFocus() || widget.isWindow()) return;
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&widget);
  auto* window =
      dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(widget.window()));
  if (reader != nullptr && window != nullptr) {
    window->AnnounceFocusedName(reader->text(QAccessible::Name));
  }
}

void SendEnabledChanged(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  QAccessible::State disabled;
  disabled.disabled = true;
  QAccessibleStateChangeEvent event(&widget, disabled);
  QAccessible::updateAccessibility(&event);
}

// Orca announces a notification as it shows, and ignores a changed name away from the focus.
void SendAnnouncement(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&widget, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

void SendWindowAnnouncement(QWidget& window, const QString& text) {
  if (!QAccessible::isActive()) return;
  auto* reader = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window));
  if (reader != nullptr) reader->Announce(text);
}
