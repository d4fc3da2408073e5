// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks and keys on the real widgets reach the game, once each.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <set>

#include "board_picture.h"
#include "board_sizes.h"
#include "gui_fixture.h"

namespace {
// Before anything has changed the picture, so that a failure shows the board.
std::string Picture(const TForm1& form) {
  return std::string(1, '\n').append(BoardPicture(form));
}
}  // namespace

class GuiInputTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void keysPressTheButtonOnce_data();
  void keysPressTheButtonOnce();
  void tabAndSpaceFollowTheFormsFocus();
  void mouseClicksFocusAndPressOnce();
  void aMoveByTwoClicksThenTheVerdict();
  void titleLabelsAndF1OpenTheAboutBox_data();
  void titleLabelsAndF1OpenTheAboutBox();
  void punctuationAcceleratorsDriveTheDemonstration();
  void wideCharacterAcceleratorsPressTheirButton_data();
  void wideCharacterAcceleratorsPressTheirButton();
  void theHelpCursorIsOnTheTitlesAlone();
  void aPressWhileTheBoardIsLockedPicksNothing();
};

// Qt's own mnemonics, default button and space handling must not act as well:
// a second press would stop the game just started ("Re&jouer").
void GuiInputTest::keysPressTheButtonOnce_data() {
  QTest::addColumn<bool>("during_game");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("play_caption");
  QTest::addColumn<QString>("solution_caption");

  const int alt = Qt::AltModifier;
  const int none = Qt::NoModifier;
  // clang-format off
  QTest::newRow("Alt+J starts a game")            << false << int(Qt::Key_J) << alt  << "&Stop!"   << "S&olution";
  QTest::newRow("j on the focused button")        << false << int(Qt::Key_J) << none << "&Stop!"   << "S&olution";
  QTest::newRow("Enter presses the default")      << false << int(Qt::Key_Return) << none << "&Stop!" << "S&olution";
  QTest::newRow("keypad Enter")                   << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "&Stop!" << "S&olution";
  QTest::newRow("space on the focused button")    << false << int(Qt::Key_Space) << none << "&Stop!" << "S&olution";
  QTest::newRow("Alt+O opens the demonstration")  << false << int(Qt::Key_O) << alt  << "&Jouer"   << "&Fermer";
  QTest::newRow("Alt+S: no button reads Stop")    << false << int(Qt::Key_S) << alt  << "&Jouer"   << "S&olution";
  QTest::newRow("Alt+S stops the game")           << true  << int(Qt::Key_S) << alt  << "Re&jouer" << "S&olution";
  QTest::newRow("Alt+O: Solution is hidden")      << true  << int(Qt::Key_O) << alt  << "&Stop!"   << "S&olution";
  QTest::newRow("Alt+J: nothing reads Jouer")     << true  << int(Qt::Key_J) << alt  << "&Stop!"   << "S&olution";
  // clang-format on
}

void GuiInputTest::keysPressTheButtonOnce() {
  QFETCH(bool, during_game);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, play_caption);
  QFETCH(QString, solution_caption);
  TForm1& form = game->form;
  if (during_game) form.Button1Click(form.Button1);

  game->Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

  QCOMPARE(QString::fromStdString(form.Button1->Caption()), play_caption);
  QCOMPARE(QString::fromStdString(form.Button2->Caption()), solution_caption);
  auto* play = qobject_cast<QAbstractButton*>(game->WidgetOf(*form.Button1));
  QCOMPARE(play->text(), play_caption);
}

void GuiInputTest::tabAndSpaceFollowTheFormsFocus() {
  TForm1& form = game->form;
  // The window opens with the first control in tab order focused.
  QCOMPARE(form.ActiveControl(), form.Button1);
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.Button1));

  game->Key(Qt::Key_Tab);
  QCOMPARE(form.ActiveControl(), form.Button2);
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.Button2));

  game->Key(Qt::Key_Space);  // "S&olution": the demonstration opens
  QCOMPARE(form.Button2->Caption(), "&Fermer");
  game->Key(Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(form.ActiveControl(), form.CheckBox2);
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.CheckBox2));

  game->Key(Qt::Key_Space);
  QVERIFY(form.CheckBox2->Checked());
  QVERIFY(qobject_cast<QCheckBox*>(game->WidgetOf(*form.CheckBox2))->isChecked());

  // Closing the demonstration hides the focused box: the focus moves on to
  // "S&olution", the next shown control, on the screen as in the form.
  game->Key(Qt::Key_F, Qt::AltModifier);
  QCOMPARE(form.Button2->Caption(), "S&olution");
  QVERIFY(!form.CheckBox2->Visible());
  QCOMPARE(form.ActiveControl(), form.Button2);
  QCOMPARE(QApplication::focusWidget(), game->WidgetOf(*form.Button2));
}

