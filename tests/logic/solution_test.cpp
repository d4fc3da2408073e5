// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/solution.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "form_fixture.h"
#include "window_state.h"

namespace {
// The clicks of the stored solution, step 1 first: a peg to move, then where it lands.
constexpr int kSolutionClicks[] = {18, 16, 29, 17, 22, 24, 30, 22, 32, 30, 15, 27, 30, 22, 21, 23,
                                   3,  15, 6,  8,  20, 6,  9,  7,  6,  8,  11, 9,  2,  10, 0,  2,
                                   17, 5,  2,  10, 24, 22, 9,  23, 26, 24, 12, 26, 23, 25, 26, 24,
                                   15, 3,  3,  5,  5,  17, 17, 29, 29, 27, 27, 15, 14, 16};
// The board starts with 32 pegs and each move removes one, so ending with a single peg takes 31
// moves of two clicks, 62 in all.
static_assert(std::size(kSolutionClicks) == 62);

std::vector<std::string> Marks(const TForm1& form) {
  std::vector<std::string> marks;
  for (const TLabel* hole : form.HoleCells()) marks.push_back(hole->Caption());
  return marks;
}

// The result is in ascending hole order, which callers rely on when they compare it with a sorted
// list. The earlier marks must hold one entry for each hole, as they are indexed without a check.
std::vector<int> ChangedHoles(const std::vector<std::string>& before, const TForm1& form) {
  std::vector<int> changed;
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    if (form.Hole(hole)->Caption() != before[hole]) changed.push_back(hole);
  }
  return changed;
}

void ExpectAllDisabled(const TForm1& form) {
  for (const TLabel* hole : form.HoleCells()) EXPECT_FALSE(hole->Enabled()) << hole->Name();
}

void SetAllEnabled(TForm1& form, bool enabled) {
  for (TLabel* hole : form.HoleCells()) hole->SetEnabled(enabled);
}

// Both ends are included. Starting from 0 puts the board back first, so the result does not depend
// on the position before.
void PlaySteps(TForm1& form, int first, int last) {
  for (int step = first; step <= last; ++step) form.PlayDemoStep(step);
}

// Board, colours and picks, for comparing two positions at once.
std::string Snapshot(const TForm1& form) {
  return BoardPicture(form) + ColourPicture(form) + "picks " + std::to_string(form.Picks().first) +
         " " + std::to_string(form.Picks().second);
}

// Holes 0 and 32 empty, the centre full and hole 2 picked.
constexpr std::string_view kPlayedBoard =
    "..'|*..\n"
    "..|||..\n"
    "|||||||\n"
    "|||||||\n"
    "|||||||\n"
    "..|||..\n"
    "..||'..\n";
}  // namespace

TEST_F(FormTest, EachStepOfTheSolutionIsOneClickThroughTheMoveRules) {
  ASSERT_EQ(kSolutionSteps, 62);
  for (int step = 0; step <= 62; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const std::vector<std::string> before = Marks(form);
    // Read before the step is played, because a completed move clears the pick and the origin
    // would be lost.
    const int origin = form.Picks().first;
    form.PlayDemoStep(step);
    // A refused click opens a message box, so an empty list shows that the move rules accepted the
    // step.
    ASSERT_TRUE(platform.boxes.empty()) << BoardPicture(form);
    ExpectAllDisabled(form);
    if (step == 0) {
      EXPECT_EQ(BoardPicture(form), kStartPicture);
      EXPECT_EQ(form.Picks().first, -1);
      continue;
    }
    // Step 0 is the reset and has no click, hence the shift by one: step 1 reads entry 0, hole 18.
    const int clicked = kSolutionClicks[step - 1];
    // Odd steps choose a peg and move nothing; even steps land it.
    if (step % 2 == 1) {
      EXPECT_EQ(form.Picks().first, clicked);
      EXPECT_EQ(form.Picks().second, -1);
      EXPECT_EQ(form.Hole(clicked)->Color(), clRed);
      EXPECT_TRUE(ChangedHoles(before, form).empty());
      continue;
    }
    const Place from = PlaceOfHole(origin);
    const Place to = PlaceOfHole(clicked);
    // The midpoint is taken on rows and columns because hole numbers do not run evenly down the
    // cross. Step 4 goes from 29 to 17 over hole 24, while the mean of the two numbers is 23.
    const int jumped = HoleAt((from.row + to.row) / 2, (from.column + to.column) / 2);
    std::vector<int> expected = {origin, jumped, clicked};
    // ChangedHoles reports in ascending order, so step 4's {29, 24, 17} has to become {17, 24, 29}
    // to compare equal.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ChangedHoles(before, form), expected);
    EXPECT_EQ(form.Hole(origin)->Caption(), "'");
    EXPECT_EQ(form.Hole(jumped)->Caption(), "'");
    EXPECT_EQ(form.Hole(clicked)->Caption(), "|");
    EXPECT_EQ(form.Picks().first, -1);
    EXPECT_EQ(form.Picks().second, -1);
    EXPECT_EQ(ColourPicture(form), RestingColours(BoardPicture(form)));
  }
  EXPECT_EQ(BoardPicture(form), kWonPicture);
}

