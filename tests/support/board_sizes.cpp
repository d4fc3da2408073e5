// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_sizes.h"

// Finds the listed size whose pitch, left and top all match the form's geometry; pitch alone
// cannot tell Smallest from Parked, both 16.
const BoardSize* BoardSizeOf(const TForm1& form) {
  for (const BoardSize& size : kBoardSizes) {
    if (form.Geometry().pitch == size.pitch && form.Geometry().left == size.left &&
        form.Geometry().top == size.top) {
      return &size;
    }
  }
  return nullptr;
}

std::string SizeOf(const TForm1& form) {
  const BoardSize* size = BoardSizeOf(form);
  return size != nullptr ? size->name : "none";
}
