// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/layout.h"

namespace {
// The title's left half turns back here, 5 pixels from the window's left edge.
constexpr int kTitleFarLeft = 5;
}  // namespace

// The two title labels slide apart to the window's edges and back, 15 pixels a
// tick; the turning points are tested on the position before the move.
void TForm1::MarqueeTick() {
  const int a = Label35->Left();
  const int b = Label36->Left();
  if (a == kTitleFarLeft) MarqueeDir = 1;
  if (a == kTitleHome) MarqueeDir = 0;
  const int step = MarqueeDir == 1 ? 15 : -15;
  Label35->SetLeft(a + step);
  Label36->SetLeft(b - step);
}
