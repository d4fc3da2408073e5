// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "components/form.h"
#include "components/platform.h"
#include "form/layout.h"
#include "solver/endgame.h"

// The game's one window. Its handlers carry the whole behaviour; the state the
// game keeps besides its controls lives in the members below.
class TForm1 : public TForm {
 public:
  explicit TForm1(Platform& platform);

  // Controls, by their designer names.
  // The hole cells, Holes[0] to Holes[32] row by row; a cell's caption is its mark.
  TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
      *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19,
      *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28,
      *Label29, *Label30, *Label31, *Label32, *Label33;
  TLabel* Label34;       // the message area: rules, demonstration help, verdict
  TLabel* Label35;       // "Vormaline", the title half that slides left and back
  TLabel* Label36;       // "Classique", the title half that slides right and back
  TLabel* Label37;       // "?" between the title halves: the about box
  TLabel* Label38;       // the demonstration's box: speed or step reached
  TLabel* Label39;       // "Taille", the size panel's caption
  TButton* Button1;      // Jouer, Stop!, Rejouer: the timed game
  TButton* Button2;      // Solution, Fermer: opens and closes the demonstration
  TButton* Button3;      // Quitter
  TButton* Button4;      // << one step back, or -- slower
  TButton* Button5;      // >> one step on, or ++ faster
  TButton* Button6;      // Pause of the continuous demonstration
  TButton* Button7;      // - of the size panel: shrinks the board, then parks it (F2)
  TButton* Button8;      // + of the size panel: unparks the board, then grows it (F3)
  TCheckBox* CheckBox1;  // continuous demonstration
  TCheckBox* CheckBox2;  // step-by-step demonstration
  TTimer* Timer1;        // the 250 ms tick behind everything that moves

  // The board (form/board/): the cells' clicks and the move rules, the blink of the first
  // pick, and the size panel's "-" and "+" (F2, F3).
  void Label1Click(TObject* Sender);
  void Label2Click(TObject* Sender);
  void Label3Click(TObject* Sender);
  void Label4Click(TObject* Sender);
  void Label5Click(TObject* Sender);
  void Label6Click(TObject* Sender);
  void Label7Click(TObject* Sender);
  void Label8Click(TObject* Sender);
  void Label9Click(TObject* Sender);
  void Label10Click(TObject* Sender);
  void Label11Click(TObject* Sender);
  void Label12Click(TObject* Sender);
  void Label13Click(TObject* Sender);
  void Label14Click(TObject* Sender);
  void Label15Click(TObject* Sender);
  void Label16Click(TObject* Sender);
  void Label17Click(TObject* Sender);
  void Label18Click(TObject* Sender);
  void Label19Click(TObject* Sender);
  void Label20Click(TObject* Sender);
  void Label21Click(TObject* Sender);
  void Label22Click(TObject* Sender);
  void Label23Click(TObject* Sender);
  void Label24Click(TObject* Sender);
  void Label25Click(TObject* Sender);
  void Label26Click(TObject* Sender);
  void Label27Click(TObject* Sender);
  void Label28Click(TObject* Sender);
  void Label29Click(TObject* Sender);
  void Label30Click(TObject* Sender);
  void Label31Click(TObject* Sender);
  void Label32Click(TObject* Sender);
  void Label33Click(TObject* Sender);
  void Button7Click(TObject* Sender);
  void Button8Click(TObject* Sender);
  // The navy square painted behind the cells, 6 pixels around them.
  TRect BoardFrame() const;

  // What a hole holds, read from its mark as the rules read it: the first pick, in either phase
  // of its blink, holds a peg.
  bool HoldsPeg(int hole) const;
  bool IsEmpty(int hole) const;
  // A first pick blinks while it waits for the second.
  bool FirstPickWaiting() const;
  // The writes of a hole's cell: a peg (its mark, green), an empty hole (its mark, white), and
  // the first pick's red.
  void PutPeg(int hole);
  void EmptyHole(int hole);
  void MarkPicked(int hole);
  // The pegs on the board, and the board as the rules of the endgame read it (a bit for each
  // hole that holds a peg), the waiting first pick among them.
  int PegsLeft() const;
  Position BoardPosition() const;

  static constexpr int HoleCount = 33;
  static constexpr int CenterHole = 16;

  // The timed game and its celebration (form/game/).
  void Button1Click(TObject* Sender);
  // The play button's caption is the game's mode: "&Stop!" while a game is under way.
  bool GameUnderWay() const;
  void StartCelebration();
  void CelebrationTick();
  void StopCelebration();

