// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "solver/endgame.h"

// A solver's position read from a board picture ('|' a peg, '\'' an empty hole, '.' a cut-away
// corner, 7 lines of 7), and drawn back as one for failure messages.
Position PositionOf(std::string_view picture);
std::string PictureOf(Position position);
