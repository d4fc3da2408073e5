// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <string_view>
#include <vector>

#include "board_places.h"
#include "form/solution.h"
#include "form_fixture.h"
#include "keystrokes.h"

namespace {
// A hole by its place as the player reads it: column a to g from the left, row 1 to 7 from
// the top.
int HoleNamed(std::string_view place) {
  // The row goes first, so "f4" becomes HoleAt(3, 5). The characters are read unchecked: the text
  // needs at least two of them, and a place in a cut corner, such as "a1", gives a negative number
  // instead of a hole.
  return HoleAt(place[1] - '1', place[0] - 'a');
}
// The inverse of HoleNamed: row 3 and column 3 give "d4". The sums are ints, and a braced list of
// char refuses them without the casts.
std::string PlaceOf(int hole) {
  const Place place = PlaceOfHole(hole);
  return {static_cast<char>('a' + place.column), static_cast<char>('1' + place.row)};
}

// Compares addresses, so -1 means that the control is none of the holes. Focus relies on that to
// tell a hole from a button.
int HoleOf(const TForm1& form, const TControl* control) {
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    if (form.Hole(hole) == control) return hole;
  }
  return -1;
}

// The focused control: a hole by its place, another control by its name.
std::string Focus(const TForm1& form) {
  const TControl* control = form.ActiveControl();
  if (control == nullptr) return "none";
  const int hole = HoleOf(form, control);
  return hole >= 0 ? PlaceOf(hole) : control->Name();
}

// Where Tab takes the focus, from the focused control round to it again.
std::vector<std::string> TabCycle(TForm1& form) {
  std::vector<std::string> cycle = {Focus(form)};
  // The Tabs really move the form's focus; when the cycle closes, the focus is back where it
  // began. The bound of 50 keeps a Tab order that never returns to the first control from looping
  // for ever.
  for (int step = 0; step < 50; ++step) {
    Type(form, {kTab});
    if (Focus(form) == cycle.front()) return cycle;
    cycle.push_back(Focus(form));
  }
  ADD_FAILURE() << "Tab never came back to " << cycle.front();
  return cycle;
}

// Reads each hole's TabStop flag and not what Tab reaches, so it also catches a stop left behind
// on a hole that TabCycle would not meet.
int HolesThatAreTabStops(const TForm1& form) {
  int count = 0;
  for (const TLabel* hole : form.HoleCells()) count += hole->TabStop() ? 1 : 0;
  return count;
}

// The way the arrows take from the cursor to a place: along the middle band
// first, where every column has its hole, then along the arm.
std::vector<Stroke> ArrowsTo(const TForm1& form, std::string_view place) {
  // The way starts at the form's cursor as it is now, so the strokes must be typed before the
  // cursor moves again, and with the focus on the board.
  const Place from = PlaceOfHole(form.CursorHole());
  const Place to = PlaceOfHole(HoleNamed(place));
  std::vector<Stroke> strokes;
  // Both lambdas append to the same strokes, so the order of the calls is the order of the walk. A
  // negative distance turns the key round: from d4 to c1 is one kLeft, then three kUp.
  const auto across = [&] {
    const int steps = to.column - from.column;
    strokes = Then(strokes, Times(steps < 0 ? -steps : steps, steps < 0 ? kLeft : kRight));
  };
  const auto down = [&] {
    const int steps = to.row - from.row;
    strokes = Then(strokes, Times(steps < 0 ? -steps : steps, steps < 0 ? kUp : kDown));
  };
  // Rows count from 0 here, so 2 to 4 are rows 3 to 5 as the player reads them. From an arm the
  // walk goes to the target's row first, since its columns c to e have a hole on every row: c1 to
  // a4 is three down, then two left. Going across first would run into a cut corner.
  if (from.row >= 2 && from.row <= 4) {
    across();
    down();
  } else {
    down();
    across();
  }
  return strokes;
}

