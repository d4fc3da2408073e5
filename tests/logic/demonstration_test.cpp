// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "case_name.h"
#include "form/solution.h"
#include "form_fixture.h"

namespace {
constexpr const char* kPrompt =
    "Choisir un mode de démonstration en cochant l'une des deux cases ci-dessous";
constexpr const char* kContinuousHelp =
    "La solution se déroule automatiquement\nPour modifier la vitesse de déroulement, cliquer sur "
    "\"--\" ou \"++\"";
constexpr const char* kStepHelp =
    "Déroulement pas à pas\nPour évoluer dans la démonstration, cliquer sur \"<<\" ou \">>\"";

// The solution has 62 steps for 31 jumps: an odd step picks the peg and the even step after it
// makes the jump.
std::string ProgressCaption(int step) {
  return "Vormaline - Solution - Coup : " + std::to_string(step) + "/62";
}
std::string ProgressText(int step) {
  return "Déroulement - " + std::to_string(step) + "/62";
}
// Levels run against the ticks per step: 16, 8, 4, 2 and 1 ticks are levels 1, 2, 3, 4 and 5.
std::string SpeedText(int level) {
  return "Vitesse - " + std::to_string(level) + "/5";
}

class DemonstrationTest : public FormTest {
 protected:
  // The same button opens and closes the demonstration, so Open is meant for a form where it is
  // closed; a second call in a row would close it.
  void Open() { form.Button2->Click(); }
  // Button5 is ">>" in step by step but "++" in continuous mode, where these clicks would change
  // the speed and not the step. Back has the same condition with Button4.
  void Forward(int steps) {
    for (int i = 0; i < steps; ++i) form.Button5->Click();
  }
  void Back(int steps) {
    for (int i = 0; i < steps; ++i) form.Button4->Click();
  }
  void ExpectDemoControlsHidden() {
    for (const TControl* control :
         std::initializer_list<const TControl*>{form.Button4, form.Button5, form.Button6,
                                                form.Label38, form.CheckBox1, form.CheckBox2}) {
      EXPECT_FALSE(control->Visible()) << control->Name();
    }
    EXPECT_FALSE(form.CheckBox1->Checked());
    EXPECT_FALSE(form.CheckBox2->Checked());
  }
};
}  // namespace

TEST_F(DemonstrationTest, OpeningOffersTheModeChoiceAndRunsNothingYet) {
  Open();  // leaves a count of 2 ticks towards the next step
  form.CheckBox1->Click();
  // Six ticks at 4 per step make one step and leave 2 on the count, which closing does not clear.
  Tick(6);
  form.Button2->Click();
  ASSERT_EQ(form.Demo().ticks, 2);
  // A board unlike the start picture, so that the check after opening shows a real reset.
  StopGameWith(
      "..'''..\n"
      "..'|'..\n"
      "'''''''\n"
      "'''|'''\n"
      "'''''''\n"
      "..'''..\n"
      "..'''..\n");

  Open();
  EXPECT_EQ(form.Caption(), "Vormaline - Solution");
  EXPECT_EQ(form.Button2->Caption(), "&Fermer");
  EXPECT_EQ(form.Label34->Caption(), kPrompt);
  EXPECT_FALSE(form.Button1->Visible());
  EXPECT_TRUE(form.CheckBox1->Visible());
  EXPECT_TRUE(form.CheckBox2->Visible());
  EXPECT_FALSE(form.CheckBox1->Checked());
  EXPECT_FALSE(form.CheckBox2->Checked());
  EXPECT_FALSE(form.Label38->Visible());
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.Demo().step, 0);
  EXPECT_EQ(form.Demo().step_ticks, 4);
  EXPECT_FALSE(form.Button6->Down());

  const std::string status = form.Label38->Caption();
  // Twelve ticks would be three steps at this speed. With no mode chosen, they must move neither
  // the step nor the count of 2 left from before.
  Tick(12);
  EXPECT_EQ(form.Caption(), "Vormaline - Solution");
  EXPECT_EQ(form.Label34->Caption(), kPrompt);
  EXPECT_EQ(form.Label38->Caption(), status);
  EXPECT_EQ(form.Demo().step, 0);
  EXPECT_EQ(form.Demo().ticks, 2);
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  ClickHole(4);
  EXPECT_EQ(form.Picks().first, -1) << "the board takes no clicks";
}

