// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/soak_driver.h"

#include <algorithm>

#include "board_picture.h"
#include "form/texts.h"

SoakDriver::SoakDriver(EventSource& source, SoakOptions options)
    : source_(source), options_(std::move(options)) {
  // Made in the body and not in the initialiser list, so that every member is ready should the
  // window call its platform while it is being built.
  form_ = std::make_unique<TForm1>(*this);
  invariants_ = std::make_unique<Invariants>(*form_);
}

// The watch's peers go before the window they watch.
SoakDriver::~SoakDriver() {
  invariants_.reset();
}

// Ends on a failure, on a spent budget or when the source has no more events. Meant for one call
// per driver, since the window, the events and the counts are not reset.
std::optional<SoakFailure> SoakDriver::Run() {
  CheckNow();  // the window as it opens
  while (!Stopped()) {
    std::optional<SoakEvent> event = source_.Next(*form_, 0);
    if (!event) break;
    Take(*event);
  }
  // These two are filled in only here, so Stats() shows them as 0 until Run returns.
  stats_.checks = invariants_->Checks();
  stats_.games = form_->Clock().game;
  return failure_;
}

// Called from inside a handler of the window, which stays on the stack until the box closes.
// Events taken here can open further boxes, so this function nests, and open_boxes_ grows and
// shrinks with the calls.
void SoakDriver::MessageBox(std::string_view text, std::string_view title) {
  // Counted before the test for an open box, so a refusal whose box is already showing still
  // counts.
  if (text == kMoveErrorText) ++stats_.refusals;
  // The zero byte keeps title and text apart: "ab" with "c" must not match "a" with "bc".
  const std::string key = std::string(title) + '\0' + std::string(text);
  if (std::find(open_boxes_.begin(), open_boxes_.end(), key) != open_boxes_.end()) {
    ++stats_.boxes_raised;
    return;
  }
  if (text.find("une heure") != std::string_view::npos) ++stats_.hour_notices;
  open_boxes_.push_back(key);
  ++stats_.boxes;
  const int depth = static_cast<int>(open_boxes_.size());
  stats_.deepest = std::max(stats_.deepest, depth);
  while (!Stopped()) {
    std::optional<SoakEvent> event = source_.Next(*form_, depth);
    if (!event) break;
    // Handled here and not through Take, because it ends this loop. It is still recorded, so that
    // a replay closes the same box at the same point.
    if (event->kind == SoakEventKind::CloseBox) {
      events_.push_back(*event);
      ++stats_.events;
      break;
    }
    Take(*event);
  }
  // Inner calls have popped their own entries by now, so the last one is this box.
  open_boxes_.pop_back();
}

void SoakDriver::Take(const SoakEvent& event) {
  // Recorded before delivery, so that a failure during the event has the event in its list.
  events_.push_back(event);
  ++stats_.events;
  Deliver(event);
}

void SoakDriver::Deliver(const SoakEvent& event) {
  const auto& controls = form_->Controls();
  switch (event.kind) {
    case SoakEventKind::Click:
      // A position outside the list does nothing, but the check below still runs.
      if (event.control >= 0 && static_cast<std::size_t>(event.control) < controls.size()) {
        controls[static_cast<std::size_t>(event.control)]->Click();
      }
      break;
    case SoakEventKind::Key:
      form_->KeyDown(event.key, event.shift, event.character);
      break;
    case SoakEventKind::Ticks:
      // Each tick is checked on its own: a run of ticks is many events.
      for (int i = 0; i < event.count && !failure_; ++i) Tick();
      // Tick has already checked, so the check below is skipped. A whole run of ticks counts as
      // one event against the budget.
      return;
    case SoakEventKind::Clock:
      // Moves the calendar only: no timer tick, and the count towards the next second is kept.
      now_ += event.count;
      break;
    case SoakEventKind::CloseBox:
      break;  // no box is open here
  }
  CheckNow();
}

void SoakDriver::Tick() {
  ++stats_.ticks;
  // Both counters are brought up to date before the timer runs, because its handler may open a box
  // in which more ticks arrive through this same function.
  if (++ticks_this_second_ == 4) {
    ticks_this_second_ = 0;
    ++now_;
  }
  form_->Timer1->Tick();
  CheckNow();
}

