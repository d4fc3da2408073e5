// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/guarded_application.h"

#include <QMessageBox>
#include <exception>

// Catches what a handler throws before it can unwind through Qt's event loop, and reports that
// event as not handled.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    Escape(error.what());
  } catch (...) {
    Escape("Erreur inconnue");
  }
  return false;
}

void GuardedApplication::Escape(std::string text) {
  // Later exceptions, thrown before the loop has ended, don't replace the first.
  if (!escaped_error_) escaped_error_ = std::move(text);
  QCoreApplication::exit(0);
}

void ShowEscapedError(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                  QString::fromStdString(text), QMessageBox::Ok);
  // Otherwise Qt could take markup in the error text for rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
