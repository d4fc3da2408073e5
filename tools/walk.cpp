// SPDX-License-Identifier: GPL-3.0-or-later
// One of the house's walks played on the real widgets, on Qt's offscreen platform with no screen
// reader, its functions recorded from the player's input until the window has painted it:
//
//   walk click|tick|hint|undo -platform offscreen
//
// click: f4 is picked, and the mouse clicks the empty centre; tick: a game's first tick, f4
// picked; hint: "i" at a game's start; undo: Ctrl+Z after f4 jumped into the centre. It prints
// each function entered as its binary's file and offset, for scripts/check-walks, which builds
// it with the calls recorded.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>
#include <string_view>

#include "form/form1.h"
#include "qtbackend/form_window.h"
#include "tools/call_recorder.h"
#include "tools/stub_platform.h"

namespace {
constexpr int kF4 = 18;

// A few passes of the event loop: the queued calls, the update requests and the painting.
void Settle() {
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
}

// The mouse's press and release on a control's middle, from Qt on: no call into the game before
// the widget's own.
class MouseClick {
 public:
  MouseClick(FormWindow& window, const TControl& control)
      : middle_(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2),
        widget_(window.childAt(middle_)),
        at_(widget_->mapFrom(&window, middle_)),
        global_(widget_->mapToGlobal(at_)) {}

  void Send() {
    QMouseEvent press(QEvent::MouseButtonPress, at_, global_, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget_, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at_, global_, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget_, &release);
  }

 private:
  QPoint middle_;
  QWidget* widget_;
  QPointF at_;
  QPointF global_;
};

void PressKey(FormWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers,
              const QString& text) {
  QWidget* focused = window.focusWidget() != nullptr ? window.focusWidget() : &window;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(focused, &press);
}

// The ticks are held until the walk that needs one, whose tick is then a game's first: it writes
// the clock into the window's title, which the loop watches from Qt's side.
void WaitForATick(FormWindow& window) {
  const QString title = window.windowTitle();
  while (window.windowTitle() == title) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
}
}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::string_view walk = argc >= 2 ? argv[1] : "";
  if (walk != "click" && walk != "tick" && walk != "hint" && walk != "undo") {
    std::fprintf(stderr, "usage: walk click|tick|hint|undo -platform offscreen\n");
    return 2;
  }

  StubPlatform platform;
  TForm1 form(platform);
  form.Timer1->SetEnabled(false);
  FormWindow window(form);
  window.show();
  form.Button1->Click();
  if (walk == "click" || walk == "tick") form.Hole(kF4)->Click();
  if (walk == "undo") {
    form.Hole(kF4)->Click();
    form.Hole(TForm1::CenterHole)->Click();
  }
  Settle();
  MouseClick click_on_the_centre(window, *form.Hole(TForm1::CenterHole));
  if (walk == "tick") form.Timer1->SetEnabled(true);

  StartRecordingCalls();
  if (walk == "click") click_on_the_centre.Send();
  if (walk == "tick") WaitForATick(window);
  if (walk == "hint") PressKey(window, Qt::Key_I, Qt::NoModifier, "i");
  if (walk == "undo") PressKey(window, Qt::Key_Z, Qt::ControlModifier, "\x1a");
  Settle();
  StopRecordingCalls();

  if (!CallsWereRecorded()) {
    std::fprintf(stderr, "walk: no call recorded: build with -DVORMALINE_RECORD_CALLS=ON\n");
    return 1;
  }
  PrintRecordedCalls(stdout);
  return 0;
}
