// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/invariants.h"

#include <cstdio>
#include <utility>

#include "board_places.h"
#include "board_sizes.h"

namespace {
// Checks that a peg solitaire window is consistent between two input events and describes the
// first rule it finds broken. Check runs one group of rules after another, most of them reading
// the form's public state afresh: geometry, marks, modes, colours, focus and so on. Two groups
// need memory from one call to the next: the peg count compares with the last count, and the
// history keeps the boards of the game under way. Order matters, since later groups rely on what
// earlier ones have established or stored.
InvariantBreak Broken(const char* name, std::string detail) {
  return {name, std::move(detail)};
}

// Quotes make an empty caption, or one that ends in a space, visible in the report.
std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}
}  // namespace

int CountPegs(const TForm1& form) {
  int pegs = 0;
  for (const TLabel* cell : form.HoleCells()) {
    // An empty caption is the waiting pick in the dark half of its blink, and its peg is still on
    // the board. Counting "|" alone would make the total drop and rise with the blink.
    if (cell->Caption() == "|" || cell->Caption().empty()) ++pegs;
  }
  return pegs;
}

Position PegsAt(const TForm1& form) {
  Position position = 0;
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const std::string& mark = form.Hole(hole)->Caption();
    // The one is a Position before it is shifted: hole 32 would lie beyond the bits of a 32-bit
    // int.
    if (mark == "|" || mark.empty()) position |= Position{1} << hole;
  }
  return position;
}

// The peg count is taken here, so the first Check already has a number to compare with.
Invariants::Invariants(TForm1& form) : form_(form), watch_(form), last_pegs_(CountPegs(form)) {}

// Stops at the first break, so one fault is reported under one name even if it upsets several
// groups. Geometry has to come before the size panel, which dereferences the size found for the
// board, and history before the coach line, which indexes the boards that history stored.
std::optional<InvariantBreak> Invariants::Check() {
  ++checks_;
  if (auto broken = CheckGeometry()) return broken;
  if (auto broken = CheckMarks()) return broken;
  if (auto broken = CheckModes()) return broken;
  if (auto broken = CheckCaption()) return broken;
  if (auto broken = CheckColours()) return broken;
  if (auto broken = CheckSizePanel()) return broken;
  if (auto broken = CheckMarquee()) return broken;
  if (auto broken = CheckDemonstration()) return broken;
  if (auto broken = CheckFocus()) return broken;
  if (auto broken = CheckPegCount()) return broken;
  if (auto broken = CheckHistory()) return broken;
  if (auto broken = CheckCoachLine()) return broken;
  return CheckNames();
}

std::optional<InvariantBreak> Invariants::CheckGeometry() const {
  const TForm1& f = form_;
  if (BoardSizeOf(f) == nullptr) {
    return Broken("geometry", "pitch " + std::to_string(f.Geometry().pitch) + ", left " +
                                  std::to_string(f.Geometry().left) + ", top " +
                                  std::to_string(f.Geometry().top) + " is none of the six sizes");
  }
  // Each cell's place follows from the board's corner and pitch. A cell is three less than the
  // pitch on both sides, which leaves a gap between neighbours: a pitch of 20 would put column 2
  // at left + 40 with cells 17 wide.
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const TLabel& cell = *f.Hole(hole);
    const Place place = PlaceOfHole(hole);
    const int left = f.Geometry().left + place.column * f.Geometry().pitch;
    const int top = f.Geometry().top + place.row * f.Geometry().pitch;
    const int side = f.Geometry().pitch - 3;
    if (cell.Left() != left || cell.Top() != top || cell.Width() != side || cell.Height() != side) {
      return Broken("geometry",
                    cell.Name() + " stands at " + std::to_string(cell.Left()) + "," +
                        std::to_string(cell.Top()) + " size " + std::to_string(cell.Width()) + "x" +
                        std::to_string(cell.Height()) + " instead of " + std::to_string(left) +
                        "," + std::to_string(top) + " size " + std::to_string(side));
    }
  }
  return std::nullopt;
}

