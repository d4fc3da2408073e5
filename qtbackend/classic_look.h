#pragma once

#include <QPalette>
#include <QStyle>
#include <memory>

// The look of the desktop the window was drawn for, the classic Windows one,
// held whatever the player's desktop, colour scheme, -style or
// QT_STYLE_OVERRIDE: the window's fixed aqua, navy and yellow were chosen
// against its black window text and grey buttons.

// The classic light system colours, in every colour group and every role, so
// that no colour of the desktop's palette shows through.
QPalette ClassicPalette();

// Qt's "Windows" style, built into Qt Widgets: it draws buttons and check boxes
// as that desktop does, and the focus as a dotted rectangle in the inverse of
// the face under it. Null only in a Qt built without that style.
std::unique_ptr<QStyle> ClassicStyle();