void SoakDriver::CheckNow() {
  // Keeps the first failure: the handlers still on the stack come back through here while they
  // unwind.
  if (failure_) return;
  std::optional<InvariantBreak> broken = invariants_->Check();
  if (!broken && options_.extra_check) {
    if (std::optional<std::string> detail = options_.extra_check(*form_)) {
      broken = InvariantBreak{"extra", *detail};
    }
  }
  if (form_->Celebration().on && !was_celebrating_) ++stats_.celebrations;
  was_celebrating_ = form_->Celebration().on;
  // A step lower than the last one, as after a restart, adds nothing. From 5 to 7 adds 2; from 7
  // to 0 only moves the mark.
  if (form_->Demo().step > last_demo_step_)
    stats_.demo_steps += form_->Demo().step - last_demo_step_;
  last_demo_step_ = form_->Demo().step;
  // Only the latest text is read, however many announcements came since the last check.
  if (form_->AnnouncementCount() != announcements_seen_) {
    announcements_seen_ = form_->AnnouncementCount();
    const std::string& said = form_->LastAnnouncement();
    auto starts = [&](std::string_view head) { return said.rfind(head, 0) == 0; };
    if (starts("Annulé")) ++stats_.undos;
    if (starts("Rétabli")) ++stats_.redos;
    if (said.find(" saute en ") != std::string::npos) ++stats_.hints;
    if (starts("Perdu")) ++stats_.lost_verdicts;
    // Texts of jumps taken back or played again are left out, so a jump counts once.
    if (said.find(" pris") != std::string::npos && !starts("Annulé") && !starts("Rétabli")) {
      ++stats_.jumps;
    }
  }
  if (!broken) return;
  failure_ = SoakFailure{*broken, BoardPicture(*form_) + DescribeState(*form_), events_};
}

std::string CountsReport(const SoakStats& s) {
  auto n = [](std::uint64_t count) { return std::to_string(count); };
  return "games             " + n(s.games) + ", jumps " + n(s.jumps) + ", refused moves " +
         n(s.refusals) + "\n" + "undos             " + n(s.undos) + ", redos " + n(s.redos) +
         ", hints " + n(s.hints) + ", lost verdicts " + n(s.lost_verdicts) + "\n" +
         "message boxes     " + n(s.boxes) + " opened, " + n(s.boxes_raised) +
         " asked for again while open, deepest nesting " + std::to_string(s.deepest) + "\n" +
         "also              " + n(s.hour_notices) + " one-hour notices, " + n(s.celebrations) +
         " celebrations, " + n(s.demo_steps) + " demonstration steps, " + n(s.exits) + " quits\n";
}

std::string DescribeState(const TForm1& f) {
  auto shown = [](const TControl* c) { return std::string(c->Visible() ? "shown" : "hidden"); };
  std::string s;
  s += "caption \"" + f.Caption() + "\"\n";
  s += "Button1 \"" + f.Button1->Caption() + "\" " + shown(f.Button1) + ", Button2 \"" +
       f.Button2->Caption() + "\" " + shown(f.Button2) + "\n";
  s += "pitch " + std::to_string(f.Geometry().pitch) + ", left " +
       std::to_string(f.Geometry().left) + ", top " + std::to_string(f.Geometry().top) +
       "; Button7 " + shown(f.Button7) + ", Button8 " + shown(f.Button8) + ", Label39 " +
       shown(f.Label39) + "\n";
  s += "picks " + std::to_string(f.Picks().first) + ", " + std::to_string(f.Picks().second) +
       "; Celebrating " + (f.Celebration().on ? "yes" : "no") + ", Growing " +
       (f.Celebration().growing ? "yes" : "no") + "\n";
  s += "DemoStep " + std::to_string(f.Demo().step) + ", StepTicks " +
       std::to_string(f.Demo().step_ticks) + ", DemoTicks " + std::to_string(f.Demo().ticks) +
       ", Paused " + (f.Button6->Down() ? "yes" : "no") + ", CheckBox1 " +
       (f.CheckBox1->Checked() ? "checked" : "unchecked") + ", CheckBox2 " +
       (f.CheckBox2->Checked() ? "checked" : "unchecked") + "\n";
  s += "clock " + std::to_string(f.Clock().minutes) + ":" + std::to_string(f.Clock().seconds) +
       ", ClockTicks " + std::to_string(f.Clock().ticks) + "\n";
  return s;
}

std::optional<SoakFailure> Replay(const std::vector<SoakEvent>& events,
                                  const SoakOptions& options) {
  ReplaySource source(events);
  SoakOptions unbounded = options;
  // One more than the list holds, so the replay ends when the events run out and not by the
  // caller's budget.
  unbounded.max_events = events.size() + 1;
  SoakDriver driver(source, unbounded);
  return driver.Run();
}

