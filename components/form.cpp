// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/form.h"

#include <algorithm>

#include "components/accelerator.h"

// Holds a window's state, reports changes to an optional peer and turns keystrokes into focus
// moves, clicks and menus. Setters store a value before telling the peer, and one that would
// change nothing returns early. KeyDown ends in FocusNext, OpenMenuFromKeyboard or Press, while
// focus changes go through SetActiveControl, which tests CanFocus. The tab order is rebuilt from
// the controls whenever it is needed, so changes to TabOrder or availability count at once.
void TForm::SetCaption(std::string caption) {
  UpdateProperty(caption_, std::move(caption), peer_, TProperty::Caption);
}

void TForm::SetClientSize(int width, int height) {
  // Both sizes are stored before the one Bounds notice, so a peer reading back sees a matching
  // pair.
  if (width == client_width_ && height == client_height_) return;
  client_width_ = width;
  client_height_ = height;
  Notify(TProperty::Bounds);
}

void TForm::SetColor(TColor color) {
  UpdateProperty(color_, color, peer_, TProperty::Color);
}

void TForm::SetFont(TFont font) {
  UpdateProperty(font_, std::move(font), peer_, TProperty::Font);
}

TTimer* TForm::AddTimer() {
  // The vector holds pointers, so the returned timer keeps its address when the list grows.
  timers_.push_back(std::make_unique<TTimer>());
  return timers_.back().get();
}

TPopupMenu* TForm::AddPopupMenu() {
  popup_menus_.push_back(std::make_unique<TPopupMenu>());
  return popup_menus_.back().get();
}

void TForm::SetActiveControl(TControl* control) {
  // A control that can't take the focus is ignored and the old focus stays; nullptr passes,
  // handing the focus to the window.
  if (control != nullptr && !control->CanFocus()) return;
  if (control == active_control_) return;
  active_control_ = control;
  Notify(TProperty::Focus);
}

void TForm::FocusFirstControl() {
  const std::vector<TControl*> order = FocusOrder();
  if (!order.empty()) SetActiveControl(order.front());
}

TButton* TForm::EnterButton() const {
  if (active_control_ != nullptr && active_control_->Kind() == TControlKind::Button) {
    // The Kind test is what makes this downcast valid.
    return static_cast<TButton*>(active_control_);
  }
  return DefaultButton();
}

void TForm::ControlAvailabilityChanged(const TControl& control) {
  if (&control == active_control_ && !control.CanFocus()) {
    // With no other control able to take the focus, FocusAfter gives nullptr and the window holds
    // it.
    SetActiveControl(FocusAfter(control));
  } else if (control.Kind() == TControlKind::Button) {
    Notify(TProperty::Focus);  // the button that Enter presses may have come or gone
  }
}

void TForm::KeyDown(Word key, TShiftState shift, char32_t character) {
  if (KeyPreview && OnKeyDownEvent) {
    OnKeyDownEvent(this, key, shift);
    // A preview handler that leaves key at 0 has consumed the keystroke, so nothing below runs.
    if (key == 0) return;
  }
  switch (key) {
    case VK_TAB:
      FocusNext((shift & ssShift) != 0);
      return;
    case VK_RETURN:
      if (TButton* button = EnterButton()) Press(*button);
      return;
    case VK_SPACE:
      if (active_control_ != nullptr) Press(*active_control_);
      return;
    case VK_APPS:
      OpenMenuFromKeyboard();
      return;
    case VK_F10:
      // The comparison is exact: Shift+F10 with Ctrl held as well opens nothing.
      if (shift == ssShift) OpenMenuFromKeyboard();
      return;
    default:
      break;
  }
  // No control takes typing, so a letter is an accelerator with or without Alt,
  // wherever the focus is.
  if (character == 0 || (shift & ssCtrl) != 0) return;
  if (TControl* target = ControlWithAccelerator(FoldCase(character))) Press(*target);
}

void TForm::Paint(CanvasTarget& target) {
  // The canvas has a target only while OnPaint runs; it is cleared afterwards so that it doesn't
  // keep pointing at the caller's object.
  Canvas.SetTarget(&target);
  if (OnPaint) OnPaint(this);
  Canvas.SetTarget(nullptr);
}

