// The program itself started several times, as a player starts it and as a scaled screen or
// another style has it draw: each time it opens its window, draws and ticks until it is
// stopped. Built with the sanitizers (VORMALINE_SANITIZE, CI's second build), an invalid read or
// write while it starts or draws ends it at once with a report, which the test prints.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class GuiProgramStartTest : public QObject {
  Q_OBJECT

 private slots:
  void startsAndDrawsWithNoMemoryError_data();
  void startsAndDrawsWithNoMemoryError();
};

void GuiProgramStartTest::startsAndDrawsWithNoMemoryError_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("scale");
  QTest::newRow("as it ships") << QStringList{} << QString();
  QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << QString();
  QTest::newRow("screen scaled by 1.5") << QStringList{} << "1.5";
  QTest::newRow("screen scaled by 2") << QStringList{} << "2";
}

void GuiProgramStartTest::startsAndDrawsWithNoMemoryError() {
#ifdef Q_OS_WIN
  QSKIP("the sanitizers build on Linux alone, and the program links Windows' platform alone");
#endif
  QFETCH(QStringList, arguments);
  QFETCH(QString, scale);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_SCALE_FACTOR");
  if (!scale.isEmpty()) environment.insert("QT_SCALE_FACTOR", scale);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(VORMALINE_PROGRAM, QStringList{"-platform", "offscreen"} + arguments);
  QVERIFY(program.waitForStarted(60'000));

  // Eight ticks or more: the titles slide and are drawn again at each.
  const bool ran = !program.waitForFinished(2'000);
  program.kill();
  program.waitForFinished(60'000);
  const QString said = QString::fromUtf8(program.readAllStandardError());
  QVERIFY2(ran, qPrintable("the program ended by itself:\n" + said));
  QVERIFY2(!said.contains("Sanitizer") && !said.contains("runtime error"), qPrintable(said));
}

QTEST_MAIN(GuiProgramStartTest)
#include "gui_program_start_test.moc"
