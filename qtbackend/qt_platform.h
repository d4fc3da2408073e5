// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "components/platform.h"
#include "components/random15.h"

// The desktop under Qt. A message box has no owner and is not modal: it runs
// its own event loop, so the window goes on taking ticks, clicks and keys, and
// a box opened meanwhile nests inside it.
class QtPlatform : public Platform {
 public:
  void MessageBox(std::string_view text, std::string_view title) override;
  std::int64_t CalendarSeconds() override;
  void SeedRandom(std::uint32_t seed) override { random_.Seed(seed); }
  int Random() override { return random_.Next(); }
  void Exit(int status) override;

 private:
  Random15 random_;
};
