// SPDX-License-Identifier: GPL-3.0-or-later
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "form_fixture.h"
#include "window_state.h"

namespace {
// These tests drive the form into a demonstration or a game, call ResetWindow or ResetBoard, and
// check what the call restores and what it leaves alone. A snapshot from StateOf is taken just
// before the reset and compared with one taken after it, so an unexpected change in a recorded
// item fails the test as surely as a missing one. The cells, their colours and the picks are
// checked apart, through ExpectStartingBoard. Setup order matters: a pick has to be waiting before
// the reset, or the checks on the picks would prove nothing.
constexpr const char* kRules =
    "But du jeu : terminer avec un case verte (|) au centre de la plage de jeu et les autres "
    "blanches (')\nDéplacement : 2 cases horizontalement ou verticalement d'une case pleine "
    "(verte : |) vers une case vide (blanche : ') en passant par une case pleine (verte : |)\n"
    "Cliquer sur l'origine et la destination";

using Controls = std::initializer_list<const TControl*>;

// Compares both the marks and the colours, since a blinking pick alters the two of them. A pick of
// -1 means that no hole is chosen.
void ExpectStartingBoard(const TForm1& form) {
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(ColourPicture(form), RestingColours(kStartPicture));
  EXPECT_EQ(form.Picks().first, -1);
  EXPECT_EQ(form.Picks().second, -1);
}

void ExpectHolesEnabled(const TForm1& form, bool enabled) {
  for (const TLabel* hole : form.HoleCells()) EXPECT_EQ(hole->Enabled(), enabled) << hole->Name();
}

// The flag decides which box is clicked, and so which of the two ends up at the left position.
struct OpenModeCase {
  const char* name;
  bool continuous;
};

void PrintTo(const OpenModeCase& c, std::ostream* os) {
  *os << c.name;
}

class FullResetInADemonstrationTest : public FormTest,
                                      public ::testing::WithParamInterface<OpenModeCase> {};
}  // namespace

// The boxes' handlers run when ResetWindow unchecks them; they must do nothing
// then, or the demonstration's texts and buttons would come back.
TEST_P(FullResetInADemonstrationTest, HidesTheDemonstrationAndLeavesItsCounts) {
  form.Button2->Click();
  if (GetParam().continuous) {
    form.CheckBox1->Click();
    form.Button5->Click();  // faster
    Tick(9);
  } else {
    form.CheckBox2->Click();
    // The solution's fifth click is a first pick, hole 22, so five steps end in the middle of a
    // move.
    for (int i = 0; i < 5; ++i) form.Button5->Click();
  }
  Tick();
  // The reset hides these two controls but must not rewrite their texts, so the texts are kept for
  // comparison.
  const std::string status = form.Label38->Caption();
  const std::string step_button = form.Button5->Caption();
  const WindowState before = StateOf(form);
  // Without a waiting pick, the later check that both picks are -1 would pass even if the reset
  // never cleared them.
  ASSERT_NE(form.Picks().first, -1);

  form.ResetWindow();

  EXPECT_EQ(form.Caption(), "Vormaline - Classique");
  EXPECT_EQ(form.Label34->Caption(), kRules);
  for (const TControl* control : Controls{form.Button4, form.Button5, form.Button6, form.Label38,
                                          form.CheckBox1, form.CheckBox2, form.Button8}) {
    EXPECT_FALSE(control->Visible()) << control->Name();
  }
  for (const TControl* control :
       Controls{form.Button1, form.Button2, form.Button3, form.Label39, form.Button7}) {
    EXPECT_TRUE(control->Visible()) << control->Name();
  }
  EXPECT_FALSE(form.CheckBox1->Checked());
  EXPECT_FALSE(form.CheckBox2->Checked());
  EXPECT_EQ(form.Button1->Caption(), "&Jouer");
  EXPECT_EQ(form.Button2->Caption(), "&Fermer");
  EXPECT_EQ(form.Button5->Caption(), step_button);
  EXPECT_EQ(form.Label38->Caption(), status);
  const WindowState after = StateOf(form);
  // These are the counts and title labels that a reset has to leave where the demonstration
  // brought them.
  for (const char* name : {"DemoStep", "StepTicks", "DemoTicks", "Paused", "Seconds", "Minutes",
                           "ClockTicks", "Label35", "Label36"}) {
    EXPECT_EQ(after.at(name), before.at(name)) << name;
  }
  // The checked box stands at 40 and the other at 420. The expected place still depends on the
  // mode, so the reset does not bring the boxes back to one common layout.
  EXPECT_EQ(form.CheckBox1->Left(), GetParam().continuous ? 40 : 420);
  EXPECT_EQ(form.CheckBox2->Left(), GetParam().continuous ? 420 : 40);
  ExpectStartingBoard(form);
  ExpectHolesEnabled(form, false);
}

