// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/object.h"
#include "components/peer.h"

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// A menu asked for at a point of the form, or from the keyboard: the handler may move the point,
// or set Handled to keep the menu shut.
using TContextPopupEvent =
    std::function<void(TObject* Sender, TPoint& MousePos, bool FromKeyboard, bool& Handled)>;

// One line of a popup menu: its caption, with "&" before its accelerator letter, and the key
// that does the same from the keyboard, shown beside it as text ("Ctrl+Z").
class TMenuItem : public TObject {
 public:
  TMenuItem(std::string caption, std::string shortcut)
      : caption_(std::move(caption)), shortcut_(std::move(shortcut)) {}

  const std::string& Caption() const { return caption_; }
  const std::string& ShortCutText() const { return shortcut_; }

  bool Enabled = true;
  TNotifyEvent OnClick;
  // The player chose the item while it was greyed: the place to say why it is.
  TNotifyEvent OnRefused;

  // The player chose the item: an enabled one runs OnClick, a greyed one OnRefused.
  void Click();

 private:
  std::string caption_;
  std::string shortcut_;
};

class PopupMenuPeer : public ComponentPeer {
 public:
  // Shows the menu at a point of the form, in the form's own pixels; from the keyboard, with its
  // first enabled item chosen, as a menu opened by a key comes.
  virtual void Show(TPoint where, bool from_keyboard) = 0;
};

// A menu that opens over a control or the form (their PopupMenu). OnPopup runs just before it
// shows, the place to enable or disable its items; the items are read as they stand then.
class TPopupMenu : public TObject {
 public:
  TMenuItem* Add(std::string caption, std::string shortcut);
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }

  TNotifyEvent OnPopup;
  // What a screen reader calls the menu as it opens.
  std::string AccessibleName;

  // Opens the menu at a point of the form.
  void Popup(TPoint where, bool from_keyboard);

  void SetPeer(PopupMenuPeer* peer) { peer_ = peer; }

 private:
  std::vector<std::unique_ptr<TMenuItem>> items_;
  PopupMenuPeer* peer_ = nullptr;
};
