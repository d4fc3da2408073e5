// SPDX-License-Identifier: GPL-3.0-or-later
#include <QIcon>
#include <QPixmap>
#include <exception>
#include <optional>

#include "form/form1.h"
#include "form/texts.h"
#include "program/vormaline.xpm"
#include "qtbackend/display_check.h"
#include "qtbackend/form_window.h"
#include "qtbackend/guarded_application.h"
#include "qtbackend/qt_french.h"
#include "qtbackend/qt_platform.h"

int main(int argc, char** argv) {
  // Only the making of the application object opens the window system; Qt's later messages
  // reach the terminal as usual.
  std::optional<GuardedApplication> opened;
  {
    const DisplayCheck check;
    opened.emplace(argc, argv);
  }
  GuardedApplication& application = *opened;
  QGuiApplication::setDesktopFileName(VORMALINE_APP_ID);
  // The window quits by itself when it closes (see FormWindow::closeEvent).
  QGuiApplication::setQuitOnLastWindowClosed(false);
  const QtFrench qt_french;

  try {
    QtPlatform platform;
    TForm1 form(platform);
    FormWindow window(form);
    window.setWindowIcon(QIcon(QPixmap(vormaline_icon_xpm)));
    window.ShowAsDesigned();
    QApplication::exec();
  } catch (const std::exception& error) {
    ShowEscapedError(error.what(), kWindowCaption);
    return 0;
  }
  if (const auto& error = application.EscapedError()) ShowEscapedError(*error, kWindowCaption);
  return 0;
}
