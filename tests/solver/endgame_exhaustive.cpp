// SPDX-License-Identifier: GPL-3.0-or-later
// Every position reached from the start, against an independent search: the reached positions
// are walked level by level down to one peg, and which of them can still win is worked out
// backwards from the finish, each level from the one below, with neither the table nor the
// complement. Then every reached position is asked of CanStillWin and WinningJump, each seen
// through one of the eight symmetries in turn, and the embedded table must be exactly the
// search's winnable positions of more than 16 pegs. Prints the counts; fails on any difference.
// Minutes, not seconds: CTest runs it apart (ctest -C exhaustive -L exhaustive).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <optional>
#include <vector>

#include "position_picture.h"
#include "solver/endgame.h"
#include "solver/endgame_table.h"
#include "solver/key_set.h"
#include "solver/levels.h"
#include "solver/symmetry.h"

namespace {

constexpr long kPublishedReached = 23'475'688;
constexpr long kPublishedWinnable = 1'679'072;

int failures = 0;

// The first failures, each with its position, if any, as a board picture.
void Fail(const char* what, std::optional<Position> position = std::nullopt) {
  if (++failures > 20) return;
  std::printf("FAILED: %s\n%s", what, position ? PictureOf(*position).c_str() : "");
}

long Total(const std::vector<Level>& levels) {
  return std::accumulate(levels.begin(), levels.end(), 0L, [](long sum, const Level& level) {
    return sum + static_cast<long>(level.size());
  });
}

bool IsLegalIn(Position position, const Jump& jump) {
  for (const Jump& legal : LegalJumps(position)) {
    if (legal == jump) return true;
  }
  return false;
}

// The game's answers on one reached position, seen through a symmetry.
void CheckAnswers(Position canonical, int pegs, const std::vector<Level>& winnable, int symmetry) {
  const Position position = Symmetric(canonical, symmetry);
  const bool wins = HoldsPosition(winnable[pegs], canonical);
  if (CanStillWin(position) != wins) {
    Fail(wins ? "a winnable position said lost" : "a lost position said winnable", position);
  }
  const std::optional<Jump> hint = WinningJump(position);
  if (!wins || position == kFinishPosition) {
    if (hint) Fail("a hint where none wins", position);
    return;
  }
  if (!hint) {
    Fail("no hint from a winnable position", position);
  } else if (!IsLegalIn(position, *hint)) {
    Fail("a hint that is not a legal jump", position);
  } else if (!HoldsPosition(winnable[pegs - 1], Canonical(AfterJump(position, *hint)))) {
    Fail("a hint into a lost position", position);
  }
}

}  // namespace

int main() {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<Level> reached = ReachedLevels(1);

  std::vector<Level> winnable(kHoles + 1);
  if (HoldsPosition(reached[1], kFinishPosition)) winnable[1] = {kFinishPosition};
  for (int pegs = 2; pegs < kHoles; ++pegs) {
    winnable[pegs] = WithJumpInto(reached[pegs], winnable[pegs - 1]);
  }
  const long reached_count = Total(reached);
  const long winnable_count = Total(winnable);
  std::printf("positions reached from the start, up to symmetry: %ld (published %ld)\n",
              reached_count, kPublishedReached);
  std::printf("of them, can still end with one peg in the centre: %ld (published %ld)\n",
              winnable_count, kPublishedWinnable);
  if (reached_count != kPublishedReached) Fail("the reached count");
  if (winnable_count != kPublishedWinnable) Fail("the winnable count");

  const std::vector<std::uint8_t> expected =
      EncodeKeySet(Merged(winnable, kHoles / 2 + 1, kHoles - 1));
  const std::span<const std::uint8_t> embedded = EndgameTableBytes();
  if (!std::equal(expected.begin(), expected.end(), embedded.begin(), embedded.end())) {
    Fail("the embedded table differs from the search's winnable positions");
  }

  long asked = 0;
  for (int pegs = 1; pegs < kHoles; ++pegs) {
    for (const Position position : reached[pegs]) {
      CheckAnswers(position, pegs, winnable, static_cast<int>(asked % kSymmetries));
      ++asked;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%ld positions asked, %d failures, %.0f s\n", asked, failures, seconds);
  return failures == 0 ? 0 : 1;
}
