// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "components/platform.h"
#include "components/random15.h"

class QMessageBox;

// The desktop under Qt. A message box has no owner and is not modal: it runs
// its own event loop, so the window goes on taking ticks, clicks and keys, and
// a box opened meanwhile nests inside it. A box asked for while one of the same title and text is
// still open does not open again: that one comes to the front, with the keyboard if the
// application had it, and the call returns at once.
class QtPlatform : public Platform {
 public:
  void MessageBox(std::string_view text, std::string_view title) override;
  std::int64_t CalendarSeconds() override;
  void SeedRandom(std::uint32_t seed) override { random_.Seed(seed); }
  int Random() override { return random_.Next(); }
  void Exit(int status) override;

 private:
  struct OpenBox {
    std::string key;  // the title and the text
    QMessageBox* box;
  };

  Random15 random_;
  std::vector<OpenBox> open_boxes_;  // innermost last
};
