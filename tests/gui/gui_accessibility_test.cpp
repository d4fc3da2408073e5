// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window and hears from it: names, roles, states and
// actions of the controls, the events sent as the game goes and those never sent, and where
// the tree puts the holes. Run once at Qt's own scale and once at QT_SCALE_FACTOR=2.
#include <QtTest/qtestaccessible.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "board_sizes.h"
#include "form_internals.h"
#include "gui_fixture.h"
#include "screen_reader_listens.h"

class GuiAccessibilityTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase() {
    ForgetEvents();
    QTestAccessibility::cleanup();
  }

  void theTreeSaysWhatEachControlIs();
  void pressingAHoleClicksIt();
  void onlyTheCursorsHoleIsFocusedAndOnlyDuringAGame();
  void aHoleIsHeardWhenItsStateChangesNeverWhenItBlinks();
  void theWindowIsAFrameNamedByItsLiveCaption();
  void theVerdictAndTheNoticeAreAnnouncedAsTheyAppear();
  void theFormsOwnWordsAreSaidEachTimeTheyAreAsked();
  void pauseIsAToggleHeldDownWhileTheDemonstrationStands();
  void aFocusedButtonIsHeardByItsNewNameBeforeWhatItsPressBrings();
  void aDemonstrationStepIsHeardOnlyByWhatItChanged();
  void aKeyIsHeardByTheMessageAreaAsItEnds_data();
  void aKeyIsHeardByTheMessageAreaAsItEnds();
  void theBoardMenuIsHeardAsAMenu();
  void theTreePutsEachHoleWhereItIsDrawn();

 private:
  QAccessibleInterface* Reader(const TControl& control) const {
    return QAccessible::queryAccessibleInterface(game->WidgetOf(control));
  }
  QAccessibleInterface* WindowReader() const {
    return QAccessible::queryAccessibleInterface(&game->window);
  }
  // The events sent since the last ForgetEvents(), to the end of the event loop's pass, as "who
  // what", for the events of the given kinds.
  QStringList Heard(const QList<QAccessible::Event>& kinds) const;
  QString Who(const QObject* object) const;
  void Press(const TControl& control);
  // Qt Test's list of events keeps copies that it never deletes.
  static void ForgetEvents() {
    QCoreApplication::sendPostedEvents();
    qDeleteAll(QTestAccessibility::events());
    QTestAccessibility::clearEvents();
  }
  // The window's timer does not tick by itself here.
  void Tick() { game->form.Timer1OnTimer(game->form.Timer1); }
};

void GuiAccessibilityTest::initTestCase() {
  QVERIFY(MakeQtAccessibilityListen());
  QTestAccessibility::initialize();
}

QString GuiAccessibilityTest::Who(const QObject* object) const {
  if (object == &game->window) return "Form1";
  if (qobject_cast<const QMessageBox*>(object) != nullptr) return "box";
  for (const auto& control : game->form.Controls()) {
    if (game->WidgetOf(*control) == object) return QString::fromStdString(control->Name());
  }
  if (object == nullptr) return "(gone)";
  QAccessibleInterface* reader =
      QAccessible::queryAccessibleInterface(const_cast<QObject*>(object));
  if (reader != nullptr && reader->role() == QAccessible::Notification) {
    return "announcer(" + reader->text(QAccessible::Name) + ")";
  }
  return object->metaObject()->className();
}

QStringList GuiAccessibilityTest::Heard(const QList<QAccessible::Event>& kinds) const {
  static const QMap<QAccessible::Event, QString> kNames = {
      {QAccessible::NameChanged, "NameChanged"},
      {QAccessible::ObjectShow, "ObjectShow"},
      {QAccessible::Focus, "Focus"},
      {QAccessible::Alert, "Alert"},
      {QAccessible::StateChanged, "StateChanged"},
      {QAccessible::PopupMenuStart, "PopupMenuStart"},
      {QAccessible::PopupMenuEnd, "PopupMenuEnd"}};
  QCoreApplication::sendPostedEvents();
  QStringList heard;
  for (const QAccessibleEvent* event : QTestAccessibility::events()) {
    if (!kinds.contains(event->type())) continue;
    heard << Who(event->object()) + " " + kNames.value(event->type(), "other");
  }
  return heard;
}

