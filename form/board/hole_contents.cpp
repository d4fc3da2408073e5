// SPDX-License-Identifier: GPL-3.0-or-later
#include <string_view>

#include "form/form1.h"
#include "form/marks.h"

// What a hole holds and where it stands, read from its cell, and the writes that put a hole's
// contents on its cell. Nothing here calls back into the rest of the board.

bool TForm1::HoldsPeg(int hole) const {
  return Holes[hole]->Caption() == kPeg || (hole == FirstPick && PickBlinkedOff());
}

// A view of the mark, whose length the compiler knows: every click asks this of all 33 holes to
// name them.
bool TForm1::IsEmpty(int hole) const {
  return Holes[hole]->Caption() == std::string_view(kEmpty);
}

int TForm1::PegsLeft() const {
  int pegs = 0;
  for (int hole = 0; hole < HoleCount; ++hole) {
    if (HoldsPeg(hole)) ++pegs;
  }
  return pegs;
}

Position TForm1::BoardPosition() const {
  Position position = 0;
  for (int hole = 0; hole < HoleCount; ++hole) {
    if (HoldsPeg(hole)) position |= Position{1} << hole;
  }
  return position;
}

bool TForm1::FirstPickWaiting() const {
  return FirstPick >= 0 && SecondPick == -1;
}

bool TForm1::PickBlinkedOff() const {
  return FirstPick >= 0 && Holes[FirstPick]->Caption() == kBlinkOff;
}

// Rows and columns are never stored: they follow from where a cell stands.
// Integer division truncates toward zero, as the rules expect.
std::int32_t TForm1::ColumnOf(int hole) const {
  return (Holes[hole]->Left() - BoardLeft) / CellPitch;
}

std::int32_t TForm1::RowOf(int hole) const {
  return (Holes[hole]->Top() - BoardTop) / CellPitch;
}

void TForm1::PutPeg(int hole) {
  Holes[hole]->SetCaption(kPeg);
  Holes[hole]->SetColor(clGreen);
}

void TForm1::EmptyHole(int hole) {
  Holes[hole]->SetCaption(kEmpty);
  Holes[hole]->SetColor(clWhite);
}

// The first pick turns red; from the next tick on, BlinkTick makes it blink.
void TForm1::MarkPicked(int hole) {
  Holes[hole]->SetColor(clRed);
}

void TForm1::SetHolesEnabled(bool enabled) {
  for (TLabel* hole : Holes) hole->SetEnabled(enabled);
}
