// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "components/accelerator.h"
#include "form_fixture.h"

namespace {
// Plays pairs of clicks on the board cells and checks which ones count as a jump, what the refusal
// shows and what a pick looks like until it ends. A first click on a peg sets Picks().first and
// starts the blink. The second click either moves the peg or opens the error box, and both picks
// go back to -1. Cells take clicks only while a game runs, so the tests press Button1 first,
// except where they call a label's handler directly. Timer ticks drive both the blink and the
// clock, so the tests step them by hand.
constexpr std::string_view kMoveError =
    "Erreur :\n\tLe déplacement ce fait horizontalement ou verticalement d'une case pleine "
    "(verte: |) vers une case vide (blanche: ') en passant par une case pleine (verte: |).\n"
    "Exemple :\n|\t|\t'\nAprès avoir cliquer sur la 1ère et la dernière case, cela donne :\n"
    "'\t'\t|";
constexpr std::string_view kMoveErrorTitle = "Message de Vormaline";

// Holes 16 and 17 empty.
constexpr std::string_view kTwoHolesInRowThree =
    "..|||..\n"
    "..|||..\n"
    "|||||||\n"
    "|||''||\n"
    "|||||||\n"
    "..|||..\n"
    "..|||..\n";

// Hole 17 empty, the centre full.
constexpr std::string_view kHoleRightOfTheCentre =
    "..|||..\n"
    "..|||..\n"
    "|||||||\n"
    "||||'||\n"
    "|||||||\n"
    "..|||..\n"
    "..|||..\n";

// Every hole full but the top middle one.
constexpr std::string_view kOnlyTheTopEmpty =
    "..|'|..\n"
    "..|||..\n"
    "|||||||\n"
    "|||||||\n"
    "|||||||\n"
    "..|||..\n"
    "..|||..\n";

// One origin and destination pair with the board before and after it. Refused rows give the same
// picture twice, since a refusal must not change a hole. The pictures list the 33 holes row by
// row, so hole 0 is the top left of the upper arm and 16 the centre.
struct SecondClickCase {
  const char* name;
  int origin;
  int destination;
  int ticks_between;  // an odd count catches the origin in its blink's off phase
  std::string_view before;
  std::string_view after;
  bool refused;
};

// The hole jumped over is found by row and column, not by halving the indices, because the rows
// differ in length. UpOntoTheCentre goes from 28 to 16 and empties 23, although the mean of the
// two indices is 22. DownTheLeftArm goes from 6 to 20 and empties 13, where the mean happens to
// agree.
const SecondClickCase kSecondClicks[] = {
    {"DownOntoTheCentre", 4, 16, 0, kStartPicture, kAfterJumpDownIntoTheCentre, false},
    {"RightOntoTheCentre", 14, 16, 0, kStartPicture,
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "|''||||\n"
     "|||||||\n"
     "..|||..\n"
     "..|||..\n",
     false},
    {"LeftOntoTheCentre", 18, 16, 0, kStartPicture, kAfterFirstJump, false},
    {"UpOntoTheCentre", 28, 16, 0, kStartPicture,
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "|||||||\n"
     "|||'|||\n"
     "..|'|..\n"
     "..|||..\n",
     false},
    {"OriginInItsOffPhase", 18, 16, 1, kStartPicture, kAfterFirstJump, false},
    {"OriginBackInItsOnPhase", 18, 16, 2, kStartPicture, kAfterFirstJump, false},
    {"DownTheLeftArm", 6, 20, 0,
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "|||||||\n"
     "'||||||\n"
     "..|||..\n"
     "..|||..\n",
     "..|||..\n"
     "..|||..\n"
     "'||||||\n"
     "'||||||\n"
     "|||||||\n"
     "..|||..\n"
     "..|||..\n",
     false},
    // Nothing tells the player that no move is left: the game goes on.
    {"LastPossibleMove", 18, 16, 0,
     "..'''..\n"
     "..'''..\n"
     "'''''''\n"
     "''''||'\n"
     "'''''''\n"
     "..'''..\n"
     "..'''..\n",
     kWonPicture, false},
    {"PegOnPegTwoAway", 19, 17, 0, kStartPicture, kStartPicture, true},
    {"PegOnPegBeside", 18, 17, 0, kStartPicture, kStartPicture, true},
    {"EmptyBetween", 18, 16, 0, kTwoHolesInRowThree, kTwoHolesInRowThree, true},
    {"EmptyOneAway", 18, 17, 0, kHoleRightOfTheCentre, kHoleRightOfTheCentre, true},
    {"EmptyThreeAway", 19, 16, 0, kStartPicture, kStartPicture, true},
    {"EmptyThreeAwayInAColumn", 31, 16, 0, kStartPicture, kStartPicture, true},
    {"DiagonalTwo", 8, 24, 0,
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "|||||||\n"
     "||||'||\n"
     "..|||..\n"
     "..|||..\n",
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "|||||||\n"
     "||||'||\n"
     "..|||..\n"
     "..|||..\n",
     true},
    {"KnightStep", 3, 16, 0, kStartPicture, kStartPicture, true},
    // Holes 11 and 13 are two indices apart, but on different rows.
    {"NextIndexButAnotherRow", 11, 13, 0,
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "'||'|||\n"
     "|||||||\n"
     "..|||..\n"
     "..|||..\n",
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "'||'|||\n"
     "|||||||\n"
     "..|||..\n"
     "..|||..\n",
     true},
    {"SameCellAgain", 18, 18, 0, kStartPicture, kStartPicture, true},
    {"SameCellInItsOffPhase", 18, 18, 1, kStartPicture, kStartPicture, true},
};

// GoogleTest finds this overload by the type of its argument, so it must stay in the namespace of
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const SecondClickCase& c, std::ostream* os) {
  *os << c.name;
}

