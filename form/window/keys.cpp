// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/texts.h"

namespace {
// "p", for pions: no caption has it as its accelerator.
constexpr Word kPegsLeftKey = 'P';
}  // namespace

// The function keys, and the cursor's keys while the board has the focus; every key goes on to
// the controls as well.
void TForm1::OnKeyDown(TObject*, Word& Key, TShiftState Shift) {
  if (Key == VK_F1) Label37Click(Label37);
  if (Key == VK_F2 && Button7->Visible()) Button7Click(Button7);
  if (Key == VK_F3 && Button8->Visible()) Button8Click(Button8);
  if (Key == kPegsLeftKey && (Shift & ssCtrl) == 0) SayPegsLeft();
  if (Key == VK_ESCAPE && GameUnderWay()) DropPick();
  if (ActiveControl() == Holes[Cursor]) MoveKeyboardCursor(Key);
}

// The board as it stands, in a game, after it or in the demonstration: the count a sighted player
// reads at a glance.
void TForm1::SayPegsLeft() {
  Announce(PegsWords(PegsLeft()));
}