TEST_F(DemonstrationTest, ContinuousModeTakesAStepEveryFourTicks) {
  Open();
  form.CheckBox1->Click();
  EXPECT_EQ(form.Label34->Caption(), kContinuousHelp);
  EXPECT_EQ(form.Label38->Caption(), "Vitesse");
  EXPECT_EQ(form.Button4->Caption(), "&--");
  EXPECT_EQ(form.Button5->Caption(), "+&+");
  EXPECT_TRUE(form.Button6->Visible());
  EXPECT_EQ(form.CheckBox1->Left(), 40);
  EXPECT_EQ(form.CheckBox2->Left(), 420);

  // The script ends at tick 62 * 4 = 248; the 12 ticks beyond it show what happens after the end.
  for (int tick = 1; tick <= 260; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    Tick();
    // The caption shows the step from before this tick's advance, up to 62.
    ASSERT_EQ(form.Caption(), ProgressCaption(std::min((tick - 1) / 4, 62)));
    // The step counter is not capped: it goes on past 62 while the board stays won, and reaches
    // 260 / 4 = 65.
    ASSERT_EQ(form.Demo().step, tick / 4);
    ASSERT_EQ(form.Label38->Caption(), SpeedText(3));
    if (tick == 3) {
      EXPECT_EQ(BoardPicture(form), kStartPicture);
      EXPECT_EQ(form.Picks().first, -1);
    }
    // Step 1 falls on tick 4 and only picks the peg in hole 18. The blink in that same tick shows
    // that the step is taken before the blinking is painted.
    if (tick == 4) {
      EXPECT_EQ(form.Picks().first, 18);
      EXPECT_EQ(form.Hole(18)->Caption(), "") << "blinks in the same tick";
      EXPECT_EQ(form.Hole(18)->Color(), clPurple);
    }
    if (tick == 8) {
      EXPECT_EQ(BoardPicture(form), kAfterFirstJump);
    }
    // One tick before the last step, the final jump must still be open.
    if (tick == 247) {
      EXPECT_NE(BoardPicture(form), kWonPicture);
    }
    if (tick >= 248) {
      ASSERT_EQ(BoardPicture(form), kWonPicture);
    }
  }
  EXPECT_EQ(form.Demo().step, 65);
}

struct SpeedCase {
  const char* name;
  bool faster;
  int step_ticks[3];
  int levels[3];
  // Counted after the three presses and their ticks, so it depends on the count they leave as well
  // as on the speed.
  int steps_in_next_32_ticks;
};

class SpeedTest : public DemonstrationTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTest, SpeedButtonsHalveOrDoubleTheTicksPerStep) {
  const SpeedCase& c = GetParam();
  Open();
  form.CheckBox1->Click();
  TButton* button = c.faster ? form.Button5 : form.Button4;
  // The third press meets the limit: 1 tick per step at the fast end, 16 at the slow end, where a
  // further press changes nothing.
  for (int press = 0; press < 3; ++press) {
    button->Click();
    EXPECT_EQ(form.Demo().step_ticks, c.step_ticks[press]) << "press " << press;
    // The speed text is written by the tick and not by the button, so a tick is needed before the
    // label is read. It also adds to the count towards the next step.
    Tick();
    EXPECT_EQ(form.Label38->Caption(), SpeedText(c.levels[press])) << "press " << press;
  }
  const int step = form.Demo().step;
  // Slower enters here with a count of 3 and 16 ticks per step, so its steps fall on ticks 13 and
  // 29 of the 32. Faster takes one step per tick, 32 in all.
  Tick(32);
  EXPECT_EQ(form.Demo().step - step, c.steps_in_next_32_ticks);
}

