// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <memory>

#include "components/popup_menu.h"

class QAction;
class QWidget;

// The component's item that an action of a MenuPeer's menu shows, or null for another action.
TMenuItem* MenuItemOf(const QAction* action);

// A popup menu as a QMenu, made when it first opens, so that the window's start costs nothing
// more, and filled afresh from the component's items each time, each item's key shown after its
// caption, in the window's font. Qt's menu does the keys while it is open (arrows, the
// accelerator letters, Enter, Escape) and gives the focus back to the window as it closes;
// choosing an item clicks the component's item from the event loop, once the menu is gone. A
// greyed item chosen, by Enter, its letter or the mouse, is clicked too, for the form to say why
// it is greyed, and the menu stays open, as a classic menu does. Opened by the mouse while a
// screen reader listens, the menu comes with its first item chosen, as from the keyboard.
class MenuPeer : public PopupMenuPeer {
 public:
  MenuPeer(TPopupMenu& menu, QWidget& window);
  ~MenuPeer() override;

  void Show(TPoint where, bool from_keyboard) override;
  void Changed(TProperty) override {}

 private:
  class Refusals;

  TPopupMenu& menu_;
  QWidget& window_;
  std::unique_ptr<Refusals> refusals_;  // outlives the menu it watches
  std::unique_ptr<QMenu> widget_;
};
