// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's verdicts and hints on chosen positions, against a plain search on random games;
// endgame_exhaustive checks every reached position.

#include "solver/endgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "board_picture.h"
#include "case_name.h"
#include "position_picture.h"
#include "sha256.h"
#include "solver/endgame_table.h"

namespace {

struct VerdictCase {
  const char* name;
  std::string_view picture;
  bool can_win;
};

void PrintTo(const VerdictCase& verdict, std::ostream* out) {
  *out << verdict.name;
}

// Every position here is reached from the start.
const VerdictCase kVerdictCases[] = {
    {"Start", kStartPicture, true},
    {"Finish", kWonPicture, true},
    {"OnePegOffCentre",
     "..'''..\n"
     "..'''..\n"
     "'''|'''\n"
     "'''''''\n"
     "'''''''\n"
     "..'''..\n"
     "..'''..\n",
     false},
    // The only position after four jumps that can no longer win, up to the board's symmetries:
    // as played, and in a mirror.
    {"LostAfterFourJumps",
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "|||'''|\n"
     "|||'|||\n"
     "..|'|..\n"
     "..|||..\n",
     false},
    {"LostAfterFourJumpsMirrored",
     "..|||..\n"
     "..|||..\n"
     "|||||||\n"
     "|'''|||\n"
     "|||'|||\n"
     "..|'|..\n"
     "..|||..\n",
     false},
    // With 16 pegs or fewer the answer is read from the complement's entry.
    {"TwoPegsInLineWithTheCentre", kOneJumpFromTheWin, true},
    {"TwoPegsEitherSideOfTheCentre",
     "..'''..\n"
     "..'''..\n"
     "'''''''\n"
     "''|'|''\n"
     "'''''''\n"
     "..'''..\n"
     "..'''..\n",
     false},
    {"ThreePegsThatWin",
     "..'''..\n"
     "..'|'..\n"
     "'||''''\n"
     "'''''''\n"
     "'''''''\n"
     "..'''..\n"
     "..'''..\n",
     true},
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, SaysWhetherTheCentreCanStillWinAndHintsOnlyAJumpThatKeepsIt) {
  const Position position = PositionOf(GetParam().picture);
  SCOPED_TRACE("\n" + PictureOf(position));
  EXPECT_EQ(CanStillWin(position), GetParam().can_win);

  const std::optional<Jump> hint = WinningJump(position);
  if (!GetParam().can_win || position == kFinishPosition) {
    EXPECT_EQ(hint, std::nullopt);
    return;
  }
  ASSERT_NE(hint, std::nullopt);
  const std::vector<Jump> legal = LegalJumps(position);
  EXPECT_NE(std::find(legal.begin(), legal.end(), *hint), legal.end());
  EXPECT_TRUE(CanStillWin(AfterJump(position, *hint))) << PictureOf(AfterJump(position, *hint));
}

INSTANTIATE_TEST_SUITE_P(Endgame, Verdict, testing::ValuesIn(kVerdictCases), CaseName());

TEST(Endgame, HintsFollowedFromTheStartWinInThirtyOneJumps) {
  Position position = kStartPosition;
  int jumps = 0;
  while (const std::optional<Jump> hint = WinningJump(position)) {
    position = AfterJump(position, *hint);
    ASSERT_LE(++jumps, 31) << PictureOf(position);
  }
  EXPECT_EQ(jumps, 31);
  EXPECT_EQ(PictureOf(position), kWonPicture);
}

TEST(Endgame, LegalJumpsAtTheStartAreTheFourIntoTheCentre) {
  const std::vector<Jump> expected = {{4, 9, 16}, {14, 15, 16}, {18, 17, 16}, {28, 23, 16}};
  EXPECT_EQ(LegalJumps(kStartPosition), expected);
}

// A plain search, with a memo of the positions that cannot win.
bool SearchWins(Position position, std::unordered_set<Position>& lost) {
  if (position == kFinishPosition) return true;
  if (lost.contains(position)) return false;
  for (const Jump& jump : LegalJumps(position)) {
    if (SearchWins(AfterJump(position, jump), lost)) return true;
  }
  lost.insert(position);
  return false;
}

// Random games from the start, every position of 12 pegs or fewer (where the plain search is
// quick) asked of both. ENDGAME_SEED overrides the seed.
TEST(Endgame, AgreesWithAPlainSearchOnRandomGames) {
  const char* given = std::getenv("ENDGAME_SEED");
  const std::uint32_t seed =
      given ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10)) : 28;
  std::mt19937 random(seed);
  std::unordered_set<Position> lost;
  for (int game = 0; game < 200; ++game) {
    Position position = kStartPosition;
    for (std::vector<Jump> legal = LegalJumps(position); !legal.empty();
         legal = LegalJumps(position)) {
      position = AfterJump(position, legal[random() % legal.size()]);
      if (std::popcount(position) > 12) continue;
      ASSERT_EQ(CanStillWin(position), SearchWins(position, lost))
          << "seed " << seed << ", game " << game << "\n"
          << PictureOf(position);
    }
  }
}

}  // namespace

// The program carries, byte for byte, the table its digest names: the build refused any other
// file, and this holds the bytes the assembler placed against the same digest.
TEST(EndgameTable, EmbeddedBytesAreTheOnesItsDigestNames) {
  EXPECT_EQ(EndgameTableBytes().size(), std::size_t{VORMALINE_TABLE_SIZE});
  EXPECT_EQ(Sha256Hex(EndgameTableBytes()), VORMALINE_TABLE_SHA256);
  EXPECT_TRUE(EndgameTableReadable());
}
