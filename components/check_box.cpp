// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/check_box.h"

void TCheckBox::SetChecked(bool checked) {
  if (Update(checked_, checked, TProperty::Checked)) RunOnClick();
}

void TCheckBox::Click() {
  // Only the click checks visibility and enabling; SetChecked works on a hidden box too.
  if (Visible() && Enabled()) SetChecked(!checked_);
}
