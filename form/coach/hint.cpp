// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "form/form1.h"
#include "form/texts.h"

// Picks the peg of the next jump of an ending with one peg in the centre, as a first click
// would, and says which jump it is; in a lost position, says how many jumps to take back.
void TForm1::Indice1Click(TObject*) {
  if (!GameUnderWay()) return Announce(kNoGame);
  // A table the program cannot read answers nothing: better no hint than a wrong one.
  if (!EndgameTableReadable()) return ShowCoachLine(kHintUnavailable);
  DropWaitingPick();
  const Position position = BoardPosition();
  if (const std::optional<Jump> jump = WinningJump(position)) {
    PickHole(jump->from);
    ShowCoachLine(HintText(PlaceOf(jump->from), PlaceOf(jump->to)));
  } else if (CanStillWin(position)) {
    ShowCoachLine(kAlreadyWon);  // the one peg left stands in the centre
  } else {
    ShowCoachLine(LostText(JumpsBackToWinningLine()));
  }
}

// How many of the jumps standing to take back, the last first, to reach a position that can
// still win. The game's first position always can.
int TForm1::JumpsBackToWinningLine() const {
  Position position = BoardPosition();
  int back = 0;
  for (auto jump = JumpsStanding.rbegin(); jump != JumpsStanding.rend(); ++jump) {
    if (CanStillWin(position)) break;
    position = AfterJump(position, *jump);  // a jump's three holes flip back as they flipped
    ++back;
  }
  return back;
}
