// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "form/form1.h"
#include "form/texts.h"

// What a screen reader says of each hole, from the game's state: a waiting first pick is the
// picked peg in both phases of its blink, and the blink itself never renames it. A click changes
// a few holes at most, and only their names are written anew.
void TForm1::NameHoles() {
  for (int hole = 0; hole < HoleCount; ++hole) {
    const char* contents = kPegName;
    if (hole == FirstPick && FirstPickWaiting()) {
      contents = kPickedName;
    } else if (IsEmpty(hole)) {
      contents = kEmptyName;
    }
    if (contents == named_contents_[hole]) continue;
    named_contents_[hole] = contents;
    Holes[hole]->SetAccessibleName(HoleName(ColumnOf(hole), RowOf(hole), contents));
  }
}

std::string TForm1::PlaceOf(int hole) const {
  return HolePlace(ColumnOf(hole), RowOf(hole));
}
