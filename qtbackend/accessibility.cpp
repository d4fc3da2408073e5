// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/accessibility.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QWindow>
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <qpa/qplatformwindow.h>
#endif

#include "components/accelerator.h"
#include "components/button.h"
#include "components/check_box.h"
#include "components/form.h"
#include "components/label.h"
#include "qtbackend/announcer.h"
#include "qtbackend/control_peer.h"
#include "qtbackend/menu_peer.h"

namespace {
// Answers a screen reader's questions about the form's window, its controls, its popup menus and
// their items, and the utterances that speak for it. Qt hands each object to the factory near the
// end, which picks the matching interface; the interfaces keep references to the live objects and
// read their state anew at each question. The window joins its children from three sources, so its
// counting, its lookup by index and its reverse lookup must keep one order. Presses are checked,
// then queued to the event loop. Places on the screen go through ScreenReaderRect, which a menu
// item also uses to find its scale.
bool Pressable(const TControl& control) {
  return control.Kind() != TControlKind::Label || static_cast<bool>(control.OnClick);
}

// Both the offered action and the key binding take their name from here, so the two match. A
// button with Toggle set still gets the press action; the toggle action is for check boxes.
QString PressName(const TControl& control) {
  return control.Kind() == TControlKind::CheckBox ? QAccessibleActionInterface::toggleAction()
                                                  : QAccessibleActionInterface::pressAction();
}
}  // namespace

ControlAccessible::ControlAccessible(QWidget* widget, TControl& control)
    : QAccessibleWidget(widget), control_(control) {}

// A label leaves the switch by its break, and what it is depends on its click handler and then on
// Live.
QAccessible::Role ControlAccessible::role() const {
  switch (control_.Kind()) {
    case TControlKind::Button:
      return QAccessible::Button;
    case TControlKind::CheckBox:
      return QAccessible::CheckBox;
    case TControlKind::Label:
      break;
  }
  // Tested before Live: a live label that can also be clicked is a button, in step with the press
  // that actionNames offers for it.
  if (Pressable(control_)) return QAccessible::Button;
  // The cast relies on the switch having returned for the two other kinds, which leaves a label
  // here.
  if (static_cast<const TLabel&>(control_).Live) return QAccessible::Notification;
  return QAccessible::StaticText;
}

QString ControlAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      // An accessible name, when set, replaces the caption entirely.
      if (!control_.AccessibleName().empty()) {
        return QString::fromStdString(control_.AccessibleName());
      }
      return QString::fromStdString(ShownCaption(control_.Caption()));
    case QAccessible::Accelerator:
      // The form takes a label's letter only when the label can take the focus.
      if (control_.Kind() == TControlKind::Label) return {};
      // A zero letter means no accelerator. Qt's key codes for Latin letters are those of the
      // capitals, so 'r' is raised to 'R', which is Qt::Key_R, and joined with Alt.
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
  // Qt's own view of the widget comes first; the lines below overwrite just the flags that the
  // component knows better.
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
  // Being the default button is a matter of the Qt widget, not of the component. The cast gives
  // null for other widgets, whose flag stays as Qt set it.
  if (const auto* button = qobject_cast<const QPushButton*>(widget())) {
    state.defaultButton = button->isDefault();
  }
  return state;
}

QRect ControlAccessible::rect() const {
  return ScreenReaderRect(*widget());
}

QStringList ControlAccessible::actionNames() const {
  // A hidden or disabled control offers nothing, and since doAction consults this list, a press
  // asked for by name is refused then too.
  if (!Pressable(control_) || !control_.Visible() || !control_.Enabled()) return {};
  return {PressName(control_)};
}

// The click runs from the event loop, not inside the screen reader's call: a refused move
// opens a box that waits for the player, and the call would wait with it.
void ControlAccessible::doAction(const QString& action_name) {
  if (!actionNames().contains(action_name)) return;
  TControl& control = control_;
  // The lambda holds the control and not this interface, which Qt may delete before the event loop
  // gets to it. The widget is the call's context: if it is destroyed first, Qt drops the call.
  QMetaObject::invokeMethod(
      widget(), [&control] { control.Click(); }, Qt::QueuedConnection);
}

QStringList ControlAccessible::keyBindingsForAction(const QString& action_name) const {
  const QString accelerator = text(QAccessible::Accelerator);
  if (accelerator.isEmpty() || action_name != PressName(control_)) return {};
  return {accelerator};
}

// Asking for the announcer makes it if the window has none yet, so its utterances exist before the
// first child count.
WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window), announcer_(&Announcer::Of(*window)) {}

QRect WindowAccessible::rect() const {
  return ScreenReaderRect(*widget());
}

// The controls, then the utterances, then the menu while it is open.
int WindowAccessible::childCount() const {
  return QAccessibleWidget::childCount() + announcer_->Utterances().size() + OpenMenus().size();
}

