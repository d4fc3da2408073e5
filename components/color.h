// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR: red in the low byte, blue in the third.
// Values with the top bit set name a colour of the desktop's theme instead.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;

constexpr bool IsThemeColor(TColor color) {
  return (color & 0x80000000u) != 0;
}
constexpr int RedOf(TColor color) {
  return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(TColor color) {
  return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int BlueOf(TColor color) {
  return static_cast<int>((color >> 16) & 0xFF);
}
