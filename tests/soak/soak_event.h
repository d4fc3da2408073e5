// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "components/object.h"

class TForm1;

// One piece of input as the backend delivers it.
enum class SoakEventKind : std::uint8_t {
  Click,     // a click from the screen on one of the form's controls
  Key,       // a key press on the form
  Ticks,     // a run of timer ticks
  Clock,     // the calendar clock jumps ahead
  CloseBox,  // the innermost open message box is closed (nothing when none is open)
};

struct SoakEvent {
  SoakEventKind kind = SoakEventKind::Ticks;
  int control = 0;  // Click: index in the form's Controls()
  Word key = 0;
  TShiftState shift = 0;
  char32_t character = 0;
  int count = 1;  // Ticks: how many; Clock: seconds

  bool operator==(const SoakEvent&) const = default;
};

inline SoakEvent ClickOn(int control) {
  SoakEvent event;
  event.kind = SoakEventKind::Click;
  event.control = control;
  return event;
}

inline SoakEvent KeyPress(Word key, TShiftState shift = 0, char32_t character = 0) {
  SoakEvent event;
  event.kind = SoakEventKind::Key;
  event.key = key;
  event.shift = shift;
  event.character = character;
  return event;
}

inline SoakEvent TickRun(int count) {
  SoakEvent event;
  event.kind = SoakEventKind::Ticks;
  event.count = count;
  return event;
}

inline SoakEvent ClockJump(int seconds) {
  SoakEvent event;
  event.kind = SoakEventKind::Clock;
  event.count = seconds;
  return event;
}

inline SoakEvent CloseBox() {
  SoakEvent event;
  event.kind = SoakEventKind::CloseBox;
  return event;
}

// The event in words, with the control's name taken from the form:
// "click Button2", "key Alt+'j'", "ticks x25", "clock +30 s", "close box".
std::string Describe(const SoakEvent& event, const TForm1& form);
