// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's private platform interface, as Qt's own accessibility tests use it, kept in a file of its
// own: on Windows it brings in <windows.h>, whose macros clash with the game's names.
#include "screen_reader_listens.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

bool MakeQtAccessibilityListen() {
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  if (platform == nullptr) return false;
  platform->setActive(true);
  return true;
}
