// SPDX-License-Identifier: GPL-3.0-or-later
// For each step of the stored solution, the centre of the hole's cell in the window as it opens,
// "x y" on a line of its own.

#include <cstdio>

#include "form/solution.h"
#include "tools/window_facts.h"

void PrintSolutionClicks(const TForm1& form) {
  for (const int hole : SolutionScript) {
    const TLabel& cell = *form.Hole(hole);
    std::printf("%d %d\n", cell.Left() + cell.Width() / 2, cell.Top() + cell.Height() / 2);
  }
}
