// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where each hole stands on the 7 by 7 grid of the cross.
struct Place {
  int row;
  int column;
};

// The hole index at a row and column, or -1 at a cut-away corner and off the grid.
int HoleAt(int row, int column);

// The row and column of a hole index.
Place PlaceOfHole(int hole);
