// SPDX-License-Identifier: GPL-3.0-or-later
// Jumps taken back and played again from the keys, on the full board, a smaller one and the
// parked one, and what leaves nothing to take back.
#include <string>
#include <string_view>
#include <tuple>

#include "case_name.h"
#include "form_fixture.h"
#include "moves.h"

namespace {
constexpr std::string_view kAfterTwoJumps =
    "..|||..\n"
    "..||'..\n"
    "||||'||\n"
    "|||||'|\n"
    "|||||||\n"
    "..|||..\n"
    "..|||..\n";

constexpr std::string_view kStartPicked =
    "..|||..\n"
    "..|*|..\n"
    "|||||||\n"
    "|||'|||\n"
    "|||||||\n"
    "..|||..\n"
    "..|||..\n";

struct UndoCase {
  const char* name;
  const char* moves;
  std::string_view board;
  const char* said;  // the last words for a screen reader
};

const UndoCase kCases[] = {
    {"CtrlZTakesBackAJump", "f4d4 ^Z", kStartPicture, "Annulé : d4 en f4, e4 remis, 32 pions"},
    {"BackspaceTakesBackAJump", "f4d4 BS", kStartPicture, "Annulé : d4 en f4, e4 remis, 32 pions"},
    {"TheLastJumpFirst", "f4d4 e2e4 ^Z", kAfterFirstJump, "Annulé : e4 en e2, e3 remis, 31 pions"},
    {"NoFurtherThanTheStart", "f4d4 ^Z ^Z", kStartPicture, "Rien à annuler"},
    {"NothingAtTheStart", "^Z", kStartPicture, "Rien à annuler"},
    {"CtrlYPlaysItAgain", "f4d4 ^Z ^Y", kAfterFirstJump, "Rétabli : f4 en d4, e4 pris, 31 pions"},
    {"CtrlShiftZPlaysItAgain", "f4d4 ^Z ^+Z", kAfterFirstJump,
     "Rétabli : f4 en d4, e4 pris, 31 pions"},
    {"NoFurtherThanTheLastJump", "f4d4 e2e4 ^Z ^Z ^Y ^Y ^Y", kAfterTwoJumps, "Rien à rétablir"},
    {"NothingToRedoAfterAJump", "f4d4 ^Y", kAfterFirstJump, "Rien à rétablir"},
    {"ANewJumpDropsTheRedo", "f4d4 ^Z d2d4 ^Y", kAfterJumpDownIntoTheCentre, "Rien à rétablir"},
    {"AWaitingPickIsDropped", "f4d4 d2 ^Z", kStartPicture, "Annulé : d4 en f4, e4 remis, 32 pions"},
    {"RedoDropsAWaitingPick", "f4d4 ^Z d2 ^Y", kAfterFirstJump,
     "Rétabli : f4 en d4, e4 pris, 31 pions"},
    {"WithNoJumpTheUndoDropsThePick", "d2 ^Z", kStartPicture, "d2 n'est plus choisi"},
    {"APickWaitsWhenNothingIsRedone", "d2 ^Y", kStartPicked, "Rien à rétablir"},
};

// How many clicks of "-" from the full board: 2 a smaller size, 5 parks the board.
constexpr int kSizes[] = {0, 2, kParkedSize};

class UndoRedoTest : public FormTest,
                     public ::testing::WithParamInterface<std::tuple<UndoCase, int>> {};
}  // namespace

// The board shrinks or parks after the game's first move (before a single one), so that what is
// taken back was played at another size.
TEST_P(UndoRedoTest, KeysTakeBackAndReplayJumps) {
  const auto& [undo_case, shrinks] = GetParam();
  const std::string_view moves = undo_case.moves;
  // A single move is played at the other size, after the steps, so that its words are the last.
  const std::size_t first_end = moves.find(' ') == std::string_view::npos ? 0 : moves.find(' ');
  form.Button1->Click();
  Play(form, moves.substr(0, first_end));
  for (int step = 0; step < shrinks; ++step) form.Button7->Click();
  Play(form, moves.substr(first_end));
  EXPECT_EQ(BoardPicture(form), undo_case.board) << undo_case.moves;
  EXPECT_EQ(form.LastAnnouncement(), undo_case.said);
  EXPECT_EQ(BoardSizeOf(form), &kBoardSizes[shrinks]);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoRedoTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::ValuesIn(kSizes)),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) + "_" +
                                  kBoardSizes[std::get<1>(test.param)].name;
                         });

namespace {

struct EndCase {
  const char* name;
  std::string_view board_before;  // the board the game is played from
  const char* moves;
  std::string_view board;
  const char* said;
};

const EndCase kEnds[] = {
    {"Stop", kStartPicture, "f4d4 J ^Z", kAfterFirstJump, "Aucune partie en cours"},
    {"StopThenRedo", kStartPicture, "f4d4 ^Z J ^Y", kStartPicture, "Aucune partie en cours"},
    {"StopThenANewGame", kStartPicture, "f4d4 J J ^Z", kStartPicture, "Rien à annuler"},
    {"NothingToRedoInANewGame", kStartPicture, "f4d4 ^Z J J ^Y", kStartPicture, "Rien à rétablir"},
    {"TheDemonstration", kStartPicture, "f4d4 J O ^Z", kStartPicture, "Aucune partie en cours"},
    {"TheCelebration", kOneJumpFromTheWin, "d2d4 J ^Z", kWonPicture, "Aucune partie en cours"},
};

class HistoryEndTest : public FormTest, public ::testing::WithParamInterface<EndCase> {};
}  // namespace

TEST_P(HistoryEndTest, LeavesNothingToTakeBack) {
  const EndCase& end = GetParam();
  form.Button1->Click();
  SetBoard(form, end.board_before);
  Play(form, end.moves);
  EXPECT_EQ(BoardPicture(form), end.board) << end.moves;
  EXPECT_EQ(form.LastAnnouncement(), end.said);
}

INSTANTIATE_TEST_SUITE_P(Ends, HistoryEndTest, ::testing::ValuesIn(kEnds), CaseName());

// The time keeps running through an undo, so the verdict still tells a slow game from a fast one.
TEST_F(FormTest, TheClockIsNeverTakenBack) {
  form.Button1->Click();
  Tick(8);
  Play(form, "f4d4 ^Z");
  Tick(4);
  Play(form, "J");
  EXPECT_NE(form.Label34->Caption().find("Votre temps est de 0:02"), std::string::npos)
      << form.Label34->Caption();
}
