// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "case_name.h"
#include "form_internals.h"
#include "recording_platform.h"

namespace {
// Proves that the invariants notice damage and stay quiet during proper play. Each entry of the
// table damages a freshly opened form in one way and names the group that must report it; the
// parameterised test checks the form before and after. The separate tests cover what depends on
// several events: pegs that return through a new game or a step back, a peg that returns without
// an undo, and a mark that is gone again before the check.
struct Fault {
  const char* name;
  std::function<void(TForm1&)> break_it;
  const char* invariant;
};

// The cells are enabled only during a game, so Button1 comes first. The peg of hole 18 then jumps
// over 17 into the empty centre, 16, leaving 31 pegs and one jump standing.
void StartGameAndJumpIntoTheCentre(TForm1& form) {
  form.Button1->Click();
  form.Hole(18)->Click();
  form.Hole(16)->Click();
}

// The name expected is that of the first group to object, in the order Check runs them. A fault
// must therefore leave the earlier groups satisfied, or the test sees another name.
const Fault kFaults[] = {
    {"CellOffItsPlace", [](TForm1& f) { f.Hole(5)->SetLeft(f.Hole(5)->Left() + 1); }, "geometry"},
    {"CellWrongSize", [](TForm1& f) { f.Hole(30)->SetWidth(36); }, "geometry"},
    {"PitchOfNoSize", [](TForm1& f) { FormInternals::CellPitch(f) = 30; }, "geometry"},
    {"ForeignMark", [](TForm1& f) { f.Hole(3)->SetCaption("x"); }, "marks"},
    {"BlinkOffWithNoPick", [](TForm1& f) { f.Hole(3)->SetCaption(""); }, "marks"},
    {"PickOnAnEmptyHole", [](TForm1& f) { FormInternals::FirstPick(f) = TForm1::CenterHole; },
     "marks"},
    {"SecondPickLeftSet", [](TForm1& f) { FormInternals::SecondPick(f) = 4; }, "picks"},
    {"UnknownPlayCaption", [](TForm1& f) { f.Button1->SetCaption("Jouer"); }, "modes"},
    {"BothButtonsHidden",
     [](TForm1& f) {
       // Both captions stay valid, so the break comes from the visibility alone.
       f.Button1->Hide();
       f.Button2->Hide();
     },
     "modes"},
    {"CellEnabledWithNoGame", [](TForm1& f) { f.Hole(0)->SetEnabled(true); }, "modes"},
    {"CellDisabledInAGame",
     [](TForm1& f) {
       f.Button1->Click();
       f.Hole(32)->SetEnabled(false);
     },
     "modes"},
    {"ClockCaptionWithNoGame", [](TForm1& f) { f.SetCaption("Vormaline - [Jeu] - 00:01"); },
     "caption"},
    {"StepCaptionInAGame",
     [](TForm1& f) {
       f.Button1->Click();
       f.SetCaption("Vormaline - Solution - Coup : 3/62");
     },
     "caption"},
    {"PegOfTheWrongColour", [](TForm1& f) { f.Hole(9)->SetColor(clLime); }, "colours"},
    {"PickNotRed",
     [](TForm1& f) {
       f.Button1->Click();
       f.Hole(4)->Click();
       // The cell still holds its peg and its pick, so the marks pass. Green is right for an
       // ordinary peg but not for one that waits.
       f.Hole(4)->SetColor(clGreen);
     },
     "colours"},
    {"GrowButtonAtFullSize", [](TForm1& f) { f.Button8->Show(); }, "size panel"},
    {"PanelShownInACelebration", [](TForm1& f) { FormInternals::Celebrating(f) = true; },
     "size panel"},
    {"MarqueeOutOfStep", [](TForm1& f) { f.Label36->SetLeft(331); }, "marquee"},
    {"StepTicksOffTheScale", [](TForm1& f) { FormInternals::StepTicks(f) = 3; }, "demonstration"},
    {"NegativeDemoStep", [](TForm1& f) { FormInternals::DemoStep(f) = -1; }, "demonstration"},
    {"FocusNowhere", [](TForm1& f) { f.SetActiveControl(nullptr); }, "focus"},
    {"CellATabStopWithNoGame", [](TForm1& f) { f.Hole(16)->SetTabStop(true); }, "focus"},
    {"TwoCellsTabStopsInAGame",
     [](TForm1& f) {
       f.Button1->Click();
       // The cursor's cell is already the board's tab stop in a game, which makes this one too
       // many.
       f.Hole(0)->SetTabStop(true);
     },
     "focus"},
    {"ANameLeftBehindByAMove",
     [](TForm1& f) {
       StartGameAndJumpIntoTheCentre(f);
       // Hole 17 lost its peg to the jump, so its name should read "e4, vide".
       f.Hole(17)->SetAccessibleName("e4, pion");
     },
     "names"},
    {"AJumpForgottenButStanding",
     [](TForm1& f) {
       StartGameAndJumpIntoTheCentre(f);
       // The board still shows 31 pegs, but with no jump standing the history expects 32.
       FormInternals::JumpsStanding(f).clear();
     },
     "history"},
    {"AnUndoThatLeavesThePegTaken",
     [](TForm1& f) {
       StartGameAndJumpIntoTheCentre(f);
       f.KeyDown('Z', ssCtrl);
       // The undo has put the peg back and left no jump standing; emptying its hole again leaves
       // 31 pegs where 32 are due.
       f.EmptyHole(17);
     },
     "history"},
    {"AHintOfNoLegalJump",
     [](TForm1& f) {
       f.Button1->Click();
       // The line has the exact shape of a hint, so it is read as one. At the start c3 holds a
       // peg, so nothing can land there.
       f.Label34->SetCaption("Indice : a3 saute en c3");
     },
     "hint"},
};

class InvariantsCatch : public ::testing::TestWithParam<Fault> {};
}  // namespace

