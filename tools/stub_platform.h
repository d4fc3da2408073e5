// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "components/platform.h"
#include "components/random15.h"

// The platform of the programs that build the form with no player before it: the harness's tools
// and the benchmarks. No box ever opens, and the clock moves one second every four ticks that
// the caller counts, so that a benchmark's celebration changes its colours as often as on screen.
class StubPlatform : public Platform {
 public:
  void MessageBox(std::string_view, std::string_view) override {}
  std::int64_t CalendarSeconds() override { return 1'766'361'600 + ticks / 4; }
  void SeedRandom(std::uint32_t seed) override { random.Seed(seed); }
  int Random() override { return random.Next(); }
  void Exit(int status) override { std::exit(status); }

  std::int64_t ticks = 0;
  Random15 random;
};
