// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/cross.h"

// Where each hole stands on the 7 by 7 grid of the cross: the form numbers its holes as the
// solver does, so HoleAt(row, column) gives the hole at a place (-1 at a cut-away corner and off
// the grid), and this the row and column of a hole.
using Place = GridPlace;

constexpr Place PlaceOfHole(int hole) {
  return kPlaces[hole];
}
