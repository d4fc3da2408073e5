#include "form/form1.h"
#include "form/solution.h"

// Plays step k as one click on its hole, through the same rules as a player's
// click. The cells take the click only for the length of the step.
void TForm1::PlayDemoStep(std::int32_t k) {
  SetHolesEnabled(true);
  if (k == 0) {
    ResetBoard(false);
  } else if (k >= 1 && k <= kSolutionSteps) {
    PickHole(SolutionScript[k - 1]);
  }
  SetHolesEnabled(false);
}