void GuiAccessibilityTest::Press(const TControl& control) {
  QAccessibleInterface* reader = Reader(control);
  reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void GuiAccessibilityTest::theTreeSaysWhatEachControlIs() {
  TForm1& form = game->form;
  struct Case {
    const TControl* control;
    const char* name;
    QAccessible::Role role;
    QStringList actions;
    const char* accelerator;
  };
  const QString press = QAccessibleActionInterface::pressAction();
  const Case cases[] = {
      // Outside a game the holes cannot be clicked.
      {form.Label17, "d4, vide", QAccessible::Button, {}, ""},
      {form.Label19, "f4, pion", QAccessible::Button, {}, ""},
      {form.Label34, "But du jeu : terminer", QAccessible::Notification, {}, ""},
      {form.Label39, "Taille", QAccessible::StaticText, {}, ""},
      {form.Label37, "?", QAccessible::Button, {press}, ""},  // opens the about box
      {form.Button1, "Jouer", QAccessible::Button, {press}, "Alt+J"},
      {form.Button7, "Réduire le plateau", QAccessible::Button, {press}, ""},
      {form.Button4, "Pas précédent", QAccessible::Button, {}, "Alt+<"},  // hidden
  };
  for (const Case& c : cases) {
    const QByteArray who = QByteArray::fromStdString(c.control->Name());
    QAccessibleInterface* reader = Reader(*c.control);
    QVERIFY2(reader != nullptr, who);
    QVERIFY2(reader->text(QAccessible::Name).startsWith(QString::fromUtf8(c.name)),
             who + ": " + reader->text(QAccessible::Name).toUtf8());
    QVERIFY2(reader->role() == c.role, who);
    QCOMPARE(reader->actionInterface()->actionNames(), c.actions);
    QCOMPARE(reader->text(QAccessible::Accelerator), QString::fromUtf8(c.accelerator));
  }
  QVERIFY(Reader(*form.Button1)->state().defaultButton);
  QVERIFY(Reader(*form.Label17)->state().disabled);

  form.Button2Click(form.Button2);  // the demonstration shows its check boxes
  QAccessibleInterface* check_box = Reader(*form.CheckBox1);
  QCOMPARE(check_box->role(), QAccessible::CheckBox);
  QCOMPARE(check_box->text(QAccessible::Name), "Démonstation continue");
  QCOMPARE(check_box->actionInterface()->actionNames(),
           QStringList{QAccessibleActionInterface::toggleAction()});
  check_box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QTRY_VERIFY(form.CheckBox1->Checked());
  QVERIFY(check_box->state().checkable && check_box->state().checked);
}

// The press runs once the screen reader's call has returned: a refused move's box would
// otherwise hold the call until the player closes it.
void GuiAccessibilityTest::pressingAHoleClicksIt() {
  TForm1& form = game->form;
  form.Button1Click(form.Button1);
  Press(*form.Hole(18));
  QCOMPARE(form.Picks().first, -1);
  QTRY_COMPARE(form.Picks().first, 18);
  Press(*form.Hole(16));
  QTRY_COMPARE(form.Hole(16)->Caption(), "|");
  QCOMPARE(form.Hole(17)->Caption(), "'");
  QCOMPARE(form.Hole(18)->Caption(), "'");

  InsideBox refused([&](QMessageBox&) { return true; });
  Press(*form.Hole(17));  // empty: cannot start a move
  const bool returned_before_the_box = OpenBox() == nullptr;
  QTRY_VERIFY(refused.Closed());
  QVERIFY(returned_before_the_box);

  form.Button1Click(form.Button1);  // the game ends; its holes take no more presses
  QCOMPARE(Reader(*form.Hole(20))->actionInterface()->actionNames(), QStringList{});
  Press(*form.Hole(20));
  QTest::qWait(20);
  QCOMPARE(form.Picks().first, -1);
}

void GuiAccessibilityTest::onlyTheCursorsHoleIsFocusedAndOnlyDuringAGame() {
  TForm1& form = game->form;
  form.Button1Click(form.Button1);
  ForgetEvents();
  game->Key(Qt::Key_Tab);  // onto the board, at its centre
  game->Key(Qt::Key_Right);

  const QAccessible::State cursor = Reader(*form.Hole(17))->state();
  QVERIFY(cursor.focusable && cursor.focused);
  QVERIFY(!Reader(*form.Hole(16))->state().focusable);
  QVERIFY(!Reader(*form.Hole(16))->state().focused);
  QCOMPARE(Heard({QAccessible::Focus}), (QStringList{"Label17 Focus", "Label18 Focus"}));

  form.Button1Click(form.Button1);
  QVERIFY(!Reader(*form.Hole(17))->state().focusable);
  QVERIFY(!Reader(*form.Hole(17))->state().focused);
}

// A pick under the cursor is said aloud as the focused hole's name changes, a jump whole in
// place of its landing hole's new name; the other holes' names change in the tree alone, and
// the blink changes nothing.
void GuiAccessibilityTest::aHoleIsHeardWhenItsStateChangesNeverWhenItBlinks() {
  TForm1& form = game->form;
  form.Button1Click(form.Button1);
  game->Key(Qt::Key_Tab);
  game->Key(Qt::Key_Right);
  game->Key(Qt::Key_Right);
  ForgetEvents();
  game->Key(Qt::Key_Space);
  const QList<QAccessible::Event> names = {QAccessible::NameChanged, QAccessible::ObjectShow};
  QCOMPARE(Heard(names),
           (QStringList{"Label19 NameChanged", "announcer(f4, pion choisi) ObjectShow"}));

  ForgetEvents();
  QStringList blink;
  for (int tick = 0; tick < 4; ++tick) {
    Tick();
    blink << QString::fromStdString(form.Hole(18)->Caption());
  }
  QCOMPARE(blink, (QStringList{"", "|", "", "|"}));
  // Only the clock, shown from the first tick.
  QCOMPARE(Heard(names), QStringList{"Form1 NameChanged"});

  game->Key(Qt::Key_Left);
  game->Key(Qt::Key_Left);
  ForgetEvents();
  game->Key(Qt::Key_Space);  // f4 over e4 into d4: the whole jump, and not the landing again
  QCOMPARE(Heard(names),
           (QStringList{"Label17 NameChanged", "Label18 NameChanged", "Label19 NameChanged",
                        "announcer(f4 en d4, e4 pris, 31 pions) ObjectShow"}));
  QCOMPARE(Reader(*form.Hole(18))->text(QAccessible::Name), "f4, vide");
}

void GuiAccessibilityTest::theWindowIsAFrameNamedByItsLiveCaption() {
  TForm1& form = game->form;
  QAccessibleInterface* window = WindowReader();
  QCOMPARE(window->role(), QAccessible::Window);
  QCOMPARE(window->text(QAccessible::Name), "Vormaline - Classique");

  form.Button1Click(form.Button1);
  ForgetEvents();
  Tick();
  QCOMPARE(window->text(QAccessible::Name), "Vormaline - [Jeu] - 00:00");
  QCOMPARE(Heard({QAccessible::NameChanged}).filter("Form1"), QStringList{"Form1 NameChanged"});
}

void GuiAccessibilityTest::theVerdictAndTheNoticeAreAnnouncedAsTheyAppear() {
  TForm1& form = game->form;
  form.Button1Click(form.Button1);
  FormInternals::Minutes(form) = 59;
  FormInternals::Seconds(form) = 58;
  FormInternals::ClockTicks(form) = 0;
  ForgetEvents();

  QStringList heard_with_the_notice;
  QString notice;
  InsideBox inside([&](QMessageBox& box) {
    heard_with_the_notice = Heard({QAccessible::ObjectShow});
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&box);
    notice = reader->role() == QAccessible::AlertMessage ? reader->text(QAccessible::Value) : "";
    return true;
  });
  Tick();
  QTRY_VERIFY(inside.Closed());
  QVERIFY2(heard_with_the_notice.contains("box ObjectShow"),
           qPrintable(heard_with_the_notice.join(", ")));
  QCOMPARE(notice, "Vous avez dépassé le temps imparti ; soit une heure");

  // Away from the button that the stop renames, which would be heard first.
  form.SetActiveControl(form.Button3);
  ForgetEvents();
  form.Button1Click(form.Button1);
  const QString verdict = Reader(*form.Label34)->text(QAccessible::Name);
  QVERIFY(verdict.startsWith("Que s'est-il passé ?\n"));
  QCOMPARE(Heard({QAccessible::ObjectShow}).filter("announcer").join(" | "),
           "announcer(" + verdict + ") ObjectShow");
}