// Starting a game leaves the focus on Button1; the Tab then takes it to the cursor's hole, d4 in a
// new game.
const std::vector<Stroke> kEnterTheBoard = {Typed(U'j'), kTab};

// The hole's name as its picture mark tells it.
std::string ExpectedName(int hole, char mark) {
  const char* contents = mark == '*' ? "pion choisi" : mark == '|' ? "pion" : "vide";
  return PlaceOf(hole) + ", " + contents;
}

// Every hole whose name does not say what the board picture shows.
std::string NamesAgainstPicture(const TForm1& form) {
  const std::string picture = BoardPicture(form);
  std::string wrong;
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const Place place = PlaceOfHole(hole);
    // A picture row is seven marks and a line break, hence the 8: d4, on row 3 and column 3, is at
    // index 27.
    const std::string expected = ExpectedName(hole, picture[place.row * 8 + place.column]);
    const std::string& name = form.Hole(hole)->AccessibleName();
    if (name != expected) wrong += "\"" + name + "\" instead of \"" + expected + "\"\n";
  }
  // Empty means that every name agrees. Otherwise the picture comes first, so a failed comparison
  // with "" prints the board beside the wrong names.
  return wrong.empty() ? wrong : picture + wrong;
}
}  // namespace

TEST_F(FormTest, TheBoardIsOneTabStopRightAfterStopDuringAGameOnly) {
  struct TabCase {
    const char* name;
    std::vector<Stroke> before;
    std::vector<std::string> cycle;
  };
  const std::vector<std::string> kAtRest = {"Button1", "Button2", "Button3", "Button7"};
  // Each cycle starts at the control that holds the focus once the keys in before are typed. In
  // AfterStopOnTheBoard, Enter stops the game and puts the focus on Button1, from where Shift+Tab
  // wraps round to Button7. In the last case the cursor is on e4 when the game stops, and the new
  // game brings it back to d4.
  const TabCase cases[] = {
      {"BeforeAGame", {}, kAtRest},
      {"DuringAGame", {Typed(U'j')}, {"Button1", "d4", "Button3", "Button7"}},
      {"WhereTheCursorWasLeft",
       Then(kEnterTheBoard, {kLeft, kLeft, kUp, kBacktab}),
       {"Button1", "b3", "Button3", "Button7"}},
      {"AfterStop", {Typed(U'j'), Typed(U's')}, kAtRest},
      {"AfterStopOnTheBoard",
       Then(kEnterTheBoard, {kEnter, kBacktab}),
       {"Button7", "Button1", "Button2", "Button3"}},
      {"InTheDemonstration",
       {Typed(U'o')},
       {"Button2", "Button3", "Button7", "CheckBox1", "CheckBox2"}},
      {"ANewGameStartsOnTheCentre",
       Then(kEnterTheBoard, {kRight, Typed(U's'), Typed(U'j'), kTab}),
       {"d4", "Button3", "Button7", "Button1"}},
  };
  for (const TabCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The platform is declared before the form, so it is destroyed after the form that was built
    // on it.
    RecordingPlatform fresh_platform;
    TForm1 fresh{fresh_platform};
    Type(fresh, c.before);
    EXPECT_EQ(TabCycle(fresh), c.cycle);
    const bool under_way = fresh.Button1->Caption() == "&Stop!";
    EXPECT_EQ(HolesThatAreTabStops(fresh), under_way ? 1 : 0);
  }
}

TEST_F(FormTest, TheCelebrationKeepsTheBoardOutOfTheFocus) {
  Type(form, kEnterTheBoard);
  // Writing the won picture onto the running game spares playing it out. The game must already be
  // on, because it is Return ending a game on this board that starts the celebration.
  SetBoard(form, kWonPicture);
  Key(VK_RETURN);
  ASSERT_TRUE(form.Celebration().on);
  EXPECT_EQ(TabCycle(form), (std::vector<std::string>{"Button1", "Button2", "Button3"}));
  EXPECT_EQ(HolesThatAreTabStops(form), 0);
}

