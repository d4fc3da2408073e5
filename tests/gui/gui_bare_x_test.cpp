// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on an X display with no window manager, where no one but the program gives a
// window the keyboard: a refused move's box takes Enter, the game behind it goes on untouched,
// and the window has the keys back once the box is closed. Keys are typed with xdotool, so the
// X server, not the test, sends each to the window that holds its focus.
//
// The test brings up its own Xvfb and runs on Qt's xcb platform whatever QT_QPA_PLATFORM says.
// Without Xvfb or xdotool, or on Windows, whose window system always activates a new window
// of the program in front, it says why and exits with the status CTest counts as skipped.
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <string>

#include "board_picture.h"
#include "gui_fixture.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace {
constexpr int kSkipped = 77;

// Types keys as a keyboard does, to whichever window the X server gives them.
bool Type(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  if (!xdotool.waitForStarted(10'000)) return false;
  // The program goes on taking its events meanwhile.
  return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10'000) &&
         xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

std::string Picture(const TForm1& form) {
  return std::string(1, '\n').append(BoardPicture(form));
}
}  // namespace

class GuiBareXTest : public QObject {
  Q_OBJECT

 private slots:
  void aBoxTakesEnterAndGivesTheKeysBack();
};

void GuiBareXTest::aBoxTakesEnterAndGivesTheKeysBack() {
  GuiGame game;
  TForm1& form = game.form;
  // Off the windows: a focus that followed the pointer would give the keys to no one.
  QVERIFY(Type({"mousemove", "1023", "767"}));
  QVERIFY2(QTest::qWaitForWindowActive(&game.window), "the window did not take the keyboard");
  game.Click(*form.Button1);
  QCOMPARE(QString::fromStdString(form.Button1->Caption()), "&Stop!");
  const std::string board = Picture(form);

  bool box_active = false;
  bool typed = false;
  bool closed_by_enter = false;
  std::string play_caption_inside;
  InsideBox inside([&](QMessageBox& box) {
    box_active = QTest::qWaitForWindowActive(&box);
    typed = Type({"key", "Return"});
    closed_by_enter = QTest::qWaitFor([&] { return !box.isVisible(); }, 5'000);
    play_caption_inside = form.Button1->Caption();
    return true;
  });
  game.Click(*form.Hole(16));  // the empty centre: no move starts there

  QVERIFY2(inside.Satisfied(), "the refused move opened no box");
  QVERIFY(typed);
  QVERIFY2(play_caption_inside == "&Stop!", "Enter pressed « Stop! » behind the box");
  QVERIFY2(closed_by_enter, "Enter did not close the box");
  QVERIFY2(box_active, "the box did not show as active");
  QCOMPARE(QString::fromStdString(form.Button1->Caption()), "&Stop!");
  QCOMPARE(Picture(form), board);

  // Enter now reaches the window: the default button stops the game.
  QVERIFY(Type({"key", "Return"}));
  QTRY_VERIFY2(form.Button1->Caption() == "Re&jouer",
               "Enter after the box did not reach the window: it did not stop the game");
}

#ifdef Q_OS_WIN
int main() {
  std::puts("skipped: Windows itself activates a program's new windows, with no window manager");
  return kSkipped;
}
#else
namespace {
// A private X server on the first free display, stopped with the test.
class Xvfb {
 public:
  Xvfb() {
    int ready[2];
    if (pipe(ready) != 0) return;
    const std::string ready_fd = std::to_string(ready[1]);
    const char* arguments[] = {"Xvfb",      "-displayfd", ready_fd.c_str(),
                               "-screen",   "0",          "1024x768x24",
                               "-nolisten", "tcp",        nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&quiet, ready[0]);
    const int spawned =
        posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&quiet);
    close(ready[1]);
    if (spawned != 0) {
      pid_ = 0;
      close(ready[0]);
      return;
    }
    // Xvfb writes its display's number once it takes clients.
    std::string number;
    pollfd wait_for{ready[0], POLLIN, 0};
    char digit = 0;
    while (poll(&wait_for, 1, 10'000) > 0 && read(ready[0], &digit, 1) == 1 && digit != '\n') {
      number += digit;
    }
    close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};
}  // namespace

int main(int argc, char** argv) {
  for (const char* tool : {"Xvfb", "xdotool"}) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      std::printf("skipped: %s is not installed (scripts/install-deps installs it)\n", tool);
      return kSkipped;
    }
  }
  const Xvfb server;
  if (server.Display().empty()) {
    std::puts("Xvfb did not bring up a display");
    return 1;
  }
  setenv("DISPLAY", server.Display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication application(argc, argv);
  GuiBareXTest test;
  return QTest::qExec(&test, argc, argv);
}
#endif

#include "gui_bare_x_test.moc"
