// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table the program carries: every canonical position with 17 to 32 pegs that is reached from
// the start and can still end with one peg in the centre. make_endgame_table writes it to
// endgame_table.bin, which the build embeds as read-only data: the system pages it in only when
// a question first touches it.

#include <cstdint>
#include <span>

#include "solver/key_set.h"

std::span<const std::uint8_t> EndgameTableBytes();

const KeySet& EndgameTable();
