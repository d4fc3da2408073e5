// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one step of the demonstration on the real widgets: the form in its
// shown window on Qt's offscreen platform goes through the stored solution with
// ">>", and each step is followed until the window has painted it. Under
// callgrind only the steps and their painting are counted (run with
// --instr-atstart=no); without it the program prints the wall time per step.
// Either way it prints how many widgets each step repaints.
//
//   step_cost [STEPS] -platform offscreen    STEPS: 1 to 62, the whole solution by default

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/callgrind_marks.h"
#include "form/form1.h"
#include "form/solution.h"
#include "qtbackend/form_window.h"
#include "tools/stub_platform.h"

namespace {

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  long paints = 0;
};

// Runs the event loop until a round of it paints nothing: by then the window
// shows what the form holds.
void PaintEverything(const PaintCounter& counter) {
  for (int round = 0; round < 20; ++round) {
    const long before = counter.paints;
    QCoreApplication::processEvents();
    if (round > 0 && counter.paints == before) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int steps = argc >= 2 ? std::atoi(argv[1]) : kSolutionSteps;
  if (steps < 1 || steps > kSolutionSteps) {
    std::fprintf(stderr, "usage: step_cost [STEPS from 1 to %d] -platform offscreen\n",
                 kSolutionSteps);
    return 2;
  }

  StubPlatform platform;
  TForm1 form(platform);
  form.Timer1->SetEnabled(false);  // nothing moves but the steps
  FormWindow window(form);
  PaintCounter counter;
  window.installEventFilter(&counter);
  for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(&counter);
  window.show();
  form.Button2->Click();
  form.CheckBox2->SetChecked(true);
  PaintEverything(counter);
  counter.paints = 0;

  const auto start = std::chrono::steady_clock::now();
  CALLGRIND_START_INSTRUMENTATION;
  for (int step = 0; step < steps; ++step) {
    form.Button5->Click();
    PaintEverything(counter);
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();

  if (form.Demo().step != steps) {
    std::fprintf(stderr, "step_cost: the demonstration reached step %d of %d\n", form.Demo().step,
                 steps);
    return 1;
  }
  std::printf("steps=%d paints_per_step=%.1f", steps, static_cast<double>(counter.paints) / steps);
  if (!RUNNING_ON_VALGRIND) std::printf(" ns/step=%.0f", ns / steps);
  std::printf("\n");
  return 0;
}
