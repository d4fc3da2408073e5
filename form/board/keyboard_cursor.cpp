// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/layout.h"

// During a game the board is one keyboard stop: only the cell under the cursor is a tab stop, so
// Tab reaches the board as one control and lands where the cursor was left.
void TForm1::StartKeyboardCursor() {
  Holes[Cursor]->SetTabStop(false);
  Cursor = CenterHole;
  Holes[Cursor]->SetTabStop(true);
}

void TForm1::StopKeyboardCursor() {
  Holes[Cursor]->SetTabStop(false);
}

// The arrows step along the cross and stop at its edges and cut corners; Home and End go to the
// ends of the cursor's row. Space needs nothing here: the form presses the focused cell, which
// is a click on it.
void TForm1::MoveKeyboardCursor(Word key) {
  const std::int32_t row = RowOf(Cursor);
  const std::int32_t column = ColumnOf(Cursor);
  int target = -1;
  switch (key) {
    case VK_LEFT:
      target = HoleAt(row, column - 1);
      break;
    case VK_RIGHT:
      target = HoleAt(row, column + 1);
      break;
    case VK_UP:
      target = HoleAt(row - 1, column);
      break;
    case VK_DOWN:
      target = HoleAt(row + 1, column);
      break;
    case VK_HOME:
      for (int c = 0; target < 0 && c < kGridSide; ++c) target = HoleAt(row, c);
      break;
    case VK_END:
      for (int c = kGridSide - 1; target < 0 && c >= 0; --c) target = HoleAt(row, c);
      break;
    default:
      return;
  }
  if (target >= 0) PlaceCursor(target);
}

// The new cell becomes a tab stop and takes the focus before the old one stops being one, so
// that the focus goes from cell to cell and never on to the next control.
void TForm1::PlaceCursor(int hole) {
  TLabel* from = Holes[Cursor];
  TLabel* to = Holes[hole];
  const bool focused = ActiveControl() == from;
  Cursor = hole;
  to->SetTabStop(true);
  if (focused) SetActiveControl(to);
  if (from != to) from->SetTabStop(false);
}
