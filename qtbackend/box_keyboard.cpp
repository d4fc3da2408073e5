// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/box_keyboard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

#if VORMALINE_WAYLAND
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#endif

namespace {

// On Wayland a box's window that is still on the screen when it goes may leave the screen
// slowly: weston fades it out, and gives the keyboard to the window below only once it has
// faded, most of a second later, so that keys typed meanwhile are lost. A window taken off
// the screen first goes at once, and the keyboard with it.
void TakeOffScreen(QMessageBox& box) {
#if VORMALINE_WAYLAND
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
  QWindow* window = box.windowHandle();
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (window == nullptr || native == nullptr) return;
  auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
  auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
  if (surface == nullptr || display == nullptr) return;
  wl_surface_attach(surface, nullptr, 0, 0);
  wl_surface_commit(surface);
  wl_display_flush(display);
#else
  (void)box;
#endif
}

// The desktop's close reaches the box as a close event, before it hides; a box always has a
// button that Escape presses, so it never refuses to close.
class CloseWatch : public QObject {
 public:
  explicit CloseWatch(QMessageBox& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &box_ && event->type() == QEvent::Close) TakeOffScreen(box_);
    return false;
  }

 private:
  QMessageBox& box_;
};

}  // namespace

void LeaveAtOnceWhenClosed(QMessageBox& box) {
  // A button clicked, by the mouse, Enter or Escape, hides the box after this signal.
  QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&box] { TakeOffScreen(box); });
  new CloseWatch(box);
}
