// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start and end: no display or one that cannot be reached, an escaped exception, and
// closing the window while a message box is still open.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <new>
#include <stdexcept>

#include "gui_fixture.h"
#include "qtbackend/display_check.h"
#include "qtbackend/guarded_application.h"

#ifndef Q_OS_WIN
#include <unistd.h>

#include <QTemporaryFile>
#include <cstdio>
#endif

class GuiEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutADisplayOneLineAndStatusOne_data();
  void withoutADisplayOneLineAndStatusOne();
  void aMissingPluginIsNamed_data();
  void aMissingPluginIsNamed();
  void aPlatformWithoutDisplayStillStarts();
  void aDeadAccessibilityBusCostsOneLine();
  void anEscapedExceptionEndsTheLoopWithItsText();
  void anInjectedFaultIsToldInFrenchWithStatusOne_data();
  void anInjectedFaultIsToldInFrenchWithStatusOne();
  void closingTheWindowEndsTheLoopUnderAnOpenBox();
};

namespace {
// Display numbers and names that no server takes: scripts' Xvfb servers count up from the lowest.
constexpr char kDeadX[] = ":7319";
constexpr char kDeadRemoteX[] = "127.0.0.1:7319";
constexpr char kDeadWayland[] = "vormaline-no-such-wayland";

// The program with only the given display variables set, and its arguments. Its runtime folder,
// where Wayland looks for its server's socket, is a fresh empty one, as a desktop session has.
void Start(QProcess& program, const QString& x11, const QString& wayland, const QString& platform,
           const QStringList& arguments, const QTemporaryDir& runtime) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                               "QT_DEBUG_PLUGINS", "QT_LOGGING_RULES"}) {
    environment.remove(variable);
  }
  if (!x11.isEmpty()) environment.insert("DISPLAY", x11);
  if (!wayland.isEmpty()) environment.insert("WAYLAND_DISPLAY", wayland);
  if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
  program.setProcessEnvironment(environment);
  program.start(VORMALINE_PROGRAM, arguments);
}
}  // namespace

void GuiEntryTest::withoutADisplayOneLineAndStatusOne_data() {
  QTest::addColumn<QString>("x11");
  QTest::addColumn<QString>("wayland");
  QTest::addColumn<QString>("platform");
  QTest::addColumn<QStringList>("arguments");
  const QString none;
  const QStringList no_arguments;
  // clang-format off
  QTest::newRow("none set")                     << none << none << none << no_arguments;
  QTest::newRow("none set, xcb")                << none << none << "xcb" << no_arguments;
  QTest::newRow("none set, wayland")            << none << none << "wayland" << no_arguments;
  QTest::newRow("none set, -style fusion")      << none << none << none << QStringList{"-style", "fusion"};
  QTest::newRow("dead X")                       << kDeadX << none << none << no_arguments;
  QTest::newRow("dead remote X")                << kDeadRemoteX << none << none << no_arguments;
  QTest::newRow("dead X, -platform xcb")        << kDeadX << none << none << QStringList{"-platform", "xcb"};
  QTest::newRow("dead X, --platform xcb")       << kDeadX << none << none << QStringList{"--platform", "xcb"};
  QTest::newRow("dead X, -style fusion")        << kDeadX << none << none << QStringList{"-style", "fusion"};
  QTest::newRow("dead X, -style=fusion")        << kDeadX << none << none << QStringList{"-style=fusion"};
  QTest::newRow("dead X, --style=fusion")       << kDeadX << none << none << QStringList{"--style=fusion"};
  QTest::newRow("dead X, -display another")     << kDeadX << none << none << QStringList{"-display", ":7320"};
  QTest::newRow("dead X, --display another")    << kDeadX << none << none << QStringList{"--display", ":7320"};
  QTest::newRow("none set, -display dead")      << none << none << none << QStringList{"-display", kDeadX};
  QTest::newRow("dead Wayland")                 << none << kDeadWayland << none << no_arguments;
  QTest::newRow("dead Wayland, wayland")        << none << kDeadWayland << "wayland" << no_arguments;
  QTest::newRow("dead Wayland, -platform wayland") << none << kDeadWayland << none << QStringList{"-platform", "wayland"};
  QTest::newRow("both dead, -style fusion")     << kDeadX << kDeadWayland << none << QStringList{"-style", "fusion"};
  QTest::newRow("both dead, wayland;xcb")       << kDeadX << kDeadWayland << "wayland;xcb" << no_arguments;
  // clang-format on
}

