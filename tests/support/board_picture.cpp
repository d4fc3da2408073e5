// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_picture.h"

#include <stdexcept>

#include "form_internals.h"

namespace {
// Lays out one character per cell, placed by where the cell stands.
template <typename MarkOf>
std::string PictureOf(const TForm1& form, MarkOf mark_of) {
  // Eight characters a row, seven cells and a newline, put row 2, column 3 at index 19; a place no
  // cell fills keeps its '.'.
  std::string lines(7 * 8, '.');
  for (int row = 0; row < 7; ++row) lines[row * 8 + 7] = '\n';
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    const TLabel& cell = *form.Hole(hole);
    // At pitch 40 and left 180, a cell at 260 falls in column (260 - 180) / 40 = 2; the division
    // drops a remainder of a few pixels.
    const int column = (cell.Left() - form.Geometry().left) / form.Geometry().pitch;
    const int row = (cell.Top() - form.Geometry().top) / form.Geometry().pitch;
    // A cell off the grid is left out, as its index could overwrite a newline or fall outside the
    // string.
    if (row < 0 || row > 6 || column < 0 || column > 6) continue;
    lines[row * 8 + column] = mark_of(hole, cell);
  }
  return lines;
}
}  // namespace

std::string BoardPicture(const TForm1& form) {
  return PictureOf(form, [&form](int hole, const TLabel& cell) {
    // Asked before the caption, so a waiting pick shows as '*' whatever its cell reads.
    if (hole == form.Picks().first && form.Picks().second == -1) return '*';
    if (cell.Caption() == "|") return '|';
    if (cell.Caption() == "'") return '\'';
    return '?';
  });
}

std::string ColourPicture(const TForm1& form) {
  return PictureOf(form, [](int, const TLabel& cell) {
    const TColor colour = cell.Color();
    return colour == clGreen    ? 'g'
           : colour == clWhite  ? 'w'
           : colour == clRed    ? 'r'
           : colour == clPurple ? 'p'
                                : '?';
  });
}

// Corners and newlines pass through unchanged, so the result lines up with ColourPicture character
// by character.
std::string RestingColours(std::string_view picture) {
  std::string colours(picture);
  for (char& mark : colours) {
    if (mark == '|') mark = 'g';
    if (mark == '\'') mark = 'w';
    if (mark == '*') mark = 'r';
  }
  return colours;
}

void SetBoard(TForm1& form, std::string_view picture) {
  // Cleared first, so that a picture without '*' leaves no pick behind.
  FormInternals::FirstPick(form) = -1;
  FormInternals::SecondPick(form) = -1;
  int row = 0;
  int column = 0;
  for (char mark : picture) {
    if (mark == '\n') {
      ++row;
      column = 0;
      continue;
    }
    const int hole = HoleAt(row, column);
    ++column;
    if (hole < 0) continue;
    TLabel& cell = *form.Hole(hole);
    const bool peg = mark == '|' || mark == '*';
    cell.SetCaption(peg ? "|" : "'");
    cell.SetColor(mark == '*' ? clRed : peg ? clGreen : clWhite);
    if (mark == '*') FormInternals::FirstPick(form) = hole;
  }
  // Rows are counted by newlines, so the last line needs one too; the cells are already written
  // when this throws.
  if (row != 7) throw std::invalid_argument("a board picture has 7 lines");
}

void PlaceBoard(TForm1& form, int pitch, int left, int top) {
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      const int hole = HoleAt(row, column);
      if (hole < 0) continue;
      form.Hole(hole)->SetBounds(left + column * pitch, top + row * pitch, pitch - 3, pitch - 3);
    }
  }
  // PictureOf divides by these values, so they must change together with the cells' bounds.
  FormInternals::CellPitch(form) = pitch;
  FormInternals::BoardLeft(form) = left;
  FormInternals::BoardTop(form) = top;
}
