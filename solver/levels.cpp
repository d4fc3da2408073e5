// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/levels.h"

#include <algorithm>
#include <cstddef>
#include <thread>

#include "solver/cross.h"
#include "solver/symmetry.h"

namespace {

// Each slice of a level is searched on a thread of its own.
template <typename Search>
std::vector<Level> InSlices(std::span<const Position> level, Search search) {
  // hardware_concurrency() may return 0 when the number is unknown; the clamp keeps at least one
  // thread.
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  // Rounded up so that the slices cover the whole level: 5 positions on 4 threads give slices of
  // 2, 2, 1 and 0, the min calls below keeping the last ones in range.
  const std::size_t slice = (level.size() + threads - 1) / threads;
  std::vector<Level> found(threads);
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < threads; ++t) {
    const std::size_t begin = std::min(level.size(), t * slice);
    const std::size_t end = std::min(level.size(), begin + slice);
    // Each worker writes only its own element of `found`, which is sized beforehand, so no lock is
    // needed. All of them share `search`, which must bear concurrent calls.
    workers.emplace_back(
        [&, t, begin, end] { found[t] = search(level.subspan(begin, end - begin)); });
  }
  // The workers refer to locals of this function, so they must end before it returns.
  for (std::thread& worker : workers) worker.join();
  return found;
}

void SortUnique(Level& level) {
  std::sort(level.begin(), level.end());
  level.erase(std::unique(level.begin(), level.end()), level.end());
}

}  // namespace

Level NextLevel(std::span<const Position> level) {
  std::vector<Level> slices = InSlices(level, [](std::span<const Position> positions) {
    Level next;
    for (const Position position : positions) {
      for (const Jump& jump : kJumps) {
        if (IsLegal(position, jump)) next.push_back(Canonical(AfterJump(position, jump)));
      }
    }
    SortUnique(next);
    return next;
  });
  Level next;
  for (const Level& slice : slices) {
    const auto middle = static_cast<std::ptrdiff_t>(next.size());
    next.insert(next.end(), slice.begin(), slice.end());
    std::inplace_merge(next.begin(), next.begin() + middle, next.end());
  }
  // Slices are free of repeats within themselves, but two of them may reach the same position.
  next.erase(std::unique(next.begin(), next.end()), next.end());
  return next;
}

Level WithJumpInto(std::span<const Position> level, std::span<const Position> targets) {
  std::vector<Level> slices = InSlices(level, [targets](std::span<const Position> positions) {
    Level kept;
    for (const Position position : positions) {
      for (const Jump& jump : kJumps) {
        if (IsLegal(position, jump) &&
            HoldsPosition(targets, Canonical(AfterJump(position, jump)))) {
          kept.push_back(position);
          // One jump is enough, and stopping here keeps the position from being added twice.
          break;
        }
      }
    }
    return kept;
  });
  Level kept;
  // Slices come back in level order and the search only drops positions, so joining them end to
  // end stays sorted.
  for (const Level& slice : slices) kept.insert(kept.end(), slice.begin(), slice.end());
  return kept;
}

std::vector<Level> ReachedLevels(int fewest_pegs) {
  // One entry for each peg count from 0 to 33, so the peg count is the index.
  std::vector<Level> reached(kHoles + 1);
  reached[kHoles - 1] = {Canonical(kStartPosition)};
  for (int pegs = kHoles - 1; pegs > fewest_pegs; --pegs)
    reached[pegs - 1] = NextLevel(reached[pegs]);
  return reached;
}

Level Merged(const std::vector<Level>& levels, int first, int last) {
  Level merged;
  for (int pegs = first; pegs <= last; ++pegs) {
    merged.insert(merged.end(), levels[pegs].begin(), levels[pegs].end());
  }
  // Levels follow peg count, not numeric value, so the joined vector needs sorting. Different peg
  // counts cannot share a position, so no repeats arise between levels.
  std::sort(merged.begin(), merged.end());
  return merged;
}

// The level must be sorted and the position already canonical, since the search compares exact
// values.
bool HoldsPosition(std::span<const Position> level, Position canonical) {
  return std::binary_search(level.begin(), level.end(), canonical);
}
