// SPDX-License-Identifier: GPL-3.0-or-later
#include "position_picture.h"

#include <stdexcept>

namespace {
constexpr std::string_view kCross =
    "..###..\n"
    "..###..\n"
    "#######\n"
    "#######\n"
    "#######\n"
    "..###..\n"
    "..###..\n";
}  // namespace

// The holes are numbered in reading order, so the n-th hole of the picture is hole n.
Position PositionOf(std::string_view picture) {
  if (picture.size() != kCross.size()) throw std::invalid_argument("not a 7-line board picture");
  Position position = 0;
  int hole = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    if (kCross[i] != '#') continue;
    if (picture[i] == '|') position |= Position{1} << hole;
    ++hole;
  }
  return position;
}

std::string PictureOf(Position position) {
  std::string picture(kCross);
  int hole = 0;
  for (char& mark : picture) {
    if (mark != '#') continue;
    mark = (position >> hole++) & 1 ? '|' : '\'';
  }
  return picture;
}
