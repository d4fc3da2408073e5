#include "form/form1.h"
#include "form/marks.h"

// The first picked peg blinks until the second pick: red and purple, its mark on and off.
void TForm1::BlinkTick() {
  if (FirstPick < 0 || SecondPick != -1) return;
  TLabel* picked = Holes[FirstPick];
  picked->SetColor(picked->Color() == clRed ? clPurple : clRed);
  picked->SetCaption(picked->Caption() == kPeg ? kBlinkOff : kPeg);
}
