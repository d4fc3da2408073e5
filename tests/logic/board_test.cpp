// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

TEST_F(FormTest, NewWindowShowsTheStartingPositionWithTheBoardLocked) {
  EXPECT_EQ(BoardPicture(form), kStartPicture);
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const TLabel& cell = *form.Holes[hole];
    EXPECT_EQ(cell.Name(), "Label" + std::to_string(hole + 1));
    EXPECT_FALSE(cell.Enabled()) << cell.Name();
    EXPECT_FALSE(cell.Transparent()) << cell.Name();
    EXPECT_EQ(cell.Color(), hole == TForm1::CenterHole ? clWhite : clGreen) << cell.Name();
    EXPECT_EQ(cell.Width(), 37);
    EXPECT_EQ(cell.Height(), 37);
  }
  EXPECT_EQ(form.FirstPick, -1);
  EXPECT_EQ(form.SecondPick, -1);
  EXPECT_EQ(form.CellPitch, 40);
  EXPECT_EQ(form.BoardLeft, 180);
  EXPECT_EQ(form.BoardTop, 90);
}

TEST_F(FormTest, EveryCellStandsOnItsRowAndColumn) {
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      const int hole = HoleAt(row, column);
      if (hole < 0) continue;
      EXPECT_EQ(form.Holes[hole]->Left(), 180 + 40 * column) << "hole " << hole;
      EXPECT_EQ(form.Holes[hole]->Top(), 90 + 40 * row) << "hole " << hole;
    }
  }
}

TEST_F(FormTest, ResetBoardClearsAnyBoardButKeepsPlacesAndLocks) {
  PlaceBoard(form, 22, 243, 153);
  SetBoard(form,
           "..'''..\n"
           "..'|'..\n"
           "'''''''\n"
           "'''*'''\n"
           "'''''''\n"
           "..'''..\n"
           "..'''..\n");
  form.Holes[TForm1::CenterHole]->SetCaption("");
  form.Holes[TForm1::CenterHole]->SetColor(clPurple);
  form.Holes[0]->SetColor(clFuchsia);
  form.Holes[5]->SetEnabled(true);

  form.ResetBoard();

  EXPECT_EQ(BoardPicture(form), kStartPicture);
  EXPECT_EQ(form.Holes[0]->Color(), clGreen);
  EXPECT_EQ(form.Holes[TForm1::CenterHole]->Color(), clWhite);
  EXPECT_EQ(form.FirstPick, -1);
  EXPECT_TRUE(form.Holes[5]->Enabled());
  EXPECT_FALSE(form.Holes[6]->Enabled());
  EXPECT_EQ(form.Holes[6]->Left(), 243);
  EXPECT_EQ(form.Holes[6]->Width(), 19);
}