// Words asked again are heard again: a player who asks twice hears the answer twice, but what
// one key brings twice is said once. A screen reader that lags reads each pass's words after the
// next pass: each is still what that pass said. Once said, the words leave the tree.
void GuiAccessibilityTest::theFormsOwnWordsAreSaidEachTimeTheyAreAsked() {
  ForgetEvents();
  game->form.Announce("d2 en d4");
  QCoreApplication::sendPostedEvents();
  game->form.Announce("d2 en d4");
  game->form.Announce("d2 en d4");
  QCoreApplication::sendPostedEvents();
  game->form.Announce("31 pions");
  QCOMPARE(Heard({QAccessible::ObjectShow}),
           (QStringList{"announcer(d2 en d4) ObjectShow", "announcer(d2 en d4) ObjectShow",
                        "announcer(31 pions) ObjectShow"}));

  // Read only now, as a lagging reader reads them: each utterance still says its own pass.
  QList<QAccessibleInterface*> said;
  const QStringList words = {"d2 en d4", "d2 en d4", "31 pions"};
  for (const QAccessibleEvent* event : QTestAccessibility::events()) {
    if (event->type() != QAccessible::ObjectShow) continue;
    said << QAccessible::queryAccessibleInterface(event->object());
    QCOMPARE(WindowReader()->child(WindowReader()->indexOfChild(said.back())), said.back());
    QVERIFY(!said.back()->state().invisible);
    QCOMPARE(said.back()->text(QAccessible::Name), words.value(said.size() - 1));
  }
  for (QAccessibleInterface* reader : said) {
    QTRY_VERIFY_WITH_TIMEOUT(reader->text(QAccessible::Name).isEmpty(), 8000);
    QVERIFY(reader->state().invisible);
  }
}