// With 10 controls, 4 utterances and one open menu, index 12 gives utterance 2, and index 14 gives
// 4, past the utterances, hence menu 0.
QAccessibleInterface* WindowAccessible::child(int index) const {
  const int utterance = index - QAccessibleWidget::childCount();
  if (utterance < 0) return QAccessibleWidget::child(index);
  const int menu = utterance - announcer_->Utterances().size();
  if (menu < 0) return QAccessible::queryAccessibleInterface(announcer_->Utterances()[utterance]);
  // An index past the last menu yields a null pointer from value(), and so a null interface.
  return QAccessible::queryAccessibleInterface(OpenMenus().value(menu));
}

// The inverse of child(): with 10 controls, utterance 2 is at 12. An object found in neither added
// list is left to Qt's own search.
int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  const qsizetype utterance = announcer_->Utterances().indexOf(child->object());
  if (utterance >= 0) return QAccessibleWidget::childCount() + utterance;
  const qsizetype menu = OpenMenus().indexOf(child->object());
  if (menu >= 0) return QAccessibleWidget::childCount() + announcer_->Utterances().size() + menu;
  return QAccessibleWidget::indexOfChild(child);
}

// Gathered afresh at each call, so a menu's index holds only as long as the same menus stay open.
QList<QMenu*> WindowAccessible::OpenMenus() const {
  QList<QMenu*> open;
  for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    if (menu->isVisible()) open << menu;
  }
  return open;
}

MenuAccessible::MenuAccessible(QMenu& menu)
    : QAccessibleWidget(&menu, QAccessible::PopupMenu), menu_(menu) {}

// Names the window as parent, to agree with WindowAccessible, which lists the open menu among its
// children.
QAccessibleInterface* MenuAccessible::parent() const {
  if (QWidget* window = menu_.parentWidget()) return QAccessible::queryAccessibleInterface(window);
  return QAccessibleWidget::parent();
}

// Counts every action, hidden ones and separators included, so that indexes here, in child() and
// in indexOfChild() all refer to the same list.
int MenuAccessible::childCount() const {
  return menu_.actions().size();
}

QAccessibleInterface* MenuAccessible::child(int index) const {
  return QAccessible::queryAccessibleInterface(menu_.actions().value(index));
}

int MenuAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // An object that is not an action casts to null, which is not in the list, and gives -1.
  return child == nullptr ? -1 : menu_.actions().indexOf(qobject_cast<QAction*>(child->object()));
}

QString MenuAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? menu_.title() : QAccessibleWidget::text(t);
}

QRect MenuAccessible::rect() const {
  return ScreenReaderRect(menu_);
}

MenuItemAccessible::MenuItemAccessible(QMenu& menu, QAction& action)
    : QAccessibleObject(&action), menu_(menu), action_(action) {}

// The pointer travels as void*, so it must first be cast to the exact interface: with two base
// classes, the address of that part may differ from the object's own.
void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(&menu_);
}

QWindow* MenuItemAccessible::window() const {
  return menu_.windowHandle();
}

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State state;
  state.focusable = true;
  state.selectable = true;
  state.disabled = !action_.isEnabled();
  // An item counts as invisible while its menu is closed, even if the action itself is shown.
  state.invisible = !action_.isVisible() || !menu_.isVisible();
  // The menu's highlighted action stands for the focus, so the arrow keys move the focus that a
  // screen reader follows.
  const bool active = menu_.activeAction() == &action_;
  state.focused = active;
  state.selected = active;
  state.hotTracked = active;
  return state;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
  const TMenuItem* item = MenuItemOf(&action_);
  if (item == nullptr) return {};
  switch (t) {
    case QAccessible::Name:
      return QString::fromStdString(ShownCaption(item->Caption()));
    case QAccessible::Accelerator:
      return QString::fromStdString(item->ShortCutText());
    default:
      return {};
  }
}

QRect MenuItemAccessible::rect() const {
  if (!menu_.isVisible()) return {};
  const QRect item = menu_.actionGeometry(&action_);
  const QRect menu = ScreenReaderRect(menu_);
  // The scale is taken from the menu itself: 200 units wide and 300 pixels on the screen give 1.5,
  // so an item at (0, 40) sized 200 by 20 lies 60 pixels down and measures 300 by 30. A zero width
  // would divide by zero, hence 1.0.
  const qreal ratio = menu_.width() == 0 ? 1.0 : qreal(menu.width()) / menu_.width();
  return QRect(menu.topLeft() + (QPointF(item.topLeft()) * ratio).toPoint(),
               (QSizeF(item.size()) * ratio).toSize());
}

// Offered whatever the item's state, unlike a control's press, because doAction also lets a greyed
// item be chosen.
QStringList MenuItemAccessible::actionNames() const {
  return {pressAction()};
}

