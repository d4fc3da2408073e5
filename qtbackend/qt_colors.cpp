// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/qt_colors.h"

// Looks theme colours up in the palette and builds any other from its three channels.
QColor ToQColor(TColor color, const QPalette& palette) {
  if (color == clWindowText) return palette.color(QPalette::WindowText);
  if (color == clBtnFace) return palette.color(QPalette::Button);
  // Theme colours not matched above share the window background.
  if (IsThemeColor(color)) return palette.color(QPalette::Window);
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}
