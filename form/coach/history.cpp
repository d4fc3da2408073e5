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
  JumpsStanding.push_back(jump);
  JumpsUndone.clear();
}

void TForm1::ForgetJumps() {
  JumpsStanding.clear();
  JumpsUndone.clear();
}

// Takes back the last jump standing: the peg goes back to its hole, the jumped one comes back.
// With no jump to take back, a waiting pick is what goes. The clock runs on.
void TForm1::Annuler1Click(TObject*) {
  if (!GameUnderWay()) return Announce(kNoGame);
  if (!CanUndo()) return FirstPickWaiting() ? DropPick() : Announce(kNothingToUndo);
  const Jump jump = MoveLastJump(JumpsStanding, JumpsUndone);
  PutPeg(jump.from);
  PutPeg(jump.over);
  EmptyHole(jump.to);
  ShowHistoryStep(
      UndoneWords(PlaceOf(jump.from), PlaceOf(jump.over), PlaceOf(jump.to), PegsLeft()));
}

// Plays again the last jump taken back.
void TForm1::Retablir1Click(TObject*) {
  if (!GameUnderWay()) return Announce(kNoGame);
  if (!CanRedo()) return Announce(kNothingToRedo);
  const Jump jump = MoveLastJump(JumpsUndone, JumpsStanding);
  EmptyHole(jump.from);
  EmptyHole(jump.over);
  PutPeg(jump.to);
  ShowHistoryStep(
      RedoneWords(PlaceOf(jump.from), PlaceOf(jump.over), PlaceOf(jump.to), PegsLeft()));
}

// Escape, or an undo with no jump to take back: the waiting first pick goes back to being a peg,
// with no box, and the coach's line about it gives way.
void TForm1::DropPick() {
  const int hole = FirstPick;
  if (!DropWaitingPick()) return Announce(kNoPickWords);
  ShowRulesAgain();
  Announce(DroppedPickWords(PlaceOf(hole)));
}

// A step through the history drops a waiting pick first, and takes the jump from one list to
// the other.
Jump TForm1::MoveLastJump(std::vector<Jump>& from, std::vector<Jump>& to) {
  DropWaitingPick();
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
