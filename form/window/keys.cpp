// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"

// The function keys, and the cursor's keys while the board has the focus; every key goes on to
// the controls as well.
void TForm1::OnKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F1) Label37Click(Label37);
  if (Key == VK_F2 && Button7->Visible()) Button7Click(Button7);
  if (Key == VK_F3 && Button8->Visible()) Button8Click(Button8);
  if (ActiveControl() == Holes[Cursor]) MoveKeyboardCursor(Key);
}