// The count left by the three ticks of the presses carries into the next steps.
INSTANTIATE_TEST_SUITE_P(Buttons, SpeedTest,
                         ::testing::Values(SpeedCase{"Faster", true, {2, 1, 1}, {4, 5, 5}, 32},
                                           SpeedCase{"Slower", false, {8, 16, 16}, {2, 1, 1}, 2}),
                         CaseName{});

TEST_F(DemonstrationTest, AFasterSpeedThanTheCountSoFarStepsOnTheNextTick) {
  Open();
  form.CheckBox1->Click();
  // The count stands at 3 when the limit drops from 4 to 1. The next tick makes it 4, already past
  // the limit, so the step must come from reaching or passing the limit; a test for equality would
  // miss it.
  Tick(3);
  form.Button5->Click();
  form.Button5->Click();
  ASSERT_EQ(form.Demo().step_ticks, 1);
  Tick();
  EXPECT_EQ(form.Demo().step, 1);
  // The count goes back to zero and keeps no remainder, so the 4 ticks counted give one step and
  // not four.
  EXPECT_EQ(form.Demo().ticks, 0);
}

TEST_F(DemonstrationTest, PauseKeepsTheCountAndSurvivesAModeSwitch) {
  Open();
  form.CheckBox1->Click();
  Tick(6);
  ASSERT_EQ(form.Demo().step, 1);
  ASSERT_EQ(form.Demo().ticks, 2);
  const std::string board = BoardPicture(form);

  form.Button6->Click();
  EXPECT_TRUE(form.Button6->Down());
  EXPECT_EQ(form.Button6->Caption(), "P&ause");
  Tick(10);
  EXPECT_EQ(form.Demo().step, 1);
  EXPECT_EQ(form.Demo().ticks, 2);
  EXPECT_EQ(BoardPicture(form), board);
  // The placeholder texts make the next writes visible; without them, an old caption that was
  // still right would look like a fresh one.
  form.SetCaption("x");
  form.Label38->SetCaption("x");
  form.Button5->Click();  // "+&+" acts while paused
  Tick();
  EXPECT_EQ(form.Caption(), ProgressCaption(1)) << "still written every tick";
  EXPECT_EQ(form.Label38->Caption(), SpeedText(4));

  // Step by step still moves while the pause is on, here from step 1 to 2, and coming back to
  // continuous mode leaves both the pause and the count of 2 as they were.
  form.CheckBox2->Click();
  Forward(1);
  form.CheckBox1->Click();
  EXPECT_TRUE(form.Button6->Down());
  Tick(5);
  EXPECT_EQ(form.Demo().step, 2);

  form.Button6->Click();
  EXPECT_FALSE(form.Button6->Down());
  Tick();
  EXPECT_EQ(form.Demo().step, 3) << "the count of 2 went on to 3, over the 2 ticks per step";
}

