// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "form/form1.h"

// One of the six sizes the board steps through: the lattice, the frame painted
// around it, and which size buttons show there.
struct BoardSize {
  const char* name;
  int pitch;
  int left;
  int top;
  TRect frame;
  bool minus_visible;
  bool plus_visible;
};

// In the order the shrink steps visit them.
inline constexpr BoardSize kBoardSizes[] = {
    {"Full", 40, 180, 90, {174, 84, 463, 373}, true, false},
    {"Size2", 34, 201, 111, {195, 105, 442, 352}, true, true},
    {"Size3", 28, 222, 132, {216, 126, 421, 331}, true, true},
    {"Size4", 22, 243, 153, {237, 147, 400, 310}, true, true},
    {"Smallest", 16, 264, 174, {258, 168, 379, 289}, true, true},
    {"Parked", 16, 20, 250, {14, 244, 135, 365}, false, true},
};
inline constexpr int kParkedSize = 5;

// The size the geometry stands at, or nullptr.
const BoardSize* BoardSizeOf(const TForm1& form);

// The name of the size the geometry stands at, or "none".
std::string SizeOf(const TForm1& form);