std::optional<InvariantBreak> Invariants::CheckMarks() const {
  const TForm1& f = form_;
  // A second pick belongs to the handling of a single click, so it must be back at -1 once the
  // event is over. The first pick may stay: -1 for none, otherwise a hole's number.
  if (f.Picks().second != -1) {
    return Broken("picks", "SecondPick is " + std::to_string(f.Picks().second) + " between events");
  }
  if (f.Picks().first < -1 || f.Picks().first >= TForm1::HoleCount) {
    return Broken("picks", "FirstPick is " + std::to_string(f.Picks().first));
  }
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const std::string& mark = f.Hole(hole)->Caption();
    const bool waiting = hole == f.Picks().first;
    if (mark == "|" || mark == "'") {
      // A pick waits on a peg that is about to jump, so its cell may show "|" or the blink's empty
      // caption, but not the mark of a hole.
      if (waiting && mark == "'") {
        return Broken("marks", "the waiting pick " + f.Hole(hole)->Name() + " holds no peg");
      }
      continue;
    }
    // What gets here is neither a peg nor a hole. The empty caption is allowed on the one cell
    // whose pick is waiting; a foreign mark is refused everywhere.
    if (mark.empty() && waiting) continue;
    return Broken("marks", f.Hole(hole)->Name() + " reads " + Quoted(mark) +
                               (mark.empty() ? " with no pick waiting on it" : ""));
  }
  return std::nullopt;
}

// The two button captions tell the mode: a game, the demonstration, or neither. The visibility of
// the buttons and check boxes and the enabling of the cells are then compared with that mode.
std::optional<InvariantBreak> Invariants::CheckModes() const {
  const TForm1& f = form_;
  const std::string& play = f.Button1->Caption();
  const std::string& solution = f.Button2->Caption();
  if (play != "&Jouer" && play != "&Stop!" && play != "Re&jouer") {
    return Broken("modes", "Button1 reads " + Quoted(play));
  }
  if (solution != "S&olution" && solution != "&Fermer") {
    return Broken("modes", "Button2 reads " + Quoted(solution));
  }
  // Two hidden buttons would also fail one of the tests below; asking first gives the report its
  // plainest wording.
  if (!f.Button1->Visible() && !f.Button2->Visible()) {
    return Broken("modes", "Button1 and Button2 are both hidden");
  }
  const bool game = play == "&Stop!";
  const bool demo = solution == "&Fermer";
  if (game && demo) return Broken("modes", "a game runs while the demonstration is open");
  // Equality is the fault here: Button2 must be visible exactly when no game runs, and further
  // down Button1 exactly when no demonstration is open.
  if (f.Button2->Visible() == game) {
    return Broken("modes", std::string("Button2 is ") + (game ? "shown during" : "hidden outside") +
                               " a game");
  }
  if (f.Button1->Visible() == demo) {
    return Broken("modes", std::string("Button1 is ") + (demo ? "shown while" : "hidden while no") +
                               " demonstration is open");
  }
  if (f.CheckBox1->Visible() != demo || f.CheckBox2->Visible() != demo) {
    return Broken("modes", "the check boxes' visibility does not follow the demonstration");
  }
  for (const TLabel* cell : f.HoleCells()) {
    if (cell->Enabled() != game) {
      return Broken("modes", cell->Name() + (game ? " is disabled during a game"
                                                  : " is enabled with no game under way"));
    }
  }
  return std::nullopt;
}

// The window's caption belongs to the mode: the clock only during a game, the
// steps only while the demonstration is open.
std::optional<InvariantBreak> Invariants::CheckCaption() const {
  const TForm1& f = form_;
  const std::string& caption = f.Caption();
  // rfind with position 0 looks at the start of the caption alone, which makes it a prefix test.
  auto starts = [&](const char* prefix) { return caption.rfind(prefix, 0) == 0; };
  bool fits = false;
  if (f.Button1->Caption() == "&Stop!") {
    fits = caption == "Vormaline - Classique" || starts("Vormaline - [Jeu] - ");
  } else if (f.Button2->Caption() == "&Fermer") {
    fits = caption == "Vormaline - Solution" || starts("Vormaline - Solution - Coup : ");
  } else {
    // Outside both modes the caption is compared whole, so a clock or a step count left over from
    // a mode that has ended does not fit.
    fits = caption == "Vormaline - Classique" || caption == "Vormaline - Classique - scor";
  }
  if (fits) return std::nullopt;
  return Broken("caption", "the window reads " + Quoted(caption) + " with Button1 " +
                               Quoted(f.Button1->Caption()) + " and Button2 " +
                               Quoted(f.Button2->Caption()));
}

