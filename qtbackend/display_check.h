// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Qt ends the process with an abort, after a page of advice in English, when it cannot open the
// window system: no display set, a display set but unreachable, or a platform that is not there.
// While a DisplayCheck lives, around the making of the application object, that end is one French
// line that says which displays were tried, and status 1. Qt's other messages meanwhile are left
// out, as they only describe the same failure, unless Qt's own diagnostics were asked for
// (QT_DEBUG_PLUGINS or QT_LOGGING_RULES).
class DisplayCheck {
 public:
  DisplayCheck();
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

 private:
  QtMessageHandler previous_ = nullptr;
};
