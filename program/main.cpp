// SPDX-License-Identifier: GPL-3.0-or-later
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "form/form1.h"
#include "form/texts.h"
#include "program/vormaline.xpm"
#include "qtbackend/display_check.h"
#include "qtbackend/form_window.h"
#include "qtbackend/guarded_application.h"
#include "qtbackend/qt_french.h"
#include "qtbackend/qt_platform.h"

namespace {
#ifdef VORMALINE_FAULT_HOOK
// A build for the tests fails on demand where VORMALINE_FAULT says: "start-memory" and
// "start-error" throw before the window shows, "loop-memory" and "loop-error" from the
// event loop's first pass.
void InjectFault(std::string_view where) {
  const char* asked = std::getenv("VORMALINE_FAULT");
  if (asked == nullptr || std::string_view(asked).substr(0, where.size()) != where) return;
  const std::string_view what = std::string_view(asked).substr(where.size());
  if (what == "-memory") throw std::bad_alloc();
  if (what == "-error") throw std::runtime_error("panne provoquée pour l'essai");
}
#else
void InjectFault(std::string_view) {}
#endif

int Play(GuardedApplication& application) {
  QGuiApplication::setDesktopFileName(VORMALINE_APP_ID);
  // The window quits by itself when it closes (see FormWindow::closeEvent).
  QGuiApplication::setQuitOnLastWindowClosed(false);
  const QtFrench qt_french;
  {
    QtPlatform platform;
    TForm1 form(platform);
    FormWindow window(form);
    window.setWindowIcon(QIcon(QPixmap(vormaline_icon_xpm)));
    InjectFault("start");
    window.ShowAsDesigned();
    QTimer::singleShot(0, [] { InjectFault("loop"); });
    QApplication::exec();
  }
  // The window has gone before the report: the game does not run on under its box.
  if (std::exception_ptr error = application.EscapedError()) std::rethrow_exception(error);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  ReportUncaughtExceptions();
  // Only the making of the application object opens the window system; once it is open, a
  // display or an accessibility bus that dies is told in a line.
  std::optional<GuardedApplication> application;
  try {
    {
      const DisplayCheck check(argc, argv);
      application.emplace(argc, argv);
    }
    WatchTheRunningDisplay();
    return Play(*application);
  } catch (...) {
    return ReportEscapedError(std::current_exception(), kWindowCaption);
  }
}
