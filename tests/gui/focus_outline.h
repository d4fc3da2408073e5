// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// The focus cue as the measure of focus visibility counts it: the pixels that
// the focus changes by a contrast ratio of at least 3:1 (relative luminance as
// WCAG defines it), and among them an outline, solid or dotted, around the
// control or its text.

double ContrastRatio(QRgb first, QRgb second);

// Empty when `focused` adds such an outline to `unfocused`, two pictures of
// the same control; else what is missing.
QString MissingFocusOutline(const QImage& unfocused, const QImage& focused);
