// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "components/control.h"

// A widget that mirrors a control, for what reads the widget back: a screen reader reads the
// control behind it.
class ControlPeer : public ComponentPeer {
 public:
  virtual TControl& Control() const = 0;
};
