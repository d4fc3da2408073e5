// SPDX-License-Identifier: GPL-3.0-or-later
// Modifier keys as the desktop sends them, with their own presses first and the key's code and
// text as X11 and Windows give them, through the window to the form: Tab and its modifiers move
// the focus one way or the other, and a letter with or without Alt and Shift is an accelerator.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "gui_fixture.h"

class GuiModifiersTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void tabMovesTheFocusByShiftAlone_data();
  void tabMovesTheFocusByShiftAlone();
  void lettersPressTheirButtonWithAnyShiftOrAlt_data();
  void lettersPressTheirButtonWithAnyShiftOrAlt();
  void keysWithoutTextPressWhatTheirKeyNames_data();
  void keysWithoutTextPressWhatTheirKeyNames();
};

namespace {
void Send(QWindow* window, int key, const QString& text, int modifiers) {
  QTest::sendKeyEvent(QTest::Click, window, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
}

constexpr int kShift = Qt::ShiftModifier;
constexpr int kAlt = Qt::AltModifier;
constexpr int kCtrl = Qt::ControlModifier;
}  // namespace

void GuiModifiersTest::tabMovesTheFocusByShiftAlone_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("focused");
  // With Shift held, both desktops send Backtab.
  // clang-format off
  QTest::newRow("Tab")             << int(Qt::Key_Tab)     << 0              << "Button3";
  QTest::newRow("Shift+Tab")       << int(Qt::Key_Backtab) << kShift         << "Button1";
  QTest::newRow("Alt+Tab")         << int(Qt::Key_Tab)     << kAlt           << "Button3";
  QTest::newRow("Alt+Shift+Tab")   << int(Qt::Key_Backtab) << (kAlt | kShift) << "Button1";
  // clang-format on
}

// From "S&olution", the second of the start's buttons in tab order.
void GuiModifiersTest::tabMovesTheFocusByShiftAlone() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, focused);
  TForm1& form = game->form;
  game->Key(Qt::Key_Tab);
  QCOMPARE(form.ActiveControl(), form.Button2);

  Send(game->window.windowHandle(), key, QString(), modifiers);

  QVERIFY(form.ActiveControl() != nullptr);
  QCOMPARE(QString::fromStdString(form.ActiveControl()->Name()), focused);
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.ActiveControl()));
}

void GuiModifiersTest::lettersPressTheirButtonWithAnyShiftOrAlt_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("play_caption");
  QTest::addColumn<QString>("solution_caption");
  // clang-format off
  QTest::newRow("j")                           << int(Qt::Key_J) << "j" << 0               << "&Stop!" << "S&olution";
  QTest::newRow("Shift+J")                     << int(Qt::Key_J) << "J" << kShift          << "&Stop!" << "S&olution";
  QTest::newRow("Alt+J, its letter as on X11") << int(Qt::Key_J) << "j" << kAlt            << "&Stop!" << "S&olution";
  QTest::newRow("Alt+J, no text as on Windows") << int(Qt::Key_J) << ""  << kAlt           << "&Stop!" << "S&olution";
  QTest::newRow("Alt+Shift+J")                 << int(Qt::Key_J) << "J" << (kAlt | kShift) << "&Stop!" << "S&olution";
  QTest::newRow("Alt+Shift+J, no text")        << int(Qt::Key_J) << ""  << (kAlt | kShift) << "&Stop!" << "S&olution";
  QTest::newRow("Shift+O")                     << int(Qt::Key_O) << "O" << kShift          << "&Jouer" << "&Fermer";
  QTest::newRow("Alt+Shift+O")                 << int(Qt::Key_O) << "O" << (kAlt | kShift) << "&Jouer" << "&Fermer";
  QTest::newRow("Ctrl+J is no accelerator")    << int(Qt::Key_J) << "\n" << kCtrl          << "&Jouer" << "S&olution";
  QTest::newRow("Ctrl+Shift+J neither")        << int(Qt::Key_J) << ""  << (kCtrl | kShift) << "&Jouer" << "S&olution";
  // clang-format on
}

void GuiModifiersTest::lettersPressTheirButtonWithAnyShiftOrAlt() {
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(int, modifiers);
  QFETCH(QString, play_caption);
  QFETCH(QString, solution_caption);
  TForm1& form = game->form;

  Send(game->window.windowHandle(), key, text, modifiers);

  QCOMPARE(QString::fromStdString(form.Button1->Caption()), play_caption);
  QCOMPARE(QString::fromStdString(form.Button2->Caption()), solution_caption);
}

// Some platforms send a key held with Alt without its text: the key's own name still types its
// character, « -- » among the accelerators, and a key that types nothing presses nothing.
void GuiModifiersTest::keysWithoutTextPressWhatTheirKeyNames_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("said");  // the start of the form's words, or "" for none
  // clang-format off
  QTest::newRow("Alt+-, no text")        << int(Qt::Key_Minus) << ""  << kAlt << "Vitesse ";
  QTest::newRow("Alt+-, its character")  << int(Qt::Key_Minus) << "-" << kAlt << "Vitesse ";
  QTest::newRow("Print presses nothing") << int(Qt::Key_Print) << ""  << 0    << "";
  QTest::newRow("Alt+Print neither")     << int(Qt::Key_Print) << ""  << kAlt << "";
  // clang-format on
}

void GuiModifiersTest::keysWithoutTextPressWhatTheirKeyNames() {
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(int, modifiers);
  QFETCH(QString, said);
  TForm1& form = game->form;
  form.Button2Click(form.Button2);
  form.CheckBox1->SetChecked(true);  // continuous: « -- » and « ++ » set the speed
  const unsigned before = form.AnnouncementCount();

  Send(game->window.windowHandle(), key, text, modifiers);

  if (said.isEmpty()) {
    QCOMPARE(form.AnnouncementCount(), before);
  } else {
    QCOMPARE(form.AnnouncementCount(), before + 1);
    QVERIFY2(QString::fromStdString(form.LastAnnouncement()).startsWith(said),
             form.LastAnnouncement().c_str());
  }
  QCOMPARE(QString::fromStdString(form.Button2->Caption()), QString("&Fermer"));
}

QTEST_MAIN(GuiModifiersTest)
#include "gui_modifiers_test.moc"
