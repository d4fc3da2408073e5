// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QFontMetricsF;
class QLabel;
class QString;

// Where the tab-separated columns of a text start, in pixels from its left edge.
// Each column starts past the widest cell that a tab ends in the column before
// it, and at least a Windows tab's width (eight average characters) after that
// column's start, so that narrow columns are spaced as in Windows' own boxes.
QList<qreal> ColumnStops(const QString& text, const QFontMetricsF& metrics);

// Lays out a message box's text at the stops of its columns, in the label's own
// font. The text becomes selectable with the mouse, as Fusion's boxes already
// make it: only a text document takes tab stops of its own.
void AlignColumns(QLabel& label);