void GuiInputTest::mouseClicksFocusAndPressOnce() {
  TForm1& form = game->form;
  game->Click(*form.Button2);
  QCOMPARE(form.Button2->Caption(), "&Fermer");
  QCOMPARE(form.ActiveControl(), form.Button2);

  auto* continuous = qobject_cast<QCheckBox*>(game->WidgetOf(*form.CheckBox1));
  game->Click(*form.CheckBox1);
  QVERIFY(form.CheckBox1->Checked());
  QVERIFY(continuous->isChecked());
  QCOMPARE(form.ActiveControl(), form.CheckBox1);
  QVERIFY(form.Button6->Visible());  // the handler ran: "P&ause" shows

  // The chosen box has moved to the left edge; a second click unchecks it.
  game->Click(*form.CheckBox1);
  QVERIFY(!form.CheckBox1->Checked());
  QVERIFY(!continuous->isChecked());
}

void GuiInputTest::aMoveByTwoClicksThenTheVerdict() {
  TForm1& form = game->form;
  game->Click(*form.Label19);  // disabled before a game: nothing happens
  QCOMPARE(form.Picks().first, -1);

  game->Click(*form.Button1);
  QCOMPARE(form.Button1->Caption(), "&Stop!");
  game->Click(*form.Label19);
  QCOMPARE(form.Label19->Color(), clRed);
  game->Click(*form.Label17);
  QCOMPARE(Picture(form), std::string(1, '\n').append(kAfterFirstJump));

  game->Click(*form.Button1);
  QCOMPARE(form.Button1->Caption(), "Re&jouer");
  QCOMPARE(form.Label34->Caption(),
           "Que s'est-il passé ?\nIl vous reste 31 pions au lieu d'un au centre...\n"
           "Votre temps est de 0:00");
}

void GuiInputTest::titleLabelsAndF1OpenTheAboutBox_data() {
  QTest::addColumn<QString>("control");  // empty: the F1 key
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Vormaline") << "Label35" << 0;
  QTest::newRow("Classique") << "Label36" << 0;
  QTest::newRow("the question mark") << "Label37" << 0;
  QTest::newRow("F1") << "" << 0;
  QTest::newRow("Shift+F1") << "" << int(Qt::ShiftModifier);
}

void GuiInputTest::titleLabelsAndF1OpenTheAboutBox() {
  QFETCH(QString, control);
  QFETCH(int, modifiers);
  TForm1& form = game->form;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool owned = true;
  bool modal = true;
  InsideBox inside([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    icon = box.icon();
    buttons = int(box.buttons().size());
    owned = box.parentWidget() != nullptr;
    modal = box.isModal() || QApplication::activeModalWidget() != nullptr;
    return true;
  });

  if (control.isEmpty()) {
    game->Key(Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
  } else {
    for (const auto& c : form.Controls()) {
      if (c->Name() == control.toStdString()) game->Click(*c);
    }
  }

  // The click returns when the box has been closed.
  QVERIFY(inside.Satisfied());
  QCOMPARE(title, "A propos de Vormaline Classique");
  QVERIFY2(text.startsWith("Vormaline - Classique V.01\n\n"), qPrintable(text));
  QVERIFY(
      text.endsWith("Pions restants\tp\nAnnuler\tCtrl+Z, Retour arrière\nRétablir\tCtrl+Y, "
                    "Ctrl+Maj+Z\nIndice\ti\nMenu du plateau\tClic droit, Maj+F10, touche Menu"));
  QCOMPARE(icon, QMessageBox::Information);
  QCOMPARE(buttons, 1);
  QVERIFY(!owned);
  QVERIFY(!modal);
  QCOMPARE(OpenBox(), nullptr);
}

// The demonstration's captions carry "<", ">", "-" and "+" as accelerators.
void GuiInputTest::punctuationAcceleratorsDriveTheDemonstration() {
  TForm1& form = game->form;
  form.Button2Click(form.Button2);
  form.CheckBox1->SetChecked(true);  // "&--" and "+&+"
  game->Key(Qt::Key_Plus, Qt::AltModifier);
  QCOMPARE(form.Demo().step_ticks, 2);
  game->Key(Qt::Key_Minus, Qt::AltModifier);
  game->Key(Qt::Key_Minus, Qt::AltModifier);
  QCOMPARE(form.Demo().step_ticks, 8);

  form.CheckBox2->SetChecked(true);  // "&<<" and ">&>"
  game->Key(Qt::Key_Greater, Qt::AltModifier);
  game->Key(Qt::Key_Greater, Qt::AltModifier);
  QCOMPARE(form.Demo().step, 2);
  game->Key(Qt::Key_Less, Qt::AltModifier);
  QCOMPARE(form.Demo().step, 1);
}

void GuiInputTest::wideCharacterAcceleratorsPressTheirButton_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("key");  // Qt names a character key by its code point
  QTest::addColumn<QString>("typed");
  // clang-format off
  QTest::newRow("two bytes, é")       << "&écarter" << int(Qt::Key_Eacute) << "é";
  QTest::newRow("three bytes, €")     << "-&€"      << 0x20AC  << "€";
  QTest::newRow("four bytes, 𝄞")      << "&𝄞-"      << 0x1D11E << "𝄞";
  // clang-format on
}

