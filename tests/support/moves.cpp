// SPDX-License-Identifier: GPL-3.0-or-later
#include "moves.h"

#include <sstream>
#include <string>

#include "board_places.h"

// Turns blank-separated tokens into key presses and clicks on the form, in order. A place's letter
// gives the column and its digit the row, both from zero, so "d4" asks for row 3, column 3.
int HoleNamed(std::string_view place) {
  if (place.size() != 2) return -1;
  return HoleAt(place[1] - '1', place[0] - 'a');
}

void Play(TForm1& form, std::string_view moves) {
  std::istringstream tokens{std::string(moves)};
  for (std::string token; tokens >> token;) {
    if (token == "^Z") {
      form.KeyDown('Z', ssCtrl);
    } else if (token == "BS") {
      form.KeyDown(VK_BACK, 0);
    } else if (token == "^Y") {
      form.KeyDown('Y', ssCtrl);
    } else if (token == "^+Z") {
      form.KeyDown('Z', ssCtrl | ssShift);
    } else if (token == "I") {
      form.KeyDown('I', 0, U'i');
    } else if (token == "Esc") {
      form.KeyDown(VK_ESCAPE, 0);
    } else if (token == "P") {
      form.KeyDown('P', 0, U'p');
    } else if (token == "J") {
      form.Button1->Click();
    } else if (token == "O") {
      form.Button2->Click();
    } else {
      // Two characters make a place, so "f4d4" clicks at 0 and 2; a lone last character is
      // skipped.
      for (std::size_t at = 0; at + 1 < token.size(); at += 2) {
        form.Hole(HoleNamed(token.substr(at, 2)))->Click();
      }
    }
  }
}
