// SPDX-License-Identifier: GPL-3.0-or-later
#include <iterator>
#include <string>
#include <vector>

#include "board_places.h"
#include "form/solution.h"
#include "soak/event_source.h"
#include "soak/invariants.h"

namespace {
// Events name a control by its position, not its address, so that a recorded list can be replayed
// on another window. A control that is not found gives 0.
int IndexOf(const TForm1& form, const TControl* control) {
  const auto& controls = form.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].get() == control) return static_cast<int>(i);
  }
  return 0;
}

// Every jump the board allows now, read from the captions.
std::vector<Jump> LegalJumps(const TForm1& form) {
  std::vector<Jump> jumps;
  auto mark = [&](int hole) -> const std::string& { return form.Hole(hole)->Caption(); };
  constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (int from = 0; from < TForm1::HoleCount; ++from) {
    // A blinking pick has an empty caption in its off phase and may still jump, so both marks
    // count as a peg here.
    if (mark(from) != "|" && !mark(from).empty()) continue;
    const Place place = PlaceOfHole(from);
    for (const auto& step : kSteps) {
      const int over = HoleAt(place.row + step[0], place.column + step[1]);
      const int to = HoleAt(place.row + 2 * step[0], place.column + 2 * step[1]);
      // HoleAt gives a negative number for a place off the board.
      if (over < 0 || to < 0) continue;
      if (mark(over) == "|" && mark(to) == "'") jumps.push_back({from, over, to});
    }
  }
  return jumps;
}

// Letters the buttons answer to, and a few they do not.
constexpr char32_t kLetters[] = {U'j', U's', U'o', U'q', U'f', U'a', U'<', U'>', U'-', U'+',
                                 U'?', U'J', U'S', U'O', U'x', U'z', U'1', U'é', U'&'};
// Repeated entries are weights: no shift and Alt each come up twice in seven. The callers draw
// with Below(7), which must match the length.
constexpr TShiftState kShifts[] = {0, 0, ssAlt, ssAlt, ssShift, ssAlt | ssShift, ssCtrl};
}  // namespace

// Every path returns an event, so a run on this source ends by the driver's budget or a failure,
// never by running out. With a box open, each call has a 12 in 100 chance of closing it; otherwise
// events go on underneath and may open more.
std::optional<SoakEvent> RandomSource::Next(const TForm1& form, int depth) {
  if (depth > 0 && random_.Below(100) < 12) return CloseBox();
  // A game that follows the stored solution is kept mostly clear of other
  // input, so that perfect finishes, and with them celebrations, happen.
  const bool following =
      following_solution_ && form.Clock().game == game_seen_ && form.GameUnderWay();
  if (following && random_.Below(100) < 90) return AimedClick(form);
  // Out of 1,000: 330 aimed clicks, 150 clicks on any control, 160 keys, 330 runs of ticks and 30
  // clock jumps.
  const int roll = random_.Below(1000);
  if (roll < 330) return AimedClick(form);
  if (roll < 480) return ClickOn(random_.Below(static_cast<int>(form.Controls().size())));
  if (roll < 640) return RandomKey();
  if (roll < 970) return TickBurst();
  // Nine jumps in ten are of 1 to 5 seconds; the tenth is of anything up to a day.
  return ClockJump(1 + random_.Below(random_.Below(10) == 0 ? 86400 : 5));
}

SoakEvent RandomSource::ClickControl(const TForm1& form, const TControl* control) {
  return ClickOn(IndexOf(form, control));
}

SoakEvent RandomSource::AimedClick(const TForm1& form) {
  // A new game number means a new plan: one game in three follows the solution from its first
  // step. Until this has run for a game, Next does not treat it as following.
  if (form.Clock().game != game_seen_) {
    game_seen_ = form.Clock().game;
    following_solution_ = random_.Below(3) == 0;
    solution_cursor_ = 0;
  }
  if (form.GameUnderWay() && form.Button1->Visible()) return PlayClick(form);
  return PanelClick(form);
}

