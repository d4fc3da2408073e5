// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "components/color.h"
#include "components/font.h"
#include "components/object.h"
#include "components/peer.h"
#include "components/popup_menu.h"

class TForm;

enum class TControlKind { Label, Button, CheckBox };

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TRect&) const = default;
};

// A control on a form. It owns every property value; a setter that changes a
// value tells the peer, if any.
class TControl : public TObject {
 public:
  TControl(TForm& owner, TControlKind kind, std::string name);

  TForm& Owner() const { return owner_; }
  TControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  const TFont& Font() const { return font_; }
  void SetFont(TFont font);

  // Buttons and check boxes take the keyboard focus, in tab order; a label only once it is
  // made a tab stop. A control that stops being one hands the focus on as a hidden one does.
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool tab_stop);
  int TabOrder = -1;
  // A tab stop takes the focus while it is shown and enabled.
  bool CanFocus() const { return tab_stop_ && visible_ && enabled_; }

  // What a screen reader calls the control; empty for its caption without the accelerator mark.
  const std::string& AccessibleName() const { return accessible_name_; }
  void SetAccessibleName(std::string name);

  // The accelerator letter of the caption, lower case, or 0.
  char32_t Accelerator() const;

  TNotifyEvent OnClick;

  // The menu a right click or the menu key opens over the control; none when null.
  TPopupMenu* PopupMenu = nullptr;
  // The player asks for the control's menu at a point of it: a hidden or disabled control, or
  // one with no menu, ignores it.
  void ContextPopup(TPoint where, bool from_keyboard);

  // A click from the screen: a hidden or disabled control ignores it. The
  // program's own calls of a handler go to the handler directly.
  virtual void Click();

  void SetPeer(ComponentPeer* peer) { peer_ = peer; }

 protected:
  template <typename Value>
  bool Update(Value& field, Value value, TProperty property) {
    return UpdateProperty(field, std::move(value), peer_, property);
  }
  void Notify(TProperty property);
  void RunOnClick();
  void UpdateCaption(std::string caption, TProperty property);

 private:
  void UpdateAvailability(bool& flag, bool value, TProperty property);

  TForm& owner_;
  TControlKind kind_;
  std::string name_;
  std::string caption_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool tab_stop_;
  std::string accessible_name_;
  TColor color_ = clBtnFace;
  TFont font_;
  ComponentPeer* peer_ = nullptr;
};