TEST_F(DemonstrationTest, StepByStepGoesForwardToTheEndAndBackByReplay) {
  Open();
  form.CheckBox2->Click();
  EXPECT_EQ(form.Label34->Caption(), kStepHelp);
  EXPECT_TRUE(form.Label38->Visible());
  EXPECT_EQ(form.Label38->Caption(), ProgressText(0));
  EXPECT_FALSE(form.Button4->Visible());
  EXPECT_TRUE(form.Button5->Visible());
  EXPECT_EQ(form.Button5->Caption(), ">&>");
  EXPECT_FALSE(form.Button6->Visible());
  EXPECT_EQ(form.CheckBox2->Left(), 40);
  EXPECT_EQ(form.CheckBox1->Left(), 420);

  // Indexed by step, with the start at 0. The way forward is recorded here so that the way back
  // can be checked against it at each step.
  std::vector<std::string> boards = {BoardPicture(form)};
  std::vector<int> picks = {-1};
  for (int step = 1; step <= 62; ++step) {
    Forward(1);
    SCOPED_TRACE("step " + std::to_string(step));
    ASSERT_EQ(form.Demo().step, step);
    ASSERT_TRUE(form.Button4->Visible());
    ASSERT_EQ(form.Button4->Caption(), "&<<");
    // Each end hides the button that would leave the script: ">>" at step 62, "<<" at step 0.
    ASSERT_EQ(form.Button5->Visible(), step < 62);
    boards.push_back(BoardPicture(form));
    picks.push_back(form.Picks().first);
  }
  EXPECT_EQ(boards[62], kWonPicture);
  // In this mode the buttons don't write the progress text; the tick does. Choosing the mode
  // writes it at once, which is why step 0 was read without a tick.
  Tick();
  EXPECT_EQ(form.Label38->Caption(), ProgressText(62));

  // Step 62 made the last jump, so going back one step puts the pegs back and leaves the origin
  // picked: hole 14, about to jump over 15 into the centre, hole 16.
  Back(1);
  EXPECT_EQ(form.Demo().step, 61);
  EXPECT_EQ(form.Picks().first, 14);
  EXPECT_EQ(form.Picks().second, -1);
  EXPECT_TRUE(form.Button5->Visible());
  EXPECT_EQ(BoardPicture(form),
            "..'''..\n"
            "..'''..\n"
            "'''''''\n"
            "'*|''''\n"
            "'''''''\n"
            "..'''..\n"
            "..'''..\n");
  Tick();
  EXPECT_EQ(form.Hole(14)->Caption(), "") << "the picked origin blinks from the next tick";
  EXPECT_EQ(form.Label38->Caption(), ProgressText(61));

  // Going back must restore the waiting pick as well as the pegs, so both are compared with what
  // was recorded on the way forward.
  for (int step = 60; step >= 0; --step) {
    Back(1);
    SCOPED_TRACE("back to step " + std::to_string(step));
    ASSERT_EQ(BoardPicture(form), boards[step]);
    ASSERT_EQ(form.Picks().first, picks[step]);
    ASSERT_EQ(form.Button4->Visible(), step > 0);
  }
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.Caption(), "Vormaline - Solution") << "step by step leaves the caption";
}

struct SwitchCase {
  const char* name;
  int continuous_ticks;
  int step;
};

class ModeSwitchTest : public DemonstrationTest,
                       public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ModeSwitchTest, StepByStepCarriesOnFromTheStepReached) {
  const SwitchCase& c = GetParam();
  Open();
  form.CheckBox1->Click();
  Tick(c.continuous_ticks);
  const std::string board = BoardPicture(form);
  // Kept because step by step doesn't write the window caption: the text of the last continuous
  // tick must still stand after the switch.
  const std::string caption = form.Caption();

  form.CheckBox2->Click();
  EXPECT_FALSE(form.CheckBox1->Checked());
  EXPECT_EQ(form.Demo().step, c.step);
  EXPECT_EQ(BoardPicture(form), board);
  EXPECT_EQ(form.Label38->Caption(), ProgressText(c.step));
  EXPECT_EQ(form.Button4->Visible(), c.step > 0);
  EXPECT_EQ(form.Button4->Caption(), "&<<");
  EXPECT_TRUE(form.Button5->Visible());
  EXPECT_EQ(form.Button5->Caption(), ">&>");
  EXPECT_FALSE(form.Button6->Visible());
  // Four ticks would be a full step in continuous mode, so a timer still driving the script would
  // show here.
  Tick(4);
  EXPECT_EQ(form.Demo().step, c.step) << "no step by itself";
  EXPECT_EQ(form.Caption(), caption);
}

// 80 ticks at 4 per step reach step 20, where "<<" is shown. Two ticks stay short of the first
// step, so the switch happens at step 0 with "<<" hidden.
INSTANTIATE_TEST_SUITE_P(Steps, ModeSwitchTest,
                         ::testing::Values(SwitchCase{"AtStep20", 80, 20},
                                           SwitchCase{"BeforeTheFirstStep", 2, 0}),
                         CaseName{});

struct RestartCase {
  const char* name;
  std::function<void(TForm1&)> reach_the_end;
  bool then_continuous;
};

// A free function, because the lambdas in the case tables get just the form and can't call the
// fixture's protected helpers. StepForward exists for the same reason.
void TickForm(TForm1& form, int count) {
  for (int i = 0; i < count; ++i) form.Timer1->Tick();
}
void StepForward(TForm1& form, int count) {
  for (int i = 0; i < count; ++i) form.Button5->Click();
}