// As Enter on the item, from the event loop: a greyed item is chosen too, for the menu to say
// why it is greyed.
void MenuItemAccessible::doAction(const QString& action_name) {
  if (action_name != pressAction()) return;
  QMenu& menu = menu_;
  QAction& action = action_;
  QMetaObject::invokeMethod(
      &menu,
      [&menu, &action] {
        // Must come before the key, since QMenu applies Return to its active action.
        menu.setActiveAction(&action);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &enter);
      },
      Qt::QueuedConnection);
}

// As AT-SPI reads a menu item's key binding, which Qt's bridge joins with ";": the item's letter,
// the path to it (none in a popup menu), then its key.
QStringList MenuItemAccessible::keyBindingsForAction(const QString& action_name) const {
  const QString key = text(QAccessible::Accelerator);
  if (key.isEmpty() || action_name != pressAction()) return {};
  // MenuItemOf cannot be null here: text() gives a key only when it found an item.
  const char32_t letter = AcceleratorOf(MenuItemOf(&action_)->Caption());
  // The places are fixed, so a missing letter leaves an empty string: letter "r" with key F2 reads
  // "r;;F2", and without the letter ";;F2".
  return {letter == 0 ? QString() : QString::fromUcs4(&letter, 1), QString(), key};
}

namespace {
// An utterance of the window's announcer: a notification whose name is its words, hidden while it
// has none.
class UtteranceInterface : public QAccessibleObject {
 public:
  explicit UtteranceInterface(Utterance* utterance) : QAccessibleObject(utterance) {}

  // The utterance's QObject parent is the announcer, so the window is named here, to match where
  // WindowAccessible lists it.
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&Said().Window());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = Said().Text().isEmpty();
    return state;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Said().Text() : QString();
  }
  QWindow* window() const override { return Said().Window().windowHandle(); }

 private:
  // The cast holds because the constructor takes nothing but an Utterance.
  const Utterance& Said() const { return *static_cast<const Utterance*>(object()); }
};

// Qt asks while a peer is still being made, when its caption is first set: the peer's
// type already answers then.
QAccessibleInterface* FormAccessible(const QString&, QObject* object) {
  // Utterance declares no Q_OBJECT, so qobject_cast could not recognise it.
  if (auto* utterance = dynamic_cast<Utterance*>(object)) return new UtteranceInterface(utterance);
  if (auto* action = qobject_cast<QAction*>(object)) {
    // An action belongs to the first menu found showing it; one in no menu is left to Qt.
    for (QObject* shown_in : action->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(shown_in))
        return new MenuItemAccessible(*menu, *action);
    }
    return nullptr;
  }
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (dynamic_cast<FormPeer*>(object) != nullptr) return new WindowAccessible(widget);
  // A menu without a parent widget has no window to be listed in, and falls through to Qt's own
  // interface.
  if (auto* menu = qobject_cast<QMenu*>(object);
      menu != nullptr && menu->parentWidget() != nullptr) {
    return new MenuAccessible(*menu);
  }
  if (auto* peer = dynamic_cast<ControlPeer*>(object)) {
    return new ControlAccessible(widget, peer->Control());
  }
  // Null means that this factory does not know the object, and Qt goes on to its other ones.
  return nullptr;
}
}  // namespace

void InstallAccessibility() {
  // The static's initialiser runs once, so repeated calls install a single factory.
  static const bool installed = [] {
    QAccessible::installFactory(FormAccessible);
    return true;
  }();
  (void)installed;
}

QRect ScreenReaderRect(const QWidget& widget) {
  // A hidden widget has no place on the screen, and gets an empty rectangle.
  if (!widget.isVisible()) return {};
  const QRect logical(widget.mapToGlobal(QPoint(0, 0)), widget.size());
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return logical;
#else
  // Scaled, the window's own place and size in Qt's units are rounded, by a pixel of the screen's
  // when one is odd: the native window's are exact, and a widget's offset in it is a whole number
  // of Qt's units.
  const QWindow* window = widget.window()->windowHandle();
  const QPlatformWindow* native = window == nullptr ? nullptr : window->handle();
  // Until the native window exists, Qt's logical rectangle is the best at hand.
  if (native == nullptr) return logical;
  if (widget.isWindow()) return native->geometry();
  const qreal ratio = window->devicePixelRatio();
  const QPoint offset = widget.mapTo(widget.window(), QPoint(0, 0));
  // At a ratio of 1.5, with the native window at (301, 200), a widget at (20, 30) sized 100 by 24
  // is offset by (30, 45), so it lies at (331, 245) and measures 150 by 36.
  return QRect(native->geometry().topLeft() + (QPointF(offset) * ratio).toPoint(),
               (QSizeF(logical.size()) * ratio).toSize());
#endif
}