// At every size: the rows and columns follow from where the cells stand.
TEST_F(FormTest, TheArrowsStepAlongTheCrossAndStopAtItsEdges) {
  struct ArrowCase {
    const char* from;
    Stroke key;
    const char* to;
  };
  // A key with no hole ahead leaves the cursor where it is, so from and to are then the same. Home
  // and End stop at the last hole of the row and not at column a or g: from e1, Home goes to c1.
  const ArrowCase cases[] = {
      {"d4", kLeft, "c4"},
      {"d4", kRight, "e4"},
      {"d4", kUp, "d3"},
      {"d4", kDown, "d5"},
      {"c2", kUp, "c1"},
      {"e6", kDown, "e7"},
      {"b3", kLeft, "a3"},
      {"f5", kRight, "g5"},
      // the edges
      {"a4", kLeft, "a4"},
      {"g3", kRight, "g3"},
      {"d1", kUp, "d1"},
      {"e7", kDown, "e7"},
      // the cut corners
      {"c1", kLeft, "c1"},
      {"e2", kRight, "e2"},
      {"a3", kUp, "a3"},
      {"g5", kDown, "g5"},
      {"c6", kLeft, "c6"},
      {"b5", kDown, "b5"},
      {"f3", kUp, "f3"},
      {"e7", kRight, "e7"},
      // the ends of the row
      {"d4", kHome, "a4"},
      {"d4", kEnd, "g4"},
      {"e1", kHome, "c1"},
      {"c7", kEnd, "e7"},
      {"a5", kHome, "a5"},
      {"g3", kEnd, "g3"},
      {"d6", kHome, "c6"},
      {"c2", kEnd, "e2"},
  };
  for (int size = 0; size <= kParkedSize; ++size) {
    SCOPED_TRACE(kBoardSizes[size].name);
    RecordingPlatform fresh_platform;
    TForm1 fresh{fresh_platform};
    Type(fresh, Then({Typed(U'j')}, Times(size, kF2)));
    ASSERT_EQ(SizeOf(fresh), kBoardSizes[size].name);
    Type(fresh, {kTab});
    // The cases share one form, so each walk begins where the last key left the cursor. The focus
    // is asserted before the key is typed, since a walk that went wrong would make the result
    // meaningless.
    for (const ArrowCase& c : cases) {
      SCOPED_TRACE(std::string(c.from) + " to " + c.to);
      Type(fresh, ArrowsTo(fresh, c.from));
      ASSERT_EQ(Focus(fresh), c.from);
      Type(fresh, {c.key});
      EXPECT_EQ(Focus(fresh), c.to);
      EXPECT_EQ(PlaceOf(fresh.CursorHole()), c.to);
      EXPECT_EQ(HolesThatAreTabStops(fresh), 1);
    }
    EXPECT_EQ(BoardPicture(fresh), kStartPicture) << "the arrows only move the cursor";
  }
}

namespace {
// Every control the focus passes through, as the backend hears of it.
class FocusWatch : public FormPeer {
 public:
  explicit FocusWatch(TForm1& form) : form_(form) { form_.SetPeer(this); }
  ~FocusWatch() override { form_.SetPeer(nullptr); }
  void Changed(TProperty property) override {
    // Repeated notices for the same control count once, but a return to an earlier control is
    // recorded again. A notice that comes while nothing has the focus adds "none", so a detour
    // between two cells would show.
    if (property == TProperty::Focus && Focus(form_) != (seen.empty() ? "" : seen.back())) {
      seen.push_back(Focus(form_));
    }
  }
  void Invalidate(const TRect&) override {}

  std::vector<std::string> seen;

 private:
  TForm1& form_;
};
}  // namespace

