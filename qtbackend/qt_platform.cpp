// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/qt_platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "qtbackend/box_columns.h"
#include "qtbackend/box_keyboard.h"

namespace {
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

void QtPlatform::MessageBox(std::string_view text, std::string_view title) {
  QMessageBox box(QMessageBox::Information, FromUtf8(title), FromUtf8(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::NonModal);
  // The box's font is its own once polished.
  box.ensurePolished();
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) AlignColumns(*label);
  QEventLoop loop;
  QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
  // The box takes the keyboard by itself, as no window manager may be there to
  // give it, and hands it back to the window that had it.
  const QPointer<QWidget> had_keyboard = QApplication::activeWindow();
  LeaveAtOnceWhenClosed(box);
  box.show();
  box.raise();
  box.activateWindow();
  // Returns at once when the application is quitting, even with the box open.
  loop.exec();
  if (had_keyboard != nullptr && had_keyboard->isVisible()) had_keyboard->activateWindow();
}

std::int64_t QtPlatform::CalendarSeconds() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

void QtPlatform::Exit(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}
