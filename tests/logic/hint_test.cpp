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
    ASSERT_EQ(form.FirstPick, from) << "jump " << jump << "\n" << BoardPicture(form);
    EXPECT_EQ(form.LastAnnouncement(), form.Label34->Caption());
    Tick();
    EXPECT_EQ(form.Holes[from]->Color(), clPurple) << "the hint's peg blinks";
    form.Holes[to]->Click();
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
    {"OutsideAGame", "J I", "Indice : aucune partie en cours"},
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
  EXPECT_EQ(form.FirstPick, -1) << "nothing is picked";
  Play(form, "I");
  EXPECT_EQ(BoardPicture(form), board);
  EXPECT_EQ(form.LastAnnouncement(), GetParam().said) << "said again when asked again";
}

INSTANTIATE_TEST_SUITE_P(Cases, LostHintTest, ::testing::ValuesIn(kLost), CaseName());