class RestartTest : public DemonstrationTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, ChoosingAModeAfterTheEndStartsAgain) {
  const RestartCase& c = GetParam();
  Open();
  c.reach_the_end(form);
  // At least 62, because the continuous counter runs on after the last step: 260 ticks give 65,
  // while the ">>" button stops at 62.
  ASSERT_GE(form.Demo().step, 62);
  ASSERT_EQ(BoardPicture(form), kWonPicture);

  (c.then_continuous ? form.CheckBox1 : form.CheckBox2)->Click();
  ASSERT_TRUE((c.then_continuous ? form.CheckBox1 : form.CheckBox2)->Checked());
  EXPECT_EQ(form.Demo().step, 0);
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.Picks().first, -1);
  if (!c.then_continuous) {
    EXPECT_EQ(form.Label38->Caption(), ProgressText(0));
    EXPECT_FALSE(form.Button4->Visible());
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, RestartTest,
                         ::testing::Values(RestartCase{"ContinuousToStepByStep",
                                                       [](TForm1& f) {
                                                         f.CheckBox1->Click();
                                                         TickForm(f, 260);
                                                       },
                                                       false},
                                           RestartCase{"StepByStepToContinuous",
                                                       [](TForm1& f) {
                                                         f.CheckBox2->Click();
                                                         StepForward(f, 62);
                                                       },
                                                       true},
                                           RestartCase{"HaltedContinuousToContinuous",
                                                       [](TForm1& f) {
                                                         f.CheckBox1->Click();
                                                         // 250 ticks are 62 steps and 2 ticks over, so the
                                                         // script is finished before the next click unchecks
                                                         // the box.
                                                         TickForm(f, 250);
                                                         // Clicking the checked box again unchecks it and
                                                         // halts the mode. The test's own click then checks
                                                         // the same box once more, which must start again
                                                         // from step 0.
                                                         f.CheckBox1->Click();
                                                       },
                                                       true},
                                           RestartCase{"HaltedStepByStepToStepByStep",
                                                       [](TForm1& f) {
                                                         f.CheckBox2->Click();
                                                         StepForward(f, 62);
                                                         f.CheckBox2->Click();
                                                       },
                                                       false}),
                         CaseName{});

TEST_F(DemonstrationTest, UncheckingContinuousHaltsTheTicksButNotTheButtons) {
  Open();
  form.CheckBox1->Click();
  // Ten ticks give step 2 with a count of 2, so a halt that lost the count or let it run on would
  // be seen.
  Tick(10);
  form.CheckBox1->Click();
  ASSERT_FALSE(form.CheckBox1->Checked());
  const std::string caption = form.Caption();
  const std::string board = BoardPicture(form);
  const int step = form.Demo().step;
  const int count = form.Demo().ticks;

  // The speed still doubles from 4 to 8 ticks per step, yet the label keeps level 3, since the
  // halted ticks no longer write it.
  form.Button4->Click();  // "&--"
  form.Button6->Click();
  Tick(20);
  EXPECT_EQ(form.Demo().step_ticks, 8);
  EXPECT_TRUE(form.Button6->Down());
  EXPECT_EQ(form.Caption(), caption);
  EXPECT_EQ(form.Label38->Caption(), SpeedText(3)) << "the status box is no longer written";
  EXPECT_EQ(form.Demo().step, step);
  EXPECT_EQ(form.Demo().ticks, count);
  EXPECT_EQ(BoardPicture(form), board);
  EXPECT_TRUE(form.Button4->Visible());
  EXPECT_TRUE(form.Label38->Visible());
}

