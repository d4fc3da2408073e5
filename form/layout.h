#pragma once

#include <cstdint>

// The board has six sizes: five centred on one point, from the full pitch down
// to the smallest in steps of kPitchStep, and the smallest parked in the
// window's lower left corner. The pitch is the distance from a cell to the
// next one; the cells are 3 pixels narrower.
inline constexpr std::int32_t kFullPitch = 40;
inline constexpr std::int32_t kPitchStep = 6;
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