INSTANTIATE_TEST_SUITE_P(Modes, FullResetInADemonstrationTest,
                         ::testing::Values(OpenModeCase{"Continuous", true},
                                           OpenModeCase{"StepByStep", false}),
                         CaseName{});

namespace {
// The changes are compared as a vector, so their order must match the one ChangedNames returns.
struct GameCase {
  const char* name;
  bool stopped;
  std::vector<std::string> changes;
};

class FullResetInAGameTest : public FormTest, public ::testing::WithParamInterface<GameCase> {};
}  // namespace

TEST_P(FullResetInAGameTest, LeavesThePlayButtonTheLocksAndTheClock) {
  const GameCase& c = GetParam();
  form.Button1->Click();
  ClickHole(18);
  // Nine ticks bring the clock to 00:02: one tick for 00:00, then four for each second.
  Tick(9);
  if (c.stopped) form.Button1->Click();
  const WindowState before = StateOf(form);

  form.ResetWindow();

  // The list is exhaustive: a clock count or a play button altered by the reset would add a name
  // and fail here.
  EXPECT_EQ(ChangedNames(before, StateOf(form)), c.changes);
  EXPECT_EQ(form.Button1->Caption(), c.stopped ? "Re&jouer" : "&Stop!");
  ExpectStartingBoard(form);
  ExpectHolesEnabled(form, !c.stopped);
}

// Button2 is hidden during a game and so changes only in the first case. After a stop it is
// already visible, but Label34 holds the verdict, which the reset replaces.
INSTANTIATE_TEST_SUITE_P(
    Games, FullResetInAGameTest,
    ::testing::Values(GameCase{"UnderWay", false, {"Button2", "FirstPick", "Form1"}},
                      GameCase{"Stopped", true, {"FirstPick", "Form1", "Label34"}}),
    CaseName{});

TEST_F(FormTest, FullResetShowsTheSizeButtonsThatTheBoardSizeAllows) {
  for (const BoardSize& size : kBoardSizes) {
    SCOPED_TRACE(size.name);
    PlaceBoard(form, size.pitch, size.left, size.top);
    // Both buttons start in the opposite state to the expected one, so a reset that leaves either
    // untouched fails at every size.
    form.Button7->SetVisible(!size.minus_visible);
    form.Button8->SetVisible(!size.plus_visible);
    form.ResetWindow();
    EXPECT_EQ(form.Button7->Visible(), size.minus_visible);
    EXPECT_EQ(form.Button8->Visible(), size.plus_visible);
    EXPECT_EQ(SizeOf(form), size.name);
    ExpectStartingBoard(form);
  }
}

TEST_F(FormTest, BoardOnlyResetChangesOnlyTheCellsAndThePicks) {
  form.Button2->Click();
  form.CheckBox2->Click();
  for (int i = 0; i < 5; ++i) form.Button5->Click();
  Tick();
  // The demonstration keeps the cells locked. Unlocking them here shows that ResetBoard leaves the
  // locks as it finds them.
  for (TLabel* hole : form.HoleCells()) hole->SetEnabled(true);
  const WindowState before = StateOf(form);
  ASSERT_EQ(form.Picks().first, 22);

  form.ResetBoard();

  // Four steps have moved pegs, yet only the pick is listed: cell contents do not show up in this
  // comparison, so the next check covers them.
  EXPECT_EQ(ChangedNames(before, StateOf(form)), std::vector<std::string>{"FirstPick"});
  ExpectStartingBoard(form);
  ExpectHolesEnabled(form, true);
}
