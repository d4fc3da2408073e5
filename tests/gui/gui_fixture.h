// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "form/form1.h"
#include "qtbackend/form_window.h"
#include "qtbackend/qt_platform.h"

// A fresh game in its shown, active window on the real Qt platform. Input goes
// through the window system, as the desktop delivers it.
class GuiGame {
 public:
  GuiGame();

  // A left click at the middle of a control.
  void Click(const TControl& control);
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  // What the window shows, read back from its backing store: repainting only
  // what changed must leave the same picture as painting everything.
  QRgb ScreenPixel(int x, int y) const;
  // A control's place, or the whole window, as the screen shows it once every
  // pending repaint has reached it.
  QImage Shown(const TControl& control) const;
  QImage Shown() const;

  // The widget that mirrors a control.
  QWidget* WidgetOf(const TControl& control) const { return window.WidgetOf(control); }

  QtPlatform platform;
  TForm1 form{platform};
  FormWindow window{form};
};

// A Qt Test class whose every test starts with a fresh game in its window. The timer does not
// tick, so that nothing moves between a test's input and its checks, unless the class asks for
// ticks at an interval of its own.
class GuiGameTest : public QObject {
  Q_OBJECT

 protected:
  explicit GuiGameTest(int tick_interval_ms = 0) : tick_interval_ms_(tick_interval_ms) {}

  std::unique_ptr<GuiGame> game;

 private slots:
  void init();
  void cleanup() { game.reset(); }

 private:
  int tick_interval_ms_;
};

inline constexpr QRgb kAqua = 0xFF00FFFF;
inline constexpr QRgb kNavy = 0xFF000080;
inline constexpr QRgb kBlue = 0xFF0000FF;
inline constexpr QRgb kYellow = 0xFFFFFF00;
inline constexpr QRgb kGreen = 0xFF008000;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

// A colour as hex digits, so that a failed comparison prints it readably.
QString Hex(QRgb colour);

// Empty when both pictures are the same, else how many pixels differ and the
// first that does.
QString Difference(const QImage& shown, const QImage& expected);

// A widget of any window, as the screen shows it once every pending repaint
// has reached it.
QImage ShownOf(const QWidget& widget);

// The message box on screen, or nullptr.
QMessageBox* OpenBox();

// Runs `step` from the event loop while a message box is open, until it
// returns true, then closes the box with its OK button. A box that never
// satisfies the step is closed all the same after a long wait, so that no
// nested event loop stays open and hangs the test.
class InsideBox {
 public:
  explicit InsideBox(std::function<bool(QMessageBox&)> step);

  bool Closed() const { return closed_; }
  // The step returned true before the box was closed.
  bool Satisfied() const { return satisfied_; }

 private:
  void Poll();

  std::function<bool(QMessageBox&)> step_;
  QTimer poll_;
  QElapsedTimer open_for_;
  bool busy_ = false;
  bool closed_ = false;
  bool satisfied_ = false;
};
