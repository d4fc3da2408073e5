// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "components/platform.h"
#include "components/random15.h"

// No boxes open on this platform, and its clock moves one second every four
// ticks, so the celebration changes its colours as often as on screen.
class BenchPlatform : public Platform {
 public:
  void MessageBox(std::string_view, std::string_view) override {}
  std::int64_t CalendarSeconds() override { return 1'766'361'600 + ticks / 4; }
  void SeedRandom(std::uint32_t seed) override { random.Seed(seed); }
  int Random() override { return random.Next(); }
  void Exit(int status) override { std::exit(status); }

  std::int64_t ticks = 0;
  Random15 random;
};