class SecondClickTest : public ::testing::TestWithParam<SecondClickCase> {};

// Builds a new form for each board size, so no pick or blink phase carries over from one size to
// the next. A verdict that depended on the pixel distance between cells would differ as the pitch
// changes, and SCOPED_TRACE names the size where it did.
TEST_P(SecondClickTest, IsJudgedAlikeAtEveryBoardSize) {
  const SecondClickCase& c = GetParam();
  for (const BoardSize& size : kBoardSizes) {
    SCOPED_TRACE(size.name);
    RecordingPlatform platform;
    TForm1 form{platform};
    form.Button1->Click();
    PlaceBoard(form, size.pitch, size.left, size.top);
    SetBoard(form, c.before);
    // Only boxes opened by the two clicks below may count, as the number of boxes is what tells a
    // move from a refusal.
    platform.boxes.clear();

    form.Hole(c.origin)->Click();
    for (int i = 0; i < c.ticks_between; ++i) form.Timer1->Tick();
    form.Hole(c.destination)->Click();

    EXPECT_EQ(BoardPicture(form), c.after) << "from\n" << c.before;
    // The picture alone would miss a cell left in its blink colours, so the colours are compared
    // with those of a board without a pick.
    EXPECT_EQ(ColourPicture(form), RestingColours(c.after));
    EXPECT_EQ(form.Picks().first, -1);
    EXPECT_EQ(form.Picks().second, -1);
    // The game is still running after a move or a refusal, and also after LastPossibleMove, where
    // a single peg remains.
    EXPECT_EQ(form.Button1->Caption(), "&Stop!");
    EXPECT_TRUE(form.Hole(c.origin)->Enabled());
    // An assertion that ends the test, because the next lines read the first box and there may be
    // none.
    ASSERT_EQ(platform.boxes.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(platform.boxes[0].text, kMoveError);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Moves, SecondClickTest, ::testing::ValuesIn(kSecondClicks), CaseName{});

// Starts a game before each test, as the cells ignore clicks until then.
class MoveRulesTest : public FormTest {
 protected:
  void SetUp() override { form.Button1->Click(); }
};

// Checks caption and colour together: the off phase of the blink clears the caption and turns the
// cell purple, while the on phase keeps the caption and turns it red.
void ExpectPlainPeg(const TLabel& cell) {
  EXPECT_EQ(cell.Caption(), "|") << cell.Name();
  EXPECT_EQ(cell.Color(), clGreen) << cell.Name();
}
}  // namespace

// Counts characters after decoding, since each accented letter takes two bytes in UTF-8 and the
// size of the literal would be larger. No game is started: the handler of the centre cell is
// called directly, and the centre is empty at the start, so this is a refused first pick.
TEST(MoveErrorMessage, Has257CharactersAndItsTitle) {
  EXPECT_EQ(DecodeUtf8(kMoveError).size(), 257u);
  RecordingPlatform platform;
  TForm1 form{platform};
  form.Label17Click(nullptr);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, kMoveError);
  EXPECT_EQ(platform.boxes[0].title, kMoveErrorTitle);
}

