// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "components/color.h"

// Plain font values that a component stores and compares as a whole.
enum class TFontCharset : std::uint8_t { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1 };

// Style flags, combined with |.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = 11;  // character height in pixels
  TColor Color = clWindowText;
  TFontCharset Charset = TFontCharset::DEFAULT_CHARSET;
  TFontStyles Style = 0;

  // TForm::SetFont, through UpdateProperty, relies on this comparison to drop an unchanged font; a
  // field added above joins it by itself.
  bool operator==(const TFont&) const = default;
};
