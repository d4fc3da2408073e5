// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <random>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace {
// Keeps the first rectangle painted and ignores later ones, so it gives the board's frame only as
// long as the form draws that before any other rectangle.
class FirstRectangle : public CanvasTarget {
 public:
  void Rectangle(const TCanvas&, int x1, int y1, int x2, int y2) override {
    if (!painted) frame = {x1, y1, x2, y2};
    painted = true;
  }
  bool painted = false;
  TRect frame;
};

class InvalidatedAreas : public FormPeer {
 public:
  void Changed(TProperty) override {}
  void Invalidate(const TRect& area) override { areas.push_back(area); }
  // One area must hold the whole rectangle, and shared edges count as inside. Two areas that cover
  // it only together do not pass.
  bool Covers(const TRect& r) const {
    for (const TRect& a : areas) {
      if (a.Left <= r.Left && a.Top <= r.Top && a.Right >= r.Right && a.Bottom >= r.Bottom) {
        return true;
      }
    }
    return false;
  }
  std::vector<TRect> areas;
};

using CellBounds = std::array<TRect, TForm1::HoleCount>;

CellBounds BoundsOf(const TForm1& form) {
  CellBounds bounds;
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) bounds[hole] = form.Hole(hole)->BoundsRect();
  return bounds;
}

// Every cell on its row and column of the state's lattice, with a 3-pixel gap.
void ExpectState(TForm1& form, const BoardSize& state) {
  SCOPED_TRACE(state.name);
  EXPECT_EQ(form.Geometry().pitch, state.pitch);
  EXPECT_EQ(form.Geometry().left, state.left);
  EXPECT_EQ(form.Geometry().top, state.top);
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      const int hole = HoleAt(row, column);
      if (hole < 0) continue;
      const int left = state.left + column * state.pitch;
      const int top = state.top + row * state.pitch;
      // At a pitch of 40 from (180, 90) the cells are 37 pixels wide, and d4 covers (300, 210) to
      // (337, 247).
      const int side = state.pitch - 3;
      EXPECT_EQ(form.Hole(hole)->BoundsRect(), (TRect{left, top, left + side, top + side}))
          << "hole " << hole;
    }
  }
  FirstRectangle canvas;
  form.Paint(canvas);
  EXPECT_EQ(canvas.frame, state.frame);
  EXPECT_EQ(form.Button7->Visible(), state.minus_visible);
  EXPECT_EQ(form.Button8->Visible(), state.plus_visible);
}

class BoardSizeTest : public FormTest {
 protected:
  void Shrink(int steps) {
    for (int i = 0; i < steps; ++i) form.Button7->Click();
  }
  void Grow(int steps) {
    for (int i = 0; i < steps; ++i) form.Button8->Click();
  }
};
}  // namespace

TEST_F(BoardSizeTest, ButtonsStepThroughTheSixSizes) {
  ExpectState(form, kBoardSizes[0]);
  for (int state = 1; state <= kParkedSize; ++state) {
    form.Button7->Click();
    ExpectState(form, kBoardSizes[state]);
  }
  // The loop ended at the smallest size, where Button7 is no longer shown. A click on it must not
  // step any further, and the same goes for Button8 at the full size.
  form.Button7->Click();  // hidden
  ExpectState(form, kBoardSizes[kParkedSize]);
  for (int state = kParkedSize - 1; state >= 0; --state) {
    form.Button8->Click();
    ExpectState(form, kBoardSizes[state]);
  }
  form.Button8->Click();  // hidden
  ExpectState(form, kBoardSizes[0]);
}

TEST_F(BoardSizeTest, FunctionKeysStepOnlyWhileTheirButtonIsShown) {
  for (int state = 1; state <= kParkedSize; ++state) {
    Key(VK_F2);
    ExpectState(form, kBoardSizes[state]);
  }
  Key(VK_F2);
  ExpectState(form, kBoardSizes[kParkedSize]);
  for (int state = kParkedSize - 1; state >= 0; --state) {
    Key(VK_F3);
    ExpectState(form, kBoardSizes[state]);
  }
  Key(VK_F3);
  ExpectState(form, kBoardSizes[0]);
}

TEST_F(BoardSizeTest, ShrinkingTheParkedBoardLeavesItWhereItIs) {
  Shrink(kParkedSize);
  const CellBounds parked = BoundsOf(form);
  // Calls the handler directly instead of clicking the hidden button, so the handler itself has to
  // stop at the last size.
  form.Button7Click(form.Button7);
  EXPECT_EQ(BoundsOf(form), parked);
  ExpectState(form, kBoardSizes[kParkedSize]);
}

TEST_F(BoardSizeTest, GrowingBackRestoresEveryCellExactly) {
  const CellBounds start = BoundsOf(form);
  // The rounds repeat on the same form, so a pixel lost to rounding on the way down or up would
  // add up and show. Five steps reach the parked size.
  for (int round = 0; round < 3; ++round) {
    for (int steps = 1; steps <= 5; ++steps) {
      Shrink(steps);
      Grow(steps);
      ASSERT_EQ(BoundsOf(form), start) << "round " << round << ", " << steps << " steps";
    }
  }
  ExpectState(form, kBoardSizes[0]);
}

