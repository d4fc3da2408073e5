// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a game of the 33-hole cross can still end with one peg in the centre, and the next jump
// of such an ending. The answers are exact, and hold for positions reached from the start: a
// position with 16 pegs or fewer is answered by its complement, which only such positions allow.

#include <cstdint>
#include <optional>
#include <vector>

// A position: bit h is set when hole h holds a peg. Holes are numbered 0 to 32 row by row over the
// cross (rows of 3, 3, 7, 7, 7, 3, 3 holes; hole 16 is the centre), as the form numbers its cells.
using Position = std::uint64_t;

struct Jump {
  int from;
  int over;
  int to;
  bool operator==(const Jump&) const = default;
};

inline constexpr int kHoles = 33;
inline constexpr int kCentre = 16;
inline constexpr Position kFullBoard = (Position{1} << kHoles) - 1;
// The game's start: every hole but the centre.
inline constexpr Position kStartPosition = kFullBoard & ~(Position{1} << kCentre);
// The won game: one peg, in the centre.
inline constexpr Position kFinishPosition = Position{1} << kCentre;

// Whether the table of winnable positions the program carries is one it can read. Without it no
// position can be answered: CanStillWin is false and WinningJump empty for every one.
bool EndgameTableReadable();

// Whether a position reached from the start can still end with one peg in the centre (true for
// that finish itself).
bool CanStillWin(Position position);

// The next jump of such an ending from a position that can still win: the first that keeps it
// winnable, in the order of LegalJumps. std::nullopt when it cannot win, or when it is already the
// finish.
std::optional<Jump> WinningJump(Position position);

// The jumps legal in a position, by the hole jumped from, then by the hole landed in.
std::vector<Jump> LegalJumps(Position position);

// The position after a jump, which the caller knows to be legal.
constexpr Position AfterJump(Position position, const Jump& jump) {
  return position ^
         ((Position{1} << jump.from) | (Position{1} << jump.over) | (Position{1} << jump.to));
}
