// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/endgame.h"

#include <bit>

#include "solver/cross.h"
#include "solver/endgame_table.h"
#include "solver/symmetry.h"

// Playing a jump backwards is playing it forwards on the complemented board, which turns the start
// into the finish. So a position P reached from the start can still win exactly when its
// complement is reached from the start too, and then the complement can still win as well. The
// table holds the winnable positions of more than 16 pegs; one of P and its complement has that
// many.
bool EndgameTableReadable() {
  return EndgameTable().Readable();
}

bool CanStillWin(Position position) {
  if (position & ~kFullBoard) return false;
  const bool more_than_half = std::popcount(position) > kHoles / 2;
  const Position asked = more_than_half ? position : kFullBoard & ~position;
  return EndgameTable().Contains(Canonical(asked));
}

std::optional<Jump> WinningJump(Position position) {
  // A position reached from the start that cannot win has no jump into a winnable one.
  for (const Jump& jump : kJumps) {
    if (IsLegal(position, jump) && CanStillWin(AfterJump(position, jump))) return jump;
  }
  return std::nullopt;
}

std::vector<Jump> LegalJumps(Position position) {
  std::vector<Jump> legal;
  for (const Jump& jump : kJumps) {
    if (IsLegal(position, jump)) legal.push_back(jump);
  }
  return legal;
}