TEST(StoredSolution, SolvesTheBoardFromAnyPosition) {
  const std::string_view boards[] = {kStartPicture, kPlayedBoard, kWonPicture};
  for (std::string_view board : boards) {
    SCOPED_TRACE(std::string(board));
    RecordingPlatform platform;
    TForm1 form{platform};
    SetBoard(form, board);
    // A colour that is no part of the resting board, so the final colour check fails unless the
    // replay repaints the cell.
    form.Hole(0)->SetColor(clFuchsia);
    PlaySteps(form, 0, kSolutionSteps);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(BoardPicture(form), kWonPicture);
    EXPECT_EQ(ColourPicture(form), RestingColours(kWonPicture));
    EXPECT_EQ(form.Picks().first, -1);
    EXPECT_EQ(form.Picks().second, -1);
  }
}

TEST(StoredSolution, ReplayingFromStepZeroGoesBack) {
  // Step 39 stops in the middle of a move with hole 9 picked, and step 40 stops after that peg has
  // landed on 23. Going back therefore has to restore a waiting pick as well as a settled board.
  for (int last : {39, 40}) {
    SCOPED_TRACE("back to step " + std::to_string(last));
    RecordingPlatform once_platform;
    TForm1 once{once_platform};
    PlaySteps(once, 0, last);

    RecordingPlatform replayed_platform;
    TForm1 replayed{replayed_platform};
    // Goes one step too far, then returns by replaying everything from step 0.
    PlaySteps(replayed, 0, last + 1);
    PlaySteps(replayed, 0, last);

    EXPECT_EQ(Snapshot(replayed), Snapshot(once));
    EXPECT_TRUE(replayed_platform.boxes.empty());
  }
}

TEST_F(FormTest, StepsOutsideTheScriptChangeNothingButLockTheBoard) {
  PlaySteps(form, 0, 5);  // hole 22 picked
  for (bool enabled_before : {false, true}) {
    // 63 is the first number past the last step. The smallest int is written as a subtraction
    // because 2147483648 does not fit in an int, so negating it would not give an int constant.
    for (int step : {-1, 63, 1000, -2147483647 - 1}) {
      SCOPED_TRACE("step " + std::to_string(step) + (enabled_before ? ", board enabled" : ""));
      SetAllEnabled(form, enabled_before);
      const WindowState window = StateOf(form, true);
      const std::string position = Snapshot(form);
      form.PlayDemoStep(step);
      EXPECT_EQ(Snapshot(form), position);
      ExpectAllDisabled(form);
      // The call locks the cells, which is its one permitted effect. Putting the earlier lock
      // state back lets the comparison below demand no difference at all.
      SetAllEnabled(form, enabled_before);
      EXPECT_EQ(Changes(window, StateOf(form, true)), std::vector<std::string>{});
    }
  }
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(FormTest, StepZeroResetsOnlyTheBoardAndThePicks) {
  form.Button1->Click();  // cells enabled, the play button reads "&Stop!"
  SetBoard(form, kPlayedBoard);
  // These texts stand for a game in progress; a step 0 that reset the whole window would overwrite
  // them.
  form.SetCaption("Vormaline - [Jeu] - 00:07");
  form.Label34->SetCaption("message");
  const WindowState window = StateOf(form);
  form.PlayDemoStep(0);
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(ColourPicture(form), RestingColours(kStartPicture));
  // The played board has hole 2 picked, so clearing that pick is the single recorded change.
  EXPECT_EQ(ChangedNames(window, StateOf(form)), (std::vector<std::string>{"FirstPick"}));
  ExpectAllDisabled(form);
}

TEST_F(FormTest, AStepOutOfOrderIsJudgedLikeAPlayersClick) {
  form.PlayDemoStep(2);  // a first pick on the empty centre
  EXPECT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(form.Picks().first, -1);
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  form.PlayDemoStep(1);
  form.PlayDemoStep(4);  // hole 17 is no destination for hole 18
  EXPECT_EQ(platform.boxes.size(), 2u);
  // The refused destination also drops the pick on hole 18, so the player would have to choose a
  // peg again.
  EXPECT_EQ(form.Picks().first, -1);
  EXPECT_EQ(ColourPicture(form), RestingColours(kStartPicture));
  ExpectAllDisabled(form);
}
