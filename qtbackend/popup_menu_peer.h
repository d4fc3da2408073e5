// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <functional>
#include <memory>

#include "components/popup_menu.h"

class QWidget;

// A popup menu as a QMenu, made when it first opens, so that the window's start costs nothing
// more, and filled afresh from the component's items each time, each item's key shown after its
// caption. Qt's menu does the keys while it is open (arrows, the accelerator letters, Enter,
// Escape) and gives the focus back to the window as it closes; choosing an item clicks the
// component's item from the event loop, once the menu is gone.
class MenuPeer : public PopupMenuPeer {
 public:
  MenuPeer(TPopupMenu& menu, QWidget& window, std::function<QWidget*(const TControl&)> widget_of);
  ~MenuPeer() override;

  void Show(const TControl& control, TPoint where, bool from_keyboard) override;
  void Changed(TProperty) override {}

 private:
  TPopupMenu& menu_;
  QWidget& window_;
  std::function<QWidget*(const TControl&)> widget_of_;
  std::unique_ptr<QMenu> widget_;
};
