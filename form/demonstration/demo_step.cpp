// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "form/form1.h"
#include "form/solution.h"
#include "form/texts.h"

// Plays step k as one click on its hole, through the same rules as a player's
// click, a refusal and its box included. As the window was designed, the cells are enabled for the
// step and disabled after it. The disabling is what counts: the player cannot click the board while
// the demonstration runs, whatever the cells were before. Nothing reads the enabling, since the
// step picks its hole without clicking the cell; and since the demonstration's cells were disabled
// already, the pair leaves the screen as it was.
void TForm1::PlayDemoStep(std::int32_t k) {
  SetHolesEnabled(true);
  if (k == 0) {
    ResetBoard();
  } else if (IsSolutionStep(k)) {
    if (PickHole(SolutionScript[k - 1]).outcome == PickOutcome::kRefused) ShowMoveError();
  }
  SetHolesEnabled(false);
}

// What step k did, from the solution: an odd step picks a jump's origin, the even step after it
// jumps, and the last one ends the solution.
std::string TForm1::DemoStepWords(std::int32_t k) const {
  const int hole = SolutionScript[k - 1];
  if (k % 2 == 1) return PickWords(PlaceOf(hole));
  const int from = SolutionScript[k - 2];
  std::string words = JumpWords(PlaceOf(from), PlaceOf(Between(from, hole)), PlaceOf(hole));
  if (k == kSolutionSteps) words += kSolutionEndWords;
  return words;
}

// What going back over step k undid: the pick of an origin, or the jump, the taken peg put back.
std::string TForm1::UndoneDemoStepWords(std::int32_t k) const {
  const int hole = SolutionScript[k - 1];
  if (k % 2 == 1) return DroppedPickWords(PlaceOf(hole));
  const int from = SolutionScript[k - 2];
  return JumpBackWords(PlaceOf(from), PlaceOf(Between(from, hole)), PlaceOf(hole));
}
