// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cells' state: a cell's caption is its mark, and the rules read the board back from the
// marks. They are state tokens first, though the player reads them too.
inline constexpr const char* kPeg = "|";
inline constexpr const char* kEmpty = "'";
// The first picked peg in the off phase of its blink: still a peg to the rules.
inline constexpr const char* kBlinkOff = "";
