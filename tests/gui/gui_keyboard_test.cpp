// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard shows on the real widgets: the focus, the button Enter
// presses, and message boxes that take the keys and give them back.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "focus_outline.h"
#include "gui_fixture.h"

class GuiKeyboardTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void theFocusShows();
  void theDefaultLookSitsOnTheButtonEnterPresses();
  void theFocusMovesOnWhenItsControlHides();
  void aBoxTakesTheKeysAndGivesThemBack_data();
  void aBoxTakesTheKeysAndGivesThemBack();

 private:
  // As the screen shows it: a widget's own grab() paints it afresh, and would
  // show a cue that the screen never got.
  QImage Look(const TControl& control) const { return game->Shown(control); }
  // The buttons drawn as the default, by name.
  QStringList DefaultLooks() const {
    QStringList names;
    for (const auto& control : game->form.Controls()) {
      auto* button = qobject_cast<QPushButton*>(game->WidgetOf(*control));
      if (button != nullptr && button->isDefault())
        names << QString::fromStdString(control->Name());
    }
    return names;
  }
};

// Tab onto a button and Shift+Tab back onto a check box: each time the screen
// shows an outline of at least 3:1 around the control or its text.
void GuiKeyboardTest::theFocusShows() {
  TForm1& form = game->form;
  const QImage solution = Look(*form.Button2);
  game->Key(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.Button2));
  const QString on_button = MissingFocusOutline(solution, Look(*form.Button2));
  QVERIFY2(on_button.isEmpty(), qPrintable("Tab onto S&olution: " + on_button));

  game->Key(Qt::Key_Return);  // the demonstration opens
  const QImage continuous = Look(*form.CheckBox1);
  game->Key(Qt::Key_Tab, Qt::ShiftModifier);
  game->Key(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.CheckBox1));
  const QString on_check_box = MissingFocusOutline(continuous, Look(*form.CheckBox1));
  QVERIFY2(on_check_box.isEmpty(), qPrintable("Shift+Tab onto the check box: " + on_check_box));
}

void GuiKeyboardTest::theDefaultLookSitsOnTheButtonEnterPresses() {
  TForm1& form = game->form;
  QCOMPARE(DefaultLooks(), QStringList{"Button1"});
  game->Key(Qt::Key_Tab);
  QCOMPARE(DefaultLooks(), QStringList{"Button2"});
  game->Key(Qt::Key_Tab);
  QCOMPARE(DefaultLooks(), QStringList{"Button3"});

  // During a game Enter on the board presses "&Stop!", which is drawn so.
  game->Key(Qt::Key_Tab, Qt::ShiftModifier);
  game->Key(Qt::Key_Tab, Qt::ShiftModifier);
  game->Key(Qt::Key_J);
  game->Key(Qt::Key_Tab);
  QCOMPARE(form.ActiveControl(), form.Hole(TForm1::CenterHole));
  QCOMPARE(DefaultLooks(), QStringList{"Button1"});
  game->Key(Qt::Key_Tab);
  QCOMPARE(DefaultLooks(), QStringList{"Button3"});
  const QImage plain = Look(*form.Button1);
  game->Key(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(DefaultLooks(), QStringList{"Button1"});
  QVERIFY2(Look(*form.Button1) != plain, "the default button looks like any other");
  game->Key(Qt::Key_Return);
  QCOMPARE(form.Button1->Caption(), "Re&jouer");

  // Enter presses what is drawn: the focus left the board for "Re&jouer", and
  // the next control is "S&olution", which opens the demonstration; that hides
  // the play button, so no button is the default while a box has the focus.
  QCOMPARE(form.ActiveControl(), form.Button1);
  QCOMPARE(DefaultLooks(), QStringList{"Button1"});
  game->Key(Qt::Key_Tab);
  QCOMPARE(DefaultLooks(), QStringList{"Button2"});
  game->Key(Qt::Key_Return);
  QCOMPARE(form.Button2->Caption(), "&Fermer");
  game->Key(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(form.ActiveControl(), form.CheckBox2);
  QCOMPARE(DefaultLooks(), QStringList{});
}

// The focused control hides: the screen's focus goes on with the form's to the
// next control, and only that control looks focused.
void GuiKeyboardTest::theFocusMovesOnWhenItsControlHides() {
  TForm1& form = game->form;
  for (int tab = 0; tab < 3; ++tab) game->Key(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.Button7));
  for (int press = 0; press < 4; ++press) game->Key(Qt::Key_Space);
  const QImage unfocused = Look(*form.Button8);
  game->Key(Qt::Key_Space);  // "-" parks the board and hides
  QCOMPARE(form.ActiveControl(), form.Button8);
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.Button8));
  QCOMPARE(DefaultLooks(), QStringList{"Button8"});
  const QString outline = MissingFocusOutline(unfocused, Look(*form.Button8));
  QVERIFY2(outline.isEmpty(), qPrintable("+ after -: " + outline));
}

void GuiKeyboardTest::aBoxTakesTheKeysAndGivesThemBack_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// A key that went to the main window instead would press "S&olution".
void GuiKeyboardTest::aBoxTakesTheKeysAndGivesThemBack() {
  QFETCH(int, key);
  TForm1& form = game->form;
  game->Key(Qt::Key_Tab);
  QCOMPARE(form.ActiveControl(), form.Button2);
  bool box_active = false;
  bool closed_by_key = false;
  InsideBox inside([&](QMessageBox& box) {
    box_active = QTest::qWaitForWindowActive(&box);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key));
    closed_by_key = !box.isVisible();
    return true;
  });

  game->Click(*form.Label37);

  QVERIFY(inside.Satisfied());
  QVERIFY(box_active);
  QVERIFY(closed_by_key);
  QCOMPARE(QString::fromStdString(form.Button2->Caption()), "S&olution");
  QVERIFY(QTest::qWaitForWindowActive(&game->window));
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.Button2));
}

QTEST_MAIN(GuiKeyboardTest)
#include "gui_keyboard_test.moc"
