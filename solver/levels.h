// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Searches over whole levels of positions (all of one peg count), each a sorted vector of
// canonical positions without repeats: what the table's generator and its exhaustive check walk.

#include <span>
#include <vector>

#include "solver/endgame.h"

using Level = std::vector<Position>;

// The levels of the positions reached from the start, indexed by their peg count, from 32 pegs
// down to `fewest_pegs`; the others stay empty.
std::vector<Level> ReachedLevels(int fewest_pegs);

// The canonical positions one jump on from those of a level.
Level NextLevel(std::span<const Position> level);

// The positions of a level that have a jump into one of `targets` (a level one peg smaller).
Level WithJumpInto(std::span<const Position> level, std::span<const Position> targets);

// The positions of levels `first` to `last`, in one sorted vector.
Level Merged(const std::vector<Level>& levels, int first, int last);

bool HoldsPosition(std::span<const Position> level, Position canonical);
