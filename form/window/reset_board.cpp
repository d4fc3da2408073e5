// SPDX-License-Identifier: GPL-3.0-or-later
#include <initializer_list>

#include "form/form1.h"
#include "form/layout.h"
#include "form/texts.h"

using ControlList = std::initializer_list<TControl*>;

// The whole window as it starts: the captions, the controls shown and hidden, the mode boxes
// unchecked, the size panel, and the board.
void TForm1::ResetWindow() {
  SetCaption(kWindowCaption);
  Label34->SetCaption(kRulesText);
  for (TControl* control : ControlList{Button4, Button5, Button6, Label38, CheckBox1, CheckBox2}) {
    control->Hide();
  }
  // Unchecking runs the boxes' handlers, which act only on a checked box.
  CheckBox1->SetChecked(false);
  CheckBox2->SetChecked(false);
  Button1->Show();
  Button2->Show();
  Button3->Show();
  SetSizePanelCaptionVisible(true);
  Button7->Show();
  if (Celebrating) StopCelebration();
  Button8->SetVisible(CellPitch != kFullPitch);
  Button7->SetVisible(!BoardParked());
  ResetBoard();
}

// The board alone as a game starts: a peg in every hole but the centre, and no pick.
void TForm1::ResetBoard() {
  for (int hole = 0; hole < HoleCount; ++hole) {
    PutPeg(hole);
    Holes[hole]->SetTransparent(false);
  }
  EmptyHole(CenterHole);
  FirstPick = -1;
  SecondPick = -1;
  ForgetJumps();
  NameHoles();
}
