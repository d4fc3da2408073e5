// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/popup_menu.h"

// Sends a chosen item to the handler that fits its enabled state, and opens a menu by running
// OnPopup before asking the peer to show it.
void TMenuItem::Click() {
  const TNotifyEvent& handler = Enabled ? OnClick : OnRefused;
  if (handler) handler(this);
}

TMenuItem* TPopupMenu::Add(std::string caption, std::string shortcut) {
  items_.push_back(std::make_unique<TMenuItem>(std::move(caption), std::move(shortcut)));
  return items_.back().get();
}

void TPopupMenu::Popup(TPoint where, bool from_keyboard) {
  if (OnPopup) OnPopup(this);
  if (peer_ != nullptr) peer_->Show(where, from_keyboard);
}
