// SPDX-License-Identifier: GPL-3.0-or-later
// The board's menu on the real widgets: where a right click and the keys open it and with what,
// the menu's own keys choosing, a greyed item saying why, and the focus coming back.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "board_picture.h"
#include "gui_fixture.h"

// Opens the board's context menu through mouse events, key presses and hand-made context menu
// events, then reads the result from the popup that Qt reports as active. The data-driven test
// checks place, items and highlight for each way of opening; the others follow what happens once
// the menu is up. Openings and closings are polled, since either may happen only after the event
// loop has run. A test that opens a menu waits until it has closed before going on to the next
// step.
class GuiBoardMenuTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void opensOverTheBoardWithWhatCanBeDone_data();
  void opensOverTheBoardWithWhatCanBeDone();
  void itsKeysChooseAndAGreyedItemSaysWhy();
  void escapeGivesTheBoardBack();
  void aKeyboardsContextMenuEventOpensItOnce();

 private:
  // Null when no popup is open and also when the active popup is not a QMenu. It is looked up
  // afresh on every call, which lets the QTRY macros poll it.
  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  // The text keeps its & and its tabbed shortcut, so comparing the list also checks each item's
  // letter and the keys shown beside it.
  static QStringList Items(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
      items << action->text() + (action->isEnabled() ? "" : " (greyed)");
    }
    return items;
  }
  // Leaves one move to undo and none to redo, which is why Annuler is enabled and Rétablir greyed
  // in the menus opened afterwards.
  void StartAndJump() {
    game->Key(Qt::Key_J);
    game->Click(*game->form.Label19);
    game->Click(*game->form.Label17);
  }
  QWidget* Board() const { return game->WidgetOf(*game->form.Hole(game->form.CursorHole())); }
  // The result is in the coordinates of the hole's parent; the caller maps it to the screen as a
  // point of the window.
  QPoint MiddleOf(const TControl& hole) const {
    return QPoint(hole.Left() + hole.Width() / 2, hole.Top() + hole.Height() / 2);
  }
};

namespace {
enum class Opening { RightClick, ShiftF10OnStop, MenuKeyOnTheBoard };
}
// Lets addColumn and QFETCH carry the enum. The macro has to stand outside any namespace, hence
// the unnamed one closed just before it.
Q_DECLARE_METATYPE(Opening)

// The full board's frame covers (174, 84) to (462, 372).
void GuiBoardMenuTest::opensOverTheBoardWithWhatCanBeDone_data() {
  QTest::addColumn<bool>("jumped");  // a game started and f4 jumped to d4, else no game
  QTest::addColumn<Opening>("opening");
  QTest::addColumn<QPoint>("at");  // in the window; for a key, none: the cursor's hole, d4
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<int>("chosen");  // the item chosen as it opens, or -1

  const QStringList in_game{"&Annuler\tCtrl+Z", "&Rétablir\tCtrl+Y (greyed)", "&Indice\ti"};
  const QStringList no_game{"&Annuler\tCtrl+Z (greyed)", "&Rétablir\tCtrl+Y (greyed)",
                            "&Indice\ti (greyed)"};
  QTest::newRow("a right click on a hole")
      << true << Opening::RightClick << QPoint(265, 185) << in_game << -1;
  QTest::newRow("a right click in a gap between holes")
      << true << Opening::RightClick << QPoint(218, 250) << in_game << -1;
  QTest::newRow("a right click on the frame's corner")
      << true << Opening::RightClick << QPoint(174, 84) << in_game << -1;
  QTest::newRow("a right click on a cut corner")
      << true << Opening::RightClick << QPoint(462, 372) << in_game << -1;
  // One pixel left of the frame, whose first column is 174. The empty list stands for no menu at
  // all.
  QTest::newRow("a right click off the board")
      << true << Opening::RightClick << QPoint(173, 250) << QStringList() << -1;
  QTest::newRow("outside a game, a right click on a hole")
      << false << Opening::RightClick << QPoint(300, 250) << no_game << -1;
  QTest::newRow("Shift+F10 on Stop!")
      << true << Opening::ShiftF10OnStop << QPoint() << in_game << 0;
  QTest::newRow("the menu key on the board")
      << true << Opening::MenuKeyOnTheBoard << QPoint() << in_game << 0;
  // The first item is highlighted even though it is greyed here.
  QTest::newRow("outside a game, Shift+F10 on Jouer")
      << false << Opening::ShiftF10OnStop << QPoint() << no_game << 0;
}

