// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

// Builds a game in a shown window, sends it input and reads its pixels back for comparison. Clicks
// and keys go to the native window, so Qt itself chooses the widget that receives them. The
// picture functions share one grab that waits for repaints to end, and message boxes, whose nested
// loop holds up the caller, are handled from a polling timer that must be set up before the box
// opens.
GuiGame::GuiGame() {
  window.ShowAsDesigned();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) qWarning("the game's window did not become active");
}

void GuiGameTest::init() {
  game = std::make_unique<GuiGame>();
  // A positive interval leaves the timer's enabled state as the form set it; zero, the default,
  // stops the ticks.
  if (tick_interval_ms_ > 0) {
    game->form.Timer1->SetInterval(tick_interval_ms_);
  } else {
    game->form.Timer1->SetEnabled(false);
  }
}

void GuiGame::Click(const TControl& control) {
  const QPoint middle(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, middle);
}

void GuiGame::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

QRgb GuiGame::ScreenPixel(int x, int y) const {
  const QImage shown = window.screen()->grabWindow(window.winId(), x, y, 1, 1).toImage();
  // A failed grab gives 0, whose alpha is zero, so it equals none of the opaque colour constants.
  return shown.isNull() ? 0 : shown.pixel(0, 0);
}

namespace {
// Grabs until two pictures in a row are equal, running pending events between them so that
// repaints can land. An area that keeps changing yields its latest picture after 50 tries.
QImage Settled(const QWidget& window, const QRect& area) {
  const auto grab = [&] {
    return window.screen()
        ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  QImage shown = grab();
  for (int tries = 0; tries < 50; ++tries) {
    QCoreApplication::processEvents();
    QImage again = grab();
    if (again == shown) break;
    shown = std::move(again);
  }
  return shown;
}
}  // namespace

QImage GuiGame::Shown(const TControl& control) const {
  return Settled(window, QRect(control.Left(), control.Top(), control.Width(), control.Height()));
}

QImage GuiGame::Shown() const {
  return Settled(window, window.rect());
}

QImage ShownOf(const QWidget& widget) {
  return Settled(*widget.window(), QRect(widget.mapTo(widget.window(), QPoint()), widget.size()));
}

QString Hex(QRgb colour) {
  return QString::number(colour, 16);
}

QString Difference(const QImage& shown, const QImage& expected) {
  if (shown.size() != expected.size()) return "the sizes differ";
  int count = 0;
  QString first;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
      if (count++ == 0) {
        first = QString("(%1, %2) is %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(Hex(shown.pixel(x, y)), Hex(expected.pixel(x, y)));
      }
    }
  }
  return count == 0 ? QString() : QString("%1 pixels differ, first %2").arg(count).arg(first);
}

QMessageBox* OpenBox() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}

InsideBox::InsideBox(std::function<bool(QMessageBox&)> step) : step_(std::move(step)) {
  QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
  poll_.start(10);
}

void InsideBox::Poll() {
  // A step that clicks processes events, and with them this poll again.
  if (busy_ || closed_) return;
  QMessageBox* box = OpenBox();
  if (box == nullptr) return;
  busy_ = true;
  // Started once, at the first poll that finds a box, so the limit covers all tries of the step
  // together.
  if (!open_for_.isValid()) open_for_.start();
  satisfied_ = step_(*box);
  // The limit is checked only after the step returns, so a step that blocks is not cut short. On
  // timeout satisfied_ stays false while closed_ becomes true.
  if (satisfied_ || open_for_.elapsed() > 60'000) {
    closed_ = true;
    poll_.stop();
    box->button(QMessageBox::Ok)->click();
  }
  busy_ = false;
}
