// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <set>
#include <string>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"

namespace {
// 0x00BBGGRR: the sixteen basic colours less navy and yellow.
constexpr std::array<TColor, 14> kPalette = {0x000000, 0x000080, 0x008000, 0x008080, 0x800080,
                                             0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00,
                                             0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

using Colours = std::array<TColor, TForm1::HoleCount>;

// The array is filled in hole order, the order in which PatternFor draws, so the two can be
// compared whole.
Colours ColoursOf(const TForm1& form) {
  Colours colours;
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) colours[hole] = form.Hole(hole)->Color();
  return colours;
}

// The pattern a tick paints when the clock reads the given second: the
// platform's generator seeded with it, one draw per cell, modulo 14.
Colours PatternFor(std::int64_t second) {
  // A new generator for each call makes the result depend on the second alone: two calls with the
  // same second give the same colours.
  Random15 random;
  random.Seed(static_cast<std::uint32_t>(second));
  Colours colours;
  // Draw order and palette order both matter: the first draw colours hole 0, the next hole 1, and
  // the remainder is an index into kPalette.
  for (TColor& colour : colours) colour = kPalette[random.Next() % 14];
  return colours;
}

// Counts rectangles and drops their coordinates. The count is not reset between paints, so a
// measurement needs a new object, as in PaintedCount.
class PaintedRectangles : public CanvasTarget {
 public:
  void Rectangle(const TCanvas&, int, int, int, int) override { ++count; }
  int count = 0;
};

class CelebrationTest : public FormTest {
 protected:
  // From Full, 2 steps give Size3 and 5 give Parked. The steps are real clicks, so they have no
  // effect while the button is hidden.
  void Shrink(int steps) {
    for (int i = 0; i < steps; ++i) form.Button7->Click();
  }
  void WinGame() {
    StopGameWith(kWonPicture);
    // A failed ASSERT leaves this helper but not the test that called it, which runs on and may
    // report more failures.
    ASSERT_TRUE(form.Celebration().on);
  }
  void ExpectSizePanelHidden() {
    EXPECT_FALSE(form.Label39->Visible());
    EXPECT_FALSE(form.Button7->Visible());
    EXPECT_FALSE(form.Button8->Visible());
  }
  int PaintedCount() {
    PaintedRectangles canvas;
    form.Paint(canvas);
    return canvas.count;
  }
};
}  // namespace

TEST_F(CelebrationTest, BoardPulsesFromFullSizeToParkedAndBack) {
  WinGame();
  // A win at Full starts by shrinking; a win at a smaller size starts by growing, as the EndCase
  // rows show.
  EXPECT_FALSE(form.Celebration().growing);
  EXPECT_EQ(SizeOf(form), "Full");
  ExpectSizePanelHidden();

  struct AfterTick {
    const char* size;
    bool growing;
  };
  // The direction turns in the tick that reaches an end, not in the one after: tick 5 gives Parked
  // with growing already true, tick 10 gives Full with growing false. A round takes 10 ticks, and
  // tick 11 shows the next one beginning like the first.
  constexpr AfterTick kPulse[] = {
      {"Size2", false}, {"Size3", false},   {"Size4", false}, {"Smallest", false},
      {"Parked", true}, {"Smallest", true}, {"Size4", true},  {"Size3", true},
      {"Size2", true},  {"Full", false},    {"Size2", false},
  };
  int tick = 1;
  for (const AfterTick& expected : kPulse) {
    SCOPED_TRACE("tick " + std::to_string(tick++));
    Tick();
    EXPECT_EQ(SizeOf(form), expected.size);
    EXPECT_EQ(form.Celebration().growing, expected.growing);
    ExpectSizePanelHidden();
    // Pressed after each tick, so a key that moved the board would fail the next check and put the
    // rest of the table out of step.
    Key(VK_F2);
    Key(VK_F3);
    EXPECT_EQ(SizeOf(form), expected.size) << "F2 and F3 do nothing meanwhile";
  }
}

TEST_F(CelebrationTest, WonOnTheParkedBoardUnparksAtOnceAndParksAgainAfterward) {
  Shrink(5);
  WinGame();
  // The step out of Parked belongs to the win itself, before the first tick, which then goes on to
  // Size4.
  EXPECT_EQ(SizeOf(form), "Smallest");
  EXPECT_TRUE(form.Celebration().growing);
  ExpectSizePanelHidden();
  Tick();
  EXPECT_EQ(SizeOf(form), "Size4");

  form.Button1->Click();
  EXPECT_FALSE(form.Celebration().on);
  EXPECT_EQ(SizeOf(form), "Parked");
  EXPECT_FALSE(form.Button7->Visible());
  EXPECT_TRUE(form.Button8->Visible());
  EXPECT_TRUE(form.Label39->Visible());
}

struct EndCase {
  const char* name;
  int shrinks_before;  // the size of the won board
  int ticks;
  const char* size_at_end;
  bool by_demonstration;  // "S&olution" instead of "Re&jouer"
};

class CelebrationEndTest : public CelebrationTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CelebrationEndTest, TheBoardGetsBackTheSizeItWasWonAt) {
  const EndCase& c = GetParam();
  Shrink(c.shrinks_before);
  // Size and button states are taken before the win, because the celebration moves the board and
  // hides the panel.
  const std::string won_at = SizeOf(form);
  const bool minus = form.Button7->Visible();
  const bool plus = form.Button8->Visible();
  WinGame();
  Tick(c.ticks);
  ASSERT_EQ(SizeOf(form), c.size_at_end);

