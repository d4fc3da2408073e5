#include "components/check_box.h"

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Notify(TProperty::Checked);
  RunOnClick();
}

void TCheckBox::Click() {
  if (Visible() && Enabled()) SetChecked(!checked_);
}
