// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/symmetry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "solver/cross.h"

namespace {

// Turns a position into its image under a symmetry by OR-ing four table entries. The tables are
// built at compile time: each hole's grid place is mirrored, then turned, and the resulting hole
// bits are combined for each bit pattern of a slice. Canonical compares these images and keeps the
// smallest.
constexpr GridPlace Mapped(GridPlace place, int symmetry) {
  int row = place.row;
  int column = place.column;
  // The mirror comes before the turns: symmetry 5 takes (0, 2) to (0, 4), then to (4, 6).
  if (symmetry & 4) column = 6 - column;
  for (int turn = 0; turn < (symmetry & 3); ++turn) {
    const int turned_row = column;
    column = 6 - row;
    row = turned_row;
  }
  return {row, column};
}

// A position is read in four slices, holes 0-7, 8-15, 16-23 and 24-32, and each slice's image
// under a symmetry is looked up: four loads in place of 33 bit moves.
constexpr std::array<int, 4> kSliceStart = {0, 8, 16, 24};
constexpr std::array<int, 4> kSliceWidth = {8, 8, 8, 9};
constexpr int kSliceEntries = 256 + 256 + 256 + 512;

using SliceImages = std::array<Position, kSliceEntries>;

// Each entry adds its lowest hole's image to the entry without that hole.
constexpr std::array<SliceImages, kSymmetries> kImages = [] {
  std::array<SliceImages, kSymmetries> images{};
  for (int symmetry = 0; symmetry < kSymmetries; ++symmetry) {
    std::array<Position, kHoles> hole_images{};
    for (int hole = 0; hole < kHoles; ++hole) {
      const GridPlace place = Mapped(kPlaces[hole], symmetry);
      hole_images[hole] = HoleBit(HoleAt(place.row, place.column));
    }
    int first = 0;
    for (int slice = 0; slice < 4; ++slice) {
      // Entry 0 stays zero from the initialisation. Ascending order means the smaller entry is
      // already filled: bits 6 combines entry 4 with the image of the slice's hole 1.
      for (int bits = 1; bits < (1 << kSliceWidth[slice]); ++bits) {
        const int lowest = std::countr_zero(static_cast<unsigned>(bits));
        images[symmetry][first + bits] = images[symmetry][first + (bits & (bits - 1))] |
                                         hole_images[kSliceStart[slice] + lowest];
      }
      first += 1 << kSliceWidth[slice];
    }
  }
  return images;
}();

Position Image(Position position, const SliceImages& images) {
  // The offsets must match the running sum of slice widths used to fill the table; the last mask
  // keeps nine bits, for holes 24-32.
  return images[position & 0xFF] | images[256 + ((position >> 8) & 0xFF)] |
         images[512 + ((position >> 16) & 0xFF)] | images[768 + ((position >> 24) & 0x1FF)];
}

}  // namespace

Position Symmetric(Position position, int symmetry) {
  return Image(position, kImages[symmetry]);
}

Position Canonical(Position position) {
  Position least = position;
  // Starts at 1 because symmetry 0 gives the position itself, already held in least.
  for (int symmetry = 1; symmetry < kSymmetries; ++symmetry) {
    least = std::min(least, Image(position, kImages[symmetry]));
  }
  return least;
}