  (c.by_demonstration ? form.Button2 : form.Button1)->Click();
  EXPECT_FALSE(form.Celebration().on);
  EXPECT_FALSE(form.Celebration().growing);
  EXPECT_EQ(SizeOf(form), won_at);
  EXPECT_EQ(form.Button7->Visible(), minus);
  EXPECT_EQ(form.Button8->Visible(), plus);
  EXPECT_TRUE(form.Label39->Visible());
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    EXPECT_EQ(form.Hole(hole)->Color(), hole == TForm1::CenterHole ? clWhite : clGreen) << hole;
  }
  Tick(3);
  EXPECT_EQ(SizeOf(form), won_at) << "the pulse has stopped";
}

// Ticks are counted from the size after the win. From Smallest, 4 ticks climb to Full and 5 more
// go down to Parked, 9 in all. From Parked, the win has already moved the board to Smallest, so 4
// ticks reach Full.
INSTANTIATE_TEST_SUITE_P(Ends, CelebrationEndTest,
                         ::testing::Values(EndCase{"SmallestEndedParked", 4, 9, "Parked", false},
                                           EndCase{"FullEndedAtFull", 0, 10, "Full", false},
                                           EndCase{"FullEndedParked", 0, 5, "Parked", false},
                                           EndCase{"Size3EndedOnTheWayUp", 2, 1, "Size2", false},
                                           EndCase{"ParkedEndedAtFull", 5, 4, "Full", false},
                                           EndCase{"Size4EndedByTheDemonstration", 3, 5, "Size3",
                                                   true}),
                         CaseName{});

TEST_F(CelebrationTest, ColoursChangeOncePerSecondAndComeFromThePalette) {
  WinGame();
  std::set<TColor> seen;
  Colours last_second{};
  for (int second = 0; second < 30; ++second) {
    SCOPED_TRACE("second " + std::to_string(second));
    const Colours expected = PatternFor(platform.now);
    // The clock stands still through these four ticks, so each must repaint the same pattern; a
    // generator that ran on from tick to tick would fail at the second one.
    for (int tick = 0; tick < 4; ++tick) {
      Tick();
      ASSERT_EQ(ColoursOf(form), expected) << "tick " << tick;
    }
    EXPECT_NE(ColoursOf(form), last_second);
    last_second = ColoursOf(form);
    seen.insert(expected.begin(), expected.end());
    ++platform.now;
  }
  // Equality works both ways: no colour from outside the palette, and none of the 14 left undrawn
  // after 30 seconds.
  EXPECT_EQ(seen, std::set<TColor>(kPalette.begin(), kPalette.end()));
}

TEST_F(CelebrationTest, APickWaitingOnTheCentrePegBlinksThroughTheColours) {
  StopGameWith(
      "..'''..\n"
      "..'''..\n"
      "'''''''\n"
      "'''*'''\n"
      "'''''''\n"
      "..'''..\n"
      "..'''..\n");
  ASSERT_TRUE(form.Celebration().on);
  const TLabel& centre = *form.Hole(TForm1::CenterHole);
  // Counts the draws that take the purple branch below, so that the test can't pass without having
  // met that case.
  int drawn_red = 0;
  for (int tick = 1; tick <= 120; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    // Far-apart days: neighbouring seconds give the centre much the same draw.
    platform.now += 86'400 * (tick % 2);
    Colours expected = PatternFor(platform.now);
    const bool red_drawn = expected[TForm1::CenterHole] == clRed;
    drawn_red += red_drawn ? 1 : 0;
    // The blink paints over the drawn colour of the picked cell: red, or purple where the pattern
    // itself drew red. The other cells keep their draw.
    expected[TForm1::CenterHole] = red_drawn ? clPurple : clRed;
    Tick();
    ASSERT_EQ(ColoursOf(form), expected);
    ASSERT_EQ(centre.Caption(), tick % 2 == 1 ? "" : "|");
  }
  EXPECT_GT(drawn_red, 0) << "no tick drew red for the centre; pick other seconds";
}

TEST_F(CelebrationTest, SizePanelAndItsBoxComeBackAndThePauseIsCleared) {
  ASSERT_EQ(PaintedCount(), 2) << "the frame and the size panel's box";
  WinGame();
  EXPECT_EQ(PaintedCount(), 1);
  Tick(3);
  // Nothing in play leaves the pause on during a celebration; set it to see
  // that the end of the celebration clears it.
  form.Button6->SetDown(true);
  form.Button1->Click();
  EXPECT_FALSE(form.Button6->Down());
  EXPECT_TRUE(form.Label39->Visible());
  EXPECT_TRUE(form.Button7->Visible());
  EXPECT_FALSE(form.Button8->Visible());
  EXPECT_EQ(PaintedCount(), 2);
}

TEST_F(CelebrationTest, StepsMadeDuringTheCelebrationShowNoSizeButton) {
  Shrink(2);
  WinGame();
  // The handler is called directly because a click on the hidden button would be ignored. From
  // Size3, one step down and two up give Size2, the size expected at the end.
  form.Button7Click(form.Button7);
  ExpectSizePanelHidden();
  form.Button8Click(form.Button8);
  form.Button8Click(form.Button8);
  ExpectSizePanelHidden();
  Shrink(5);  // hidden buttons take no clicks
  EXPECT_EQ(SizeOf(form), "Size2");
}