TEST_F(DemonstrationTest, UncheckingStepByStepHaltsTheStatusButTheStepsStillWork) {
  Open();
  form.CheckBox2->Click();
  Forward(4);
  // Goes back to step 3 for its board and forward again to step 4, so the test has a reference
  // made by the buttons themselves while the mode was still checked.
  const std::string at_step_3 = [&] {
    Back(1);
    std::string board = BoardPicture(form);
    Forward(1);
    return board;
  }();
  // Writes "4/62" into the status box before the halt; that text must still stand after the later
  // steps.
  Tick();
  form.CheckBox2->Click();
  ASSERT_FALSE(form.CheckBox2->Checked());

  Forward(1);
  Tick(8);
  EXPECT_EQ(form.Demo().step, 5);
  // Step n plays entry n - 1 of the script. Step 5 is odd, so its entry 4 is the peg picked for
  // the third jump.
  EXPECT_EQ(form.Picks().first, SolutionScript[4]);
  EXPECT_EQ(form.Label38->Caption(), ProgressText(4));
  Back(2);
  EXPECT_EQ(form.Demo().step, 3);
  EXPECT_EQ(BoardPicture(form), at_step_3);
  EXPECT_EQ(form.Caption(), "Vormaline - Solution");
}

struct CloseCase {
  const char* name;
  std::function<void(TForm1&)> reach_state;
};

class CloseTest : public DemonstrationTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ClosingPutsTheGameBack) {
  // Read before opening, because the demonstration replaces this text with its own prompt and
  // help.
  const std::string rules = form.Label34->Caption();
  StopGameWith(kStartPicture);
  Open();
  GetParam().reach_state(form);
  // Closing resets the step, the speed and the pause but not the tick count, so the count is kept
  // here for comparison.
  const int count = form.Demo().ticks;

  form.Button2->Click();
  EXPECT_EQ(form.Button2->Caption(), "S&olution");
  EXPECT_EQ(form.Caption(), "Vormaline - Classique");
  EXPECT_EQ(form.Label34->Caption(), rules);
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.Picks().first, -1);
  for (const TLabel* cell : form.HoleCells()) EXPECT_FALSE(cell->Enabled()) << cell->Name();
  EXPECT_TRUE(form.Button1->Visible());
  EXPECT_EQ(form.Button1->Caption(), "Re&jouer");
  ExpectDemoControlsHidden();
  EXPECT_EQ(form.Demo().step, 0);
  EXPECT_EQ(form.Demo().step_ticks, 4);
  EXPECT_FALSE(form.Button6->Down());
  EXPECT_EQ(form.Demo().ticks, count);

  // Eight ticks would be two steps at the restored speed; a demonstration still running after the
  // close would move the step or the caption.
  Tick(8);
  EXPECT_EQ(form.Demo().step, 0);
  EXPECT_EQ(form.Caption(), "Vormaline - Classique");
  EXPECT_EQ(BoardPicture(form), kStartPicture);
}

INSTANTIATE_TEST_SUITE_P(States, CloseTest,
                         ::testing::Values(CloseCase{"ModeChoice", [](TForm1&) {}},
                                           CloseCase{"ContinuousRunning",
                                                     [](TForm1& f) {
                                                       f.CheckBox1->Click();
                                                       // 13 ticks give step 3 with a count of 1, so the
                                                       // close meets a peg that is picked but has not yet
                                                       // jumped.
                                                       TickForm(f, 13);
                                                     }},
                                           CloseCase{"ContinuousPaused",
                                                     [](TForm1& f) {
                                                       f.CheckBox1->Click();
                                                       TickForm(f, 6);
                                                       // Pause on and speed lowered to 8 ticks per step:
                                                       // both differ from the defaults that closing must
                                                       // bring back.
                                                       f.Button6->Click();
                                                       f.Button4->Click();
                                                     }},
                                           CloseCase{"ContinuousFinished",
                                                     [](TForm1& f) {
                                                       f.CheckBox1->Click();
                                                       // 255 ticks pass the end of the script, so the
                                                       // counter stands at 63 when the demonstration is
                                                       // closed.
                                                       TickForm(f, 255);
                                                     }},
                                           CloseCase{"StepByStep",
                                                     [](TForm1& f) {
                                                       f.CheckBox2->Click();
                                                       // Seven steps are three jumps and the pick for the
                                                       // fourth, so a pick is waiting here too.
                                                       StepForward(f, 7);
                                                       TickForm(f, 1);
                                                     }},
                                           CloseCase{"StepFinished",
                                                     [](TForm1& f) {
                                                       f.CheckBox2->Click();
                                                       StepForward(f, 62);
                                                     }},
                                           CloseCase{"Halted",
                                                     [](TForm1& f) {
                                                       f.CheckBox1->Click();
                                                       TickForm(f, 9);
                                                       // Closes from a halted mode: the box is unchecked,
                                                       // but the step is 2 and the speed controls are still
                                                       // shown.
                                                       f.CheckBox1->Click();
                                                     }}),
                         CaseName{});

