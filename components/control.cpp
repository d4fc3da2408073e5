// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/control.h"

#include "components/accelerator.h"
#include "components/form.h"

// Each setter stores the new value first and then names the changed property to the peer; without
// a peer the state changes just the same. Changes that decide whether the control can hold the
// focus also pass through the owning form.
TControl::TControl(TForm& owner, TControlKind kind, std::string name)
    : owner_(owner), kind_(kind), name_(std::move(name)), tab_stop_(kind != TControlKind::Label) {}

void TControl::SetCaption(std::string caption) {
  UpdateCaption(std::move(caption), TProperty::Caption);
}

void TControl::UpdateCaption(std::string caption, TProperty property) {
  Update(caption_, std::move(caption), property);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // All four values are stored before the single notification, so a peer reading the bounds never
  // sees a half-moved rectangle.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(TProperty::Bounds);
}

void TControl::SetVisible(bool visible) {
  UpdateAvailability(visible_, visible, TProperty::Visible);
}

void TControl::SetEnabled(bool enabled) {
  UpdateAvailability(enabled_, enabled, TProperty::Enabled);
}

// The form hears of the change before the peer, so that the focus has left a
// control before its widget disappears.
void TControl::UpdateAvailability(bool& flag, bool value, TProperty property) {
  if (value == flag) return;
  // Written before the form is called, so CanFocus already answers with the new value there.
  flag = value;
  owner_.ControlAvailabilityChanged(*this);
  Notify(property);
}

void TControl::SetTabStop(bool tab_stop) {
  UpdateAvailability(tab_stop_, tab_stop, TProperty::TabStop);
}

void TControl::SetAccessibleName(std::string name) {
  Update(accessible_name_, std::move(name), TProperty::AccessibleName);
}

void TControl::SetColor(TColor color) {
  Update(color_, color, TProperty::Color);
}

void TControl::SetFont(TFont font) {
  Update(font_, std::move(font), TProperty::Font);
}

char32_t TControl::Accelerator() const {
  // Worked out from the caption on each call, so a new caption leaves no stale letter.
  return AcceleratorOf(caption_);
}

void TControl::Click() {
  if (visible_ && enabled_) RunOnClick();
}

void TControl::ContextPopup(TPoint where, bool from_keyboard) {
  if (!visible_ || !enabled_ || PopupMenu == nullptr) return;
  // The point counts from the control's corner: (5, 6) on a control at (100, 40) becomes (105,
  // 46).
  PopupMenu->Popup({left_ + where.X, top_ + where.Y}, from_keyboard);
}

void TControl::Notify(TProperty property) {
  if (peer_ != nullptr) peer_->Changed(property);
}

void TControl::RunOnClick() {
  if (OnClick) OnClick(this);
}
