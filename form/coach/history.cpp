// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/texts.h"

bool TForm1::CanUndo() const {
  return GameUnderWay() && !JumpsStanding.empty();
}

bool TForm1::CanRedo() const {
  return GameUnderWay() && !JumpsUndone.empty();
}

void TForm1::RecordJump(const Jump& jump) {
  // The demonstration's jumps are the solution's, not the player's.
  if (!GameUnderWay()) return;
  JumpsStanding.push_back(jump);
  JumpsUndone.clear();
  ShowRulesAgain();
}

void TForm1::ForgetJumps() {
  JumpsStanding.clear();
  JumpsUndone.clear();
}

// Takes back the last jump standing: the peg goes back to its hole, the jumped one comes back.
// The clock runs on.
void TForm1::Annuler1Click(TObject*) {
  if (!CanUndo()) return Announce(kNothingToUndo);
  const Jump jump = MoveLastJump(JumpsStanding, JumpsUndone);
  PutPeg(jump.from);
  PutPeg(jump.over);
  EmptyHole(jump.to);
  ShowHistoryStep(
      UndoneWords(PlaceOf(jump.from), PlaceOf(jump.over), PlaceOf(jump.to), PegsLeft()));
}

// Plays again the last jump taken back.
void TForm1::Retablir1Click(TObject*) {
  if (!CanRedo()) return Announce(kNothingToRedo);
  const Jump jump = MoveLastJump(JumpsUndone, JumpsStanding);
  EmptyHole(jump.from);
  EmptyHole(jump.over);
  PutPeg(jump.to);
  ShowHistoryStep(
      RedoneWords(PlaceOf(jump.from), PlaceOf(jump.over), PlaceOf(jump.to), PegsLeft()));
}

// A step through the history drops a waiting pick first, and takes the jump from one list to
// the other.
Jump TForm1::MoveLastJump(std::vector<Jump>& from, std::vector<Jump>& to) {
  DropPickQuietly();
  const Jump jump = from.back();
  from.pop_back();
  to.push_back(jump);
  return jump;
}

void TForm1::ShowHistoryStep(const std::string& said) {
  NameHoles();
  ShowRulesAgain();
  Announce(said);
}

// A waiting first pick goes back to being a plain peg, with no words: those of the undo, the redo
// or the hint that drops it follow.
void TForm1::DropPickQuietly() {
  if (!FirstPickWaiting()) return;
  PutPeg(FirstPick);
  FirstPick = -1;
  SecondPick = -1;
  NameHoles();
}

Position TForm1::BoardPosition() const {
  Position position = 0;
  for (int hole = 0; hole < HoleCount; ++hole) {
    if (HoldsPeg(hole)) position |= Position{1} << hole;
  }
  return position;
}
