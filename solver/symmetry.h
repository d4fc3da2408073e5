// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cross's eight symmetries (four turns, each with or without a mirror): positions that one of
// them maps onto another win or lose together, so the table holds one of each family.

#include "solver/endgame.h"

inline constexpr int kSymmetries = 8;

// The position seen through symmetry number 0 (the identity) to 7.
Position Symmetric(Position position, int symmetry);

// The least of a position's eight images: the one the table and the searches keep.
Position Canonical(Position position);
