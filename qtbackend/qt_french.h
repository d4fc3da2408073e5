// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

// Qt's own texts in French while it lives: the buttons Qt gives a box, the names
// of actions that screen readers read. They come from Qt's installed
// translations when that folder has them, as they then match the Qt the program
// runs on, else from Debian's copy built into the program: a Windows player has
// no Qt installed.
class QtFrench {
 public:
  explicit QtFrench(
      const QString& qt_translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  QtFrench(const QtFrench&) = delete;
  QtFrench& operator=(const QtFrench&) = delete;

  // The file the texts came from, a resource path for the built-in copy; empty
  // when neither could be read.
  QString Source() const { return translator_.filePath(); }

 private:
  QTranslator translator_;
};
