// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <optional>
#include <string>

// The application object. An exception that escapes an event handler ends the
// event loop, and its text is kept for the program to show.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override;

  // The text of the first exception that escaped, if any.
  const std::optional<std::string>& EscapedError() const { return escaped_error_; }

 private:
  void Escape(std::string text);

  std::optional<std::string> escaped_error_;
};

// The report of an exception: a message box with its text, under the
// program's title.
void ShowEscapedError(const std::string& text, const std::string& title);
