// SPDX-License-Identifier: GPL-3.0-or-later
// The board at each of its six sizes, as the shrink button steps through them from the full
// board to the parked one: "size STEP ROW COLUMN LEFT TOP WIDTH HEIGHT", a line for each hole.

#include <cstdio>

#include "form/layout.h"
#include "tools/window_facts.h"

void PrintBoardSizes(TForm1& form) {
  for (int step = 0; step < 6; ++step) {
    if (step > 0) form.Button7Click(nullptr);
    for (int row = 0; row < kGridSide; ++row) {
      for (int column = 0; column < kGridSide; ++column) {
        const int hole = HoleAt(row, column);
        if (hole < 0) continue;
        const TLabel& cell = *form.Hole(hole);
        std::printf("size %d %d %d %d %d %d %d\n", step, row, column, cell.Left(), cell.Top(),
                    cell.Width(), cell.Height());
      }
    }
  }
}
