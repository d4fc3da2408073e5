// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QProxyStyle>

// The look of the desktop the window was drawn for, the classic Windows one,
// held whatever the player's desktop, colour scheme, -style or
// QT_STYLE_OVERRIDE: the window's fixed aqua, navy and yellow were chosen
// against its black window text and grey buttons.

// The classic light system colours, in every colour group and every role, so
// that no colour of the desktop's palette shows through.
QPalette ClassicPalette();

// Qt's "Windows" style, built into Qt Widgets (Qt's default style in a Qt built
// without it): buttons and check boxes drawn as that desktop draws them, and
// the focus as a dotted rectangle in the inverse of the face under it. The
// default button gets that desktop's dark frame around a smaller bevel, which
// Qt's style keeps for buttons that become the default as they take the focus,
// as the window's buttons never do by themselves. Accelerator letters are
// always underlined and the focus always outlined, where Windows' own setting
// would hide both until a key is pressed.
class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override;
};