// Orca 43 says nothing of the focused control's new name, and each thing it says cuts the one
// before it short: the button's new name is said by the announcer, before the verdict that the
// same press brought, in one notification.
void GuiAccessibilityTest::aFocusedButtonIsHeardByItsNewNameBeforeWhatItsPressBrings() {
  TForm1& form = game->form;
  struct Case {
    TButton* focused;
    QString heard;  // the start of the one notification heard
  };
  const Case cases[] = {
      {form.Button1, "Stop!) ObjectShow"},
      {form.Button1, "Rejouer. Que s'est-il passé ?\n"},
      {form.Button1, "Stop! But du jeu : "},  // the rules are shown again
      {form.Button1, "Rejouer. Que s'est-il passé ?\n"},
      {form.Button2, "Fermer"},
      {form.Button2, "Solution"},
  };
  for (const Case& c : cases) {
    form.SetActiveControl(c.focused);
    ForgetEvents();
    game->Key(Qt::Key_Return);
    const QStringList heard = Heard({QAccessible::ObjectShow}).filter("announcer");
    const QString said = heard.size() == 1 ? heard.front() : "";
    QVERIFY2(said.startsWith("announcer(" + c.heard), qPrintable(heard.join(" | ")));
  }
}

// A demonstration step enables the 33 holes and disables them again: a screen reader hears of
// an enabled state only when it changed by the end of the pass, and of the names that the
// step's click changed.
void GuiAccessibilityTest::aDemonstrationStepIsHeardOnlyByWhatItChanged() {
  TForm1& form = game->form;
  const QList<QAccessible::Event> changes = {QAccessible::StateChanged, QAccessible::NameChanged};
  form.Button2Click(form.Button2);
  form.CheckBox2->SetChecked(true);
  ForgetEvents();
  form.Button5Click(form.Button5);  // the pick of f4
  QCOMPARE(Heard(changes).join(" | "), "Label19 NameChanged");
  ForgetEvents();
  form.Button5Click(form.Button5);  // its jump over e4 into d4
  QCOMPARE(Heard(changes).join(" | "),
           "Label17 NameChanged | Label18 NameChanged | Label19 NameChanged");

  // A game enables the holes and its stop disables them again: each hole is told of each change
  // once, as it stands.
  form.Button2Click(form.Button2);
  for (const bool enabled : {true, false}) {
    ForgetEvents();
    form.Button1Click(form.Button1);
    const QStringList told =
        Heard({QAccessible::StateChanged}).filter(QRegularExpression("^Label"));
    QCOMPARE(told.size(), 33);
    QCOMPARE(QSet<QString>(told.begin(), told.end()).size(), 33);
    for (const TLabel* hole : form.HoleCells()) QCOMPARE(Reader(*hole)->state().disabled, !enabled);
  }
}