struct BoxPlaceCase {
  const char* name;
  std::vector<int> choices;  // 1 for continuous, 2 for step by step
  int continuous_left;
  int step_left;
};

class BoxPlaceTest : public DemonstrationTest,
                     public ::testing::WithParamInterface<BoxPlaceCase> {};

TEST_P(BoxPlaceTest, TheLastChoiceAloneIsCheckedAndPlacesTheBoxesTillReopened) {
  const BoxPlaceCase& c = GetParam();
  Open();
  for (int choice : c.choices) (choice == 1 ? form.CheckBox1 : form.CheckBox2)->Click();
  // With no choice made, 0 matches neither mode, so both boxes are expected unchecked.
  const int last = c.choices.empty() ? 0 : c.choices.back();
  EXPECT_EQ(form.CheckBox1->Checked(), last == 1);
  EXPECT_EQ(form.CheckBox2->Checked(), last == 2);
  EXPECT_EQ(form.CheckBox1->Left(), c.continuous_left);
  EXPECT_EQ(form.CheckBox2->Left(), c.step_left);
  // Closing and opening again clears the checks but keeps the places. The chosen box stands at 40
  // and the other at 420; 70 is the first box's place before a choice is made.
  form.Button2->Click();
  Open();
  EXPECT_TRUE(form.CheckBox1->Visible());
  EXPECT_TRUE(form.CheckBox2->Visible());
  EXPECT_FALSE(form.CheckBox1->Checked());
  EXPECT_FALSE(form.CheckBox2->Checked());
  EXPECT_EQ(form.CheckBox1->Left(), c.continuous_left);
  EXPECT_EQ(form.CheckBox2->Left(), c.step_left);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, BoxPlaceTest,
    ::testing::Values(BoxPlaceCase{"NoneYet", {}, 70, 420},
                      BoxPlaceCase{"Continuous", {1}, 40, 420},
                      BoxPlaceCase{"StepByStep", {2}, 420, 40},
                      BoxPlaceCase{"ContinuousThenStepByStep", {1, 2}, 420, 40},
                      BoxPlaceCase{"StepByStepThenContinuous", {2, 1}, 40, 420}),
    CaseName{});

TEST_F(DemonstrationTest, OpeningDuringACelebrationEndsItAtTheSizeItFound) {
  form.Button7->Click();
  form.Button7->Click();
  StopGameWith(kWonPicture);
  // Won at Size3, the board starts by growing: Size2, Full, then Size2 again after three ticks.
  Tick(3);
  ASSERT_TRUE(form.Celebration().on);
  // Without this check, a pulse that happened to stand at Size3 would let the size check after
  // opening pass with nothing restored.
  ASSERT_NE(SizeOf(form), "Size3");

  Open();
  EXPECT_FALSE(form.Celebration().on);
  EXPECT_EQ(SizeOf(form), "Size3");
  EXPECT_TRUE(form.Label39->Visible());
  EXPECT_TRUE(form.Button7->Visible());
  // Size3 lies between the two ends, so both size buttons must come back.
  EXPECT_TRUE(form.Button8->Visible());
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    EXPECT_EQ(form.Hole(hole)->Color(), hole == TForm1::CenterHole ? clWhite : clGreen) << hole;
  }
  EXPECT_EQ(form.Caption(), "Vormaline - Solution");
  EXPECT_EQ(form.Label34->Caption(), kPrompt);
  EXPECT_FALSE(form.Button1->Visible());
  // Five ticks would carry a pulse that was still running away from Size3.
  Tick(5);
  EXPECT_EQ(SizeOf(form), "Size3");
}
