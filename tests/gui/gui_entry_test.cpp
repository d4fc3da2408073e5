// The program's start and end: no display, an escaped exception, and closing
// the window while a message box is still open.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <stdexcept>

#include "gui_fixture.h"
#include "qtbackend/guarded_application.h"

class GuiEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutADisplayOneLineAndStatusOne_data();
  void withoutADisplayOneLineAndStatusOne();
  void anEscapedExceptionEndsTheLoopWithItsText();
  void closingTheWindowEndsTheLoopUnderAnOpenBox();
};

void GuiEntryTest::withoutADisplayOneLineAndStatusOne_data() {
  QTest::addColumn<QString>("platform");
  QTest::newRow("the desktop's default") << "";
  QTest::newRow("xcb") << "xcb";
  QTest::newRow("wayland") << "wayland";
}

void GuiEntryTest::withoutADisplayOneLineAndStatusOne() {
#ifdef Q_OS_WIN
  QSKIP("Windows always has its window system: there is no display to miss");
#endif
  QFETCH(QString, platform);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(VORMALINE_PROGRAM, {});
  QVERIFY(program.waitForFinished(60'000));

  const QString said = QString::fromUtf8(program.readAllStandardError()).trimmed();
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 1);
  QVERIFY2(said.contains("affichage") && !said.contains('\n'), qPrintable(said));
}

void GuiEntryTest::anEscapedExceptionEndsTheLoopWithItsText() {
  auto* application = static_cast<GuardedApplication*>(qApp);
  QTimer::singleShot(0, [] { throw std::runtime_error("plus de pions"); });
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(application->EscapedError().has_value());
  QCOMPARE(*application->EscapedError(), "plus de pions");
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
