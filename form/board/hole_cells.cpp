// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"

// Turns clicks on the 33 board labels into hole picks and puts the board back to its starting
// position. Label numbers count from 1 and holes from 0, so a handler passes its label's number
// less one: Label14Click picks hole 13. The picking itself is left to PickHole.
void TForm1::Label1Click(TObject*) {
  PickHole(0);
}
void TForm1::Label2Click(TObject*) {
  PickHole(1);
}
void TForm1::Label3Click(TObject*) {
  PickHole(2);
}
void TForm1::Label4Click(TObject*) {
  PickHole(3);
}
void TForm1::Label5Click(TObject*) {
  PickHole(4);
}
void TForm1::Label6Click(TObject*) {
  PickHole(5);
}
void TForm1::Label7Click(TObject*) {
  PickHole(6);
}
void TForm1::Label8Click(TObject*) {
  PickHole(7);
}
void TForm1::Label9Click(TObject*) {
  PickHole(8);
}
void TForm1::Label10Click(TObject*) {
  PickHole(9);
}
void TForm1::Label11Click(TObject*) {
  PickHole(10);
}
void TForm1::Label12Click(TObject*) {
  PickHole(11);
}
void TForm1::Label13Click(TObject*) {
  PickHole(12);
}
void TForm1::Label14Click(TObject*) {
  PickHole(13);
}
void TForm1::Label15Click(TObject*) {
  PickHole(14);
}
void TForm1::Label16Click(TObject*) {
  PickHole(15);
}
void TForm1::Label17Click(TObject*) {
  PickHole(16);
}
void TForm1::Label18Click(TObject*) {
  PickHole(17);
}
void TForm1::Label19Click(TObject*) {
  PickHole(18);
}
void TForm1::Label20Click(TObject*) {
  PickHole(19);
}
void TForm1::Label21Click(TObject*) {
  PickHole(20);
}
void TForm1::Label22Click(TObject*) {
  PickHole(21);
}
void TForm1::Label23Click(TObject*) {
  PickHole(22);
}
void TForm1::Label24Click(TObject*) {
  PickHole(23);
}
void TForm1::Label25Click(TObject*) {
  PickHole(24);
}
void TForm1::Label26Click(TObject*) {
  PickHole(25);
}
void TForm1::Label27Click(TObject*) {
  PickHole(26);
}
void TForm1::Label28Click(TObject*) {
  PickHole(27);
}
void TForm1::Label29Click(TObject*) {
  PickHole(28);
}
void TForm1::Label30Click(TObject*) {
  PickHole(29);
}
void TForm1::Label31Click(TObject*) {
  PickHole(30);
}
void TForm1::Label32Click(TObject*) {
  PickHole(31);
}
void TForm1::Label33Click(TObject*) {
  PickHole(32);
}

// Fills every hole, then empties the centre one, so the order of these two steps matters.
void TForm1::HoleReset() {
  for (int hole = 0; hole < HoleCount; ++hole) {
    PutPeg(hole);
    Holes[hole]->SetTransparent(false);
  }
  EmptyHole(CenterHole);
  // With both picks at -1, FirstPickWaiting is false and BlinkTick leaves the fresh pegs alone.
  FirstPick = -1;
  SecondPick = -1;
  // Naming comes last, once the pegs and picks have their new values.
  NameHoles();
}
