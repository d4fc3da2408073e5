// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/button.h"
#include "components/canvas.h"
#include "components/check_box.h"
#include "components/label.h"
#include "components/object.h"
#include "components/peer.h"
#include "components/timer.h"

// Virtual key codes the form's keyboard handling knows.
inline constexpr Word VK_BACK = 0x08;
inline constexpr Word VK_TAB = 0x09;
inline constexpr Word VK_RETURN = 0x0D;
inline constexpr Word VK_ESCAPE = 0x1B;
inline constexpr Word VK_SPACE = 0x20;
inline constexpr Word VK_END = 0x23;
inline constexpr Word VK_HOME = 0x24;
inline constexpr Word VK_LEFT = 0x25;
inline constexpr Word VK_UP = 0x26;
inline constexpr Word VK_RIGHT = 0x27;
inline constexpr Word VK_DOWN = 0x28;
inline constexpr Word VK_APPS = 0x5D;  // the menu key
inline constexpr Word VK_F1 = 0x70;
inline constexpr Word VK_F2 = 0x71;
inline constexpr Word VK_F3 = 0x72;
inline constexpr Word VK_F10 = 0x79;

class FormPeer : public ComponentPeer {
 public:
  virtual void Invalidate(const TRect& area) = 0;
  // The form's words for a screen reader, told each time, the same words too; a peer with no
  // screen reader to tell lets them go.
  virtual void Announce(const std::string&) {}
};

// The window. It owns its controls and timers, and does the keyboard work of a
// dialog: key preview, focus in tab order, accelerators, Enter and space.
class TForm : public TObject {
 public:
  TForm() = default;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  int ClientWidth() const { return client_width_; }
  int ClientHeight() const { return client_height_; }
  void SetClientSize(int width, int height);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  const TFont& Font() const { return font_; }
  void SetFont(TFont font);

  bool Maximized = false;
  bool KeyPreview = false;

  TKeyEvent OnKeyDownEvent;
  TNotifyEvent OnPaint;

  TCanvas Canvas;

  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  const std::vector<std::unique_ptr<TTimer>>& Timers() const { return timers_; }

  template <typename Control>
  Control* Add(std::string name) {
    auto control = std::make_unique<Control>(*this, std::move(name));
    Control* raw = control.get();
    controls_.push_back(std::move(control));
    return raw;
  }
  TTimer* AddTimer();
  const std::vector<std::unique_ptr<TPopupMenu>>& PopupMenus() const { return popup_menus_; }
  TPopupMenu* AddPopupMenu();

  // The control with the keyboard focus, or nullptr while the window itself
  // holds it. A control that is hidden, disabled or no longer a tab stop never
  // keeps the focus: it passes to the next control in tab order that can take
  // it, so that the keyboard is never left with nowhere to go; the window holds
  // it only when no control can.
  TControl* ActiveControl() const { return active_control_; }
  void SetActiveControl(TControl* control);
  // Gives the focus to the first control in tab order that can take it.
  void FocusFirstControl();

  // The button that Enter presses, the one drawn as the default: the focused
  // button, else the default button while it can be pressed, else none.
  TButton* EnterButton() const;

  // A control was shown, hidden, enabled or disabled, or became or stopped being a tab stop.
  void ControlAvailabilityChanged(const TControl& control);

  // A key from the keyboard: Key is the virtual key code, character what the
  // key types (0 for none). OnKeyDownEvent sees it first when KeyPreview is on.
  // The menu key and Shift+F10 open the focused control's popup menu, or the form's
  // when the control has none.
  void KeyDown(Word key, TShiftState shift, char32_t character = 0);

  // The form's own menu, over the whole window: a right click where no control takes it (a
  // disabled one passes it on, as does one with no menu), or the menu key while the focused
  // control has no menu. OnContextPopup hears first, with the point (for a key, the middle of
  // the window), and may move it or keep the menu shut.
  TPopupMenu* PopupMenu = nullptr;
  TContextPopupEvent OnContextPopup;
  void ContextPopup(TPoint where, bool from_keyboard);

  // Draws the window's own painting onto target.
  void Paint(CanvasTarget& target);

  // Asks the backend to repaint a part of the window.
  void Invalidate(const TRect& area);

  // Has a screen reader say what the window's look shows but no control's name says: a jump
  // whole, a step of the demonstration. Told to the peer each time it is asked, the same words
  // too; the form keeps the last words and how many were said, for whoever has no screen reader
  // to ask.
  void Announce(std::string text);
  const std::string& LastAnnouncement() const { return announcement_; }
  unsigned AnnouncementCount() const { return announcement_count_; }

  void SetPeer(FormPeer* peer) { peer_ = peer; }

 private:
  void Notify(TProperty property);
  std::vector<TControl*> TabSequence() const;
  std::vector<TControl*> FocusOrder() const;
  TControl* FocusAfter(const TControl& leaving) const;
  void FocusNext(bool backwards);
  TButton* DefaultButton() const;
  TControl* ControlWithAccelerator(char32_t letter) const;
  void Press(TControl& control);
  void OpenMenuFromKeyboard();

  std::string caption_;
  int client_width_ = 0;
  int client_height_ = 0;
  TColor color_ = clBtnFace;
  TFont font_;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<std::unique_ptr<TTimer>> timers_;
  std::vector<std::unique_ptr<TPopupMenu>> popup_menus_;
  TControl* active_control_ = nullptr;
  std::string announcement_;
  unsigned announcement_count_ = 0;
  FormPeer* peer_ = nullptr;
};
