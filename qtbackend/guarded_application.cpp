// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/guarded_application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <new>

// Turns an exception nobody caught into a French message and exit status 1, by two routes. One
// that escapes an event handler is caught in notify and stored by Escape as the loops are told to
// end, for ReportEscapedError to show later. One that reaches std::terminate is only written to
// standard error. Both take their wording from EscapedErrorText.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    Escape(std::current_exception());
  }
  return false;
}

void GuardedApplication::Escape(std::exception_ptr error) {
  if (!escaped_error_) escaped_error_ = std::move(error);
  QCoreApplication::exit(1);
}

std::string EscapedErrorText(std::exception_ptr error) {
  const std::string heading = "Erreur interne : ";
  try {
    // The pointer must not be null: rethrowing a null one is undefined.
    std::rethrow_exception(std::move(error));
  } catch (const std::bad_alloc&) {
    // Caught before std::exception, its base, which would otherwise take it and show what().
    return heading + "mémoire insuffisante";
  } catch (const std::exception& escaped) {
    return heading + escaped.what();
  } catch (...) {
    return heading + "exception inconnue";
  }
}

namespace {
void SayOnStandardError(const std::string& text) {
  std::fprintf(stderr, "vormaline : %s\n", text.c_str());
  std::fflush(stderr);
}

// Platforms that draw nowhere a player could see, where a box would wait for ever.
bool ShowsWindows() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}
}  // namespace

int ReportEscapedError(std::exception_ptr error, const std::string& title) {
  const std::string text = EscapedErrorText(std::move(error));
  // Written before the box, which blocks until it is closed.
  SayOnStandardError(text);
  if (ShowsWindows()) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok);
    // Otherwise Qt could take an exception's text containing tags for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
  return 1;
}

void ReportUncaughtExceptions() {
  std::set_terminate([] {
    if (std::exception_ptr error = std::current_exception()) {
      SayOnStandardError(EscapedErrorText(error));
    } else {
      SayOnStandardError("Erreur interne : arrêt inattendu");
    }
    // Skips static destructors and atexit handlers, which could fail in a broken process.
    std::_Exit(1);
  });
}
