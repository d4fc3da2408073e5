// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include "components/color.h"

// A component colour on screen: theme colours come from the palette.
QColor ToQColor(TColor color, const QPalette& palette);
