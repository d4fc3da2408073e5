// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "form/form1.h"

// The form's own variables, for the few tests that write them: a board set from a picture, a
// clock moved on to the last seconds of the hour, the marquee at its turning point, and the
// faults planted for the soak's invariants to find. Everything else reads the form's named
// questions.
class FormInternals {
 public:
  static std::int32_t& CellPitch(TForm1& form) { return form.CellPitch; }
  static std::int32_t& BoardLeft(TForm1& form) { return form.BoardLeft; }
  static std::int32_t& BoardTop(TForm1& form) { return form.BoardTop; }
  static std::int32_t& FirstPick(TForm1& form) { return form.FirstPick; }
  static std::int32_t& SecondPick(TForm1& form) { return form.SecondPick; }
  static std::int32_t& Seconds(TForm1& form) { return form.Seconds; }
  static std::int32_t& Minutes(TForm1& form) { return form.Minutes; }
  static std::int32_t& ClockTicks(TForm1& form) { return form.ClockTicks; }
  static bool& Celebrating(TForm1& form) { return form.Celebrating; }
  static std::int32_t& DemoStep(TForm1& form) { return form.DemoStep; }
  static std::int32_t& StepTicks(TForm1& form) { return form.StepTicks; }
  static std::uint8_t& MarqueeDir(TForm1& form) { return form.MarqueeDir; }
  static std::vector<Jump>& JumpsStanding(TForm1& form) { return form.JumpsStanding; }
};
