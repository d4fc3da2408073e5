// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "components/platform.h"
#include "components/random15.h"

struct ShownBox {
  std::string text;
  std::string title;
};

// Records every message box. A box stays "open" while the next queued action
// runs, so tests can tick and click inside it, as on screen.
class RecordingPlatform : public Platform {
 public:
  void MessageBox(std::string_view text, std::string_view title) override {
    boxes.push_back({std::string(text), std::string(title)});
    ++open_boxes;
    if (!inside_next_box.empty()) {
      auto action = std::move(inside_next_box.front());
      inside_next_box.pop_front();
      action();
    }
    --open_boxes;
  }
  std::int64_t CalendarSeconds() override { return now; }
  void SeedRandom(std::uint32_t seed) override { random.Seed(seed); }
  int Random() override { return random.Next(); }
  void Exit(int status) override { exits.push_back(status); }

  std::vector<ShownBox> boxes;
  std::deque<std::function<void()>> inside_next_box;
  int open_boxes = 0;
  std::int64_t now = 1'766'361'600;
  Random15 random;
  std::vector<int> exits;
};