// The click itself turns the peg red and keeps its caption. Odd ticks then show the off phase and
// even ticks the on phase, so tick 6 ends on red. The board picture marks the picked peg with a
// star instead of a bar.
TEST_F(MoveRulesTest, APickedPegBlinksFromTheNextTickOn) {
  ClickHole(18);
  ASSERT_EQ(form.Picks().first, 18);
  EXPECT_EQ(form.Picks().second, -1);
  EXPECT_EQ(form.Hole(18)->Caption(), "|");
  EXPECT_EQ(form.Hole(18)->Color(), clRed);
  for (int tick = 1; tick <= 6; ++tick) {
    Tick();
    const bool off = tick % 2 == 1;
    EXPECT_EQ(form.Hole(18)->Caption(), off ? "" : "|") << "tick " << tick;
    EXPECT_EQ(form.Hole(18)->Color(), off ? clPurple : clRed) << "tick " << tick;
  }
  EXPECT_EQ(BoardPicture(form),
            "..|||..\n"
            "..|||..\n"
            "|||||||\n"
            "|||'|*|\n"
            "|||||||\n"
            "..|||..\n"
            "..|||..\n");
  EXPECT_TRUE(platform.boxes.empty());
}

// Stopping the game disables the cells but does not end the blink: the first tick after it gives
// purple, the second red. Starting again resets the board, and the tick that follows must not
// bring the blink back.
TEST_F(MoveRulesTest, APickLeftWhenTheGameStopsBlinksOnUntilTheNextReset) {
  ClickHole(18);
  form.Button1->Click();  // "&Stop!"
  ASSERT_FALSE(form.Hole(18)->Enabled());
  Tick();
  EXPECT_EQ(form.Hole(18)->Color(), clPurple);
  Tick();
  EXPECT_EQ(form.Hole(18)->Color(), clRed);
  form.Button1->Click();  // "Re&jouer"
  Tick();
  ExpectPlainPeg(*form.Hole(18));
  EXPECT_EQ(form.Picks().first, -1);
}

// Each kind of refusal is tried after 0 to 3 ticks, so the origin is caught red after 0 and 2
// ticks and purple after 1 and 3. One more tick after the refusal shows that the blink has really
// ended and not merely been painted over.
TEST_F(MoveRulesTest, ARefusedSecondClickLeavesAPlainPegInEitherBlinkPhase) {
  struct Refusal {
    const char* name;
    int destination;
    std::string_view board;
  };
  // Hole 18 is full on all four boards, so the first click is a valid pick and the refusal comes
  // from the second. PegOnPeg has the shape of a jump over 17 and fails only because 16 is full.
  const Refusal refusals[] = {
      {"SameCell", 18, kStartPicture},
      {"PegOnPeg", 16, kOnlyTheTopEmpty},
      {"EmptyOneAway", 17, kHoleRightOfTheCentre},
      {"EmptyBetween", 16, kTwoHolesInRowThree},
  };
  for (const Refusal& refusal : refusals) {
    for (int ticks = 0; ticks < 4; ++ticks) {
      SCOPED_TRACE(std::string(refusal.name) + " after " + std::to_string(ticks) + " ticks");
      SetBoard(form, refusal.board);
      platform.boxes.clear();
      ClickHole(18);
      Tick(ticks);
      ClickHole(refusal.destination);
      ExpectPlainPeg(*form.Hole(18));
      EXPECT_EQ(form.Picks().first, -1);
      EXPECT_EQ(form.Picks().second, -1);
      EXPECT_EQ(platform.boxes.size(), 1u);
      Tick();
      ExpectPlainPeg(*form.Hole(18));
      EXPECT_EQ(BoardPicture(form), refusal.board);
      EXPECT_EQ(ColourPicture(form), RestingColours(refusal.board));
    }
  }
}

TEST_F(MoveRulesTest, AnEmptyFirstPickIsRefusedAndPicksNothing) {
  ClickHole(TForm1::CenterHole);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, kMoveError);
  EXPECT_EQ(form.Picks().first, -1);
  EXPECT_EQ(form.Picks().second, -1);
  Tick(3);
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(ColourPicture(form), RestingColours(kStartPicture));
  EXPECT_EQ(form.Hole(TForm1::CenterHole)->Caption(), "'");
  EXPECT_EQ(form.Hole(TForm1::CenterHole)->Color(), clWhite);
}

