// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <exception>
#include <string>

// The application object. An exception that escapes an event handler ends every event loop,
// with status 1, and is kept for the program to report.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override;

  // The first exception that escaped, or none.
  std::exception_ptr EscapedError() const { return escaped_error_; }

 private:
  void Escape(std::exception_ptr error);

  std::exception_ptr escaped_error_;
};

// What an escaped exception tells the player, in French: « Erreur interne : mémoire
// insuffisante » for a lack of memory, else « Erreur interne : » and the exception's text.
std::string EscapedErrorText(std::exception_ptr error);

// Reports an escaped exception: one line on standard error and, when the application shows
// windows, a box under the given title that returns once closed. Returns the status the run
// ends with, 1.
int ReportEscapedError(std::exception_ptr error, const std::string& title);

// From now on an exception that would end the process in std::terminate is reported as
// ReportEscapedError does, on standard error, and the process ends with status 1.
void ReportUncaughtExceptions();
