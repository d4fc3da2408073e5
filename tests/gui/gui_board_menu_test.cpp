// SPDX-License-Identifier: GPL-3.0-or-later
// The board's menu on the real widgets: a right click and the keys open it with its items and
// their keys, the menu's own keys choose, and the focus comes back to the board.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "board_picture.h"
#include "gui_fixture.h"

class GuiBoardMenuTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void aRightClickOpensItAtTheCell();
  void shiftF10ChoosesWithTheMenusKeys();
  void theMenuKeyOpensItAndEscapeGivesTheBoardBack();
  void aKeyboardsContextMenuEventOpensItOnce();

 private:
  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  static QStringList Items(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
      items << action->text() + (action->isEnabled() ? "" : " (disabled)");
    }
    return items;
  }
  void StartAndJump() {
    game->Key(Qt::Key_J);
    game->Click(*game->form.Label19);
    game->Click(*game->form.Label17);
  }
  QWidget* Board() const { return game->WidgetOf(*game->form.Hole(game->form.CursorHole())); }
};

void GuiBoardMenuTest::aRightClickOpensItAtTheCell() {
  StartAndJump();
  const TLabel& cell = *game->form.Label9;
  const QPoint at(cell.Left() + 5, cell.Top() + 5);
  QTest::mouseClick(game->window.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
  QTRY_VERIFY(OpenMenu() != nullptr);
  QMenu& menu = *OpenMenu();
  QCOMPARE(Items(menu),
           QStringList({"&Annuler\tCtrl+Z", "&Rétablir\tCtrl+Y (disabled)", "&Indice\tI"}));
  QCOMPARE(menu.geometry().topLeft(), game->window.mapToGlobal(at));

  const QRect undo = menu.actionGeometry(menu.actions().at(0));
  QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, undo.center());
  QTRY_COMPARE(QString::fromStdString(BoardPicture(game->form)), QString(kStartPicture.data()));
  QVERIFY(OpenMenu() == nullptr);
}

// Opened from the keyboard, the first item is chosen. As on classic Windows, Down stops on a
// disabled item too, and Enter there does nothing.
void GuiBoardMenuTest::shiftF10ChoosesWithTheMenusKeys() {
  StartAndJump();
  game->Key(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Board());
  game->Key(Qt::Key_F10, Qt::ShiftModifier);
  QTRY_VERIFY(OpenMenu() != nullptr);
  QMenu& menu = *OpenMenu();
  QCOMPARE(menu.activeAction(), menu.actions().at(0));
  QTest::keyClick(&menu, Qt::Key_Down);
  QTest::keyClick(&menu, Qt::Key_Return);
  QCOMPARE(OpenMenu(), &menu);
  QTest::keyClick(&menu, Qt::Key_Down);
  QCOMPARE(menu.activeAction(), menu.actions().at(2));
  QTest::keyClick(&menu, Qt::Key_Return);
  QTRY_VERIFY(game->form.Picks().first >= 0);
  QCOMPARE(QString::fromStdString(game->form.LastAnnouncement()).left(9), QString("Indice : "));
  QTRY_COMPARE(QApplication::focusWidget(), Board());
}

void GuiBoardMenuTest::theMenuKeyOpensItAndEscapeGivesTheBoardBack() {
  game->Key(Qt::Key_J);
  game->Key(Qt::Key_Tab);
  game->Key(Qt::Key_Menu);
  QTRY_VERIFY(OpenMenu() != nullptr);
  QCOMPARE(Items(*OpenMenu()), QStringList({"&Annuler\tCtrl+Z (disabled)",
                                            "&Rétablir\tCtrl+Y (disabled)", "&Indice\tI"}));
  QTest::keyClick(OpenMenu(), Qt::Key_Escape);
  QTRY_VERIFY(OpenMenu() == nullptr);
  QTRY_COMPARE(QApplication::focusWidget(), Board());
  QCOMPARE(QString::fromStdString(BoardPicture(game->form)), QString(kStartPicture.data()));
}

// What Windows sends for Shift+F10, and some platforms for the menu key besides the key itself.
void GuiBoardMenuTest::aKeyboardsContextMenuEventOpensItOnce() {
  StartAndJump();
  game->Key(Qt::Key_Tab);
  game->Key(Qt::Key_Menu);
  QTRY_VERIFY(OpenMenu() != nullptr);
  QMenu& menu = *OpenMenu();
  const QRect shown = menu.geometry();
  QTest::keyClick(&menu, Qt::Key_Down);
  QContextMenuEvent from_keys(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
  QApplication::sendEvent(Board(), &from_keys);
  QCOMPARE(menu.geometry(), shown);
  QCOMPARE(menu.activeAction(), menu.actions().at(1));
  QTest::keyClick(&menu, Qt::Key_Escape);
  QTRY_VERIFY(OpenMenu() == nullptr);

  QApplication::sendEvent(Board(), &from_keys);
  QTRY_VERIFY(OpenMenu() != nullptr);
  QCOMPARE(OpenMenu()->activeAction(), OpenMenu()->actions().at(0));
  QCOMPARE(OpenMenu()->geometry().topLeft(), Board()->mapToGlobal(Board()->rect().center()));
}

QTEST_MAIN(GuiBoardMenuTest)
#include "gui_board_menu_test.moc"
