// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "form/form1.h"
#include "form/texts.h"
#include "solver/cross.h"

// The rules of a move, played by every pick whoever makes it: the player, the hint or the
// demonstration. They read and write the board alone, and hand back what the pick came to; the
// one who picked opens the move error on a refusal.

TForm1::PickResult TForm1::PickHole(int hole) {
  if (FirstPick == -1) {
    FirstPick = hole;
  } else {
    SecondPick = hole;
  }
  const PickResult result = TryMove();
  NameHoles();
  return result;
}

// Judges the pick just recorded. A refused pick or move puts the board and the picks at rest,
// so that while its box is open, clicks on the board start a new move from scratch.
TForm1::PickResult TForm1::TryMove() {
  if (IsEmpty(FirstPick)) {
    // An empty hole cannot start a move, not even as the second click's origin.
    Announce(RefusedPickWords(PlaceOf(FirstPick)));
    FirstPick = -1;
    SecondPick = -1;
    return {PickOutcome::kRefused};
  }
  if (SecondPick == -1) {
    MarkPicked(FirstPick);
    return {PickOutcome::kFirstPickWaiting};
  }

  const std::int32_t c1 = ColumnOf(FirstPick);
  const std::int32_t r1 = RowOf(FirstPick);
  const std::int32_t c2 = ColumnOf(SecondPick);
  const std::int32_t r2 = RowOf(SecondPick);

  auto refuse = [&]() -> PickResult {
    Announce(RefusedMoveWords(PlaceOf(FirstPick), PlaceOf(SecondPick)));
    PutPeg(FirstPick);
    FirstPick = -1;
    SecondPick = -1;
    return {PickOutcome::kRefused};
  };

  // A jump goes two holes along a row or a column, never diagonally; picking the same hole
  // twice is refused here too.
  const bool straight_jump_of_two =
      (c1 == c2 && std::abs(r1 - r2) == 2) || (std::abs(c1 - c2) == 2 && r1 == r2);
  if (!straight_jump_of_two) return refuse();

  // Only a peg jumps, and only into an empty hole.
  if (!HoldsPeg(FirstPick) || !IsEmpty(SecondPick)) return refuse();

  // A peg must stand in the hole between, to be jumped and taken.
  const int jumped = Between(FirstPick, SecondPick);
  if (jumped == -1 || !HoldsPeg(jumped)) return refuse();

  const Jump jump{FirstPick, jumped, SecondPick};
  EmptyHole(jump.from);
  EmptyHole(jump.over);
  PutPeg(jump.to);
  FirstPick = -1;
  SecondPick = -1;
  return {PickOutcome::kJumped, jump};
}

// The hole a jump from one hole to another passes over, found by where the cells stand.
int TForm1::Between(int from, int to) const {
  return HoleAt((RowOf(from) + RowOf(to)) / 2, (ColumnOf(from) + ColumnOf(to)) / 2);
}

// A waiting first pick goes back to being a plain peg, with no words: whoever drops it says why.
// Whether there was one to drop.
bool TForm1::DropWaitingPick() {
  if (!FirstPickWaiting()) return false;
  PutPeg(FirstPick);
  FirstPick = -1;
  SecondPick = -1;
  NameHoles();
  return true;
}

// The board is at rest when the box opens, and its names say so while the box waits.
void TForm1::ShowMoveError() {
  platform_.MessageBox(kMoveErrorText, kMessageTitle);
}