TEST_F(BoardSizeTest, AnyWalkOfStepsStaysOnTheSixLattices) {
  const int flag = GTEST_FLAG_GET(random_seed);
  // Without a seed on the command line the walk is the same in every run. The trace prints the
  // seed, so a failing walk can be repeated.
  const unsigned seed = flag != 0 ? static_cast<unsigned>(flag) : 20240611u;
  SCOPED_TRACE("seed " + std::to_string(seed) + " (--gtest_random_seed=N to change)");
  std::mt19937 random(seed);
  int state = 0;
  for (int step = 0; step < 300; ++step) {
    // The ends force the direction: at size 0 it can only shrink, at kParkedSize only grow. No
    // random number is drawn there, so the walk never clicks a hidden button.
    const bool shrink = state == 0 || (state < kParkedSize && random() % 2 == 0);
    if (shrink) {
      form.Button7->Click();
      ++state;
    } else {
      form.Button8->Click();
      --state;
    }
    SCOPED_TRACE("after step " + std::to_string(step));
    ExpectState(form, kBoardSizes[state]);
    // The checks in ExpectState do not stop the test, so without this one wrong step would be
    // reported again for each step that follows.
    if (::testing::Test::HasFailure()) return;
  }
}

TEST_F(BoardSizeTest, EachStepAsksToRepaintTheOldAndTheNewFrame) {
  InvalidatedAreas peer;
  form.SetPeer(&peer);
  // The 3-pixel pen reaches one pixel beyond the frame's rectangle.
  auto with_pen = [](TRect r) { return TRect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}; };
  auto step_and_check = [&](int from, int to) {
    // Forgets the areas of the step before, so that only what this step asks for can count. The
    // old frame has to be repainted to erase it and the new one to show it.
    peer.areas.clear();
    if (to > from) {
      form.Button7->Click();
    } else {
      form.Button8->Click();
    }
    EXPECT_TRUE(peer.Covers(with_pen(kBoardSizes[from].frame))) << kBoardSizes[from].name;
    EXPECT_TRUE(peer.Covers(with_pen(kBoardSizes[to].frame))) << kBoardSizes[to].name;
  };
  for (int state = 0; state < kParkedSize; ++state) step_and_check(state, state + 1);
  for (int state = kParkedSize; state > 0; --state) step_and_check(state, state - 1);
  // The peer is a local and the form outlives it, so it must be detached here. The checks above
  // are all EXPECT, so a failed one does not skip this line.
  form.SetPeer(nullptr);
}

// Sizes reached by real steps from the full board.
class AtEverySizeTest : public BoardSizeTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Shrink(GetParam());
    // A failed assertion in SetUp keeps the test body from running, so no test goes on at a size
    // other than the one it is named after.
    ASSERT_EQ(SizeOf(form), kBoardSizes[GetParam()].name);
  }
};

TEST_P(AtEverySizeTest, MovesAreJudgedAsOnTheFullBoard) {
  form.Button1->Click();
  // Hole 4 is d2 and 16 is d4, so the first jump clears d3, hole 9. The second goes from b3, hole
  // 7, over c3 and fills d3 again. That sets up the refusals below, which need hole 4 empty and
  // hole 9 full.
  ClickHole(4);
  ClickHole(16);
  ClickHole(7);
  ClickHole(9);
  const std::string after_two_moves =
      "..|||..\n"
      "..|'|..\n"
      "|''||||\n"
      "|||||||\n"
      "|||||||\n"
      "..|||..\n"
      "..|||..\n";
  EXPECT_EQ(BoardPicture(form), after_two_moves);
  EXPECT_TRUE(platform.boxes.empty());

  ClickHole(1);  // over the empty hole 4 into the peg at 9
  ClickHole(9);
  ClickHole(13);  // three columns away
  ClickHole(16);
  EXPECT_EQ(platform.boxes.size(), 2u);
  EXPECT_EQ(form.Picks().first, -1);
  EXPECT_EQ(BoardPicture(form), after_two_moves);  // both refusals left it as it was
  ExpectState(form, kBoardSizes[GetParam()]);
}

TEST_P(AtEverySizeTest, TheDemonstrationSolvesTheBoard) {
  form.Button2->Click();
  form.CheckBox2->Click();
  for (int step = 0; step < 62; ++step) form.Button5->Click();
  EXPECT_EQ(BoardPicture(form), kWonPicture);
  ExpectState(form, kBoardSizes[GetParam()]);
}

TEST_P(AtEverySizeTest, GamesAndTheDemonstrationKeepTheSize) {
  const BoardSize& state = kBoardSizes[GetParam()];
  // The size is checked after each start and stop, because these may put the pegs back but must
  // leave the cells where they are.
  form.Button1->Click();
  ExpectState(form, state);
  form.Button1->Click();
  ExpectState(form, state);
  form.Button1->Click();  // "Re&jouer"
  ExpectState(form, state);
  form.Button1->Click();
  form.Button2->Click();
  ExpectState(form, state);
  form.CheckBox1->Click();
  Tick(20);
  form.Button2->Click();
  ExpectState(form, state);
  form.Button2->Click();
  ExpectState(form, state);
  EXPECT_EQ(BoardPicture(form), kStartPicture);
}

// The upper bound of Range is left out, so the tests run for sizes 0 to 5; a size added to
// kBoardSizes needs it raised. Each test takes its size's name from the table, as in "Size2" for
// index 1.
INSTANTIATE_TEST_SUITE_P(Sizes, AtEverySizeTest, ::testing::Range(0, 6), [](const auto& test) {
  return std::string(kBoardSizes[test.param].name);
});
