// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/texts.h"

// The window's modes, read from the controls that show them, and asked by every topic.

bool TForm1::GameUnderWay() const {
  return Button1->Caption() == kStop;
}

bool TForm1::DemonstrationOpen() const {
  return Button2->Caption() == kCloseDemo;
}

bool TForm1::ContinuousDemo() const {
  return CheckBox1->Checked();
}

bool TForm1::StepByStepDemo() const {
  return CheckBox2->Checked();
}

bool TForm1::DemoPaused() const {
  return Button6->Down();
}

bool TForm1::StepByStepButtons() const {
  return Button4->Caption() == kStepBack;
}
