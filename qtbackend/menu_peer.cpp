// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/menu_peer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "components/accelerator.h"
#include "qtbackend/classic_look.h"
#include "qtbackend/screen_reader_events.h"

TMenuItem* MenuItemOf(const QAction* action) {
  return action == nullptr ? nullptr : static_cast<TMenuItem*>(action->data().value<void*>());
}

namespace {
void ClickLater(QMenu& menu, TMenuItem& item) {
  QMetaObject::invokeMethod(
      &menu, [&item] { item.Click(); }, Qt::QueuedConnection);
}
}  // namespace

// Qt's menu does nothing when a greyed item is chosen.
class MenuPeer::Refusals : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The menu is a QMenu only once made and until it goes.
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr) return false;
    const QAction* chosen = nullptr;
    if (event->type() == QEvent::KeyPress) {
      chosen = ChosenByKey(*menu, static_cast<const QKeyEvent&>(*event));
    } else if (event->type() == QEvent::MouseButtonRelease) {
      chosen = menu->actionAt(static_cast<const QMouseEvent&>(*event).position().toPoint());
    }
    TMenuItem* item = MenuItemOf(chosen);
    if (item == nullptr || item->Enabled) return false;
    ClickLater(*menu, *item);
    return true;
  }

 private:
  static const QAction* ChosenByKey(const QMenu& menu, const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return menu.activeAction();
    const QString typed = key.text();
    if (typed.size() != 1 || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
      return nullptr;
    }
    for (const QAction* action : menu.actions()) {
      const TMenuItem* item = MenuItemOf(action);
      if (item != nullptr && AcceleratorOf(item->Caption()) == FoldCase(typed[0].unicode())) {
        return action;
      }
    }
    return nullptr;
  }
};

MenuPeer::MenuPeer(TPopupMenu& menu, QWidget& window)
    : menu_(menu), window_(window), refusals_(std::make_unique<Refusals>()) {
  menu_.SetPeer(this);
}

MenuPeer::~MenuPeer() {
  menu_.SetPeer(nullptr);
}

void MenuPeer::Show(TPoint where, bool from_keyboard) {
  // A platform that sends both a key and a context menu event for one press asks twice.
  if (widget_ != nullptr && widget_->isVisible()) return;
  if (widget_ == nullptr) {
    widget_ = std::make_unique<QMenu>(&window_);
    widget_->setStyle(window_.style());
    widget_->setPalette(ClassicPalette());
    widget_->installEventFilter(refusals_.get());
    QObject::connect(widget_.get(), &QMenu::aboutToHide, widget_.get(), [this] {
      QMetaObject::invokeMethod(
          widget_.get(),
          [] {
            if (QWidget* focused = QApplication::focusWidget()) SendFocusGivenBack(*focused);
          },
          Qt::QueuedConnection);
    });
  }
  widget_->setFont(window_.font());
  widget_->setTitle(QString::fromStdString(menu_.AccessibleName));
  widget_->clear();
  QAction* first_enabled = nullptr;
  for (const auto& item : menu_.Items()) {
    // Text after a tab is the key, which the menu draws in a column of its own and a screen
    // reader hears as the item's key.
    QAction* action =
        widget_->addAction(QString::fromStdString(item->Caption() + "\t" + item->ShortCutText()));
    action->setData(QVariant::fromValue(static_cast<void*>(item.get())));
    action->setEnabled(item->Enabled);
    if (item->Enabled && first_enabled == nullptr) first_enabled = action;
    QObject::connect(action, &QAction::triggered, widget_.get(),
                     [this, chosen = item.get()] { ClickLater(*widget_, *chosen); });
  }
  widget_->popup(window_.mapToGlobal(QPoint(where.X, where.Y)));
  // Qt's bridge gives a menu no role that a screen reader says as "menu": its name says it.
  if (QAccessible::isActive()) SendWindowAnnouncement(window_, widget_->title());
  // A screen reader says a menu as its item is chosen: opened by the mouse, it says nothing else.
  if (from_keyboard || QAccessible::isActive()) {
    widget_->setActiveAction(first_enabled != nullptr ? first_enabled
                                                      : widget_->actions().value(0));
  }
}
