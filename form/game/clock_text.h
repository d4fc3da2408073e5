// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// "07" for 7: the two-digit field of a clock.
inline std::string TwoDigits(std::int32_t value) {
  // Built by insertion: GCC 12 at -O3 misreads "0" + std::string as an
  // overlapping copy (-Wrestrict).
  std::string text = std::to_string(value);
  if (value >= 0 && value < 10) text.insert(text.begin(), '0');
  return text;
}

// MM:SS of the window caption: minutes with a leading zero below 10.
inline std::string CaptionClockText(std::int32_t minutes, std::int32_t seconds) {
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

// M:SS of the verdict. Before the clock's first advance the seconds still read
// -1; such a game lasted no time at all.
inline std::string VerdictTimeText(std::int32_t minutes, std::int32_t seconds) {
  if (seconds < 0) seconds = 0;
  return std::to_string(minutes) + ":" + TwoDigits(seconds);
}