// Outside a celebration a cell's colour shows its mark: a peg green, a hole
// white, the waiting pick red or purple.
std::optional<InvariantBreak> Invariants::CheckColours() const {
  const TForm1& f = form_;
  // A celebration colours the cells in its own way, so there is nothing to compare.
  if (f.Celebration().on) return std::nullopt;
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const TLabel& cell = *f.Hole(hole);
    const TColor colour = cell.Color();
    bool fits = false;
    // With no pick waiting, first is -1 and matches no hole, so every cell takes the other branch.
    // There a caption other than "|" means an empty hole, because the marks were checked before.
    if (hole == f.Picks().first) {
      fits = colour == clRed || colour == clPurple;
    } else {
      fits = colour == (cell.Caption() == "|" ? clGreen : clWhite);
    }
    if (!fits || cell.Transparent()) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%06X", static_cast<unsigned>(colour));
      return Broken("colours", cell.Name() + " reads " + Quoted(cell.Caption()) + " on " + hex +
                                   (cell.Transparent() ? ", transparent" : ""));
    }
  }
  return std::nullopt;
}

std::optional<InvariantBreak> Invariants::CheckSizePanel() const {
  const TForm1& f = form_;
  // During a celebration all three parts of the panel must be hidden; outside one, the label shows
  // and each button follows the entry for the current size.
  if (f.Celebration().on) {
    if (f.Label39->Visible() || f.Button7->Visible() || f.Button8->Visible()) {
      return Broken("size panel", "a part of the size panel shows during the celebration");
    }
    return std::nullopt;
  }
  if (!f.Label39->Visible()) return Broken("size panel", "Label39 hidden outside a celebration");
  const BoardSize& size = *BoardSizeOf(f);  // the geometry was checked first
  if (f.Button8->Visible() != size.plus_visible) {
    return Broken("size panel", std::string("Button8 ") +
                                    (f.Button8->Visible() ? "shown" : "hidden") + " on the " +
                                    size.name + " board");
  }
  if (f.Button7->Visible() != size.minus_visible) {
    return Broken("size panel", std::string("Button7 ") +
                                    (f.Button7->Visible() ? "shown" : "hidden") + " on the " +
                                    size.name + " board");
  }
  return std::nullopt;
}

std::optional<InvariantBreak> Invariants::CheckMarquee() const {
  const int a = form_.Label35->Left();
  const int b = form_.Label36->Left();
  // The two labels mirror each other around a fixed sum, and the first moves in steps of 15 from 5
  // to 260. At 5 its partner stands at 585, at 260 it stands at 330. A partner at 331 would need
  // the first at 259, which is off the steps.
  if (a + b != 590 || a < 5 || a > 260 || (a - 5) % 15 != 0) {
    return Broken("marquee",
                  "Label35 at " + std::to_string(a) + ", Label36 at " + std::to_string(b));
  }
  return std::nullopt;
}

std::optional<InvariantBreak> Invariants::CheckDemonstration() const {
  const TForm1& f = form_;
  const int s = f.Demo().step_ticks;
  // The step length moves on a scale of doublings, from 1 to 16 ticks.
  if (s != 1 && s != 2 && s != 4 && s != 8 && s != 16) {
    return Broken("demonstration", "StepTicks is " + std::to_string(s));
  }
  if (f.Demo().step < 0)
    return Broken("demonstration", "DemoStep is " + std::to_string(f.Demo().step));
  if (f.Demo().ticks < 0)
    return Broken("demonstration", "DemoTicks is " + std::to_string(f.Demo().ticks));
  // The boxes exclude each other, but both may be clear.
  if (f.CheckBox1->Checked() && f.CheckBox2->Checked()) {
    return Broken("demonstration", "both check boxes are checked");
  }
  return std::nullopt;
}

