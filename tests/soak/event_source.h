// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "form/form1.h"
#include "soak/soak_event.h"

// Where a soak run takes its input from. depth is the number of message boxes
// open; a source that runs dry ends the run (or, inside a box, closes it).
class EventSource {
 public:
  virtual ~EventSource() = default;
  virtual std::optional<SoakEvent> Next(const TForm1& form, int depth) = 0;
};

// A small generator with the same sequence on every platform and library.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// Random input, biased towards what makes long stretches of play happen:
// clicks that make legal moves, now and then a game that follows the stored
// solution to a perfect finish, and runs of ticks of every length.
class RandomSource : public EventSource {
 public:
  explicit RandomSource(std::uint64_t seed) : random_(seed) {}
  std::optional<SoakEvent> Next(const TForm1& form, int depth) override;

 private:
  SoakEvent AimedClick(const TForm1& form);
  SoakEvent PlayClick(const TForm1& form);
  SoakEvent PanelClick(const TForm1& form);
  SoakEvent RandomKey();
  SoakEvent CoachKey();
  SoakEvent TickBurst();
  SoakEvent ClickControl(const TForm1& form, const TControl* control);

  SplitMix64 random_;
  std::uint32_t game_seen_ = 0;
  bool following_solution_ = false;
  int solution_cursor_ = 0;
};

// A recorded list of events, played back in order.
class ReplaySource : public EventSource {
 public:
  explicit ReplaySource(const std::vector<SoakEvent>& events) : events_(events) {}
  std::optional<SoakEvent> Next(const TForm1&, int) override {
    if (next_ >= events_.size()) return std::nullopt;
    return events_[next_++];
  }

 private:
  const std::vector<SoakEvent>& events_;
  std::size_t next_ = 0;
};
