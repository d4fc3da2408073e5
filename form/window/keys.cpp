// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/texts.h"

namespace {
// "p", for pions: no caption has it as its accelerator.
constexpr Word kPegsLeftKey = 'P';
}  // namespace

// The function keys, the cursor's keys while the board has the focus, and the coach's keys; every
// key goes on to the controls as well.
void TForm1::OnKeyDown(TObject*, Word& Key, TShiftState Shift) {
  if (Key == VK_F1) Label37Click(Label37);
  if (Key == VK_F2 && Button7->Visible()) Button7Click(Button7);
  if (Key == VK_F3 && Button8->Visible()) Button8Click(Button8);
  if (Key == kPegsLeftKey && (Shift & ssCtrl) == 0) SayPegsLeft();
  if (Key == VK_ESCAPE && GameUnderWay()) DropPick();
  if (ActiveControl() == Holes[Cursor]) MoveKeyboardCursor(Key);
  CoachKeys(Key, Shift);
}

// Undo and redo as desktop programs have them, and "i" for the hint, which no caption's
// accelerator takes.
void TForm1::CoachKeys(Word key, TShiftState shift) {
  const bool ctrl = (shift & ssCtrl) != 0;
  const bool shifted = (shift & ssShift) != 0;
  if ((ctrl && key == 'Z' && !shifted) || (key == VK_BACK && shift == 0)) {
    Annuler1Click(Annuler1);
  } else if (ctrl && (key == 'Y' || (key == 'Z' && shifted))) {
    Retablir1Click(Retablir1);
  } else if (key == 'I' && !ctrl) {
    Indice1Click(Indice1);
  }
}

// The board as it stands, in a game, after it or in the demonstration: the count a sighted player
// reads at a glance.
void TForm1::SayPegsLeft() {
  Announce(PegsWords(PegsLeft()));
}