// Works in four passes: leave out ever smaller pieces, leave out pairs, join neighbouring runs of
// ticks, then halve the runs. Each candidate is replayed on a fresh window and kept only if it
// still fails, so the result is a failing list after every step.
Minimized Minimize(const SoakFailure& failure, const SoakOptions& options, int max_replays) {
  Minimized result{failure.events, failure, 0};
  auto still_fails = [&](const std::vector<SoakEvent>& candidate) {
    ++result.replays;
    std::optional<SoakFailure> again = Replay(candidate, options);
    // Another invariant breaking does not count, or the search could drift to a different fault.
    if (!again || again->broken.name != failure.broken.name) return false;
    result.events = again->events;  // the run may now fail earlier: keep what it took
    result.failure = std::move(*again);
    return true;
  };

  std::size_t parts = 2;
  while (result.events.size() >= 2 && result.replays < max_replays) {
    const std::size_t size = result.events.size();
    // Rounded up, so it is at least 1. Ten events in 4 parts give pieces of 3, 3, 3 and 1.
    const std::size_t chunk = (size + parts - 1) / parts;
    bool cut = false;
    for (std::size_t start = 0; start < size && result.replays < max_replays; start += chunk) {
      std::vector<SoakEvent> candidate(result.events.begin(),
                                       result.events.begin() + static_cast<std::ptrdiff_t>(start));
      candidate.insert(
          candidate.end(),
          result.events.begin() + static_cast<std::ptrdiff_t>(std::min(size, start + chunk)),
          result.events.end());
      if (still_fails(candidate)) {
        parts = std::max<std::size_t>(parts - 1, 2);
        cut = true;
        // result.events has been replaced, so size and chunk no longer fit it; the outer loop
        // works them out again.
        break;
      }
    }
    if (cut) continue;
    // The pieces were single events already and none could be spared.
    if (parts >= size) break;
    parts = std::min(parts * 2, size);
  }

  // Two events that only matter together, as a game started and stopped, go out together.
  for (bool cut = true; cut && result.replays < max_replays;) {
    cut = false;
    for (std::size_t i = 0; !cut && i + 1 < result.events.size(); ++i) {
      for (std::size_t j = i + 1; !cut && j < result.events.size(); ++j) {
        if (result.replays >= max_replays) break;
        std::vector<SoakEvent> candidate = result.events;
        // The later one goes first; erasing i first would shift j by one.
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(j));
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
        cut = still_fails(candidate);
      }
    }
  }

  // Runs of ticks left side by side by the cuts are one run.
  std::vector<SoakEvent> joined;
  for (const SoakEvent& event : result.events) {
    if (!joined.empty() && event.kind == SoakEventKind::Ticks &&
        joined.back().kind == SoakEventKind::Ticks) {
      joined.back().count += event.count;
    } else {
      joined.push_back(event);
    }
  }
  // Joining changes the list, so it is replayed like any other cut. This replay does not look at
  // the limit and can go one past max_replays.
  if (joined.size() < result.events.size()) still_fails(joined);

  for (std::size_t i = 0; i < result.events.size() && result.replays < max_replays; ++i) {
    // Halves until the failure goes away and keeps the last count that failed: if 30 ticks are
    // needed, 100 becomes 50 and 25 is turned down. The index is tested again each time because a
    // successful replay may return a shorter list.
    while (i < result.events.size() && result.events[i].kind == SoakEventKind::Ticks &&
           result.events[i].count > 1 && result.replays < max_replays) {
      std::vector<SoakEvent> candidate = result.events;
      candidate[i].count /= 2;
      if (!still_fails(candidate)) break;
    }
  }
  return result;
}

std::string FailureReport(std::uint64_t seed, const Minimized& minimized) {
  ReplaySource nothing(minimized.events);
  // Never run; it only supplies a window from which Describe can take the names of the controls.
  SoakDriver names(nothing, {});
  std::string report = "soak seed " + std::to_string(seed) + ": invariant \"" +
                       minimized.failure.broken.name +
                       "\" broken: " + minimized.failure.broken.detail + "\n";
  report += "cut down to " + std::to_string(minimized.events.size()) + " events (" +
            std::to_string(minimized.replays) + " replays):\n";
  int n = 0;
  for (const SoakEvent& event : minimized.events) {
    report += "  " + std::to_string(++n) + ". " + Describe(event, names.Form()) + "\n";
  }
  report += "when it broke:\n" + minimized.failure.picture;
  return report;
}
