// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <string>

#include "form/form1.h"
#include "form/texts.h"

void TForm1::PickHole(int index) {
  if (FirstPick == -1) {
    FirstPick = index;
  } else {
    SecondPick = index;
  }
  TryMove();
  NameHoles();
}

// Judges the pick just recorded. Every path that shows the error message puts
// the board and the picks at rest first: while the box is open, clicks on the
// board start a new move from scratch.
void TForm1::TryMove() {
  if (IsEmpty(FirstPick)) {
    // An empty hole cannot start a move, not even as the second click's origin.
    FirstPick = -1;
    SecondPick = -1;
    ShowMoveError();
    return;
  }
  if (SecondPick == -1) {
    MarkPicked(FirstPick);
    return;
  }

  const std::int32_t c1 = ColumnOf(FirstPick);
  const std::int32_t r1 = RowOf(FirstPick);
  const std::int32_t c2 = ColumnOf(SecondPick);
  const std::int32_t r2 = RowOf(SecondPick);

  auto refuse = [&] {
    PutPeg(FirstPick);
    FirstPick = -1;
    SecondPick = -1;
    ShowMoveError();
  };

  const bool straight_jump_of_two =
      (c1 == c2 && std::abs(r1 - r2) == 2) || (std::abs(c1 - c2) == 2 && r1 == r2);
  if (!straight_jump_of_two) return refuse();

  if (!HoldsPeg(FirstPick) || !IsEmpty(SecondPick)) return refuse();

  // The jumped peg is found by where it stands, not by index arithmetic.
  const std::int32_t x = ((c1 + c2) * CellPitch) / 2 + BoardLeft;
  const std::int32_t y = ((r1 + r2) * CellPitch) / 2 + BoardTop;
  int jumped = -1;
  for (int hole = 0; hole < HoleCount; ++hole) {
    if (Holes[hole]->Left() == x && Holes[hole]->Top() == y && HoldsPeg(hole)) {
      jumped = hole;
      break;
    }
  }
  if (jumped == -1) return refuse();

  EmptyHole(FirstPick);
  EmptyHole(jumped);
  PutPeg(SecondPick);
  FirstPick = -1;
  SecondPick = -1;
}

// The board is at rest when the box opens, and its names say so while the box waits.
void TForm1::ShowMoveError() {
  NameHoles();
  platform_.MessageBox(kMoveErrorText, kMessageTitle);
}
