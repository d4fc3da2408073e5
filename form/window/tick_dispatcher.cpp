#include "form/form1.h"
#include "form/solution.h"
#include "form/texts.h"

// Every 250 ms. Each condition is tested just before its duty, on the state the
// earlier duties of this tick left. A duty may open a box, inside which further
// ticks run this whole dispatch again.
void TForm1::Timer1OnTimer(TObject*) {
  if (Celebrating) CelebrationTick();
  MarqueeTick();
  if (Button1->Caption() == kStop) ClockTick();
  if (CheckBox1->Visible() && DemoStep <= kSolutionSteps) DemoCaptionTick();
  if (CheckBox1->Checked()) SpeedLabelTick();
  if (CheckBox1->Checked() && !Paused) DemoAdvanceTick();
  if (FirstPick >= 0 && SecondPick == -1) BlinkTick();
}