// The board is reset before each click, otherwise a click would be judged as the destination of
// the peg picked before it. The centre is the one empty hole after a reset, so it gives a box
// instead of a pick.
TEST_F(MoveRulesTest, EachCellPicksItsOwnHole) {
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    form.ResetBoard();
    platform.boxes.clear();
    ClickHole(hole);
    if (hole == TForm1::CenterHole) {
      EXPECT_EQ(platform.boxes.size(), 1u) << form.Hole(hole)->Name();
      EXPECT_EQ(form.Picks().first, -1);
    } else {
      EXPECT_EQ(form.Picks().first, hole) << form.Hole(hole)->Name();
      EXPECT_EQ(form.Hole(hole)->Color(), clRed) << form.Hole(hole)->Name();
    }
  }
}

namespace {
// While the refusal's box is open the board is already at rest: a click starts
// a new move, and the waiting refusal leaves that move alone once closed.
struct ReentryCase {
  const char* name;
  std::vector<int> refused_clicks;
  std::vector<int> clicks_inside;
  std::string_view after;
};

// In the second row 18 to 17 is refused, and the clicks inside the box then jump from 28 over 23
// to 16. In the first row hole 28 stays picked, so its star must survive the closing of the outer
// box.
const ReentryCase kReentries[] = {
    {"PickInsideARefusedSecondClick",
     {18, 18},
     {28},
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "|||'|||\n"
     "|||||||\n"
     "..|*|..\n"
     "..|||..\n"},
    {"MoveInsideARefusedSecondClick",
     {18, 17},
     {28, 16},
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "|||||||\n"
     "|||'|||\n"
     "..|'|..\n"
     "..|||..\n"},
    {"MoveInsideAnEmptyFirstPick", {16}, {4, 16}, kAfterJumpDownIntoTheCentre},
};

void PrintTo(const ReentryCase& c, std::ostream* os) {
  *os << c.name;
}

class ReentryTest : public MoveRulesTest, public ::testing::WithParamInterface<ReentryCase> {};
}  // namespace

// The callback is queued before the clicks and runs while the box they cause is open. It checks
// that the board is at rest, plays its own clicks and records the result. Once the box has closed,
// the form must still match that record, and one box in total means the inner clicks were
// accepted.
TEST_P(ReentryTest, AClickWhileTheErrorIsOpenStartsFromIdle) {
  const ReentryCase& c = GetParam();
  std::string picture_inside;
  std::string colours_inside;
  // Neither a hole nor the -1 of an empty pick, so the comparisons at the end fail if the callback
  // never ran.
  int first_pick_inside = -2;
  int second_pick_inside = -2;
  platform.inside_next_box.push_back([&] {
    EXPECT_EQ(form.Picks().first, -1);
    EXPECT_EQ(form.Picks().second, -1);
    EXPECT_EQ(BoardPicture(form), kStartPicture);
    EXPECT_EQ(ColourPicture(form), RestingColours(kStartPicture));
    for (int hole : c.clicks_inside) ClickHole(hole);
    Tick(5);
    EXPECT_EQ(form.Caption(), "Vormaline - [Jeu] - 00:01") << "the clock runs behind the box";
    picture_inside = BoardPicture(form);
    colours_inside = ColourPicture(form);
    first_pick_inside = form.Picks().first;
    second_pick_inside = form.Picks().second;
  });
  for (int hole : c.refused_clicks) ClickHole(hole);

  EXPECT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(picture_inside, c.after);
  EXPECT_EQ(BoardPicture(form), picture_inside);
  EXPECT_EQ(ColourPicture(form), colours_inside);
  EXPECT_EQ(form.Picks().first, first_pick_inside);
  EXPECT_EQ(form.Picks().second, second_pick_inside);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ReentryTest, ::testing::ValuesIn(kReentries), CaseName{});

// Being disabled stops a click before it reaches the handler, and the handler does not check it
// again. Label numbers are one above hole numbers: Label19 is hole 18 and Label17 the centre, so
// the two direct calls make a full jump with no game started.
TEST_F(FormTest, DisabledCellsIgnoreClicksButTheirHandlersAct) {
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) ClickHole(hole);
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_EQ(form.Picks().first, -1);
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(ColourPicture(form), RestingColours(kStartPicture));

  form.Label19Click(nullptr);
  EXPECT_EQ(form.Picks().first, 18);
  EXPECT_EQ(form.Hole(18)->Color(), clRed);
  form.Label17Click(nullptr);
  EXPECT_EQ(BoardPicture(form), kAfterFirstJump);
  EXPECT_TRUE(platform.boxes.empty());
  for (const TLabel* hole : form.HoleCells()) EXPECT_FALSE(hole->Enabled()) << hole->Name();
}
