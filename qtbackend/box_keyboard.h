// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMessageBox;

// Makes the box leave the screen at once as it closes, by its button, Enter, Escape or the
// desktop's close, so that the keyboard goes back to the window below with no delay.
void LeaveAtOnceWhenClosed(QMessageBox& box);
