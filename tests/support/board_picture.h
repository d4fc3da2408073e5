// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "board_places.h"
#include "form/form1.h"

// The board as 7 lines of 7 characters, read from the cells where they stand:
// '|' a peg, '\'' an empty hole, '*' the waiting first pick (either blink
// phase), '.' a cut-away corner.
std::string BoardPicture(const TForm1& form);

// Puts the marks of a picture on the cells (pegs green, holes white) and clears
// the picks; a '*' is a peg picked and waiting, as after a first click.
void SetBoard(TForm1& form, std::string_view picture);

// The starting position.
inline constexpr std::string_view kStartPicture =
    "..|||..\n"
    "..|||..\n"
    "|||||||\n"
    "|||'|||\n"
    "|||||||\n"
    "..|||..\n"
    "..|||..\n";

// The won game: one peg left, in the centre.
inline constexpr std::string_view kWonPicture =
    "..'''..\n"
    "..'''..\n"
    "'''''''\n"
    "'''|'''\n"
    "'''''''\n"
    "..'''..\n"
    "..'''..\n";

// The starting position after its first jump, hole 18 over 17 into the centre.
inline constexpr std::string_view kAfterFirstJump =
    "..|||..\n"
    "..|||..\n"
    "|||||||\n"
    "||||''|\n"
    "|||||||\n"
    "..|||..\n"
    "..|||..\n";

// The starting position after the jump down into the centre, d2 over d3 into d4.
inline constexpr std::string_view kAfterJumpDownIntoTheCentre =
    "..|||..\n"
    "..|'|..\n"
    "|||'|||\n"
    "|||||||\n"
    "|||||||\n"
    "..|||..\n"
    "..|||..\n";

// Two pegs left, d2 and d3, a jump from the won game.
inline constexpr std::string_view kOneJumpFromTheWin =
    "..'''..\n"
    "..'|'..\n"
    "'''|'''\n"
    "'''''''\n"
    "'''''''\n"
    "..'''..\n"
    "..'''..\n";

// The cells' colours in the same 7 lines: 'g' clGreen, 'w' clWhite, 'r' clRed,
// 'p' clPurple, '?' any other colour, '.' a cut-away corner.
std::string ColourPicture(const TForm1& form);

// The colours a board picture shows at rest: pegs green, holes white, the
// waiting pick red as right after its click.
std::string RestingColours(std::string_view picture);

// Places all 33 cells at one of the board sizes, with the geometry to match.
void PlaceBoard(TForm1& form, int pitch, int left, int top);