// Qt would abort with status 134 and a page of advice; the player gets one line naming the
// displays that were set.
void GuiEntryTest::withoutADisplayOneLineAndStatusOne() {
#ifdef Q_OS_WIN
  QSKIP("Windows always has its window system: there is no display to miss");
#endif
  QFETCH(QString, x11);
  QFETCH(QString, wayland);
  QFETCH(QString, platform);
  QFETCH(QStringList, arguments);
  const QTemporaryDir runtime;
  QProcess program;
  Start(program, x11, wayland, platform, arguments, runtime);
  QVERIFY(program.waitForFinished(60'000));

  const QString said = QString::fromUtf8(program.readAllStandardError()).trimmed();
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 1);
  QVERIFY2(said.startsWith("vormaline : ") && said.contains("affichage") && !said.contains('\n'),
           qPrintable(said));
  for (const QString& display : {x11, wayland}) {
    if (!display.isEmpty()) QVERIFY2(said.contains(display), qPrintable(said));
  }
}

void GuiEntryTest::aMissingPluginIsNamed_data() {
  QTest::addColumn<QString>("x11");
  QTest::addColumn<QString>("platform");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("line");
  const QString none;
  const QString missing = "vormaline : module d'affichage introuvable : ";
  QTest::newRow("-platform bogus")
      << none << none << QStringList{"-platform", "bogus"} << missing + "bogus";
  QTest::newRow("two missing") << none << "bogus;nothing" << QStringList()
                               << missing + "bogus, nothing";
  QTest::newRow("missing, then a dead X")
      << kDeadX << "bogus;xcb" << QStringList()
      << QString("vormaline : l'affichage graphique ne peut pas être ouvert (DISPLAY=%1) ; ")
                 .arg(kDeadX) +
             "module d'affichage introuvable : bogus";
}

// A plugin that is not there is not a display that could not be opened.
void GuiEntryTest::aMissingPluginIsNamed() {
  QFETCH(QString, x11);
  QFETCH(QString, platform);
  QFETCH(QStringList, arguments);
  QFETCH(QString, line);
#ifdef Q_OS_WIN
  if (!x11.isEmpty() || !platform.isEmpty())
    QSKIP("Windows has no X display, and Wine passes no QT_*");
#endif
  const QTemporaryDir runtime;
  QProcess program;
  Start(program, x11, QString(), platform, arguments, runtime);
  QVERIFY(program.waitForFinished(60'000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 1);
  QCOMPARE(QString::fromUtf8(program.readAllStandardError()).trimmed(), line);
}

// A platform that needs no display starts even when the display set is dead.
void GuiEntryTest::aPlatformWithoutDisplayStillStarts() {
#ifdef Q_OS_WIN
  QSKIP("Windows has no display to be dead, and the program links Windows' platform alone");
#endif
  const QTemporaryDir runtime;
  QProcess program;
  Start(program, kDeadX, kDeadWayland, QString(), {"-platform", "offscreen"}, runtime);
  QVERIFY(program.waitForStarted(60'000));
  QVERIFY2(!program.waitForFinished(2'000),
           qPrintable(QString::fromUtf8(program.readAllStandardError())));
  program.kill();
  QVERIFY(program.waitForFinished(60'000));
}

// Qt writes a line for every key the accessibility bus does not answer; the run says it once.
void GuiEntryTest::aDeadAccessibilityBusCostsOneLine() {
#ifdef Q_OS_WIN
  QSKIP("Windows' accessibility has no bus");
#else
  QTemporaryFile said;
  QVERIFY(said.open());
  const QtMessageHandler qtest = qInstallMessageHandler(nullptr);
  std::fflush(stderr);
  const int standard_error = dup(2);
  dup2(said.handle(), 2);
  WatchTheRunningDisplay();
  for (int key = 0; key < 5; ++key) {
    qWarning() << "QSpiApplication::keyEventError "
               << "org.freedesktop.DBus.Error.NoReply"
               << "Did not receive a reply.";
  }
  qWarning("Qt's other messages still pass");
  std::fflush(stderr);
  dup2(standard_error, 2);
  close(standard_error);
  qInstallMessageHandler(qtest);

  said.seek(0);
  const QStringList lines = QString::fromUtf8(said.readAll()).trimmed().split('\n');
  QCOMPARE(lines.size(), 2);
  QCOMPARE(lines[0],
           "vormaline : le bus d'accessibilité ne répond plus ; les lecteurs d'écran "
           "ne suivent plus la partie.");
  QVERIFY2(lines[1].contains("Qt's other messages still pass"), qPrintable(lines[1]));
#endif
}

void GuiEntryTest::anEscapedExceptionEndsTheLoopWithItsText() {
  auto* application = static_cast<GuardedApplication*>(qApp);
  QTimer::singleShot(0, [] { throw std::runtime_error("plus de pions"); });
  QTimer::singleShot(0, [] { throw std::bad_alloc(); });
  QCOMPARE(QApplication::exec(), 1);
  QVERIFY(application->EscapedError() != nullptr);
  QCOMPARE(EscapedErrorText(application->EscapedError()), "Erreur interne : plus de pions");
  QCOMPARE(EscapedErrorText(std::make_exception_ptr(std::bad_alloc())),
           "Erreur interne : mémoire insuffisante");
}

void GuiEntryTest::anInjectedFaultIsToldInFrenchWithStatusOne_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QString>("line");
  const QString memory = "vormaline : Erreur interne : mémoire insuffisante";
  const QString error = "vormaline : Erreur interne : panne provoquée pour l'essai";
  QTest::newRow("out of memory at the start") << "start-memory" << memory;
  QTest::newRow("an error at the start") << "start-error" << error;
  QTest::newRow("out of memory in the loop") << "loop-memory" << memory;
  QTest::newRow("an error in the loop") << "loop-error" << error;
}

// The real program with a fault thrown on demand, on a platform with no window to show a box
// on: one French line, and a status that says it failed.
void GuiEntryTest::anInjectedFaultIsToldInFrenchWithStatusOne() {
#ifndef VORMALINE_FAULT_HOOK
  QSKIP("the program was built without VORMALINE_FAULT_HOOK");
#endif
  QFETCH(QString, fault);
  QFETCH(QString, line);
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("VORMALINE_FAULT", fault);
  environment.insert("WINEVORMALINE_FAULT", fault);
  program.setProcessEnvironment(environment);
  program.start(VORMALINE_PROGRAM, {"-platform", "offscreen"});
  QVERIFY(program.waitForFinished(60'000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 1);
  QCOMPARE(QString::fromUtf8(program.readAllStandardError()).trimmed(), line);
}

// Ownerless boxes keep Qt's last-window-closed from quitting; the window
// itself must end the loop, and with it the box's nested loop.
void GuiEntryTest::closingTheWindowEndsTheLoopUnderAnOpenBox() {
  GuiGame game;
  bool box_was_open = false;
  bool click_returned = false;
  QTimer::singleShot(0, [&] {
    game.Click(*game.form.Label37);  // the about box; returns when its loop ends
    click_returned = true;
  });
  QTimer close_when_open;
  QObject::connect(&close_when_open, &QTimer::timeout, [&] {
    if (box_was_open || OpenBox() == nullptr) return;
    box_was_open = true;
    game.window.close();
  });
  close_when_open.start(10);
  // Should the window not end the loop, the box is closed after a while and
  // the loop ended with a status that fails the test.
  QTimer::singleShot(60'000, [] {
    if (QMessageBox* box = OpenBox()) box->close();
    QCoreApplication::exit(2);
  });

  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(box_was_open);
  QVERIFY(click_returned);
  QCOMPARE(OpenBox(), nullptr);
}

int main(int argc, char** argv) {
  GuardedApplication application(argc, argv);
  application.setQuitOnLastWindowClosed(false);
  GuiEntryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "gui_entry_test.moc"
