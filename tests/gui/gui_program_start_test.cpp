// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself started several times, as a player starts it and as a scaled screen or
// another style has it draw: each time it opens its window and draws it, then redraws the titles
// at each tick, until it is stopped. Built with the sanitizers (VORMALINE_SANITIZE, as CI's
// second build is), an invalid read or write in the game's code ends it at once with a report;
// built without them, it runs under valgrind's memcheck where valgrind is installed, which also
// sees reads of memory never written, in Qt's code too. The test prints either report.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

class GuiProgramStartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void startsAndDrawsWithNoMemoryError_data();
  void startsAndDrawsWithNoMemoryError();

 private:
  QString memcheck_;
};

namespace {
// Qt says so on the program's error output each time it paints the window.
constexpr char kPainted[] = "Painting and flushing";
constexpr int kPaintsWatched = 5;  // the first, then four ticks
}  // namespace

void GuiProgramStartTest::initTestCase() {
#ifndef VORMALINE_SANITIZED
  memcheck_ = QStandardPaths::findExecutable("valgrind");
  if (memcheck_.isEmpty()) qInfo("no sanitizers and no valgrind: only a crash would show");
#endif
}

void GuiProgramStartTest::startsAndDrawsWithNoMemoryError_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("scale");
  QTest::newRow("as it ships") << QStringList{} << QString();
  QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << QString();
  QTest::newRow("screen scaled by 1.5") << QStringList{} << "1.5";
}

void GuiProgramStartTest::startsAndDrawsWithNoMemoryError() {
#ifdef Q_OS_WIN
  QSKIP(
      "the sanitizers and valgrind run on Linux alone, and the program links Windows' platform "
      "alone");
#endif
  QFETCH(QStringList, arguments);
  QFETCH(QString, scale);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_SCALE_FACTOR");
  if (!scale.isEmpty()) environment.insert("QT_SCALE_FACTOR", scale);
  environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
  QStringList command = QStringList{VORMALINE_PROGRAM, "-platform", "offscreen"} + arguments;
  if (!memcheck_.isEmpty()) {
    command =
        QStringList{"--tool=memcheck", "--suppressions=" VORMALINE_VALGRIND_SUPPRESSIONS, "--"} +
        command;
    command.prepend(memcheck_);
  }
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(command.takeFirst(), command);
  QVERIFY(program.waitForStarted(60'000));

  QByteArray said;
  while (said.count(kPainted) < kPaintsWatched && program.waitForReadyRead(120'000)) {
    said += program.readAll();
  }
  const bool ran = program.state() == QProcess::Running;
  program.terminate();
  program.waitForFinished(60'000);
  said += program.readAll();
  // What the program, the sanitizers or memcheck said, less Qt's painting.
  QStringList report;
  for (const QByteArray& line : said.split('\n')) {
    if (!line.startsWith("qt.widgets.painting")) report << QString::fromUtf8(line);
  }
  const QString reported = report.join('\n');
  QVERIFY2(ran,
           qPrintable("the program ended by itself, or drew less than five times:\n" + reported));
  QVERIFY2(!reported.contains("Sanitizer") && !reported.contains("runtime error"),
           qPrintable(reported));
  if (!memcheck_.isEmpty()) {
    QVERIFY2(reported.contains("ERROR SUMMARY: 0 errors"), qPrintable(reported));
  }
}

QTEST_MAIN(GuiProgramStartTest)
#include "gui_program_start_test.moc"
