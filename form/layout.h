// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "solver/cross.h"

// The window's designed numbers that code besides the window's description uses: the
// description places the controls with them, and the handlers move things back to them.

// The board has six sizes: five centred on one point, from the full pitch down
// to the smallest in steps of kPitchStep, and the smallest parked in the
// window's lower left corner. The pitch is the distance from a cell to the
// next one; the cells are kCellGap pixels narrower.
inline constexpr std::int32_t kFullPitch = 40;
inline constexpr std::int32_t kPitchStep = 6;
inline constexpr std::int32_t kCellGap = 3;
inline constexpr std::int32_t kSmallestPitch = kFullPitch - 4 * kPitchStep;

// The point the five centred sizes share.
inline constexpr std::int32_t kBoardCentreX = 320;
inline constexpr std::int32_t kBoardCentreY = 230;

// The corner of a centred board, seven cells wide and high, of the given pitch.
constexpr std::int32_t CentredLeft(std::int32_t pitch) {
  return kBoardCentreX - 7 * pitch / 2;
}
constexpr std::int32_t CentredTop(std::int32_t pitch) {
  return kBoardCentreY - 7 * pitch / 2;
}

// The corner the smallest board parks in.
inline constexpr std::int32_t kParkedLeft = 20;
inline constexpr std::int32_t kParkedTop = 250;

// The board is a 7 x 7 grid less its four 2 x 2 corners, the cross of 33 holes whose places
// solver/cross.h gives (OnCross, HoleAt).
inline constexpr int kGridSide = 7;

// The title's left half starts here, where the marquee turns back to after sliding apart.
inline constexpr int kTitleHome = 260;

// The place of the second demonstration check box, where the mode not chosen goes.
inline constexpr int kSecondModeLeft = 420;
