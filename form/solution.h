// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// A solution from the starting position as 62 clicks on hole indices: step k
// (1 to 62) is entry k - 1. Odd steps pick the origin of a jump, the even step
// after it its destination. Step 0 stands for the starting position.
inline constexpr int kSolutionSteps = 62;
inline constexpr bool IsSolutionStep(std::int32_t k) {
  return k >= 1 && k <= kSolutionSteps;
}
inline constexpr std::array<std::int8_t, kSolutionSteps> SolutionScript = {
    18, 16, 29, 17, 22, 24, 30, 22, 32, 30, 15, 27, 30, 22, 21, 23, 3,  15, 6,  8,  20,
    6,  9,  7,  6,  8,  11, 9,  2,  10, 0,  2,  17, 5,  2,  10, 24, 22, 9,  23, 26, 24,
    12, 26, 23, 25, 26, 24, 15, 3,  3,  5,  5,  17, 17, 29, 29, 27, 27, 15, 14, 16};
