#include "components/control.h"

#include "components/accelerator.h"

TControl::TControl(TForm& owner, TControlKind kind, std::string name)
    : owner_(owner), kind_(kind), name_(std::move(name)) {}

void TControl::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(TProperty::Caption);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(TProperty::Bounds);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Notify(TProperty::Visible);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Notify(TProperty::Enabled);
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Notify(TProperty::Color);
}

void TControl::SetFont(TFont font) {
  if (font == font_) return;
  font_ = std::move(font);
  Notify(TProperty::Font);
}

char32_t TControl::Accelerator() const { return AcceleratorOf(caption_); }

void TControl::Click() {
  if (visible_ && enabled_) RunOnClick();
}

void TControl::Notify(TProperty property) {
  if (peer_ != nullptr) peer_->Changed(property);
}

void TControl::RunOnClick() {
  if (OnClick) OnClick(this);
}
