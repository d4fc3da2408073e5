// SPDX-License-Identifier: GPL-3.0-or-later
// The board played from the keyboard on the real widgets: keys that reach the
// form through Qt, the cursor's ring, and clicks that never focus a cell.
#include <QApplication>
#include <QTest>

#include "board_picture.h"
#include "board_sizes.h"
#include "focus_outline.h"
#include "gui_fixture.h"

class GuiBoardKeysTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void theKeysPlayAMove();
  void aClickNeverFocusesACell();
  void theCursorShows_data();
  void theCursorShows();

 private:
  TLabel& Centre() const { return *game->form.Hole(TForm1::CenterHole); }
  QWidget* Focused() const { return QApplication::focusWidget(); }
};

// Qt would move its own focus on Tab from a focused widget and never tell the
// form: the form's tab order must hold on the screen, out of the board and
// back.
void GuiBoardKeysTest::theKeysPlayAMove() {
  TForm1& form = game->form;
  game->Key(Qt::Key_J);
  game->Key(Qt::Key_Tab);
  QCOMPARE(Focused(), game->WidgetOf(Centre()));

  for (Qt::Key key :
       {Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space}) {
    game->Key(key);
  }
  QCOMPARE(QString::fromStdString(BoardPicture(form)), QString(kAfterFirstJump.data()));
  QCOMPARE(Focused(), game->WidgetOf(Centre()));

  game->Key(Qt::Key_Tab);
  QCOMPARE(form.ActiveControl(), form.Button3);
  QCOMPARE(Focused(), game->WidgetOf(*form.Button3));
  game->Key(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(Focused(), game->WidgetOf(Centre()));

  game->Key(Qt::Key_Return);  // "&Stop!", the default button
  QCOMPARE(form.Button1->Caption(), "Re&jouer");
  QCOMPARE(Focused(), game->WidgetOf(*form.Button1));
}

void GuiBoardKeysTest::aClickNeverFocusesACell() {
  TForm1& form = game->form;
  game->Key(Qt::Key_J);
  game->Click(*form.Label19);
  QCOMPARE(form.Picks().first, 18);
  QCOMPARE(form.ActiveControl(), form.Button1);
  QCOMPARE(Focused(), game->WidgetOf(*form.Button1));

  game->Key(Qt::Key_Tab);
  game->Click(*form.Label17);  // the move into the centre, with the mouse
  QCOMPARE(QString::fromStdString(BoardPicture(form)), QString(kAfterFirstJump.data()));
  QCOMPARE(form.CursorHole(), TForm1::CenterHole);
  QCOMPARE(Focused(), game->WidgetOf(Centre()));
}

void GuiBoardKeysTest::theCursorShows_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<TColor>("colour");
  const std::pair<const char*, TColor> colours[] = {
      {"peg", clGreen}, {"empty", clWhite}, {"pick", clRed}, {"blink", clPurple}, {"navy", clNavy},
  };
  for (int size = 0; size <= kParkedSize; ++size) {
    for (const auto& [name, colour] : colours) {
      QTest::addRow("%s %s", kBoardSizes[size].name, name) << size << colour;
    }
  }
}

// Against the same cell with the focus elsewhere, before and after: the ring
// shows only while the board has the focus.
void GuiBoardKeysTest::theCursorShows() {
  QFETCH(int, size);
  QFETCH(TColor, colour);
  TForm1& form = game->form;
  game->Key(Qt::Key_J);
  for (int step = 0; step < size; ++step) game->Key(Qt::Key_F2);
  QCOMPARE(QString::fromStdString(SizeOf(form)), QString(kBoardSizes[size].name));
  Centre().SetColor(colour);

  const QImage before = game->Shown(Centre());
  game->Key(Qt::Key_Tab);
  QCOMPARE(Focused(), game->WidgetOf(Centre()));
  const QImage focused = game->Shown(Centre());
  game->Key(Qt::Key_Tab);
  const QImage after = game->Shown(Centre());

  const QString missing = MissingFocusOutline(before, focused);
  QVERIFY2(missing.isEmpty(), qPrintable(missing));
  const QString left_behind = Difference(after, before);
  QVERIFY2(left_behind.isEmpty(), qPrintable("after the focus left: " + left_behind));
}

QTEST_MAIN(GuiBoardKeysTest)
#include "gui_board_keys_test.moc"
