// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Qt ends the process with an abort, after a page of advice in English, when it cannot open the
// window system: no display set, a display set but unreachable, or a platform plugin that is
// not there. While a DisplayCheck lives, around the making of the application object, that end
// is one French line and status 1: « module d'affichage introuvable : » and the plugins asked
// for that are not there, or else which displays were tried. Qt's other messages meanwhile are
// left out, as they only describe the same failure, unless Qt's own diagnostics were asked for
// (QT_DEBUG_PLUGINS or QT_LOGGING_RULES).
//
// On Windows Qt first shows a box of its own, in English, when the platform asked for (by
// -platform or QT_QPA_PLATFORM) is none of those linked in: the check looks first, with the
// program's arguments, and ends with the same line before Qt is asked.
class DisplayCheck {
 public:
  DisplayCheck(int argc, char** argv);
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

 private:
  QtMessageHandler previous_ = nullptr;
};

// From now on, on X11 and Wayland: an X server that dies ends the run with one French line and
// status 1, where Qt would write its English lines and exit, and an accessibility bus that no
// longer answers costs one French line for the whole run, where Qt writes one for each key.
// Qt's other messages reach standard error as Qt formats them.
void WatchTheRunningDisplay();
