// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/layout.h"
#include "form/texts.h"

// The size buttons' steps are the player's, and heard; the celebration's pulse takes the same
// steps silently.
void TForm1::Button7Click(TObject*) {
  ShrinkBoard();
  AnnounceBoardSize();
}

void TForm1::Button8Click(TObject*) {
  GrowBoard();
  AnnounceBoardSize();
}

void TForm1::ShrinkBoard() {
  const TRect old_frame = BoardFrame();
  if (CellPitch == kSmallestPitch) {
    Button7->Hide();
    for (TLabel* hole : Holes) {
      hole->SetLeft(hole->Left() - BoardLeft + kParkedLeft);
      hole->SetTop(hole->Top() - BoardTop + kParkedTop);
    }
  } else {
    ResizeAroundCentre(-1);
  }
  DeriveGeometry(old_frame);
  if (CellPitch < kFullPitch && !Celebrating) Button8->Show();
}

void TForm1::GrowBoard() {
  const TRect old_frame = BoardFrame();
  if (BoardParked()) {
    if (!Celebrating) Button7->Show();
    for (TLabel* hole : Holes) {
      hole->SetLeft(hole->Left() - kParkedLeft + CentredLeft(kSmallestPitch));
      hole->SetTop(hole->Top() - kParkedTop + CentredTop(kSmallestPitch));
    }
  } else {
    ResizeAroundCentre(+1);
  }
  DeriveGeometry(old_frame);
  if (CellPitch == kFullPitch) {
    // The focus stays in the size panel rather than going round to "&Stop!", which the next
    // space would press.
    if (ActiveControl() == Button8) SetActiveControl(Button7);
    Button8->Hide();
  }
}

// A step that changes the board's size changes no control's name: a blind player hears the size.
void TForm1::AnnounceBoardSize() {
  constexpr int kSizes = (kFullPitch - kSmallestPitch) / kPitchStep + 1;
  if (BoardParked()) {
    Announce(kBoardParkedText);
  } else {
    Announce(BoardSizeText((CellPitch - kSmallestPitch) / kPitchStep + 1, kSizes));
  }
}

// One centred size step for every cell: growth -1 shrinks, +1 grows. The
// quotient (centre - edge) / h is 7 - 2 × the cell's column (or row), so each
// cell moves by its own distance from the centre and the 3-pixel gaps stay.
void TForm1::ResizeAroundCentre(int growth) {
  const std::int32_t h = CellPitch / 2;
  for (TLabel* hole : Holes) {
    const int left = hole->Left();
    const int top = hole->Top();
    hole->SetBounds(left - growth * ((kBoardCentreX - left) / h) * (kPitchStep / 2),
                    top - growth * ((kBoardCentreY - top) / h) * (kPitchStep / 2),
                    hole->Width() + growth * kPitchStep, hole->Height() + growth * kPitchStep);
  }
}

// The geometry is read back from the cells after every step; the frame painted
// around them moves with it, so both its old and its new place are repainted.
void TForm1::DeriveGeometry(const TRect& old_frame) {
  CellPitch = Holes[1]->Left() - Holes[0]->Left();
  BoardLeft = Holes[6]->Left();
  BoardTop = Holes[0]->Top();
  const TRect new_frame = BoardFrame();
  if (new_frame == old_frame) return;
  // The 3-pixel border straddles the rectangle's edge.
  auto with_border = [](TRect r) {
    return TRect{r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 2};
  };
  Invalidate(with_border(old_frame));
  Invalidate(with_border(new_frame));
}

bool TForm1::BoardParked() const {
  return CellPitch == kSmallestPitch && BoardLeft == kParkedLeft;
}

TRect TForm1::BoardFrame() const {
  return {BoardLeft - 6, BoardTop - 6, BoardLeft + 7 * CellPitch + 3, BoardTop + 7 * CellPitch + 3};
}

// The yellow box spans the size panel from "-" to "+", neither of which ever moves.
TRect TForm1::SizePanelBox() const {
  return {Button7->Left(), Button7->Top(), Button8->Left() + Button8->Width(),
          Button7->Top() + Button7->Height()};
}

// Shows or hides the size panel's caption, and with it the yellow box painted
// behind the panel.
void TForm1::SetSizePanelCaptionVisible(bool visible) {
  if (Label39->Visible() == visible) return;
  Label39->SetVisible(visible);
  Invalidate(SizePanelBox());
}
