// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_places.h"

#include <array>

namespace {
// Converts both ways between grid cells and hole indices. The table numbers the holes row by row,
// and its inverse is built from it at compile time, so the two lookups cannot disagree.
constexpr int kGrid[7][7] = {
    {-1, -1, 0, 1, 2, -1, -1},    {-1, -1, 3, 4, 5, -1, -1},    {6, 7, 8, 9, 10, 11, 12},
    {13, 14, 15, 16, 17, 18, 19}, {20, 21, 22, 23, 24, 25, 26}, {-1, -1, 27, 28, 29, -1, -1},
    {-1, -1, 30, 31, 32, -1, -1},
};

constexpr std::array<Place, 33> PlacesOfHoles() {
  std::array<Place, 33> places{};
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      if (kGrid[row][column] >= 0) places[kGrid[row][column]] = {row, column};
    }
  }
  return places;
}

constexpr std::array<Place, 33> kPlaces = PlacesOfHoles();
}  // namespace

int HoleAt(int row, int column) {
  if (row < 0 || row > 6 || column < 0 || column > 6) return -1;
  return kGrid[row][column];
}

// The index is used unchecked and must be 0 to 32.
Place PlaceOfHole(int hole) {
  return kPlaces[hole];
}