// The accelerator after "&" is a whole character, however many bytes it takes.
void GuiInputTest::wideCharacterAcceleratorsPressTheirButton() {
  QFETCH(QString, caption);
  QFETCH(int, key);
  QFETCH(QString, typed);
  TForm1& form = game->form;
  form.Button7->SetCaption(caption.toStdString());  // "-": one shrink step

  QTest::sendKeyEvent(QTest::Click, game->window.windowHandle(), Qt::Key(key), typed,
                      Qt::NoModifier);

  QCOMPARE(form.Geometry().pitch, kBoardSizes[1].pitch);
}

// Over every control shown at the start and in both demonstration modes.
void GuiInputTest::theHelpCursorIsOnTheTitlesAlone() {
  TForm1& form = game->form;
  const std::set<const TControl*> titles = {form.Label35, form.Label36, form.Label37};
  QWindow& window = *game->window.windowHandle();
  const auto cursor_at = [&](QPoint point) {
    QTest::mouseMove(&window, point);
    return window.cursor().shape();
  };
  const std::function<void()> steps[] = {
      [] {},
      [&] { form.Button2Click(form.Button2); },
      [&] { form.CheckBox1->SetChecked(true); },
      [&] { form.CheckBox2->SetChecked(true); },
  };
  for (const auto& step : steps) {
    step();
    for (const auto& control : form.Controls()) {
      if (!control->Visible()) continue;
      const QPoint middle(control->Left() + control->Width() / 2,
                          control->Top() + control->Height() / 2);
      const Qt::CursorShape expected =
          titles.contains(control.get()) ? Qt::WhatsThisCursor : Qt::ArrowCursor;
      QVERIFY2(cursor_at(middle) == expected, control->Name().c_str());
    }
    QCOMPARE(cursor_at(QPoint(10, 300)), Qt::ArrowCursor);  // the window's background
  }
}

// The cells are locked until a game starts; a button held down across the start is no click.
void GuiInputTest::aPressWhileTheBoardIsLockedPicksNothing() {
  TForm1& form = game->form;
  const TLabel& cell = *form.Label19;
  const QPoint middle(cell.Left() + cell.Width() / 2, cell.Top() + cell.Height() / 2);
  QWindow& window = *game->window.windowHandle();
  QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, middle);
  game->Key(Qt::Key_J, Qt::AltModifier);
  QCOMPARE(form.Button1->Caption(), "&Stop!");
  QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, middle);

  QCOMPARE(form.Picks().first, -1);
  QTRY_COMPARE(game->ScreenPixel(cell.Left() + 2, cell.Top() + 2), kGreen);  // not picked red
  game->Click(cell);  // and the next click picks
  QCOMPARE(form.Picks().first, 18);
  QTRY_COMPARE(game->ScreenPixel(cell.Left() + 2, cell.Top() + 2), kRed);
}

QTEST_MAIN(GuiInputTest)

#include "gui_input_test.moc"
