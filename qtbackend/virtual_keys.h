// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <optional>

#include "components/object.h"

// A key press as the form's keyboard handling takes it: the desktop's virtual
// key code, the modifiers held and the character the key types (0 for none).
struct VirtualKeyPress {
  Word key = 0;
  TShiftState shift = 0;
  char32_t character = 0;
};

// The virtual key of a Qt key press; nothing for a key that has no code and types no character.
std::optional<VirtualKeyPress> ToVirtualKey(const QKeyEvent& event);