  // The demonstration (form/demonstration/): its button, its two modes, the step and speed
  // buttons, its ticks, and one step of the solution played as a click.
  void Button2Click(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void CheckBox2Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void Button5Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  // The solution button's caption tells whether the demonstration is open; its check boxes tell
  // the mode chosen, until the box is unchecked.
  bool DemonstrationOpen() const;
  bool ContinuousDemo() const;
  bool StepByStepDemo() const;
  // The pause button is down while the continuous demonstration stands still.
  bool DemoPaused() const;
  // Whether "<<" and ">>" (rather than "--" and "++") are on Button4 and Button5: they change
  // together, with the mode chosen last, and stay when its box is unchecked.
  bool StepByStepButtons() const;
  void PlayDemoStep(std::int32_t k);

  // The window (form/window/): the tick dispatcher, the title marquee, painting, the keys, the
  // about box, quitting, and putting the whole window or the board back as it starts.
  void Timer1OnTimer(TObject* Sender);
  void Form1OnPaint(TObject* Sender);
  void OnKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Label37Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void ResetWindow();
  void ResetBoard();

  // The coach (form/coach/): the jumps taken back and played again, the hint, and the board's
  // menu that offers them (Ctrl+Z or Backspace, Ctrl+Y or Ctrl+Shift+Z, "i").
  void Annuler1Click(TObject* Sender);
  void Retablir1Click(TObject* Sender);
  void Indice1Click(TObject* Sender);
  void PopupMenu1Popup(TObject* Sender);
  void PopupMenu1Refused(TObject* Sender);
  void Form1ContextPopup(TObject* Sender, TPoint& MousePos, bool FromKeyboard, bool& Handled);
  // Whether the game under way has a jump to take back, or one taken back to play again.
  bool CanUndo() const;
  bool CanRedo() const;

  TPopupMenu* PopupMenu1;  // the board's menu
  TMenuItem* Annuler1;     // undo
  TMenuItem* Retablir1;    // redo
  TMenuItem* Indice1;      // the hint

  // What the form keeps besides its controls' properties, asked by name: the tests and the tools
  // read the game's state through these alone.
  TLabel* Hole(int hole) const { return Holes[hole]; }
  const std::array<TLabel*, HoleCount>& HoleCells() const { return Holes; }
  struct PickState {
    std::int32_t first;  // the first pick, or -1
    std::int32_t second;
  };
  PickState Picks() const { return {FirstPick, SecondPick}; }
  // The hole under the keyboard's cursor.
  std::int32_t CursorHole() const { return Cursor; }
  struct BoardGeometry {
    std::int32_t pitch;  // from a cell to the next
    std::int32_t left;   // the grid's corner
    std::int32_t top;
  };
  BoardGeometry Geometry() const { return {CellPitch, BoardLeft, BoardTop}; }
  struct GameClock {
    std::int32_t minutes;
    std::int32_t seconds;  // -1 until the game's first tick
    std::int32_t ticks;    // of the second under way
    std::uint32_t game;    // the games started
  };
  GameClock Clock() const { return {Minutes, Seconds, ClockTicks, GameNumber}; }
  struct CelebrationState {
    bool on;
    bool growing;  // whether the board's next pulse grows it
  };
  CelebrationState Celebration() const { return {Celebrating, Growing}; }
  struct DemoProgress {
    std::int32_t step;        // the solution's steps shown, 0 to 62
    std::int32_t step_ticks;  // the ticks between two steps of the continuous demonstration
    std::int32_t ticks;       // counted towards the next step
  };
  DemoProgress Demo() const { return {DemoStep, StepTicks, DemoTicks}; }
  bool TitlesMovingTogether() const { return MarqueeDir == 1; }
  const std::vector<Jump>& StandingJumps() const { return JumpsStanding; }
  const std::vector<Jump>& UndoneJumps() const { return JumpsUndone; }

 private:
  // The tests' own door, to put the form in a state that play reaches only slowly, or to plant
  // a fault for the soak's invariants to find (tests/support/form_internals.h).
  friend class FormInternals;

  // The game's state besides its controls: the cells by hole index, the board's geometry, the
  // picks and the keyboard's cursor (the centre at every game's start).
  std::array<TLabel*, HoleCount> Holes{};
  std::int32_t CellPitch = kFullPitch;
  std::int32_t BoardLeft = CentredLeft(kFullPitch);
  std::int32_t BoardTop = CentredTop(kFullPitch);
  std::int32_t FirstPick = -1;
  std::int32_t SecondPick = -1;
  std::int32_t Cursor = CenterHole;
  // The game's clock. GameNumber counts the games started, so that a tick waiting behind the
  // one-hour notice can tell whether its game is still the one under way.
  std::int32_t Seconds = -1;
  std::int32_t Minutes = 0;
  std::int32_t ClockTicks = 0;
  std::uint32_t GameNumber = 0;
  // The celebration, and the board's size and place it pulses back to.
  bool Celebrating = false;
  bool Growing = false;
  std::int32_t SavedPitch = 0;
  std::int32_t SavedLeft = 0;
  // The demonstration's progress.
  std::int32_t DemoStep = 0;
  std::int32_t StepTicks = 4;
  std::int32_t DemoTicks = 0;
  // Title marquee: 1 while the labels move together, 0 while they move apart.
  std::uint8_t MarqueeDir = 0;
  // The game's jumps standing, the first played first, and those taken back, the last taken
  // back last: the next to play again.
  std::vector<Jump> JumpsStanding;
  std::vector<Jump> JumpsUndone;

  // What a pick on the board came to, by the rules: a first pick waiting for the second, a pick or
  // a move refused (the board and the picks at rest), or a jump played.
  enum class PickOutcome { kFirstPickWaiting, kRefused, kJumped };
  struct PickResult {
    PickOutcome outcome;
    Jump jump{};  // the jump played, for kJumped
  };

  // Helpers of the board (form/board/).
  // A pick by the rules alone, whoever makes it; the player's picks are the cells' clicks.
  PickResult PickHole(int hole);
  void BlinkTick();
  // The keyboard's cursor on the board, a tab stop during a game only, and the holes' names.
  void StartKeyboardCursor();
  void StopKeyboardCursor();
  void MoveKeyboardCursor(Word key);
  void NameHoles();
  PickResult TryMove();
  void ShowMoveError();
  // Whether there was a waiting first pick to put back as a plain peg, with no words.
  bool DropWaitingPick();
  void PlaceCursor(int hole);
  // What each hole's name says it holds, one of the texts kPegName, kEmptyName and kPickedName.
  std::array<const char*, HoleCount> named_contents_{};
  bool PickBlinkedOff() const;
  void SetHolesEnabled(bool enabled);
  // A hole's place as a screen reader says it, "d4", and the hole between two others.
  std::string PlaceOf(int hole) const;
  int Between(int from, int to) const;
  std::int32_t ColumnOf(int hole) const;
  std::int32_t RowOf(int hole) const;
  bool BoardParked() const;
  void ShrinkBoard();
  void GrowBoard();
  void AnnounceBoardSize();
  void ResizeAroundCentre(int growth);
  void DeriveGeometry(const TRect& old_frame);
  TRect SizePanelBox() const;
  void SetSizePanelCaptionVisible(bool visible);

  // Helpers of the timed game (form/game/): the player's picks, and a jump the player played,
  // what the coach and the game do once the board shows it.
  void PlayerPicks(int hole);
  void JumpPlayed(const Jump& jump);
  void ClockTick();
  void FinishGame();

  // Helpers of the demonstration (form/demonstration/).
  void DemoCaptionTick();
  void SpeedLabelTick();
  void DemoAdvanceTick();
  void ChooseDemoMode(TCheckBox* chosen, TCheckBox* other, const char* help);
  void RestartFinishedDemo();
  void NameStepButtons(bool step_by_step);
  int SpeedLevel() const;
  // What a screen reader is told of a step of the solution, played or gone back over.
  std::string DemoStepWords(std::int32_t k) const;
  std::string UndoneDemoStepWords(std::int32_t k) const;

  // Helpers of the window (form/window/). p, during a game or not: the pegs on the board, said
  // to a screen reader.
  void MarqueeTick();
  void SayPegsLeft();

  // Helpers of the coach (form/coach/).
  void CoachKeys(Word key, TShiftState shift);
  // A jump of the game under way: it stands, and nothing taken back can be played again.
  void RecordJump(const Jump& jump);
  // A new game, "Stop!", the demonstration and the celebration leave nothing to take back.
  void ForgetJumps();
  // Escape, or Ctrl+Z with no jump to take back: the waiting first pick dropped, with no box.
  void DropPick();
  Jump MoveLastJump(std::vector<Jump>& from, std::vector<Jump>& to);
  void ShowHistoryStep(const std::string& said);
  int JumpsBackToWinningLine() const;
  void ShowCoachLine(const std::string& line);
  void ShowRulesAgain();
  void WriteMessageQuietly(const std::string& text);

  // The window's description (form1_description.cpp).
  void CreateFromDescription();

  Platform& platform_;
};
