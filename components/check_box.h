// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "components/control.h"

class TCheckBox : public TControl {
 public:
  TCheckBox(TForm& owner, std::string name)
      : TControl(owner, TControlKind::CheckBox, std::move(name)) {}

  bool Checked() const { return checked_; }
  // Writing a new value runs OnClick, exactly as the player's click would.
  void SetChecked(bool checked);

  // A click from the screen toggles the box, which runs OnClick.
  void Click() override;

 private:
  bool checked_ = false;
};
