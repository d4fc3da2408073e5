// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

TEST_F(FormTest, NewWindowShowsTheStartingPositionWithTheBoardLocked) {
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const TLabel& cell = *form.Hole(hole);
    // The names count from 1 and the holes from 0, so the centre, hole 16, is Label17.
    EXPECT_EQ(cell.Name(), "Label" + std::to_string(hole + 1));
    EXPECT_FALSE(cell.Enabled()) << cell.Name();
    EXPECT_FALSE(cell.Transparent()) << cell.Name();
    EXPECT_EQ(cell.Color(), hole == TForm1::CenterHole ? clWhite : clGreen) << cell.Name();
    // The pitch of 40 less the gap of 3.
    EXPECT_EQ(cell.Width(), 37);
    EXPECT_EQ(cell.Height(), 37);
  }
  EXPECT_EQ(form.Picks().first, -1);
  EXPECT_EQ(form.Picks().second, -1);
  EXPECT_EQ(form.Geometry().pitch, 40);
  EXPECT_EQ(form.Geometry().left, 180);
  EXPECT_EQ(form.Geometry().top, 90);
}

TEST_F(FormTest, EveryCellStandsOnItsRowAndColumn) {
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      const int hole = HoleAt(row, column);
      if (hole < 0) continue;
      EXPECT_EQ(form.Hole(hole)->Left(), 180 + 40 * column) << "hole " << hole;
      EXPECT_EQ(form.Hole(hole)->Top(), 90 + 40 * row) << "hole " << hole;
    }
  }
}

TEST_F(FormTest, ResetBoardClearsAnyBoardButKeepsPlacesAndLocks) {
  // Moves the board off its first place and size, so that a reset which also restored those would
  // be caught: hole 6, in column a, must still be at 243 and 19 wide, the pitch of 22 less 3.
  PlaceBoard(form, 22, 243, 153);
  SetBoard(form,
           "..'''..\n"
           "..'|'..\n"
           "'''''''\n"
           "'''*'''\n"
           "'''''''\n"
           "..'''..\n"
           "..'''..\n");
  form.Hole(TForm1::CenterHole)->SetCaption("");
  form.Hole(TForm1::CenterHole)->SetColor(clPurple);
  form.Hole(0)->SetColor(clFuchsia);
  // Unlocks one hole by hand and leaves its neighbour locked. The reset must change neither, so a
  // caller that wants the board locked or unlocked has to see to it separately.
  form.Hole(5)->SetEnabled(true);

  form.ResetBoard();

  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.Hole(0)->Color(), clGreen);
  EXPECT_EQ(form.Hole(TForm1::CenterHole)->Color(), clWhite);
  EXPECT_EQ(form.Picks().first, -1);
  EXPECT_TRUE(form.Hole(5)->Enabled());
  EXPECT_FALSE(form.Hole(6)->Enabled());
  EXPECT_EQ(form.Hole(6)->Left(), 243);
  EXPECT_EQ(form.Hole(6)->Width(), 19);
}
