// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/marks.h"

// The first picked peg blinks until the second pick: red and purple, its mark on and off.
void TForm1::BlinkTick() {
  if (!FirstPickWaiting()) return;
  TLabel* picked = Holes[FirstPick];
  picked->SetColor(picked->Color() == clRed ? clPurple : clRed);
  picked->SetCaption(PickBlinkedOff() ? kPeg : kBlinkOff);
}
