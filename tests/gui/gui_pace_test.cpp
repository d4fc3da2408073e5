// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own timer as the program runs it, with no interval set by the test: the clock
// counts real seconds in the title, the titles slide one step a tick, and the program rests
// between ticks. The bounds are wide, to hold on a loaded machine, under the sanitizers and
// under Wine; a timer off by a factor of two or racing with no interval breaks them.
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <ctime>
#include <vector>

#include "gui_fixture.h"

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {
// The CPU time this process has used, all its threads together.
double CpuSeconds() {
#ifdef Q_OS_WIN
  // The C library's clock() counts wall time on Windows.
  FILETIME created;
  FILETIME exited;
  FILETIME kernel;
  FILETIME user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto seconds = [](const FILETIME& time) {
    return double((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime) * 1e-7;
  };
  return seconds(kernel) + seconds(user);
#else
  return double(std::clock()) / CLOCKS_PER_SEC;
#endif
}

// Every move of a widget on screen, with the time it came at.
class MoveLog : public QObject {
 public:
  explicit MoveLog(QWidget& widget) : last_x_(widget.x()) {
    clock_.start();
    widget.installEventFilter(this);
  }

  struct Move {
    qint64 at_ms;
    int step;
  };
  const std::vector<Move>& Moves() const { return moves_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move) {
      const int x = static_cast<QWidget*>(watched)->x();
      moves_.push_back({clock_.elapsed(), x - last_x_});
      last_x_ = x;
    }
    return false;
  }

 private:
  QElapsedTimer clock_;
  int last_x_;
  std::vector<Move> moves_;
};

// The event loop as the program runs it, for a while. No box should open; one that does is
// closed, so that its own loop ends, and its text returned.
QStringList RunFor(int ms) {
  QStringList boxes;
  QTimer close_boxes;
  QObject::connect(&close_boxes, &QTimer::timeout, [&] {
    if (QMessageBox* box = OpenBox()) {
      boxes << box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  close_boxes.start(50);
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return boxes;
}

QString Steps(const std::vector<MoveLog::Move>& moves) {
  QStringList steps;
  for (const MoveLog::Move& move : moves)
    steps << QString("%1 at %2 ms").arg(move.step).arg(move.at_ms);
  return steps.join(", ");
}
}  // namespace

class GuiPaceTest : public QObject {
  Q_OBJECT

 private slots:
  void theClockCountsRealSecondsAndTheTitlesStepEveryQuarter();
  void theProgramRestsBetweenTicks();
};

// The clock shows 00:00 at the game's first tick, then one more second every four ticks: 00:01
// a second after that, 00:02 two seconds after.
void GuiPaceTest::theClockCountsRealSecondsAndTheTitlesStepEveryQuarter() {
  GuiGame game;
  QStringList titles;
  std::vector<qint64> title_times;
  QElapsedTimer since_start;
  QObject::connect(&game.window, &QWidget::windowTitleChanged, [&](const QString& title) {
    titles << title;
    title_times.push_back(since_start.elapsed());
  });
  const MoveLog left_title(*game.WidgetOf(*game.form.Label35));
  since_start.start();
  game.Click(*game.form.Button1);
  const QStringList boxes = RunFor(2'600);
  QVERIFY2(boxes.isEmpty(), qPrintable("a box opened: " + boxes.join(", ")));
  QTRY_VERIFY_WITH_TIMEOUT(titles.size() >= 3, 10'000);

  const QStringList expected = {"Vormaline - [Jeu] - 00:00", "Vormaline - [Jeu] - 00:01",
                                "Vormaline - [Jeu] - 00:02"};
  QCOMPARE(titles.mid(0, 3), expected);
  const QString times = QString("titles at %1, %2, %3 ms after the click")
                            .arg(title_times[0])
                            .arg(title_times[1])
                            .arg(title_times[2]);
  QVERIFY2(title_times[0] < 1'000, qPrintable(times));
  QVERIFY2(title_times[1] >= 600 && title_times[1] < 2'500, qPrintable(times));
  QVERIFY2(title_times[2] >= 1'500 && title_times[2] < 3'500, qPrintable(times));
  QVERIFY2(title_times[2] - title_times[0] >= 1'500, qPrintable(times));

  // Over those two seconds and more the titles took about ten steps of 15 pixels, one a tick.
  const std::vector<MoveLog::Move> moves = left_title.Moves();
  const qint64 span = moves.empty() ? 0 : moves.back().at_ms - moves.front().at_ms;
  const QString steps = Steps(moves);
  for (const MoveLog::Move& move : moves) {
    QVERIFY2(move.step == 15 || move.step == -15, qPrintable(steps));
  }
  const double per_second = moves.size() < 2 ? 0 : 1000.0 * double(moves.size() - 1) / double(span);
  QVERIFY2(per_second >= 2.5 && per_second <= 6, qPrintable(steps));
}

// At rest the window only slides its titles four times a second; a timer that fires as fast
// as it can keeps a core busy.
void GuiPaceTest::theProgramRestsBetweenTicks() {
  GuiGame game;
  const MoveLog left_title(*game.WidgetOf(*game.form.Label35));
  RunFor(500);
  const double cpu_before = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  const QStringList boxes = RunFor(2'000);
  const double busy = (CpuSeconds() - cpu_before) / (double(wall.elapsed()) / 1000);
  QVERIFY2(boxes.isEmpty(), qPrintable("a box opened: " + boxes.join(", ")));
  QVERIFY2(!left_title.Moves().empty(), "the titles never moved");
  QVERIFY2(busy < 0.2, qPrintable(QString("%1 % of a core at rest").arg(busy * 100, 0, 'f', 1)));
}

QTEST_MAIN(GuiPaceTest)
#include "gui_pace_test.moc"
