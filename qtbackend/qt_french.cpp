// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/qt_french.h"

#include <QCoreApplication>

// Installs the first translation that loads, and nothing if both fail.
QtFrench::QtFrench(const QString& qt_translations) {
  if (translator_.load("qtbase_fr", qt_translations) ||
      translator_.load("qtbase_fr", ":/vormaline/translations")) {
    // Needs an existing application object; QTranslator's destructor removes the translator again.
    QCoreApplication::installTranslator(&translator_);
  }
}
