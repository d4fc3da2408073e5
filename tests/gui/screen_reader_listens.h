// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes Qt's accessibility send its events as it does while a screen reader listens, which
// the offscreen platform, with none, never does by itself. Returns false on a platform with no
// accessibility at all.
bool MakeQtAccessibilityListen();
