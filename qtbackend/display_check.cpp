// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/display_check.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {
// Routes Qt's messages through WhileOpening from a DisplayCheck's construction to its destruction,
// which puts the previous handler back. A fatal message becomes one line built from the
// environment, where an empty variable counts as unset. On Windows and macOS the class does
// nothing.
const char* ValueOf(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string UnopenedDisplay() {
  const char* x11 = ValueOf("DISPLAY");
  const char* wayland = ValueOf("WAYLAND_DISPLAY");
  if (x11 == nullptr && wayland == nullptr) {
    return "vormaline : aucun affichage graphique n'est disponible (DISPLAY et WAYLAND_DISPLAY "
           "ne sont pas définis).";
  }
  std::string tried;
  if (x11 != nullptr) tried.append("DISPLAY=").append(x11);
  if (wayland != nullptr) {
    // With DISPLAY ":0" and WAYLAND_DISPLAY "wayland-0", tried becomes "DISPLAY=:0,
    // WAYLAND_DISPLAY=wayland-0".
    tried.append(tried.empty() ? "" : ", ").append("WAYLAND_DISPLAY=").append(wayland);
  }
  return "vormaline : l'affichage graphique ne peut pas être ouvert (" + tried + ").";
}

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", UnopenedDisplay().c_str());
    std::fflush(stderr);
    // Returning from a fatal message would let Qt abort. _Exit runs no destructors or atexit
    // handlers, and may not flush streams, hence the fflush.
    std::_Exit(1);
  }
  if (ValueOf("QT_DEBUG_PLUGINS") != nullptr || ValueOf("QT_LOGGING_RULES") != nullptr) {
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
}
}  // namespace

DisplayCheck::DisplayCheck() : previous_(qInstallMessageHandler(WhileOpening)) {}

DisplayCheck::~DisplayCheck() {
  qInstallMessageHandler(previous_);
}
#else
// Windows and macOS always have their window system; a failure there is Qt's to report.
DisplayCheck::DisplayCheck() = default;
DisplayCheck::~DisplayCheck() = default;
#endif
