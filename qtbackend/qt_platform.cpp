#include "qtbackend/qt_platform.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

void QtPlatform::MessageBox(std::string_view text, std::string_view title) {
  QMessageBox box(QMessageBox::Information, FromUtf8(title), FromUtf8(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::NonModal);
  QEventLoop loop;
  QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
  box.show();
  // Returns at once when the application is quitting, even with the box open.
  loop.exec();
}

std::int64_t QtPlatform::CalendarSeconds() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

void QtPlatform::Exit(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}