// A screen reader says every control the focus passes through.
TEST_F(FormTest, TheFocusGoesFromCellToCell) {
  Type(form, kEnterTheBoard);
  // Attached once the board has the focus, so the arrival on d4 is not in the list. Seven keys
  // then give exactly seven places.
  FocusWatch watch(form);
  Type(form, {kLeft, kUp, kRight, kDown, kHome, kEnd, kDown});
  EXPECT_EQ(watch.seen, (std::vector<std::string>{"c4", "c3", "d3", "d4", "a4", "g4", "g5"}));
}

TEST_F(FormTest, TheArrowsMoveTheCursorOnlyWhileTheBoardHasTheFocus) {
  Type(form, {Typed(U'j'), kLeft, kUp, kHome, kEnd});
  EXPECT_EQ(Focus(form), "Button1");
  EXPECT_EQ(form.CursorHole(), TForm1::CenterHole);
  Type(form, {kTab, kF2});
  EXPECT_EQ(SizeOf(form), "Size2") << "F2 still shrinks the board";
  EXPECT_EQ(Focus(form), "d4");
}

// Space on the cursor's hole does what a click on it does: the same board, the
// same picks and the same boxes as the same holes clicked with the mouse.
TEST_F(FormTest, SpacePlaysTheCursorsHoleAsAClick) {
  struct SpaceCase {
    const char* name;
    std::vector<Stroke> keys;  // on the board, the cursor on the centre
    std::vector<const char*> clicked;
    std::string_view picture;
    int boxes;
  };
  // In the last case Space on the empty d4 brings the only box. The peg on d6 is then picked and
  // jumps over d5 into d4, which shows that the refusal left no pick behind.
  const SpaceCase cases[] = {
      {"AJump", {kRight, kRight, kSpace, kLeft, kLeft, kSpace}, {"f4", "d4"}, kAfterFirstJump, 0},
      {"APick",
       {kRight, kRight, kSpace},
       {"f4"},
       "..|||..\n..|||..\n|||||||\n|||'|*|\n|||||||\n..|||..\n..|||..\n",
       0},
      {"TheEmptyCentre", {kSpace}, {"d4"}, kStartPicture, 1},
      {"ThePickedPegTwice", {kUp, kUp, kSpace, kSpace}, {"d2", "d2"}, kStartPicture, 1},
      {"OneStepIsNoJump", {kRight, kSpace, kLeft, kSpace}, {"e4", "d4"}, kStartPicture, 1},
      {"ARefusedMoveThenAJump",
       {kSpace, kDown, kDown, kSpace, kUp, kUp, kSpace},
       {"d4", "d6", "d4"},
       "..|||..\n..|||..\n|||||||\n|||||||\n|||'|||\n..|'|..\n..|||..\n",
       1},
  };
  for (const SpaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each form has its own platform, so that the boxes of the two games are counted apart.
    RecordingPlatform keys_platform;
    TForm1 by_keys{keys_platform};
    Type(by_keys, Then(kEnterTheBoard, c.keys));
    RecordingPlatform mouse_platform;
    TForm1 by_mouse{mouse_platform};
    by_mouse.Button1->Click();
    for (const char* place : c.clicked) by_mouse.Hole(HoleNamed(place))->Click();

    EXPECT_EQ(BoardPicture(by_keys), c.picture);
    EXPECT_EQ(BoardPicture(by_keys), BoardPicture(by_mouse));
    EXPECT_EQ(ColourPicture(by_keys), ColourPicture(by_mouse));
    ASSERT_EQ(keys_platform.boxes.size(), static_cast<std::size_t>(c.boxes));
    for (const ShownBox& box : keys_platform.boxes) {
      EXPECT_EQ(box.text, mouse_platform.boxes.front().text);
      EXPECT_EQ(box.title, "Message de Vormaline");
    }
    EXPECT_EQ(by_keys.Button1->Caption(), "&Stop!") << "space never stops the game";
    EXPECT_EQ(Focus(by_keys), PlaceOf(by_keys.CursorHole()));
  }
}

