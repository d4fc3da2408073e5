// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"
#include "form/texts.h"

// The player's picks on the board, by the mouse or by space on the keyboard's cursor: each goes
// through the rules, and what it came to is said, shown and heard here.

// Each cell's click is the player's pick of its hole.
void TForm1::Label1Click(TObject*) {
  PlayerPicks(0);
}
void TForm1::Label2Click(TObject*) {
  PlayerPicks(1);
}
void TForm1::Label3Click(TObject*) {
  PlayerPicks(2);
}
void TForm1::Label4Click(TObject*) {
  PlayerPicks(3);
}
void TForm1::Label5Click(TObject*) {
  PlayerPicks(4);
}
void TForm1::Label6Click(TObject*) {
  PlayerPicks(5);
}
void TForm1::Label7Click(TObject*) {
  PlayerPicks(6);
}
void TForm1::Label8Click(TObject*) {
  PlayerPicks(7);
}
void TForm1::Label9Click(TObject*) {
  PlayerPicks(8);
}
void TForm1::Label10Click(TObject*) {
  PlayerPicks(9);
}
void TForm1::Label11Click(TObject*) {
  PlayerPicks(10);
}
void TForm1::Label12Click(TObject*) {
  PlayerPicks(11);
}
void TForm1::Label13Click(TObject*) {
  PlayerPicks(12);
}
void TForm1::Label14Click(TObject*) {
  PlayerPicks(13);
}
void TForm1::Label15Click(TObject*) {
  PlayerPicks(14);
}
void TForm1::Label16Click(TObject*) {
  PlayerPicks(15);
}
void TForm1::Label17Click(TObject*) {
  PlayerPicks(16);
}
void TForm1::Label18Click(TObject*) {
  PlayerPicks(17);
}
void TForm1::Label19Click(TObject*) {
  PlayerPicks(18);
}
void TForm1::Label20Click(TObject*) {
  PlayerPicks(19);
}
void TForm1::Label21Click(TObject*) {
  PlayerPicks(20);
}
void TForm1::Label22Click(TObject*) {
  PlayerPicks(21);
}
void TForm1::Label23Click(TObject*) {
  PlayerPicks(22);
}
void TForm1::Label24Click(TObject*) {
  PlayerPicks(23);
}
void TForm1::Label25Click(TObject*) {
  PlayerPicks(24);
}
void TForm1::Label26Click(TObject*) {
  PlayerPicks(25);
}
void TForm1::Label27Click(TObject*) {
  PlayerPicks(26);
}
void TForm1::Label28Click(TObject*) {
  PlayerPicks(27);
}
void TForm1::Label29Click(TObject*) {
  PlayerPicks(28);
}
void TForm1::Label30Click(TObject*) {
  PlayerPicks(29);
}
void TForm1::Label31Click(TObject*) {
  PlayerPicks(30);
}
void TForm1::Label32Click(TObject*) {
  PlayerPicks(31);
}
void TForm1::Label33Click(TObject*) {
  PlayerPicks(32);
}

// A waiting pick is said as its hole is now named, the words a keyboard player hears of the
// focused cell, whether the mouse or the keyboard made it. A refused pick or move has been said
// by the rules, and the coach's line goes with the pick it was about.
void TForm1::PlayerPicks(int hole) {
  const PickResult result = PickHole(hole);
  switch (result.outcome) {
    case PickOutcome::kFirstPickWaiting:
      Announce(Holes[hole]->AccessibleName());
      break;
    case PickOutcome::kRefused:
      ShowRulesAgain();
      ShowMoveError();
      break;
    case PickOutcome::kJumped:
      JumpPlayed(result.jump);
      break;
  }
}

// A jump of the game: the coach records it and its line gives way to the rules, and the jump is
// said whole, its pegs left with it, in place of the landing hole's new name.
void TForm1::JumpPlayed(const Jump& jump) {
  RecordJump(jump);
  ShowRulesAgain();
  Announce(JumpWords(PlaceOf(jump.from), PlaceOf(jump.over), PlaceOf(jump.to)) + ", " +
           PegsWords(PegsLeft()));
}
