// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"

// Ends the program with exit code 0 through the platform interface.
void TForm1::Button3Click(TObject*) {
  platform_.Exit(0);
}