TEST_F(FormTest, AWholeGameWithoutAMouse) {
  Type(form, kEnterTheBoard);
  // The script lists holes in the order they are pressed, so a jump takes two entries: the peg,
  // then the hole it lands in. Space leaves the cursor on the hole it played, and the next walk
  // starts there.
  for (int hole : SolutionScript) {
    Type(form, ArrowsTo(form, PlaceOf(hole)));
    Type(form, {kSpace});
  }
  ASSERT_EQ(BoardPicture(form), kWonPicture);
  EXPECT_TRUE(platform.boxes.empty());
  Type(form, {kEnter});
  EXPECT_TRUE(form.Celebration().on);
  // Searching backwards from position 0 can match only at the start, so this checks how the
  // caption begins and leaves the rest of it open.
  EXPECT_EQ(form.Label34->Caption().rfind("Bravo!!!\nVous êtes un vrai vormaline", 0), 0u)
      << form.Label34->Caption();
  EXPECT_EQ(Focus(form), "Button1");
}

TEST_F(FormTest, EveryHoleIsNamedByItsPlaceAndWhatItHolds) {
  const auto name = [this](const char* place) {
    return form.Hole(HoleNamed(place))->AccessibleName();
  };
  EXPECT_EQ(name("d4"), "d4, vide");
  EXPECT_EQ(name("c1"), "c1, pion");
  EXPECT_EQ(name("a3"), "a3, pion");
  EXPECT_EQ(name("g5"), "g5, pion");
  EXPECT_EQ(name("e7"), "e7, pion");

  Type(form, Then(kEnterTheBoard, {kRight, kRight, kSpace}));
  EXPECT_EQ(name("f4"), "f4, pion choisi");
  // The pick blinks with the ticks, so four of them take the name through both phases twice.
  for (int tick = 1; tick <= 4; ++tick) {
    Tick();
    EXPECT_EQ(name("f4"), "f4, pion choisi") << "tick " << tick << " of the blink";
  }
  Type(form, {kLeft, kLeft, kSpace});
  EXPECT_EQ(name("f4"), "f4, vide");
  EXPECT_EQ(name("e4"), "e4, vide");
  EXPECT_EQ(name("d4"), "d4, pion");
}

// The names follow the board through every way it changes, a blink, a box and
// the demonstration included.
TEST_F(FormTest, TheNamesSayWhatTheBoardShows) {
  struct Step {
    const char* name;
    std::vector<Stroke> keys;
    int ticks;
  };
  // The steps run on one form and build on each other. d2 jumps over d3 into d4, then c2 is picked
  // and d2, one column away and now empty, is refused with a box. Removing or reordering a step
  // changes what the later ones meet.
  const Step steps[] = {
      {"AtStart", {}, 0},
      {"APick", Then(kEnterTheBoard, {kUp, kUp, kSpace}), 0},
      {"ItsBlinkOff", {}, 1},
      {"ItsBlinkOn", {}, 1},
      {"TheJump", {kDown, kDown, kSpace}, 1},
      {"APickOffItsBlink", {kUp, kUp, kLeft, kSpace}, 2},
      {"ARefusedMove", {kRight, kSpace}, 1},
      {"TheGameStopped", {kEnter}, 0},
      {"TheDemonstration", {Typed(U'o'), kBacktab, kSpace, Typed(U'>'), Typed(U'>')}, 0},
      {"ItsEnd", Times(62, Typed(U'>')), 0},
      {"ANewGame", {Typed(U'f'), Typed(U'j')}, 0},
  };
  std::string names_in_box;
  // Runs while the box is open, which is the only moment to see the names before the refusal is
  // over. The text starts out empty, so it would also look right if no box came; the count of
  // boxes after the loop rules that out.
  platform.inside_next_box.push_back([&] { names_in_box = NamesAgainstPicture(form); });
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Type(form, step.keys);
    Tick(step.ticks);
    EXPECT_EQ(NamesAgainstPicture(form), "");
  }
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(names_in_box, "") << "while the refused move's box is open";
}
