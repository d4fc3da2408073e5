// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "form/form1.h"
#include "form/game/clock_text.h"
#include "form/texts.h"

void TForm1::Button1Click(TObject*) {
  if (!GameUnderWay()) {
    ResetWindow();
    Button1->SetCaption(kStop);
    SetHolesEnabled(true);
    StartKeyboardCursor();
    // The focus on the solution button, which hides now, goes to the board, where the game is
    // played, rather than on to "&Quitter", the next control, which Enter would then press in
    // place of "&Stop!".
    if (ActiveControl() == Button2) SetActiveControl(Holes[Cursor]);
    Button2->Hide();
    Seconds = -1;
    Minutes = 0;
    Celebrating = false;
    ++GameNumber;
  } else {
    // The focus leaves the board for the play button before the board stops being a tab stop,
    // so that Enter plays again rather than open the demonstration.
    SetActiveControl(Button1);
    Button2->Show();
    FinishGame();
  }
}

void TForm1::ClockTick() {
  if (ClockTicks >= 4) ClockTicks = 0;
  if (ClockTicks == 0) {
    ++Seconds;
    if (Seconds == 60) {
      ++Minutes;
      Seconds = 0;
    }
    if (Minutes == 59 && Seconds == 59) {
      const std::uint32_t game = GameNumber;
      platform_.MessageBox(kOneHourNotice, kMessageTitle);
      // The player may have stopped this game, or started another, while the
      // notice was open: then its clock no longer belongs in the caption.
      if (game != GameNumber || !GameUnderWay()) return;
    }
    SetCaption(GameCaption(CaptionClockText(Minutes, Seconds)));
  }
  ++ClockTicks;
}

void TForm1::FinishGame() {
  SetCaption(kFinishedCaption);
  ForgetJumps();
  SetHolesEnabled(false);
  StopKeyboardCursor();

  const int pegs = PegsLeft();
  const std::string time = VerdictTimeText(Minutes, Seconds);
  if (pegs == 1 && HoldsPeg(CenterHole)) {
    Label34->SetCaption(PerfectVerdict(time));
    StartCelebration();
  } else if (pegs == 1) {
    Label34->SetCaption(OffCentreVerdict(time));
  } else {
    Label34->SetCaption(PegsLeftVerdict(pegs, time));
  }
  Button1->SetCaption(kReplay);
}
