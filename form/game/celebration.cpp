// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "form/form1.h"
#include "form/layout.h"

namespace {
// The sixteen basic colours less navy and yellow, the colours of the frame and
// of the size panel.
constexpr std::array<TColor, 14> CelebrationPalette = {
    clBlack,  clMaroon, clGreen, clOlive, clPurple,  clTeal, clGray,
    clSilver, clRed,    clLime,  clBlue,  clFuchsia, clAqua, clWhite};
}  // namespace

void TForm1::StartCelebration() {
  SavedPitch = CellPitch;
  SavedLeft = BoardLeft;
  if (CellPitch >= kFullPitch) {
    Growing = false;
  } else {
    if (BoardParked()) Button8Click(Button8);  // unpark first
    Growing = true;
  }
  SetSizePanelCaptionVisible(false);
  Button7->Hide();
  Button8->Hide();
  Celebrating = true;
}

// Reseeding from the whole-second clock on every tick keeps one colour pattern
// for a whole second while the size pulses on every tick.
void TForm1::CelebrationTick() {
  platform_.SeedRandom(static_cast<std::uint32_t>(platform_.CalendarSeconds()));
  for (TLabel* hole : Holes) {
    hole->SetColor(CelebrationPalette[platform_.Random() % CelebrationPalette.size()]);
  }
  if (Growing) {
    Button8Click(Button8);
    if (CellPitch == kFullPitch) Growing = false;
  } else {
    Button7Click(Button7);
    if (BoardParked()) Growing = true;
  }
}

// Brings the board back to the size the celebration found. The pulse and this
// loop only move between the six sizes, so it ends within five steps.
void TForm1::StopCelebration() {
  Celebrating = false;
  Growing = false;
  Button6->SetDown(false);
  while (CellPitch != SavedPitch || BoardLeft != SavedLeft) {
    if (CellPitch > SavedPitch || (CellPitch == SavedPitch && BoardLeft > SavedLeft)) {
      Button7Click(Button7);
    } else {
      Button8Click(Button8);
    }
  }
}
