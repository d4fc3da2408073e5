// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the next jump of an ending with one peg in the centre, picked as a first click picks,
// and in a lost position how many jumps to take back.
#include <string>

#include "case_name.h"
#include "form/texts.h"
#include "form_fixture.h"
#include "moves.h"

namespace {
class HintTest : public FormTest {
 protected:
  // The hint's jump as the message area gives it, "Indice : d2 saute en d4": its two holes.
  std::pair<int, int> HintedJump() const {
    const std::string& line = form.Label34->Caption();
    return {HoleNamed(line.substr(9, 2)), HoleNamed(line.substr(21, 2))};
  }
};
}  // namespace

// Following the hints from the first position to the last, each from a board where the player
// had picked another peg, ends with one peg in the centre.
TEST_F(HintTest, HintsFollowedWinTheGame) {
  Play(form, "J");
  for (int jump = 1; jump <= 31; ++jump) {
    Play(form, "d4");  // a pick waiting, or an empty hole refused
    Play(form, "I");
    const auto [from, to] = HintedJump();
    ASSERT_NE(to, -1) << form.Label34->Caption();
    ASSERT_EQ(form.Picks().first, from) << "jump " << jump << "\n" << BoardPicture(form);
    EXPECT_EQ(form.LastAnnouncement(), form.Label34->Caption());
    Tick();
    EXPECT_EQ(form.Hole(from)->Color(), clPurple) << "the hint's peg blinks";
    form.Hole(to)->Click();
    EXPECT_EQ(form.Label34->Caption(), kRulesText) << "the rules are back once the board changes";
  }
  EXPECT_EQ(BoardPicture(form), kWonPicture);
  Play(form, "I");
  EXPECT_EQ(form.LastAnnouncement(), "Indice : c'est gagné, il reste à cliquer sur Stop!");
}

struct LostCase {
  const char* name;
  const char* moves;
  const char* said;
};

// d2d4 d5d3 b4d4 d3d5 is among the first lines lost, after four jumps.
const LostCase kLost[] = {
    {"OneJumpBack", "d2d4 d5d3 b4d4 d3d5 I",
     "Perdu : annulez 1 coup pour revenir sur un chemin gagnant"},
    {"TwoJumpsBack", "d2d4 d5d3 b4d4 d3d5 c2c4 I",
     "Perdu : annulez 2 coups pour revenir sur un chemin gagnant"},
    {"BackOnAWinningLine", "d2d4 d5d3 b4d4 d3d5 c2c4 ^Z ^Z I", nullptr},
    {"OutsideAGame", "J I", "Aucune partie en cours"},
};

class LostHintTest : public HintTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LostHintTest, SaysHowFarBackTheGameCouldStillBeWon) {
  Play(form, "J");
  Play(form, GetParam().moves);
  const std::string board = BoardPicture(form);
  if (GetParam().said == nullptr) {
    EXPECT_NE(HintedJump().first, -1) << form.Label34->Caption();
    return;
  }
  EXPECT_EQ(form.LastAnnouncement(), GetParam().said);
  EXPECT_EQ(form.Picks().first, -1) << "nothing is picked";
  Play(form, "I");
  EXPECT_EQ(BoardPicture(form), board);
  EXPECT_EQ(form.LastAnnouncement(), GetParam().said) << "said again when asked again";
}

INSTANTIATE_TEST_SUITE_P(Cases, LostHintTest, ::testing::ValuesIn(kLost), CaseName());

namespace {
struct GivingWayCase {
  const char* name;
  const char* moves;  // from a game's start to the coach's line
  const char* then;   // what the player does next
  const char* said;
  bool gives_way;  // whether the rules are back in the message area
};

const GivingWayCase kGivingWay[] = {
    {"EscapeDropsTheHintsPick", "I", "Esc", "d2 n'est plus choisi", true},
    {"AnUndoDropsTheHintsPick", "I", "^Z", "d2 n'est plus choisi", true},
    {"AnUndoTakesBackTheJumpBefore", "f4d4 I", "^Z", "Annulé : d4 en f4, e4 remis, 32 pions", true},
    {"ARefusedMove", "I", "d3", "Refusé : d2 en d3", true},
    {"TheSameHoleAgain", "I", "d2", "Refusé : d2 en d2", true},
    {"TheHintedJump", "I", "d4", "d2 en d4, d3 pris, 31 pions", true},
    {"AJumpAfterTheLostLine", "d2d4 d5d3 b4d4 d3d5 I", "c2c4", "c2 en c4, c3 pris, 27 pions", true},
    {"ARedo", "f4d4 ^Z I", "^Y", "Rétabli : f4 en d4, e4 pris, 31 pions", true},
    {"ThePegsLeftKeepTheLine", "I", "P", "32 pions", false},
};

class GivingWayTest : public FormTest, public ::testing::WithParamInterface<GivingWayCase> {};
}  // namespace

// The coach's line is about the board as it stood when asked: once its pick is dropped or the
// board changes, the rules are back, and a screen reader is told what the key did.
TEST_P(GivingWayTest, TheCoachsLineGivesWayWhenTheBoardMovesOn) {
  const GivingWayCase& c = GetParam();
  Play(form, "J");
  Play(form, c.moves);
  const std::string line = form.Label34->Caption();
  ASSERT_NE(line, kRulesText);
  std::string shown_as_the_box_opened;
  platform.inside_next_box.push_back([&] { shown_as_the_box_opened = form.Label34->Caption(); });
  Play(form, c.then);
  EXPECT_EQ(form.LastAnnouncement(), c.said);
  EXPECT_EQ(form.Label34->Caption(), c.gives_way ? std::string(kRulesText) : line);
  if (!platform.boxes.empty()) {
    EXPECT_EQ(shown_as_the_box_opened, kRulesText) << "the move error opens over the rules";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GivingWayTest, ::testing::ValuesIn(kGivingWay), CaseName());