// The tree reads « Pause » checked while the demonstration stands still and hears it change;
// the screen draws it sunk, its caption the same.
void GuiAccessibilityTest::pauseIsAToggleHeldDownWhileTheDemonstrationStands() {
  TForm1& form = game->form;
  form.Button2Click(form.Button2);
  form.CheckBox1->SetChecked(true);
  QAccessibleInterface* pause = Reader(*form.Button6);
  QVERIFY(pause->state().checkable);
  QVERIFY(!pause->state().checked);
  const QImage playing = game->Shown(*form.Button6);

  const QList<QAccessible::Event> heard = {QAccessible::StateChanged, QAccessible::ObjectShow};
  for (const bool down : {true, false}) {
    ForgetEvents();
    game->Key(Qt::Key_A);  // P&ause
    QCOMPARE(pause->state().checked, down);
    QCOMPARE(pause->text(QAccessible::Name), "Pause");
    QCOMPARE(Heard(heard),
             (QStringList{"Button6 StateChanged", down ? "announcer(En pause) ObjectShow"
                                                       : "announcer(Reprise) ObjectShow"}));
    const QImage shown = game->Shown(*form.Button6);
    QCOMPARE(shown != playing, down);
    // Sunk on its own grey face, not dithered over the yellow box it stands in.
    int yellow = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) yellow += shown.pixel(x, y) == kYellow ? 1 : 0;
    }
    QCOMPARE(yellow, 0);
  }
}

// What one key said of the message area is what it shows as the key ends: no text it held for a
// moment inside the handler, as the rules between a verdict and the demonstration's prompt.
void GuiAccessibilityTest::aKeyIsHeardByTheMessageAreaAsItEnds_data() {
  QTest::addColumn<QList<Qt::Key>>("before");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<QString>("heard");  // the start of the one notification

  using Keys = QList<Qt::Key>;
  QTest::newRow("Solution after Stop!")
      << Keys{Qt::Key_J, Qt::Key_S} << Qt::Key_O << "Choisir un mode de démonstration";
  QTest::newRow("Stop! after a hint")
      << Keys{Qt::Key_J, Qt::Key_I} << Qt::Key_S << "Rejouer. Que s'est-il passé ?";
  QTest::newRow("the hint after Stop! and Rejouer")
      << Keys{Qt::Key_J, Qt::Key_S, Qt::Key_J} << Qt::Key_I << "Indice : ";
  QTest::newRow("the solution closed after a step")
      << Keys{Qt::Key_O, Qt::Key_Shift, Qt::Key_Greater} << Qt::Key_F << "Solution. But du jeu";
  QTest::newRow("Rejouer after the verdict")
      << Keys{Qt::Key_J, Qt::Key_S} << Qt::Key_J << "Stop! But du jeu";
}

void GuiAccessibilityTest::aKeyIsHeardByTheMessageAreaAsItEnds() {
  QFETCH(QList<Qt::Key>, before);
  QFETCH(Qt::Key, key);
  QFETCH(QString, heard);
  TForm1& form = game->form;
  for (Qt::Key earlier : before) {
    // The step-by-step mode, from the solution's first check box on.
    if (earlier == Qt::Key_Shift) {
      form.CheckBox2->SetChecked(true);
      continue;
    }
    game->Key(earlier);
  }
  ForgetEvents();
  game->Key(key);
  const QStringList said = Heard({QAccessible::ObjectShow}).filter("announcer");
  QCOMPARE(said.size(), 1);
  const QString words = said.front().mid(QString("announcer(").size());
  QVERIFY2(words.startsWith(heard), qPrintable(words));
  const QString shown = Reader(*form.Label34)->text(QAccessible::Name);
  for (const QString& message : {QString("But du jeu"), QString("Que s'est-il passé"),
                                 QString("Choisir un mode"), QString("Indice : ")}) {
    QVERIFY2(!words.contains(message) || shown.startsWith(message),
             qPrintable(words + "\nheard, where the message area shows\n" + shown));
  }
}

