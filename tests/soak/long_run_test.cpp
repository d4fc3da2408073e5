// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board_picture.h"
#include "board_sizes.h"
#include "case_name.h"
#include "recording_platform.h"
#include "soak/allocation_counter.h"

namespace {
// A window on the recording platform whose calendar clock moves one second
// every fourth tick, as on the desktop.
class LongRun : public ::testing::Test {
 protected:
  // Moves the calendar before the timer on ticks 4, 8, 12 and so on, so the handler of such a tick
  // already sees the new second. The count lives in ticks_, so four calls of Tick() equal one
  // Tick(4).
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      if (++ticks_ % 4 == 0) ++platform.now;
      form.Timer1->Tick();
    }
  }

  // Declared before form, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  RecordingPlatform platform;
  TForm1 form{platform};

 private:
  long ticks_ = 0;
};
}  // namespace

TEST_F(LongRun, TwoHourGameCountsOnWithOneNotice) {
  std::vector<std::string> clock_at_notice;
  // Reads the game clock while the box is being shown, so the test can tell when the notice came
  // and not only that it came.
  platform.inside_next_box.push_back([&] {
    clock_at_notice.push_back(std::to_string(form.Clock().minutes) + ":" +
                              std::to_string(form.Clock().seconds));
  });
  form.Button1->Click();
  // 28,797 ticks move the calendar 7,199 times, which is 119:59. The four ticks after that add the
  // one second to 120:00.
  Tick(1 + 4 * 7199);
  EXPECT_EQ(form.Caption(), "Vormaline - [Jeu] - 119:59");
  Tick(4);
  EXPECT_EQ(form.Caption(), "Vormaline - [Jeu] - 120:00");
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, "Vous avez dépassé le temps imparti ; soit une heure");
  // A vector of exactly one entry also fails if the callback never ran.
  EXPECT_EQ(clock_at_notice, std::vector<std::string>{"59:59"});

  // The second click ends the game. No peg was moved, hence the 32 pegs in the message.
  form.Button1->Click();
  EXPECT_EQ(form.Label34->Caption(),
            "Que s'est-il passé ?\nIl vous reste 32 pions au lieu d'un au centre...\nVotre temps "
            "est de 120:00");
}

// A day at the highest speed: 345,600 ticks, a step on every one of them.
TEST_F(LongRun, ContinuousDemonstrationRunsADayWithoutGrowing) {
  form.Button2->Click();
  form.CheckBox1->SetChecked(true);
  form.Button5->Click();  // "+&+": 2 ticks a step
  form.Button5->Click();  // 1 tick a step
  ASSERT_EQ(form.Demo().step_ticks, 1);

  constexpr int kDay = 345'600;
  constexpr int kWarmUp = 1'000;
  // (345,600 - 1,000) / 8 is 43,075 with nothing left over.
  constexpr int kWindow = (kDay - kWarmUp) / 8;
  std::array<std::uint64_t, 8> per_window{};
  Tick(kWarmUp);
  const AllocationCounts warm = CurrentAllocations();
  AllocationCounts before = warm;
  for (std::uint64_t& count : per_window) {
    Tick(kWindow);
    const AllocationCounts after = CurrentAllocations();
    // The counter is cumulative, so the difference is what this window alone allocated.
    count = after.allocations - before.allocations;
    before = after;
  }
  // Zero ticks with the present constants; it keeps the total at kDay if they are changed to
  // values that do not divide evenly.
  Tick(kDay - kWarmUp - 8 * kWindow);

  // The step counter runs on past the end of the solution, while the caption stays at 62/62.
  EXPECT_EQ(form.Demo().step, kDay);
  EXPECT_EQ(form.Demo().ticks, 0);
  EXPECT_EQ(form.Caption(), "Vormaline - Solution - Coup : 62/62");
  EXPECT_EQ(form.Label38->Caption(), "Vitesse - 5/5");
  EXPECT_EQ(BoardPicture(form), kWonPicture);
  EXPECT_EQ(CurrentAllocations().Live(), warm.Live()) << "memory held grew over the day";
  // Live memory alone would miss work that grows but is freed again; equal windows rule that out.
  for (std::uint64_t count : per_window) EXPECT_EQ(count, per_window.front());
}

struct CelebrationStart {
  const char* name;
  int shrinks;      // "-" clicks before the won game
  int cycle_start;  // where in the ten-tick pulse the board stands when it begins
};

class HourOfCelebration : public LongRun, public ::testing::WithParamInterface<CelebrationStart> {};

// The pulse: Full, sizes 2 to 4, Smallest, Parked, and back up.
constexpr int kPulse[10] = {0, 1, 2, 3, 4, kParkedSize, 4, 3, 2, 1};

// Takes a position in the pulse, 0 to 9, not an index into kBoardSizes.
std::string PulseSize(int at) {
  return kBoardSizes[kPulse[at]].name;
}

TEST_P(HourOfCelebration, PulseKeepsCyclingAndTheSizeComesBack) {
  for (int i = 0; i < GetParam().shrinks; ++i) form.Button7->Click();
  const std::string saved = SizeOf(form);
  form.Button1->Click();
  // Puts the won position on the board without playing it, so that the next click on Button1 ends
  // a won game and starts the celebration.
  SetBoard(form, kWonPicture);
  form.Button1->Click();
  ASSERT_TRUE(form.Celebration().on);

  int at = GetParam().cycle_start;
  ASSERT_EQ(SizeOf(form), PulseSize(at));
  auto colours = [&] {
    std::array<TColor, TForm1::HoleCount> now{};
    for (int hole = 0; hole < TForm1::HoleCount; ++hole) now[hole] = form.Hole(hole)->Color();
    return now;
  };
  Tick();
  at = (at + 1) % 10;
  const auto first_colours = colours();
  bool colours_changed = false;
  const AllocationCounts warm = CurrentAllocations();
  // Tick 1 was taken above for the colour and memory baselines, so this makes 14,400 in all, an
  // hour at four a second.
  for (int tick = 2; tick <= 14'400; ++tick) {
    Tick();
    at = (at + 1) % 10;
    ASSERT_EQ(SizeOf(form), PulseSize(at)) << "tick " << tick;
    colours_changed = colours_changed || colours() != first_colours;
  }
  EXPECT_TRUE(colours_changed);
  EXPECT_EQ(CurrentAllocations().Live(), warm.Live());

  form.Button1->Click();  // "Re&jouer"
  EXPECT_FALSE(form.Celebration().on);
  EXPECT_EQ(SizeOf(form), saved);
  EXPECT_TRUE(form.Label39->Visible());
  EXPECT_EQ(form.Button8->Visible(), BoardSizeOf(form)->plus_visible);
  EXPECT_EQ(form.Button7->Visible(), BoardSizeOf(form)->minus_visible);
  EXPECT_EQ(BoardPicture(form), kStartPicture);
}

// Size 4 occurs twice in the pulse, at positions 4 and 6. The parked board starts at 6, so its
// next size is 3, on the way up.
INSTANTIATE_TEST_SUITE_P(Sizes, HourOfCelebration,
                         ::testing::Values(CelebrationStart{"Full", 0, 0},
                                           CelebrationStart{"Parked", 5, 6}),
                         CaseName{});