// Enter and space go to the focused control: a hidden or disabled one must not
// hold the focus, and the window holds it only while no control can. The board
// is one tab stop during a game, the cursor's cell, and none otherwise.
std::optional<InvariantBreak> Invariants::CheckFocus() const {
  const TForm1& f = form_;
  const TControl* focused = f.ActiveControl();
  if (focused != nullptr && (!focused->Visible() || !focused->Enabled())) {
    return Broken("focus", focused->Name() + " holds the focus while " +
                               (focused->Visible() ? "disabled" : "hidden"));
  }
  // An empty focus is accepted only if no control could take it, so one visible, enabled tab stop
  // is enough to report a break.
  if (focused == nullptr) {
    for (const auto& control : f.Controls()) {
      if (control->TabStop() && control->Visible() && control->Enabled()) {
        return Broken("focus", "nothing holds the focus while " + control->Name() + " could");
      }
    }
  }
  const bool under_way = f.Button1->Caption() == "&Stop!";
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const bool tab_stop = f.Hole(hole)->TabStop();
    // Compares each cell with what it should be. With no game under way the right side is false
    // for every hole, so any tab stop on the board is a break.
    if (tab_stop != (under_way && hole == f.CursorHole())) {
      return Broken("focus", f.Hole(hole)->Name() + (tab_stop ? " is" : " is not") +
                                 " a tab stop, the cursor on hole " +
                                 std::to_string(f.CursorHole()) +
                                 (under_way ? " during a game" : " with no game under way"));
    }
  }
  return std::nullopt;
}

// A screen reader reads the game's state, never the blink's phase.
std::optional<InvariantBreak> Invariants::CheckNames() const {
  const TForm1& f = form_;
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const TLabel& cell = *f.Hole(hole);
    const Place place = PlaceOfHole(hole);
    // The pick is tested before the caption, so its name stays "pion choisi" when the blink
    // empties the cell. Column 4 and row 3 with no peg give "e4, vide".
    const char* contents = hole == f.Picks().first && f.Picks().second == -1 ? "pion choisi"
                           : cell.Caption() == "'"                           ? "vide"
                                                                             : "pion";
    const std::string expected =
        std::string{static_cast<char>('a' + place.column), static_cast<char>('1' + place.row)} +
        ", " + contents;
    if (cell.AccessibleName() != expected) {
      return Broken("names", cell.Name() + " is named " + Quoted(cell.AccessibleName()) +
                                 " instead of " + Quoted(expected));
    }
  }
  return std::nullopt;
}

std::optional<InvariantBreak> Invariants::CheckPegCount() {
  // The watch reports bad captions written since the last check, even if a later write covered
  // them, so they count as a break of the marks.
  if (std::string bad = watch_.TakeBadCaption(); !bad.empty()) return Broken("marks", bad);
  const bool reset = watch_.TakeResetSeen();
  const int pegs = CountPegs(form_);
  const int before = last_pegs_;
  // Stored before the comparison, so a rise is reported once and the next check starts from the
  // new count. After a reset up to 32 pegs are accepted, otherwise no more than before.
  last_pegs_ = pegs;
  // During a game an undo puts pegs back: the history's check counts them.
  if (!form_.GameUnderWay() && pegs > (reset ? 32 : before)) {
    return Broken("pegs", "the pegs went up from " + std::to_string(before) + " to " +
                              std::to_string(pegs) +
                              (reset ? " across a hole reset" : " with no hole reset"));
  }
  return std::nullopt;
}

