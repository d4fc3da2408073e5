// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/qt_platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "qtbackend/box_columns.h"
#include "qtbackend/box_keyboard.h"

namespace {
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A box comes to the front, and takes the keyboard when asked: no window manager may be there
// to do either.
void BringToFront(QMessageBox& box, bool take_keyboard) {
  box.raise();
  if (take_keyboard) box.activateWindow();
}

// A closed box gives the keyboard back to the window that had it before the box opened.
void HandKeyboardBack(QWidget* had_keyboard) {
  if (had_keyboard != nullptr && had_keyboard->isVisible()) had_keyboard->activateWindow();
}
}  // namespace

void QtPlatform::MessageBox(std::string_view text, std::string_view title) {
  const std::string key = std::string(title) + '\0' + std::string(text);
  // Asked again while it is open, a box comes forward rather than nesting one more loop: a
  // player clicking on and on never piles up boxes, nor the stack under them.
  const auto open = std::find_if(open_boxes_.begin(), open_boxes_.end(), [&](const OpenBox& box) {
    return box.key == key && box.box->isVisible();
  });
  if (open != open_boxes_.end()) {
    BringToFront(*open->box, QApplication::activeWindow() != nullptr);
    return;
  }

  QMessageBox box(QMessageBox::Information, FromUtf8(title), FromUtf8(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::NonModal);
  // The box's font is its own once polished.
  box.ensurePolished();
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) AlignColumns(*label);
  QEventLoop loop;
  QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
  const QPointer<QWidget> had_keyboard = QApplication::activeWindow();
  open_boxes_.push_back({key, &box});
  LeaveAtOnceWhenClosed(box);
  box.show();
  BringToFront(box, true);
  // Returns at once when the application is quitting, even with the box open.
  loop.exec();
  open_boxes_.erase(std::find_if(open_boxes_.begin(), open_boxes_.end(),
                                 [&](const OpenBox& shown) { return shown.box == &box; }));
  HandKeyboardBack(had_keyboard);
}

std::int64_t QtPlatform::CalendarSeconds() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

void QtPlatform::Exit(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}
