// SPDX-License-Identifier: GPL-3.0-or-later
// The real timer: ticks that re-enter while a box is open, a demonstration run
// to its end and the celebration of a won game.
#include <QTest>
#include <memory>

#include "board_picture.h"
#include "form/solution.h"
#include "form_internals.h"
#include "gui_fixture.h"

namespace {
// Ticks every few milliseconds, so that the long runs take seconds. The time
// each one waits is only a guard against a hang, never a measure.
constexpr int kFastTicks = 20;
constexpr int kPatience = 60'000;

std::string Picture(const TForm1& form) {
  return std::string(1, '\n').append(BoardPicture(form));
}
std::string Picture(std::string_view picture) {
  return std::string(1, '\n').append(picture);
}

// Starts a game and plays the stored solution with the mouse.
void PlayTheSolution(GuiGame& game) {
  game.Click(*game.form.Button1);
  for (const std::int8_t hole : SolutionScript) game.Click(*game.form.Hole(hole));
}

// One tick of the game's timer, then each cell's colour as the screen shows it.
QString TickAndLook(GuiGame& game) {
  game.form.Timer1->Tick();
  QCoreApplication::processEvents();
  QString colours;
  for (const TLabel* cell : game.form.HoleCells()) {
    colours += QString::number(game.ScreenPixel(cell->Left() + 1, cell->Top() + 1), 16) + ' ';
  }
  return colours;
}
}  // namespace

class GuiTicksTest : public GuiGameTest {
  Q_OBJECT

 public:
  GuiTicksTest() : GuiGameTest(kFastTicks) {}

 private slots:
  void ticksRunInsideTheOneHourNotice();
  void continuousDemonstrationAtSpeedFiveSolvesTheBoard();
  void wonGameCelebratesUntilReplay();
  void celebrationColoursHoldForASecondThenChange();
};

// The notice opens from inside a tick; the ticks that follow run the whole
// dispatch inside it, and the window, not blocked by the box, takes a click.
void GuiTicksTest::ticksRunInsideTheOneHourNotice() {
  TForm1& form = game->form;
  game->Click(*form.Button1);
  FormInternals::Minutes(form) = 59;
  FormInternals::Seconds(form) = 58;
  FormInternals::ClockTicks(form) = 0;

  QString notice;
  int ticks_inside = 0;
  int last_left = -1;
  bool picked_inside = false;
  InsideBox inside([&](QMessageBox& box) {
    notice = box.text();
    if (form.Label35->Left() != last_left) {
      if (last_left != -1) ++ticks_inside;
      last_left = form.Label35->Left();
    }
    if (ticks_inside < 3 || form.Clock().minutes != 60) return false;
    game->Click(*form.Label19);
    picked_inside = form.Picks().first == 18;
    return true;
  });
  QTRY_VERIFY_WITH_TIMEOUT(inside.Closed(), kPatience);

  QVERIFY(inside.Satisfied());
  QCOMPARE(notice, "Vous avez dépassé le temps imparti ; soit une heure");
  QVERIFY(picked_inside);
  QCOMPARE(form.Clock().minutes, 60);
  QVERIFY2(form.Caption().starts_with("Vormaline - [Jeu] - 60:"), form.Caption().c_str());
  QCOMPARE(form.Picks().first, 18);
}

void GuiTicksTest::continuousDemonstrationAtSpeedFiveSolvesTheBoard() {
  TForm1& form = game->form;
  game->Click(*form.Button2);
  game->Click(*form.CheckBox1);
  QVERIFY(form.CheckBox1->Checked());
  game->Click(*form.Button5);  // "+&+" twice: from speed 3 to 5
  game->Click(*form.Button5);
  QCOMPARE(form.Demo().step_ticks, 1);

  QTRY_COMPARE_WITH_TIMEOUT(form.Caption(), "Vormaline - Solution - Coup : 62/62", kPatience);
  QCOMPARE(Picture(form), Picture(kWonPicture));
  QCOMPARE(form.Label38->Caption(), "Vitesse - 5/5");
}

// Won at the third size: the board pulses, and "Re&jouer" puts it back at the
// third size with the size panel and its yellow box.
void GuiTicksTest::wonGameCelebratesUntilReplay() {
  TForm1& form = game->form;
  game->Click(*form.Button7);
  game->Click(*form.Button7);
  const int pitch = form.Geometry().pitch;
  const int left = form.Geometry().left;
  const int top = form.Geometry().top;
  QCOMPARE(pitch, 28);

  PlayTheSolution(*game);
  QCOMPARE(Picture(form), Picture(kWonPicture));
  game->Click(*form.Button1);
  QVERIFY2(form.Label34->Caption().starts_with("Bravo!!!\nVous êtes un vrai vormaline"),
           form.Label34->Caption().c_str());
  QVERIFY(form.Celebration().on);

  QTRY_VERIFY_WITH_TIMEOUT(form.Geometry().pitch != pitch, kPatience);
  QTRY_COMPARE_WITH_TIMEOUT(game->ScreenPixel(240, 392), kAqua, kPatience);  // no yellow box

  game->Click(*form.Button1);
  QCOMPARE(form.Button1->Caption(), "&Stop!");
  QVERIFY(!form.Celebration().on);
  QCOMPARE(form.Geometry().pitch, pitch);
  QCOMPARE(form.Geometry().left, left);
  QCOMPARE(form.Geometry().top, top);
  QCOMPARE(Picture(form), Picture(kStartPicture));
  QVERIFY(form.Button7->Visible() && form.Button8->Visible() && form.Label39->Visible());
  QTRY_COMPARE_WITH_TIMEOUT(game->ScreenPixel(240, 392), kYellow, kPatience);
}

// The platform's generator, seeded with the calendar second on every tick, draws
// the same colours again within that second and others in the next.
void GuiTicksTest::celebrationColoursHoldForASecondThenChange() {
  TForm1& form = game->form;
  form.Timer1->SetInterval(kPatience);  // ticks come from the test alone
  PlayTheSolution(*game);
  game->Click(*form.Button1);
  QVERIFY(form.Celebration().on);

  // Two ticks within one second; should a second end between them, they are tried again.
  std::int64_t second = 0;
  QString first;
  QString again;
  for (int attempt = 0; attempt < 3; ++attempt) {
    second = game->platform.CalendarSeconds();
    first = TickAndLook(*game);
    again = TickAndLook(*game);
    if (game->platform.CalendarSeconds() == second) break;
  }
  QCOMPARE(again, first);

  QTRY_VERIFY_WITH_TIMEOUT(game->platform.CalendarSeconds() != second, 3'000);  // a stopped clock
  const QString next = TickAndLook(*game);
  QVERIFY2(next != again, qPrintable(next));
}

QTEST_MAIN(GuiTicksTest)
#include "gui_ticks_test.moc"
