// The window's pixels: the form's painting under the controls, and repaints
// that leave nothing of an old frame behind.
#include <QTest>
#include <memory>

#include "gui_fixture.h"

namespace {
QString Hex(QRgb colour) {
  return QString::number(colour, 16);
}

TRect Frame(const TForm1& form) {
  return {form.BoardLeft - 6, form.BoardTop - 6, form.BoardLeft + 7 * form.CellPitch + 3,
          form.BoardTop + 7 * form.CellPitch + 3};
}

// Points on the middle of each side of a frame's border.
std::array<QPoint, 4> BorderPoints(const TRect& frame) {
  const int middle_x = (frame.Left + frame.Right) / 2;
  const int middle_y = (frame.Top + frame.Bottom) / 2;
  return {QPoint(frame.Left, middle_y), QPoint(frame.Right - 1, middle_y),
          QPoint(middle_x, frame.Top), QPoint(middle_x, frame.Bottom - 1)};
}

bool Covers(const TRect& frame, QPoint point) {
  return point.x() >= frame.Left - 2 && point.x() < frame.Right + 2 && point.y() >= frame.Top - 2 &&
         point.y() < frame.Bottom + 2;
}
}  // namespace

class GuiPaintTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    game = std::make_unique<GuiGame>();
    game->form.Timer1->SetEnabled(false);
  }
  void cleanup() { game.reset(); }

  void theStartingWindow_data();
  void theStartingWindow();
  void sizeStepsLeaveNoStaleFrame();

 private:
  std::unique_ptr<GuiGame> game;
};

void GuiPaintTest::theStartingWindow_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<QRgb>("colour");
  // clang-format off
  QTest::newRow("background left of the board")  << 10  << 300 << kAqua;
  QTest::newRow("just outside the frame")        << 171 << 230 << kAqua;
  QTest::newRow("frame border, left")            << 174 << 230 << kBlue;
  QTest::newRow("frame border, right")           << 462 << 230 << kBlue;
  QTest::newRow("frame border, top")             << 320 << 84  << kBlue;
  QTest::newRow("frame border, bottom")          << 320 << 372 << kBlue;
  QTest::newRow("just outside, right")           << 465 << 230 << kAqua;
  QTest::newRow("cut corner")                    << 190 << 100 << kNavy;
  QTest::newRow("gap between two cells")         << 298 << 100 << kNavy;
  QTest::newRow("peg cell Label1")               << 263 << 120 << kGreen;
  QTest::newRow("empty centre Label17")          << 304 << 240 << kWhite;
  QTest::newRow("yellow box above Taille")       << 240 << 392 << kYellow;
  QTest::newRow("yellow box under hidden +")     << 268 << 402 << kYellow;
  QTest::newRow("yellow box outline")            << 240 << 390 << kBlue;
  QTest::newRow("below the yellow box")          << 240 << 416 << kAqua;
  // clang-format on
}

void GuiPaintTest::theStartingWindow() {
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(QRgb, colour);
  const QImage grab = game->window.grab().toImage();
  QCOMPARE(Hex(grab.pixel(x, y)), Hex(colour));
  QCOMPARE(Hex(game->ScreenPixel(x, y)), Hex(colour));
}

// Down to the parked board and back: at every step the old border is gone from
// the screen wherever the new frame does not cover it, and the new one shows.
void GuiPaintTest::sizeStepsLeaveNoStaleFrame() {
  TForm1& form = game->form;
  QTRY_COMPARE(Hex(game->ScreenPixel(174, 230)), Hex(kBlue));
  for (int step = 0; step < 10; ++step) {
    const bool shrink = step < 5;
    const TRect old_frame = Frame(form);
    game->Click(shrink ? *form.Button7 : *form.Button8);
    const TRect new_frame = Frame(form);
    QVERIFY2(!(new_frame == old_frame), qPrintable(QString("step %1").arg(step)));

    for (const QPoint point : BorderPoints(new_frame)) {
      QTRY_COMPARE(Hex(game->ScreenPixel(point.x(), point.y())), Hex(kBlue));
    }
    for (const QPoint point : BorderPoints(old_frame)) {
      if (Covers(new_frame, point)) continue;
      QVERIFY2(game->ScreenPixel(point.x(), point.y()) == kAqua,
               qPrintable(QString("step %1: stale border at (%2, %3)")
                              .arg(step)
                              .arg(point.x())
                              .arg(point.y())));
    }
  }
  QCOMPARE(form.CellPitch, 40);
}

QTEST_MAIN(GuiPaintTest)
#include "gui_paint_test.moc"