TEST_P(InvariantsCatch, TheFault) {
  RecordingPlatform platform;
  TForm1 form(platform);
  Invariants invariants(form);
  // This first check rules out a break that was there from the start, so the one found below comes
  // from the fault.
  ASSERT_EQ(invariants.Check(), std::nullopt) << "the window as it opens";
  GetParam().break_it(form);
  const std::optional<InvariantBreak> broken = invariants.Check();
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(broken->name, GetParam().invariant) << broken->detail;
}

INSTANTIATE_TEST_SUITE_P(Faults, InvariantsCatch, ::testing::ValuesIn(kFaults), CaseName{});

// The pegs may come back only through a reset of the board: a new game after some
// moves, and a step back in the demonstration, which replays from the start.
TEST(Invariants, PegsComeBackOnlyThroughABoardReset) {
  RecordingPlatform platform;
  TForm1 form(platform);
  Invariants invariants(form);
  StartGameAndJumpIntoTheCentre(form);
  EXPECT_EQ(invariants.Check(), std::nullopt);
  form.Button1->Click();  // stop
  // No check runs between the stop and the restart, so the next one meets a new game with all 32
  // pegs back and no jump standing.
  form.Button1->Click();  // and play again
  EXPECT_EQ(invariants.Check(), std::nullopt);

  form.Button1->Click();
  form.Button2->Click();
  form.CheckBox2->SetChecked(true);
  for (int step = 0; step < 10; ++step) form.Button5->Click();
  EXPECT_EQ(invariants.Check(), std::nullopt);
  // No game is under way here, so a rise in pegs is accepted only if the watch has seen a reset.
  form.Button4->Click();
  EXPECT_EQ(invariants.Check(), std::nullopt);
}

TEST(Invariants, APegThatComesBackOtherwiseIsCaught) {
  RecordingPlatform platform;
  TForm1 form(platform);
  Invariants invariants(form);
  StartGameAndJumpIntoTheCentre(form);
  ASSERT_EQ(invariants.Check(), std::nullopt);
  form.Hole(17)->SetCaption("|");
  // The colour is set to match the mark; a white cell with a peg would be reported under "colours"
  // before the history is reached.
  form.Hole(17)->SetColor(clGreen);
  const std::optional<InvariantBreak> broken = invariants.Check();
  ASSERT_TRUE(broken.has_value());
  // During a game the jumps standing count the pegs.
  EXPECT_EQ(broken->name, "history") << broken->detail;
}

// A mark written and taken back within one event is still seen.
TEST(Invariants, AForeignMarkWrittenAndUndoneWithinAnEventIsSeen) {
  RecordingPlatform platform;
  TForm1 form(platform);
  Invariants invariants(form);
  form.Hole(7)->SetCaption("?");
  // By the time of the check the caption is right again, so reading the cells finds nothing and
  // the report has to come from the watch.
  form.Hole(7)->SetCaption("|");
  const std::optional<InvariantBreak> broken = invariants.Check();
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(broken->name, "marks");
}