void TForm::Invalidate(const TRect& area) {
  if (peer_ != nullptr) peer_->Invalidate(area);
}

void TForm::Announce(std::string text) {
  announcement_ = std::move(text);
  ++announcement_count_;
  if (peer_ != nullptr) peer_->Announce(announcement_);
}

void TForm::ContextPopup(TPoint where, bool from_keyboard) {
  bool handled = false;
  if (OnContextPopup) OnContextPopup(this, where, from_keyboard, handled);
  // The handler edits this call's own copy of the point, so a moved point reaches Popup.
  if (!handled && PopupMenu != nullptr) PopupMenu->Popup(where, from_keyboard);
}

void TForm::Notify(TProperty property) {
  if (peer_ != nullptr) peer_->Changed(property);
}

// Every control in tab order; equal tab orders keep the order the controls
// were added in.
std::vector<TControl*> TForm::TabSequence() const {
  std::vector<TControl*> sequence;
  for (const auto& control : controls_) sequence.push_back(control.get());
  std::stable_sort(sequence.begin(), sequence.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder < b->TabOrder; });
  return sequence;
}

// The controls that can take the focus, in tab order.
std::vector<TControl*> TForm::FocusOrder() const {
  std::vector<TControl*> order = TabSequence();
  std::erase_if(order, [](const TControl* control) { return !control->CanFocus(); });
  return order;
}

// The first control after `leaving` in tab order, round to the start, that can
// take the focus; nullptr when none can.
TControl* TForm::FocusAfter(const TControl& leaving) const {
  // The search uses the full sequence because the leaving control, no longer focusable, would be
  // absent from FocusOrder.
  const std::vector<TControl*> sequence = TabSequence();
  const auto leaving_at = std::find(sequence.begin(), sequence.end(), &leaving);
  const auto at = static_cast<std::size_t>(leaving_at - sequence.begin());
  for (std::size_t step = 1; step < sequence.size(); ++step) {
    // With four controls and the leaving one at 2, the steps try 3, 0 and 1, and stop before
    // coming back to 2.
    TControl* next = sequence[(at + step) % sequence.size()];
    if (next->CanFocus()) return next;
  }
  return nullptr;
}

void TForm::FocusNext(bool backwards) {
  const std::vector<TControl*> order = FocusOrder();
  if (order.empty()) return;
  auto current = std::find(order.begin(), order.end(), active_control_);
  std::size_t next = 0;
  if (current != order.end()) {
    const std::size_t at = static_cast<std::size_t>(current - order.begin());
    // Adding the size first keeps the unsigned sum from going below zero: of three controls,
    // backwards from 0 gives (0 + 3 - 1) % 3 = 2.
    next = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
  } else if (backwards) {
    next = order.size() - 1;
  }
  SetActiveControl(order[next]);
}

TButton* TForm::DefaultButton() const {
  // Controls are searched in the order they were added, not in tab order, so the earliest usable
  // default button wins.
  for (const auto& control : controls_) {
    if (control->Kind() != TControlKind::Button) continue;
    auto* button = static_cast<TButton*>(control.get());
    if (button->Default && button->Visible() && button->Enabled()) return button;
  }
  return nullptr;
}

TControl* TForm::ControlWithAccelerator(char32_t letter) const {
  for (const auto& control : controls_) {
    // The letter must arrive already case-folded, as KeyDown passes it; where two controls share
    // one, the earlier added wins.
    if (control->CanFocus() && control->Accelerator() == letter) return control.get();
  }
  return nullptr;
}

// From the keyboard a menu opens at the middle of the focused control, or of the window.
void TForm::OpenMenuFromKeyboard() {
  if (active_control_ != nullptr && active_control_->PopupMenu != nullptr) {
    active_control_->ContextPopup({active_control_->Width() / 2, active_control_->Height() / 2},
                                  true);
  } else {
    ContextPopup({client_width_ / 2, client_height_ / 2}, true);
  }
}

void TForm::Press(TControl& control) {
  // A check box takes the focus before its click runs; other kinds leave the focus where it was.
  if (control.Kind() == TControlKind::CheckBox) SetActiveControl(&control);
  control.Click();
}
