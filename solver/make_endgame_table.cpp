// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the endgame table: every canonical position with 17 to 32 pegs that is reached from the
// start and can still end with one peg in the centre, as the bytes of a KeySet. The same bytes
// every run.
//
//   make_endgame_table FILE
//
// The positions reached from the start are searched level by level down to 16 pegs. One of 17
// pegs can still win when its complement, of 16, is reached from the start (the complement of a
// game played backwards); one of more pegs when it has a jump into a winnable one.

#include <cstdio>
#include <fstream>
#include <vector>

#include "solver/key_set.h"
#include "solver/levels.h"
#include "solver/symmetry.h"

namespace {

constexpr int kFewestPegs = kHoles / 2 + 1;

std::vector<Position> WinnableKeys() {
  const std::vector<Level> reached = ReachedLevels(kFewestPegs - 1);
  std::vector<Level> winnable(kHoles + 1);
  for (const Position position : reached[kFewestPegs]) {
    if (HoldsPosition(reached[kFewestPegs - 1], Canonical(kFullBoard & ~position))) {
      winnable[kFewestPegs].push_back(position);
    }
  }
  for (int pegs = kFewestPegs + 1; pegs < kHoles; ++pegs) {
    winnable[pegs] = WithJumpInto(reached[pegs], winnable[pegs - 1]);
  }
  for (int pegs = kFewestPegs; pegs < kHoles; ++pegs) {
    std::fprintf(stderr, "%2d pegs: %9zu reached, %8zu winnable\n", pegs, reached[pegs].size(),
                 winnable[pegs].size());
  }
  return Merged(winnable, kFewestPegs, kHoles - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_endgame_table FILE\n");
    return 2;
  }
  const std::vector<Position> keys = WinnableKeys();
  const std::vector<std::uint8_t> bytes = EncodeKeySet(keys);
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "make_endgame_table: cannot write %s\n", argv[1]);
    return 1;
  }
  std::fprintf(stderr, "%zu positions, %zu bytes\n", keys.size(), bytes.size());
  return 0;
}
