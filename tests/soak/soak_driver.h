// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/random15.h"
#include "form/form1.h"
#include "soak/event_source.h"
#include "soak/invariants.h"

struct SoakOptions {
  std::uint64_t max_events = 200'000;
  // A further check after every event, for a fault the invariants do not cover.
  std::function<std::optional<std::string>(const TForm1&)> extra_check;
};

struct SoakStats {
  std::uint64_t events = 0;  // events taken from the source, box closings included
  std::uint64_t ticks = 0;
  std::uint64_t checks = 0;
  std::uint64_t boxes = 0;         // message boxes opened
  std::uint64_t boxes_raised = 0;  // asked for again while open, and only brought forward
  std::uint64_t refusals = 0;      // refused moves, each asking for the move error
  std::uint64_t hour_notices = 0;
  int deepest = 0;  // most message boxes open at once
  std::uint64_t exits = 0;
  std::uint64_t games = 0;
  std::uint64_t jumps = 0;  // played in a game or the demonstration, not taken back or again
  std::uint64_t celebrations = 0;
  std::uint64_t demo_steps = 0;
  // What the screen reader was told: jumps taken back and played again, hints and lost verdicts.
  std::uint64_t undos = 0;
  std::uint64_t redos = 0;
  std::uint64_t hints = 0;
  std::uint64_t lost_verdicts = 0;
};

struct SoakFailure {
  InvariantBreak broken;
  std::string picture;            // the board and the state around it when the check failed
  std::vector<SoakEvent> events;  // every event taken up to the failure
};

// A fresh window driven by a source of events, as the backend would deliver
// them, with the invariants checked after every event and every tick. It is
// the window's platform too: a message box keeps taking events until the
// source closes it, a box asked for while one of its title and text is open
// does not open again, as on the desktop, and "&Quitter" only counts (the run
// goes on).
class SoakDriver : public Platform {
 public:
  SoakDriver(EventSource& source, SoakOptions options);
  ~SoakDriver() override;

  std::optional<SoakFailure> Run();

  const SoakStats& Stats() const { return stats_; }
  const TForm1& Form() const { return *form_; }

  void MessageBox(std::string_view text, std::string_view title) override;
  std::int64_t CalendarSeconds() override { return now_; }
  void SeedRandom(std::uint32_t seed) override { random_.Seed(seed); }
  int Random() override { return random_.Next(); }
  void Exit(int) override { ++stats_.exits; }

 private:
  void Take(const SoakEvent& event);
  void Deliver(const SoakEvent& event);
  void Tick();
  void CheckNow();
  // After a failure, or once the budget of events is spent, no further event
  // is taken; open boxes close and the handlers under them return.
  bool Stopped() const { return failure_.has_value() || stats_.events >= options_.max_events; }

  EventSource& source_;
  SoakOptions options_;
  std::int64_t now_ = 1'766'361'600;
  int ticks_this_second_ = 0;
  Random15 random_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<Invariants> invariants_;
  std::vector<std::string> open_boxes_;  // title and text of each, innermost last
  bool was_celebrating_ = false;
  std::int32_t last_demo_step_ = 0;
  unsigned announcements_seen_ = 0;
  std::vector<SoakEvent> events_;
  std::optional<SoakFailure> failure_;
  SoakStats stats_;
};

// What a run did, a few counts to a line: games, jumps, refused moves, undos,
// redos, hints, lost verdicts, the boxes and their deepest nesting, and the rest.
std::string CountsReport(const SoakStats& stats);

// The state beside the board, for failure reports.
std::string DescribeState(const TForm1& form);

// Runs the events on a fresh window; the failure, if any.
std::optional<SoakFailure> Replay(const std::vector<SoakEvent>& events, const SoakOptions& options);

// Cuts a failing list of events down, ddmin style, to a short list that still
// breaks the same invariant: pieces are left out, then runs of ticks shortened.
struct Minimized {
  std::vector<SoakEvent> events;
  SoakFailure failure;
  int replays = 0;
};
Minimized Minimize(const SoakFailure& failure, const SoakOptions& options, int max_replays = 4000);

// The seed, the events one a line and the board picture.
std::string FailureReport(std::uint64_t seed, const Minimized& minimized);
