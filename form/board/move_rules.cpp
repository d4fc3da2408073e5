// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <string>

#include "form/form1.h"
#include "form/texts.h"

// Each cell's click picks its hole.
void TForm1::Label1Click(TObject*) {
  PickHole(0);
}
void TForm1::Label2Click(TObject*) {
  PickHole(1);
}
void TForm1::Label3Click(TObject*) {
  PickHole(2);
}
void TForm1::Label4Click(TObject*) {
  PickHole(3);
}
void TForm1::Label5Click(TObject*) {
  PickHole(4);
}
void TForm1::Label6Click(TObject*) {
  PickHole(5);
}
void TForm1::Label7Click(TObject*) {
  PickHole(6);
}
void TForm1::Label8Click(TObject*) {
  PickHole(7);
}
void TForm1::Label9Click(TObject*) {
  PickHole(8);
}
void TForm1::Label10Click(TObject*) {
  PickHole(9);
}
void TForm1::Label11Click(TObject*) {
  PickHole(10);
}
void TForm1::Label12Click(TObject*) {
  PickHole(11);
}
void TForm1::Label13Click(TObject*) {
  PickHole(12);
}
void TForm1::Label14Click(TObject*) {
  PickHole(13);
}
void TForm1::Label15Click(TObject*) {
  PickHole(14);
}
void TForm1::Label16Click(TObject*) {
  PickHole(15);
}
void TForm1::Label17Click(TObject*) {
  PickHole(16);
}
void TForm1::Label18Click(TObject*) {
  PickHole(17);
}
void TForm1::Label19Click(TObject*) {
  PickHole(18);
}
void TForm1::Label20Click(TObject*) {
  PickHole(19);
}
void TForm1::Label21Click(TObject*) {
  PickHole(20);
}
void TForm1::Label22Click(TObject*) {
  PickHole(21);
}
void TForm1::Label23Click(TObject*) {
  PickHole(22);
}
void TForm1::Label24Click(TObject*) {
  PickHole(23);
}
void TForm1::Label25Click(TObject*) {
  PickHole(24);
}
void TForm1::Label26Click(TObject*) {
  PickHole(25);
}
void TForm1::Label27Click(TObject*) {
  PickHole(26);
}
void TForm1::Label28Click(TObject*) {
  PickHole(27);
}
void TForm1::Label29Click(TObject*) {
  PickHole(28);
}
void TForm1::Label30Click(TObject*) {
  PickHole(29);
}
void TForm1::Label31Click(TObject*) {
  PickHole(30);
}
void TForm1::Label32Click(TObject*) {
  PickHole(31);
}
void TForm1::Label33Click(TObject*) {
  PickHole(32);
}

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
    Announce(RefusedPickWords(PlaceOf(FirstPick)));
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
    Announce(RefusedMoveWords(PlaceOf(FirstPick), PlaceOf(SecondPick)));
    PutPeg(FirstPick);
    FirstPick = -1;
    SecondPick = -1;
    ShowMoveError();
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

  EmptyHole(FirstPick);
  EmptyHole(jumped);
  PutPeg(SecondPick);
  RecordJump({FirstPick, jumped, SecondPick});
  // The whole jump, said before the holes' new names, stands for the landing hole's own; the
  // demonstration tells its own steps.
  if (GameUnderWay()) {
    Announce(JumpWords(PlaceOf(FirstPick), PlaceOf(jumped), PlaceOf(SecondPick)) + ", " +
             PegsWords(PegsLeft()));
  }
  FirstPick = -1;
  SecondPick = -1;
}

// The hole a jump from one hole to another passes over, found by where the cells stand.
int TForm1::Between(int from, int to) const {
  return HoleAt((RowOf(from) + RowOf(to)) / 2, (ColumnOf(from) + ColumnOf(to)) / 2);
}

// Escape during a game: the waiting first pick goes back to being a peg, with no box.
void TForm1::DropPick() {
  if (!FirstPickWaiting()) return Announce(kNoPickWords);
  const int hole = FirstPick;
  PutPeg(hole);
  FirstPick = -1;
  Announce(DroppedPickWords(PlaceOf(hole)));
  NameHoles();
}

// The board is at rest when the box opens, and its names say so while the box waits.
void TForm1::ShowMoveError() {
  NameHoles();
  platform_.MessageBox(kMoveErrorText, kMessageTitle);
}
