// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "form/form1.h"

// Plays a game's moves, written in the board's own notation and separated by blanks: "f4d4"
// clicks f4 then d4, "d3" clicks d3 alone; "^Z" is Ctrl+Z, "BS" Backspace, "^Y" Ctrl+Y, "^+Z"
// Ctrl+Shift+Z, "I" the hint's key, "Esc" Escape, "P" the pegs left's key; "J" clicks the play
// button (Jouer, Stop!, Rejouer), "O" the solution button.
void Play(TForm1& form, std::string_view moves);

// The hole at a place written as "d4", or -1.
int HoleNamed(std::string_view place);
