// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// What the game needs of the desktop besides its window: message boxes, the
// calendar clock, a pseudo-random generator and the end of the process. Tests
// pass an implementation of their own.
class Platform {
 public:
  virtual ~Platform() = default;

  // An information box with one OK button and no owner window. Returns when the
  // player has closed it; meanwhile the window goes on receiving its events. While a
  // box of the same text and title is open, no second one opens: that one comes to
  // the front and the call returns at once.
  virtual void MessageBox(std::string_view text, std::string_view title) = 0;

  // The calendar clock in whole seconds.
  virtual std::int64_t CalendarSeconds() = 0;

  virtual void SeedRandom(std::uint32_t seed) = 0;
  // A number from 0 to 32767.
  virtual int Random() = 0;

  // Ends the process with the given status.
  virtual void Exit(int status) = 0;
};
