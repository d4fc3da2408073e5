// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "components/control.h"

// A widget that mirrors a control, for what reads the widget back: a screen reader reads the
// control behind it.
class ControlPeer : public ComponentPeer {
 public:
  explicit ControlPeer(TControl& control) : control_(control) {}
  TControl& Control() const { return control_; }

 private:
  TControl& control_;
};
