// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up time and memory: an empty Qt window of the game's
// client size, shown maximised like the game's.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(640, 433);
  window.showMaximized();
  return QApplication::exec();
}
