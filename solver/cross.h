// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cross's geometry: where each hole stands on the 7 by 7 grid, and every jump it allows.

#include <array>
#include <cstdint>

#include "solver/endgame.h"

struct GridPlace {
  int row;
  int column;
};

constexpr bool OnCross(int row, int column) {
  const bool middle_band = row >= 2 && row <= 4;
  const bool middle_column = column >= 2 && column <= 4;
  return row >= 0 && row < 7 && column >= 0 && column < 7 && (middle_band || middle_column);
}

// Each place of the 7 by 7 grid's hole, or -1 off the cross: holes are numbered in reading order.
inline constexpr std::array<std::array<int, 7>, 7> kHoleGrid = [] {
  std::array<std::array<int, 7>, 7> grid{};
  int hole = 0;
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column)
      grid[row][column] = OnCross(row, column) ? hole++ : -1;
  }
  return grid;
}();

constexpr int HoleAt(int row, int column) {
  return OnCross(row, column) ? kHoleGrid[row][column] : -1;
}

inline constexpr std::array<GridPlace, kHoles> kPlaces = [] {
  std::array<GridPlace, kHoles> places{};
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      if (OnCross(row, column)) places[kHoleGrid[row][column]] = {row, column};
    }
  }
  return places;
}();

inline constexpr int kJumpCount = 76;

// Every jump of the cross, by the hole jumped from, then by the hole landed in: up, left, right,
// down land in holes of rising numbers.
inline constexpr std::array<Jump, kJumpCount> kJumps = [] {
  constexpr std::array<GridPlace, 4> kSteps = {{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};
  std::array<Jump, kJumpCount> jumps{};
  int count = 0;
  for (int from = 0; from < kHoles; ++from) {
    const GridPlace place = kPlaces[from];
    for (const GridPlace& step : kSteps) {
      const int over = HoleAt(place.row + step.row, place.column + step.column);
      const int to = HoleAt(place.row + 2 * step.row, place.column + 2 * step.column);
      if (over >= 0 && to >= 0) jumps[count++] = {from, over, to};
    }
  }
  return jumps;
}();

constexpr Position HoleBit(int hole) {
  return Position{1} << hole;
}

constexpr bool IsLegal(Position position, const Jump& jump) {
  return (position & HoleBit(jump.from)) && (position & HoleBit(jump.over)) &&
         !(position & HoleBit(jump.to));
}