// The board's menu is a menu of items named as they read, each with its key as its binding;
// a screen reader hears it open, its chosen item, a greyed item refused, and its close.
void GuiAccessibilityTest::theBoardMenuIsHeardAsAMenu() {
  TForm1& form = game->form;
  game->Key(Qt::Key_J);
  game->Click(*form.Label19);
  game->Click(*form.Label17);
  ForgetEvents();
  game->Key(Qt::Key_F10, Qt::ShiftModifier);
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  QWidget* menu = QApplication::activePopupWidget();
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
  QCOMPARE(reader->role(), QAccessible::PopupMenu);
  QStringList items;
  for (int i = 0; i < reader->childCount(); ++i) {
    QAccessibleInterface* item = reader->child(i);
    QAccessibleActionInterface* press = item->actionInterface();
    QVERIFY(press != nullptr);
    items << QString("%1 %2 [%3]%4%5")
                 .arg(item->role() == QAccessible::MenuItem ? "item" : "other",
                      item->text(QAccessible::Name),
                      press->keyBindingsForAction(press->pressAction()).join(";"),
                      item->state().disabled ? " greyed" : "",
                      item->state().focused ? " focused" : "");
    QCOMPARE(reader->indexOfChild(item), i);
    QCOMPARE(item->parent(), reader);
  }
  QCOMPARE(items, (QStringList{"item Annuler [a;;Ctrl+Z] focused",
                               "item Rétablir [r;;Ctrl+Y] greyed", "item Indice [i;;i]"}));
  const QStringList opened = Heard({QAccessible::PopupMenuStart, QAccessible::Focus});
  QVERIFY2(opened.contains("QMenu PopupMenuStart") && opened.contains("QMenu Focus"),
           qPrintable(opened.join(", ")));

  ForgetEvents();
  QAccessibleInterface* redo = reader->child(1);
  redo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(Heard({QAccessible::ObjectShow}),
               QStringList{"announcer(Rien à rétablir) ObjectShow"});
  QCOMPARE(QApplication::activePopupWidget(), menu);

  ForgetEvents();
  QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QVERIFY(Heard({QAccessible::PopupMenuEnd}).contains("QMenu PopupMenuEnd"));
}

namespace {
// Where the platform's bridge hands a rectangle on: Windows' scales Qt's device-independent
// pixels to the screen's, as Qt scales from the screen's top left corner.
QRect AsTheBridgeHandsItOn(QAccessibleInterface* reader, const QWidget& window) {
  QRect rect = reader->rect();
#if defined(Q_OS_WIN)
  const qreal ratio = window.devicePixelRatioF();
  const QPointF origin = window.screen()->geometry().topLeft();
  rect = QRect(((QPointF(rect.topLeft()) - origin) * ratio + origin).toPoint(),
               (QSizeF(rect.size()) * ratio).toSize());
#else
  (void)window;
#endif
  return rect;
}
}  // namespace

// The window draws each hole as a square of its colour on the navy board: the square the tree
// gives, in the screen's pixels, is the hole's colour at its four corners and the board's just
// outside them.
void GuiAccessibilityTest::theTreePutsEachHoleWhereItIsDrawn() {
  TForm1& form = game->form;
  const QString asked = qEnvironmentVariable("QT_SCALE_FACTOR");
  const qreal ratio = game->window.devicePixelRatioF();
  if (!asked.isEmpty()) QCOMPARE(ratio, asked.toDouble());

  for (const BoardSize& size : kBoardSizes) {
    // In the screen's pixels: the offscreen platform hands back only the device-independent
    // part of a scaled window's picture, so the window is drawn afresh.
    const QImage shown = game->window.grab().toImage();
    const QRect window = AsTheBridgeHandsItOn(WindowReader(), game->window);
    QCOMPARE(shown.size(), window.size());
    for (const TLabel* hole : form.HoleCells()) {
      const QRect tree = AsTheBridgeHandsItOn(Reader(*hole), game->window);
      const QRect in_window = tree.translated(-window.topLeft());
      const QRgb colour = hole->Caption() == "|" ? kGreen : kWhite;
      const QString where = QString("%1 at size %2, scale %3: the tree says %4,%5 %6x%7")
                                .arg(QString::fromStdString(hole->Name()), size.name)
                                .arg(ratio)
                                .arg(in_window.x())
                                .arg(in_window.y())
                                .arg(in_window.width())
                                .arg(in_window.height());
      QVERIFY2(qRound(hole->Width() * ratio) == in_window.width(), qPrintable(where));
      for (const QPoint corner : {in_window.topLeft(), in_window.topRight(), in_window.bottomLeft(),
                                  in_window.bottomRight()}) {
        QVERIFY2(shown.pixel(corner) == colour, qPrintable(where));
        const QPoint outside = corner + QPoint(corner.x() == in_window.left() ? -1 : 1,
                                               corner.y() == in_window.top() ? -1 : 1);
        QVERIFY2(shown.pixel(outside) == kNavy, qPrintable(where));
      }
    }
    if (form.Button7->Visible()) form.Button7Click(form.Button7);
  }
}

QTEST_MAIN(GuiAccessibilityTest)
#include "gui_accessibility_test.moc"
