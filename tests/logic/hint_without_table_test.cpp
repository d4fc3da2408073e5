// SPDX-License-Identifier: GPL-3.0-or-later
// The hint when the program's table of winnable positions cannot be read. This program links
// its own table in place of the embedded one: a static library's object that nothing else
// needs is left out, so the solver reads these bytes, a header with nothing after it.
#include <cstdint>

#include "form/texts.h"
#include "form_fixture.h"
#include "moves.h"
#include "solver/endgame_table.h"

namespace {
alignas(8) const std::uint8_t kHeaderOnly[24] = {1};
}  // namespace

std::span<const std::uint8_t> EndgameTableBytes() {
  return kHeaderOnly;
}

const KeySet& EndgameTable() {
  static const KeySet table(EndgameTableBytes());
  return table;
}

namespace {
using HintWithoutTableTest = FormTest;

// Every hint says so, on screen and aloud, and leaves the board and the pick as they were: at
// the start, in a lost position, with a peg picked.
TEST_F(HintWithoutTableTest, EveryHintIsUnavailable) {
  Play(form, "J");
  for (const char* moves : {"", "d2d4 d5d3 b4d4 d3d5", "f4"}) {
    Play(form, moves);
    const std::string board = BoardPicture(form);
    const int pick = form.Picks().first;
    Play(form, "I");
    EXPECT_EQ(form.Label34->Caption(), kHintUnavailable) << moves;
    EXPECT_EQ(form.LastAnnouncement(), kHintUnavailable) << moves;
    EXPECT_EQ(BoardPicture(form), board) << moves;
    EXPECT_EQ(form.Picks().first, pick) << moves;
  }
}
}  // namespace
