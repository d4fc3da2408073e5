// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "components/control.h"

class TButton : public TControl {
 public:
  TButton(TForm& owner, std::string name)
      : TControl(owner, TControlKind::Button, std::move(name)) {}

  // Enter presses the default button unless another button has the focus.
  bool Default = false;
};