// The jumps standing and those taken back, against the boards seen: a jump takes one peg, taking
// k jumps back comes back to the board of k jumps earlier, and playing one again to the board it
// had made.
std::optional<InvariantBreak> Invariants::CheckHistory() {
  const TForm1& f = form_;
  if (!f.GameUnderWay()) {
    if (!f.StandingJumps().empty() || !f.UndoneJumps().empty()) {
      return Broken("history", "jumps are kept with no game under way");
    }
    // Leaving a game forgets its boards, so the next one starts from a fresh list.
    boards_.clear();
    return std::nullopt;
  }
  const Position board = PegsAt(f);
  const std::size_t standing = f.StandingJumps().size();
  const std::size_t undone = f.UndoneJumps().size();
  // The game's number also catches a stop and a new start that both happened between two checks,
  // when the list is not empty but belongs to the earlier game.
  if (boards_.empty() || game_ != f.Clock().game) {
    game_ = f.Clock().game;
    boards_.assign(1, kStartPosition);
    standing_ = 0;
  }
  const int pegs = CountPegs(f);
  // The start has 32 pegs and each standing jump has taken one, so three jumps standing must leave
  // 29.
  if (pegs != 32 - static_cast<int>(standing)) {
    return Broken("history", std::to_string(pegs) + " pegs with " + std::to_string(standing) +
                                 " jumps standing");
  }
  // A jump played anew makes a board not seen at its count; played again, or the same jump
  // played anew, it comes back to the one seen.
  const bool seen = standing < boards_.size() && board == boards_[standing];
  // One more jump, nothing left to redo and an unknown board mean a newly played jump. It must be
  // among the legal jumps from the board of the previous check, which limits the caller to one
  // jump between checks.
  if (standing == standing_ + 1 && undone == 0 && !seen) {
    const Position before = boards_[standing_];
    bool legal = false;
    for (const Jump& jump : LegalJumps(before)) legal = legal || AfterJump(before, jump) == board;
    if (!legal) return Broken("history", "the board changed by more than a legal jump");
    // Cuts off the boards of jumps that were taken back, then stores the new one at index
    // standing. With boards 0 to 3 kept and one jump standing after two undos, a new jump keeps 0
    // and 1 and writes 2.
    boards_.resize(standing);
    boards_.push_back(board);
  } else if (standing > standing_ + 1 || !seen) {
    return Broken("history", "with " + std::to_string(standing) + " jumps standing, after " +
                                 std::to_string(standing_) +
                                 ", the board is not the one they had made");
  }
  standing_ = standing;
  return std::nullopt;
}

namespace {
// The two places of a line such as "Indice : d2 saute en d4".
bool ReadHint(const std::string& line, int& from, int& to) {
  constexpr std::string_view kHead = "Indice : ";
  constexpr std::string_view kMiddle = " saute en ";
  // The exact length, 23 characters for such a line, keeps the indexes below inside the string.
  // Any other line returns false and leaves from and to untouched.
  if (line.size() != kHead.size() + 2 + kMiddle.size() + 2 || line.rfind(kHead, 0) != 0) {
    return false;
  }
  const std::size_t at = kHead.size();
  // The letter is the column and the digit the row, while HoleAt takes the row first: "d2" becomes
  // row 1, column 3.
  from = HoleAt(line[at + 1] - '1', line[at] - 'a');
  to = HoleAt(line[at + 2 + kMiddle.size() + 1] - '1', line[at + 2 + kMiddle.size()] - 'a');
  return true;
}
}  // namespace

// A hint's line stays until the board changes: its jump is legal on the board and keeps it
// winnable, and a lost verdict's jumps back lead to the last winnable board.
std::optional<InvariantBreak> Invariants::CheckCoachLine() const {
  const TForm1& f = form_;
  if (!f.GameUnderWay()) return std::nullopt;
  const std::string& line = f.Label34->Caption();
  const Position board = PegsAt(f);
  int from = -1;
  int to = -1;
  if (ReadHint(line, from, to)) {
    // The hinted jump has to be found among the legal ones before the board it leads to is judged.
    for (const Jump& jump : LegalJumps(board)) {
      if (jump.from != from || jump.to != to) continue;
      if (CanStillWin(AfterJump(board, jump))) return std::nullopt;
      return Broken("hint", Quoted(line) + " leads to a lost board");
    }
    return Broken("hint", Quoted(line) + " is no legal jump");
  }
  constexpr std::string_view kLost = "Perdu : annulez ";
  // Other texts on this label say nothing about the board and pass.
  if (line.rfind(kLost, 0) != 0) return std::nullopt;
  // stoul stops after the digits, so the words that follow the number do not matter.
  const std::size_t back = std::stoul(line.substr(kLost.size()));
  const std::size_t standing = f.StandingJumps().size();
  // The range is tested first because the unsigned subtraction would wrap round. With 5 jumps
  // standing and a verdict of 2, board 3 must still be winnable and board 4 must not, so that 2 is
  // the smallest number of undos that helps.
  if (back == 0 || back > standing || !CanStillWin(boards_[standing - back]) ||
      CanStillWin(boards_[standing - back + 1])) {
    return Broken("hint", Quoted(line) + " with " + std::to_string(standing) + " jumps standing");
  }
  return std::nullopt;
}
