// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/solution.h"

// Plays step k as one click on its hole, through the same rules as a player's
// click. As the window was designed, the cells are enabled for the step and
// disabled after it. The disabling is what counts: the player cannot click the
// board while the demonstration runs, whatever the cells were before. Nothing
// reads the enabling, since the step picks its hole without clicking the cell;
// and since the demonstration's cells were disabled already, the pair leaves
// the screen as it was.
void TForm1::PlayDemoStep(std::int32_t k) {
  SetHolesEnabled(true);
  if (k == 0) {
    ResetBoard();
  } else if (k >= 1 && k <= kSolutionSteps) {
    PickHole(SolutionScript[k - 1]);
  }
  SetHolesEnabled(false);
}
