// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"

// Creates the controls first, since the later calls disable, reset and focus them.
TForm1::TForm1(Platform& platform) : platform_(platform) {
  CreateFromDescription();
  SetHolesEnabled(false);
  ResetWindow();
  FocusFirstControl();
}