SoakEvent RandomSource::PlayClick(const TForm1& form) {
  if (following_solution_) {
    // The cursor moves on when the click is handed out, whatever the window then does with it.
    // After the last step one click on Button1 ends the game and random play takes over.
    if (solution_cursor_ < kSolutionSteps) {
      return ClickControl(form, form.Hole(SolutionScript[solution_cursor_++]));
    }
    following_solution_ = false;
    return ClickControl(form, form.Button1);
  }
  const std::vector<Jump> jumps = LegalJumps(form);
  if (jumps.empty()) {
    if (random_.Below(2) == 0) return ClickControl(form, form.Button1);
    return ClickControl(form, form.Hole(random_.Below(TForm1::HoleCount)));
  }
  if (random_.Below(10) == 0)
    return ClickControl(form, form.Hole(random_.Below(TForm1::HoleCount)));
  if (random_.Below(8) == 0) return CoachKey();
  // With a peg picked, each jump from that peg is taken with a chance of three in four. If none is
  // taken, the fall-through below clicks the target of a random jump, which may belong to another
  // peg, so moves that do not fit the pick are tried too.
  if (form.Picks().first >= 0) {
    for (const Jump& jump : jumps) {
      if (jump.from == form.Picks().first && random_.Below(4) != 0) {
        return ClickControl(form, form.Hole(jump.to));
      }
    }
  }
  const Jump& jump = jumps[static_cast<std::size_t>(random_.Below(static_cast<int>(jumps.size())))];
  return ClickControl(form, form.Hole(form.Picks().first >= 0 ? jump.to : jump.from));
}

SoakEvent RandomSource::PanelClick(const TForm1& form) {
  // Repeats are weights: Button1 has 3 chances in 16, Button2 and Button5 have 2 each, the others
  // 1.
  const TControl* panel[] = {form.Button1, form.Button1,   form.Button1,   form.Button2,
                             form.Button2, form.CheckBox1, form.CheckBox2, form.Button4,
                             form.Button5, form.Button5,   form.Button6,   form.Button7,
                             form.Button8, form.Label35,   form.Label36,   form.Label37};
  return ClickControl(form, panel[random_.Below(static_cast<int>(std::size(panel)))]);
}

// Undo, redo and the hint, by each of their keys.
SoakEvent RandomSource::CoachKey() {
  switch (random_.Below(6)) {
    case 0:
      return KeyPress('Z', ssCtrl);
    case 1:
      return KeyPress(VK_BACK);
    case 2:
      return KeyPress('Y', ssCtrl);
    case 3:
      return KeyPress('Z', ssCtrl | ssShift);
    // Cases 4 and 5 both land here, so the hint comes up twice as often as each other key.
    default:
      return KeyPress('I', 0, U'i');
  }
}

SoakEvent RandomSource::RandomKey() {
  switch (random_.Below(14)) {
    case 0:
      return KeyPress(VK_F1, kShifts[random_.Below(7)]);
    case 1:
      return KeyPress(VK_F2, kShifts[random_.Below(7)]);
    case 2:
      return KeyPress(VK_F3, kShifts[random_.Below(7)]);
    case 3:
      return KeyPress(VK_RETURN, 0, U'\r');
    case 4:
      return KeyPress(VK_TAB);
    case 5:
      return KeyPress(VK_TAB, ssShift);
    case 6:
      return KeyPress(VK_SPACE, 0, U' ');
    case 7:
      return KeyPress(VK_ESCAPE);
    case 8: {
      constexpr Word kCursorKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
      return KeyPress(kCursorKeys[random_.Below(6)]);
    }
    case 9:
      return CoachKey();
    // Rolls 10 to 13, so a letter is pressed 4 times in 14.
    default: {
      const char32_t letter = kLetters[random_.Below(static_cast<int>(std::size(kLetters)))];
      // Key codes for letters are the capitals: 'j' is sent as key 'J' with the character still
      // 'j'. Other ASCII characters serve as their own code, and anything beyond ASCII, here only
      // 'é', shares one code.
      const Word key =
          letter < 0x80
              ? static_cast<Word>(letter >= U'a' && letter <= U'z' ? letter - U'a' + U'A' : letter)
              : static_cast<Word>(0xDE);
      return KeyPress(key, kShifts[random_.Below(7)], letter);
    }
  }
}

SoakEvent RandomSource::TickBurst() {
  // Out of 10,000: 6,000 single ticks, 3,000 runs of 2 to 20, 900 of 20 to 319, 95 of 300 to 2,299
  // and 5 of 14,000 to 17,999.
  const int roll = random_.Below(10000);
  if (roll < 6000) return TickRun(1);
  if (roll < 9000) return TickRun(2 + random_.Below(19));
  if (roll < 9900) return TickRun(20 + random_.Below(300));
  if (roll < 9995) return TickRun(300 + random_.Below(2000));
  return TickRun(14000 + random_.Below(4000));  // long enough for the one-hour notice
}
