// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/solution.h"

// Every 250 ms. Each condition is tested just before its duty, on the state the
// earlier duties of this tick left. A duty may open a box, inside which further
// ticks run this whole dispatch again.
void TForm1::Timer1OnTimer(TObject*) {
  if (Celebrating) CelebrationTick();
  MarqueeTick();
  if (GameUnderWay()) ClockTick();
  if (DemonstrationOpen() && DemoStep <= kSolutionSteps) DemoCaptionTick();
  if (ContinuousDemo()) SpeedLabelTick();
  if (ContinuousDemo() && !DemoPaused()) DemoAdvanceTick();
  if (FirstPickWaiting()) BlinkTick();
}
