// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "components/control.h"

class TButton : public TControl {
 public:
  TButton(TForm& owner, std::string name)
      : TControl(owner, TControlKind::Button, std::move(name)) {}

  // Enter presses the default button unless another button has the focus.
  bool Default = false;

  // A toggle stays down until pressed again; its handler sets Down, a click alone does not.
  bool Toggle = false;
  bool Down() const { return down_; }
  void SetDown(bool down) { Update(down_, down, TProperty::Down); }

 private:
  bool down_ = false;
};
