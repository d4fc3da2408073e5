// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one hint, WinningJump, on a fixed sample of positions reached from the start: every
// position of random games played from a fixed seed, of every peg count, winnable or lost. Under
// callgrind each hint is counted on its own (run with --instr-atstart=no): the very first call,
// which meets the table's pages for the first time, is dumped as "first", then every position is
// asked once to warm up, and then each hint is dumped as "hint N". Without valgrind the program
// prints the wall time of the hints, and on Linux how much its resident memory grew from before the
// first hint to after the last, the table's pages that the hints touched among it.
//
//   hint_cost [GAMES]   GAMES random games, 20 by default

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

#include "bench/callgrind_marks.h"
#include "solver/endgame.h"

namespace {

std::vector<Position> SamplePositions(int games) {
  std::mt19937 random(28);
  std::vector<Position> sample;
  for (int game = 0; game < games; ++game) {
    Position position = kStartPosition;
    for (std::vector<Jump> legal = LegalJumps(position); !legal.empty();
         legal = LegalJumps(position)) {
      sample.push_back(position);
      position = AfterJump(position, legal[random() % legal.size()]);
    }
    sample.push_back(position);
  }
  return sample;
}

// Keeps the compiler from dropping a hint nobody reads.
volatile int hinted_from;

// Resident memory in KiB, or 0 where /proc has no answer.
long ResidentKib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4;
}

void Hint(Position position) {
  const std::optional<Jump> hint = WinningJump(position);
  hinted_from = hint ? hint->from : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc == 2 ? std::atoi(argv[1]) : 20;
  if (games <= 0) {
    std::fprintf(stderr, "usage: hint_cost [GAMES]\n");
    return 2;
  }
  const std::vector<Position> sample = SamplePositions(games);
  const long resident_before = ResidentKib();

  CALLGRIND_START_INSTRUMENTATION;
  Hint(sample.front());
  CALLGRIND_STOP_INSTRUMENTATION;
  CALLGRIND_DUMP_STATS_AT("first");

  for (const Position position : sample) Hint(position);
  if (RUNNING_ON_VALGRIND) {
    for (std::size_t i = 0; i < sample.size(); ++i) {
      CALLGRIND_ZERO_STATS;
      CALLGRIND_START_INSTRUMENTATION;
      Hint(sample[i]);
      CALLGRIND_STOP_INSTRUMENTATION;
      CALLGRIND_DUMP_STATS_AT("hint");
    }
  } else {
    std::vector<double> nanoseconds;
    for (const Position position : sample) {
      const auto start = std::chrono::steady_clock::now();
      Hint(position);
      nanoseconds.push_back(
          std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
              .count());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    std::printf("median %.0f ns, largest %.0f ns\n", nanoseconds[nanoseconds.size() / 2],
                nanoseconds.back());
    std::printf("resident_growth_kib=%ld\n", ResidentKib() - resident_before);
  }
  std::printf("positions=%zu\n", sample.size());
  return 0;
}
