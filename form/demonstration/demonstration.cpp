// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "form/form1.h"
#include "form/layout.h"
#include "form/solution.h"
#include "form/texts.h"

namespace {
// The chosen mode's box moves to the left edge, the other one to where the second box stands.
constexpr int kChosenBoxLeft = 40;
}  // namespace

void TForm1::Button2Click(TObject*) {
  DemoStep = 0;
  StepTicks = 4;
  Button6->SetDown(false);
  if (!DemonstrationOpen()) {
    ResetWindow();
    SetCaption(kDemoCaption);
    Button2->SetCaption(kCloseDemo);
    Label34->SetCaption(kModeChoiceText);
    Button1->Hide();
    CheckBox1->Show();
    CheckBox2->Show();
  } else {
    Button2->SetCaption(kOpenDemo);
    SetHolesEnabled(false);
    ResetWindow();
  }
}

// A finished demonstration starts again when a mode is chosen.
void TForm1::RestartFinishedDemo() {
  if (DemoStep < kSolutionSteps) return;
  DemoStep = 0;
  ResetBoard();
}

// Choosing a mode: the chosen box moves to the left edge and the other one, unchecked, to where
// the second box stands; the message area explains the mode and the status box shows.
void TForm1::ChooseDemoMode(TCheckBox* chosen, TCheckBox* other, const char* help) {
  RestartFinishedDemo();
  other->SetChecked(false);
  chosen->SetLeft(kChosenBoxLeft);
  other->SetLeft(kSecondModeLeft);
  Label34->SetCaption(help);
  Label38->Show();
}

void TForm1::CheckBox1Click(TObject*) {
  if (!ContinuousDemo()) return;
  ChooseDemoMode(CheckBox1, CheckBox2, kContinuousHelp);
  Label38->SetCaption(kSpeedCaption);
  Button4->Show();
  Button5->Show();
  Button6->Show();
  NameStepButtons(false);
}

void TForm1::CheckBox2Click(TObject*) {
  if (!StepByStepDemo()) return;
  ChooseDemoMode(CheckBox2, CheckBox1, kStepByStepHelp);
  Label38->SetCaption(ProgressText(DemoStep, kSolutionSteps));
  Button4->SetVisible(DemoStep > 0);
  Button5->Show();
  Button6->Hide();
  NameStepButtons(true);
}

// Button4 and Button5 step through the solution or change its speed; their symbols are captions,
// their names say what they do.
void TForm1::NameStepButtons(bool step_by_step) {
  Button4->SetCaption(step_by_step ? kStepBack : kSlower);
  Button4->SetAccessibleName(step_by_step ? kStepBackName : kSlowerName);
  Button5->SetCaption(step_by_step ? kStepForward : kFaster);
  Button5->SetAccessibleName(step_by_step ? kStepForwardName : kFasterName);
}

void TForm1::Button4Click(TObject*) {
  if (StepByStepButtons()) {
    --DemoStep;
    if (DemoStep < kSolutionSteps) Button5->Show();
    if (DemoStep == 0) Button4->Hide();
    // Going back replays the solution from the starting position.
    for (std::int32_t step = 0; step <= DemoStep; ++step) PlayDemoStep(step);
    if (IsSolutionStep(DemoStep + 1)) {
      Announce(StepBackWords(DemoStep, kSolutionSteps, UndoneDemoStepWords(DemoStep + 1)));
    }
  } else {
    if (StepTicks < 16) StepTicks *= 2;
    Announce(SpeedWords(SpeedLevel()));
  }
}

void TForm1::Button5Click(TObject*) {
  if (StepByStepButtons()) {
    ++DemoStep;
    if (DemoStep >= 1) Button4->Show();
    if (DemoStep >= kSolutionSteps) Button5->Hide();
    PlayDemoStep(DemoStep);
    if (IsSolutionStep(DemoStep)) {
      Announce(StepWords(DemoStep, kSolutionSteps, DemoStepWords(DemoStep)));
    }
  } else {
    if (StepTicks > 1) StepTicks /= 2;
    Announce(SpeedWords(SpeedLevel()));
  }
}

// The pause keeps its caption; the button stays down while the demonstration stands still.
void TForm1::Button6Click(TObject*) {
  Button6->SetDown(!DemoPaused());
  Announce(DemoPaused() ? kPausedWords : kResumedWords);
}

void TForm1::DemoCaptionTick() {
  if (ContinuousDemo()) SetCaption(DemoProgressCaption(DemoStep, kSolutionSteps));
  if (StepByStepDemo()) Label38->SetCaption(ProgressText(DemoStep, kSolutionSteps));
}

void TForm1::SpeedLabelTick() {
  if (const int level = SpeedLevel()) Label38->SetCaption(SpeedText(level));
}

// StepTicks is 16, 8, 4, 2 or 1 ticks a step, from the slowest speed to the fastest: speed
// p + 1 is the one whose StepTicks, doubled p times, makes 16.
int TForm1::SpeedLevel() const {
  for (int p = 0; p <= 4; ++p) {
    if ((StepTicks << p) == 16) return p + 1;
  }
  return 0;
}

void TForm1::DemoAdvanceTick() {
  ++DemoTicks;
  if (DemoTicks >= StepTicks) {
    DemoTicks = 0;
    ++DemoStep;
    PlayDemoStep(DemoStep);
    // The solution runs on by itself: only its jumps are told, not the picks before them.
    if (DemoStep % 2 == 0 && IsSolutionStep(DemoStep)) {
      Announce(StepWords(DemoStep, kSolutionSteps, DemoStepWords(DemoStep)));
    }
  }
}