void GuiBoardMenuTest::opensOverTheBoardWithWhatCanBeDone() {
  QFETCH(bool, jumped);
  QFETCH(Opening, opening);
  QFETCH(QPoint, at);
  QFETCH(QStringList, items);
  QFETCH(int, chosen);
  if (jumped) StartAndJump();
  switch (opening) {
    case Opening::RightClick:
      // Sent to the window's handle rather than to a widget, so Qt itself finds what lies under
      // the point.
      QTest::mouseClick(game->window.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
      break;
    case Opening::ShiftF10OnStop:
      game->form.SetActiveControl(game->form.Button1);
      game->Key(Qt::Key_F10, Qt::ShiftModifier);
      // The focus is on the button, yet the menu belongs at the cursor's hole; this replaces the
      // row's placeholder point.
      at = MiddleOf(*game->form.Label17);
      break;
    case Opening::MenuKeyOnTheBoard:
      game->Key(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Board());
      game->Key(Qt::Key_Menu);
      at = MiddleOf(*game->form.Label17);
      break;
  }
  if (items.isEmpty()) {
    // An absence cannot be polled for: checking at once would pass before a late menu had time to
    // open.
    QTest::qWait(50);
    QVERIFY(OpenMenu() == nullptr);
    return;
  }
  QTRY_VERIFY(OpenMenu() != nullptr);
  QMenu& menu = *OpenMenu();
  QCOMPARE(Items(menu), items);
  QCOMPARE(menu.geometry().topLeft(), game->window.mapToGlobal(at));
  // A right click highlights nothing, so a null action is expected for -1.
  QCOMPARE(menu.activeAction(), chosen < 0 ? nullptr : menu.actions().at(chosen));
  QCOMPARE(menu.font(), game->window.font());
  QTest::keyClick(&menu, Qt::Key_Escape);
  QTRY_VERIFY(OpenMenu() == nullptr);
}

// As on classic Windows, Down stops on a greyed item too: Enter there says why and leaves the
// menu open; an item's letter chooses it; a click on an item acts.
void GuiBoardMenuTest::itsKeysChooseAndAGreyedItemSaysWhy() {
  StartAndJump();
  game->Key(Qt::Key_Tab);
  game->Key(Qt::Key_F10, Qt::ShiftModifier);
  QTRY_VERIFY(OpenMenu() != nullptr);
  QMenu& menu = *OpenMenu();
  // Opened by a key, the menu starts on Annuler, so one Down lands on the greyed Rétablir.
  QTest::keyClick(&menu, Qt::Key_Down);
  QTest::keyClick(&menu, Qt::Key_Return);
  QTRY_COMPARE(QString::fromStdString(game->form.LastAnnouncement()), QString("Rien à rétablir"));
  QCOMPARE(OpenMenu(), &menu);
  QTest::keyClick(&menu, Qt::Key_I);
  QTRY_VERIFY(game->form.Picks().first >= 0);
  // Only the nine characters of the prefix are compared; the rest depends on the move suggested.
  QCOMPARE(QString::fromStdString(game->form.LastAnnouncement()).left(9), QString("Indice : "));
  QTRY_COMPARE(QApplication::focusWidget(), Board());

  game->Key(Qt::Key_Menu);
  QTRY_VERIFY(OpenMenu() != nullptr);
  // Given in the menu's own coordinates, as the click below needs.
  const QRect undo = OpenMenu()->actionGeometry(OpenMenu()->actions().at(0));
  QTest::mouseClick(OpenMenu(), Qt::LeftButton, Qt::NoModifier, undo.center());
  QTRY_COMPARE(QString::fromStdString(BoardPicture(game->form)), QString(kStartPicture.data()));
  QVERIFY(OpenMenu() == nullptr);
}

void GuiBoardMenuTest::escapeGivesTheBoardBack() {
  game->Key(Qt::Key_J);
  game->Key(Qt::Key_Tab);
  game->Key(Qt::Key_Menu);
  QTRY_VERIFY(OpenMenu() != nullptr);
  QTest::keyClick(OpenMenu(), Qt::Key_Escape);
  QTRY_VERIFY(OpenMenu() == nullptr);
  QTRY_COMPARE(QApplication::focusWidget(), Board());
  QCOMPARE(QString::fromStdString(BoardPicture(game->form)), QString(kStartPicture.data()));
}

// What Windows sends for Shift+F10, and some platforms for the menu key besides the key itself,
// to the focused widget, whether it is a hole or a button.
void GuiBoardMenuTest::aKeyboardsContextMenuEventOpensItOnce() {
  StartAndJump();
  game->Key(Qt::Key_Tab);
  game->Key(Qt::Key_Menu);
  QTRY_VERIFY(OpenMenu() != nullptr);
  QMenu& menu = *OpenMenu();
  const QRect shown = menu.geometry();
  // Moves the highlight off the first item as a marker: a menu opened anew from the keys would
  // start on item 0 again.
  QTest::keyClick(&menu, Qt::Key_Down);
  // The position (0, 0) is deliberately not where the menu is expected, so the checks below show
  // that a keyboard event's own point is ignored. sendEvent does not take ownership, so this one
  // object serves each send.
  QContextMenuEvent from_keys(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
  QApplication::sendEvent(Board(), &from_keys);
  QCOMPARE(menu.geometry(), shown);
  QCOMPARE(menu.activeAction(), menu.actions().at(1));
  QTest::keyClick(&menu, Qt::Key_Escape);
  QTRY_VERIFY(OpenMenu() == nullptr);

  TControl* const focus_on[] = {game->form.Hole(game->form.CursorHole()), game->form.Button3};
  for (TControl* focused : focus_on) {
    game->form.SetActiveControl(focused);
    QApplication::sendEvent(game->WidgetOf(*focused), &from_keys);
    QTRY_VERIFY(OpenMenu() != nullptr);
    QCOMPARE(OpenMenu()->activeAction(), OpenMenu()->actions().at(0));
    // Expected over the cursor's hole for both receivers, even when the event went to the button.
    QCOMPARE(OpenMenu()->geometry().topLeft(), Board()->mapToGlobal(Board()->rect().center()));
    QTest::keyClick(OpenMenu(), Qt::Key_Escape);
    QTRY_VERIFY(OpenMenu() == nullptr);
  }
}

QTEST_MAIN(GuiBoardMenuTest)
#include "gui_board_menu_test.moc"
