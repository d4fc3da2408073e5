// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pixels: the form's painting under the controls, and repaints
// that leave nothing of an old frame behind.
#include <qpa/qplatformbackingstore.h>

#include <QBackingStore>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "form/solution.h"
#include "form/texts.h"
#include "gui_fixture.h"
#include "qtbackend/label_peer.h"
#include "qtbackend/qt_colors.h"

namespace {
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

// A label as QPainter::drawText draws it straight onto what lies under it.
QImage DirectlyDrawn(const TLabel& label, const QWidget& widget, QImage under) {
  const int flags = LabelTextFlags(label);
  const QString caption = QString::fromStdString(label.Caption());
  const QRect area(0, 0, label.Width(), label.Height());
  const QPalette& palette = widget.palette();

  QPainter painter(&under);
  painter.setFont(widget.font());
  if (!label.Transparent()) painter.fillRect(area, ToQColor(label.Color(), palette));
  if (label.Enabled()) {
    painter.setPen(ToQColor(label.Font().Color, palette));
    painter.drawText(area, flags, caption);
  } else {
    painter.setPen(palette.color(QPalette::Disabled, QPalette::Light));
    painter.drawText(area.translated(1, 1), flags, caption);
    painter.setPen(palette.color(QPalette::Disabled, QPalette::Dark));
    painter.drawText(area, flags, caption);
  }
  return under;
}

// Where a label's ink lies: its first and last column and row, and the number
// of text lines, bands of rows with ink between rows without.
struct Ink {
  int first_column = -1;
  int last_column = -1;
  int first_row = -1;
  int last_row = -1;
  int lines = 0;
};

// Against the window without the label, or, under an opaque label, against a
// fill of the label's own colour, which its corner shows.
Ink InkOf(GuiGame& game, const TLabel& label) {
  QWidget& widget = *game.WidgetOf(label);
  const QRect place = widget.geometry();
  const QImage shown = game.window.grab(place).toImage();
  widget.hide();
  QImage bare = game.window.grab(place).toImage();
  widget.show();
  if (!label.Transparent()) bare.fill(shown.pixel(0, 0));

  Ink ink;
  bool previous_row_inked = false;
  for (int y = 0; y < shown.height(); ++y) {
    bool row_inked = false;
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == bare.pixel(x, y)) continue;
      row_inked = true;
      if (ink.first_column < 0 || x < ink.first_column) ink.first_column = x;
      ink.last_column = std::max(ink.last_column, x);
    }
    if (row_inked) {
      if (ink.first_row < 0) ink.first_row = y;
      ink.last_row = y;
    }
    if (row_inked && !previous_row_inked) ++ink.lines;
    previous_row_inked = row_inked;
  }
  return ink;
}

// The first and last columns where a caption leaves ink on screen: those that
// differ from the control with no caption. {-1, -1} when it leaves none.
std::pair<int, int> CaptionColumns(GuiGame& game, TControl& control, const std::string& caption) {
  control.SetCaption("");
  const QImage bare = game.Shown(control);
  control.SetCaption(caption);
  const QImage shown = game.Shown(control);
  std::pair<int, int> columns{-1, -1};
  for (int x = 0; x < shown.width(); ++x) {
    for (int y = 0; y < shown.height(); ++y) {
      if (shown.pixel(x, y) == bare.pixel(x, y)) continue;
      if (columns.first < 0) columns.first = x;
      columns.second = x;
      break;
    }
  }
  return columns;
}

// The hole cells whose widgets have been painted since the last call.
class CellPaints : public QObject {
 public:
  explicit CellPaints(GuiGame& game) : game_(game) {
    for (TLabel* cell : game.form.HoleCells()) game.WidgetOf(*cell)->installEventFilter(this);
  }
  ~CellPaints() override {
    for (TLabel* cell : game_.form.HoleCells()) game_.WidgetOf(*cell)->removeEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_.insert(watched);
    return false;
  }

  QStringList Painted() {
    QStringList names;
    for (TLabel* cell : game_.form.HoleCells()) {
      if (painted_.count(game_.WidgetOf(*cell)) != 0) names << QString::fromStdString(cell->Name());
    }
    painted_.clear();
    return names;
  }

 private:
  GuiGame& game_;
  std::set<const QObject*> painted_;
};
}  // namespace

class GuiPaintTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void theWindowOpensMaximised();
  void theStartingWindow_data();
  void theStartingWindow();
  void sizeStepsLeaveNoStaleFrame();
  void eachSizeStepShowsWhatAFreshPaintDraws();
  void outlineEdgeRepaintedAlone_data();
  void outlineEdgeRepaintedAlone();
  void labelsLookAsIfDrawnDirectly();
  void aLookUndoneBeforeThePaintRepaintsNothing();
  void labelsPlaceTheirInkAsAligned();
  void narrowCaptionsDrawTheirLastCharacter();
};

// It covers the screen's free area, wider and taller than the designed client
// area, with the form's colour out to its far corner. A maximised frame on
// Windows overhangs the free area by its border, off the screen.
void GuiPaintTest::theWindowOpensMaximised() {
  const QRect free = game->window.screen()->availableGeometry();
  QVERIFY(free.width() > game->form.ClientWidth() && free.height() > game->form.ClientHeight());
  const int border = 16;
  QTRY_VERIFY2(
      game->window.frameGeometry().contains(free) &&
          free.adjusted(-border, -border, border, border).contains(game->window.frameGeometry()),
      qPrintable(QString("the frame lies at %1, %2, %3 by %4 on a free area of %5 by %6")
                     .arg(game->window.frameGeometry().x())
                     .arg(game->window.frameGeometry().y())
                     .arg(game->window.frameGeometry().width())
                     .arg(game->window.frameGeometry().height())
                     .arg(free.width())
                     .arg(free.height())));
  const QSize inside = game->window.size();
  QCOMPARE(Hex(game->ScreenPixel(inside.width() - 1, inside.height() - 1)), Hex(kAqua));
}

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
    const TRect old_frame = form.BoardFrame();
    game->Click(shrink ? *form.Button7 : *form.Button8);
    const TRect new_frame = form.BoardFrame();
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
  QCOMPARE(form.Geometry().pitch, 40);
}

namespace {
// The window as its backing store holds it, in the screen's own pixels, at any scale.
QImage OnScreen(QWidget& window) {
  QCoreApplication::sendPostedEvents();
  return window.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
}
QImage FreshlyPainted(QWidget& window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
}  // namespace

// Each step of the board's size repaints only what changed; the window then shows what a paint
// of the whole window draws, pixel for pixel, scaled too (this test runs again at scale 2).
void GuiPaintTest::eachSizeStepShowsWhatAFreshPaintDraws() {
  TForm1& form = game->form;
  QTRY_VERIFY(Difference(OnScreen(game->window), FreshlyPainted(game->window)).isEmpty());
  for (int step = 0; step < 10; ++step) {
    game->Click(step < 5 ? *form.Button7 : *form.Button8);
    QTRY_VERIFY2_WITH_TIMEOUT(
        Difference(OnScreen(game->window), FreshlyPainted(game->window)).isEmpty(),
        qPrintable(QString("step %1 at scale %2: %3")
                       .arg(step)
                       .arg(game->window.devicePixelRatioF())
                       .arg(Difference(OnScreen(game->window), FreshlyPainted(game->window)))),
        2000);
  }
}

void GuiPaintTest::outlineEdgeRepaintedAlone_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  // clang-format off
  QTest::newRow("frame, outer left column")  << 173 << 230;
  QTest::newRow("frame, outer right column") << 463 << 230;
  QTest::newRow("frame, outer top row")      << 320 << 83;
  QTest::newRow("frame, outer bottom row")   << 320 << 373;
  // clang-format on
}

// A repaint of one pixel of an outline's outer edge, as a neighbour that moves
// away asks for, draws the outline there again.
void GuiPaintTest::outlineEdgeRepaintedAlone() {
  QFETCH(int, x);
  QFETCH(int, y);
  QTRY_COMPARE(Hex(game->ScreenPixel(x, y)), Hex(kBlue));
  game->window.repaint(x, y, 1, 1);
  QTRY_COMPARE(Hex(game->ScreenPixel(x, y)), Hex(kBlue));
}

// Each label in the window and on the screen, after the changes that redraw
// its text and after a move that must not, against the same label drawn
// straight onto the window's pixels under it.
void GuiPaintTest::labelsLookAsIfDrawnDirectly() {
  TForm1& form = game->form;
  struct Case {
    const char* name;
    TLabel* label;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"title, left aligned", form.Label35, [] {}},
      {"title, right aligned", form.Label36, [] {}},
      {"\"&?\", underlined ?", form.Label37, [] {}},
      {"size panel caption", form.Label39, [] {}},
      {"peg cell, centred mark", form.Label1, [] {}},
      {"empty centre cell", form.Label17, [] {}},
      {"disabled cell, embossed", form.Label2, [&] { form.Label2->SetEnabled(false); }},
      {"cell enabled again", form.Label2, [&] { form.Label2->SetEnabled(true); }},
      {"cell of a new colour", form.Label3, [&] { form.Label3->SetColor(clRed); }},
      {"opaque status box", form.Label38, [&] { form.Label38->SetVisible(true); }},
      {"wrapped rules", form.Label34, [] {}},
      {"new caption with && and a mnemonic", form.Label34,
       [&] { form.Label34->SetCaption("Sauts && prises : la &case du centre reste vide"); }},
      {"left, then right aligned", form.Label35,
       [&] { form.Label35->SetAlignment(TAlignment::taRightJustify); }},
      {"no longer wrapped", form.Label34, [&] { form.Label34->SetWordWrap(false); }},
      {"another ink", form.Label36,
       [&] {
         form.Label36->SetFont({"MS Sans Serif", 11, clRed, TFontCharset::DEFAULT_CHARSET, 0});
       }},
      {"bigger font", form.Label36,
       [&] {
         form.Label36->SetFont({"MS Sans Serif", 14, clRed, TFontCharset::DEFAULT_CHARSET, 0});
       }},
      {"wider", form.Label36, [&] { form.Label36->SetWidth(90); }},
      {"new caption when wider", form.Label36, [&] { form.Label36->SetCaption("Fran&çaise"); }},
      {"new caption at the earlier width", form.Label36, [&] { form.Label36->SetWidth(50); }},
  };
  for (const Case& test : cases) {
    test.change();
    for (const bool moved : {false, true}) {
      TLabel& label = *test.label;
      if (moved) label.SetLeft(label.Left() + 3);
      const QString name = QString("%1%2").arg(test.name, moved ? ", moved" : "");
      QWidget& widget = *game->WidgetOf(label);
      const QRect place = widget.geometry();

      // Hiding the widget alone keeps the form's painting as it is with the label.
      widget.hide();
      const QImage under = game->window.grab(place).toImage();
      widget.show();
      const QImage expected = DirectlyDrawn(label, widget, under);

      const QString in_window = Difference(game->window.grab(place).toImage(), expected);
      QVERIFY2(in_window.isEmpty(), qPrintable(name + ", in the window: " + in_window));
      QScreen& screen = *game->window.screen();
      const WId window = game->window.winId();
      QTRY_VERIFY2(
          Difference(screen.grabWindow(window, place.x(), place.y(), place.width(), place.height())
                         .toImage()
                         .convertToFormat(expected.format()),
                     expected)
              .isEmpty(),
          qPrintable(name + ", on the screen"));
    }
  }
}

// A look changed and changed back before the window paints again, as a demonstration step does
// to every cell's enabled state, repaints nothing; a change that stays repaints its cell alone.
// The demonstration's first two steps pick hole 18 (Label19), then jump it over 17 to 16.
void GuiPaintTest::aLookUndoneBeforeThePaintRepaintsNothing() {
  TForm1& form = game->form;
  QCOMPARE(SolutionScript[0], 18);
  QCOMPARE(SolutionScript[1], 16);
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> change;
    QStringList repainted;
  };
  const auto open_step_by_step = [&] {
    form.Button2->Click();
    form.CheckBox2->SetChecked(true);
  };
  const auto nothing = [] {};
  const std::vector<Case> cases = {
      {"step 1, a pick", open_step_by_step, [&] { form.Button5->Click(); }, {"Label19"}},
      {"step 2, a jump",
       nothing,
       [&] { form.Button5->Click(); },
       {"Label17", "Label18", "Label19"}},
      {"enabled and disabled again",
       nothing,
       [&] {
         form.Label2->SetEnabled(true);
         form.Label2->SetEnabled(false);
       },
       {}},
      {"a new mark, then the old",
       nothing,
       [&] {
         form.Label3->SetCaption("'");
         form.Label3->SetCaption("|");
       },
       {}},
      {"a new colour, then the old",
       nothing,
       [&] {
         form.Label4->SetColor(clRed);
         form.Label4->SetColor(clGreen);
       },
       {}},
      {"transparent, then opaque",
       nothing,
       [&] {
         form.Label5->SetTransparent(true);
         form.Label5->SetTransparent(false);
       },
       {}},
      {"enabled", nothing, [&] { form.Label6->SetEnabled(true); }, {"Label6"}},
      {"a new mark", nothing, [&] { form.Label7->SetCaption("'"); }, {"Label7"}},
  };
  CellPaints paints(*game);
  for (const Case& test : cases) {
    test.prepare();
    game->Shown();
    paints.Painted();
    test.change();
    game->Shown();
    const QStringList repainted = paints.Painted();
    QVERIFY2(repainted == test.repainted,
             qPrintable(QString("%1: repainted %2, not %3")
                            .arg(test.name, repainted.join(' '), test.repainted.join(' '))));
  }
}

// Each alignment on the real widgets, read from the ink. Across: as aligned.
// Down: a centred line in the middle of its box, any other text at the top.
// The titles' words fill their 50 by 13 pixels, so those labels are enlarged
// first to let the alignment show.
void GuiPaintTest::labelsPlaceTheirInkAsAligned() {
  TForm1& form = game->form;
  enum class Placed { Left, Right, Centred, Top, Middle };
  struct Case {
    const char* name;
    TLabel* label;
    int width, height;  // 0: as designed
    Placed across;
    Placed down;
  };
  form.Label38->SetVisible(true);  // shown by the demonstration
  const std::vector<Case> cases = {
      {"title Label35, left aligned", form.Label35, 150, 60, Placed::Left, Placed::Top},
      {"title Label36, right aligned", form.Label36, 150, 60, Placed::Right, Placed::Top},
      {"title Label37, centred", form.Label37, 0, 60, Placed::Centred, Placed::Middle},
      {"Vitesse in its yellow box", form.Label38, 0, 0, Placed::Left, Placed::Top},
      {"peg cell Label1, centred", form.Label1, 0, 0, Placed::Centred, Placed::Middle},
  };
  for (const Case& test : cases) {
    TLabel& label = *test.label;
    label.SetBounds(label.Left(), label.Top(), test.width > 0 ? test.width : label.Width(),
                    test.height > 0 ? test.height : label.Height());
    const Ink ink = InkOf(*game, *test.label);
    const int left_margin = ink.first_column;
    const int right_margin = test.label->Width() - 1 - ink.last_column;
    const int top_margin = ink.first_row;
    const int bottom_margin = test.label->Height() - 1 - ink.last_row;
    const QString where = QString("%1: ink from (%2, %3) to (%4, %5) of %6 by %7")
                              .arg(test.name)
                              .arg(ink.first_column)
                              .arg(ink.first_row)
                              .arg(ink.last_column)
                              .arg(ink.last_row)
                              .arg(test.label->Width())
                              .arg(test.label->Height());
    QVERIFY2(ink.last_column >= 0, qPrintable(where));
    switch (test.across) {
      case Placed::Left:
        QVERIFY2(left_margin <= 2 && right_margin > left_margin + 10, qPrintable(where));
        break;
      case Placed::Right:
        QVERIFY2(right_margin <= 2 && left_margin > right_margin + 10, qPrintable(where));
        break;
      default:
        QVERIFY2(std::abs(left_margin - right_margin) <= 2, qPrintable(where));
        break;
    }
    if (test.down == Placed::Top) {
      QVERIFY2(top_margin <= 3 && bottom_margin > top_margin + 10, qPrintable(where));
    } else {
      QVERIFY2(std::abs(top_margin - bottom_margin) <= 3, qPrintable(where));
    }
  }

  // The rules wrap: more lines than their line breaks make.
  const std::string& rules = form.Label34->Caption();
  const int hard_lines = 1 + static_cast<int>(std::count(rules.begin(), rules.end(), '\n'));
  const int lines = InkOf(*game, *form.Label34).lines;
  QVERIFY2(lines > hard_lines,
           qPrintable(QString("%1 lines for %2 line breaks").arg(lines).arg(hard_lines - 1)));
}

// The captions that barely fit their controls, in the window's font as the
// desktop has it. A face wider than the designed one clips the titles
// ("Vormalir"): the ink then runs into the edge where the caption overflows. A
// face that draws nothing for a glyph drops the "!" of "Stop!": the caption
// then spans no more columns than without its last character.
void GuiPaintTest::narrowCaptionsDrawTheirLastCharacter() {
  TForm1& form = game->form;
  struct Case {
    TControl* control;
    std::string caption;
    TAlignment alignment;  // a button's caption is centred
  };
  const std::vector<Case> cases = {
      {form.Label35, kTitleLeftHalf, TAlignment::taLeftJustify},
      {form.Label36, kTitleRightHalf, TAlignment::taRightJustify},
      {form.Label39, kSizePanelCaption, TAlignment::taCenter},
      {form.Button1, kStop, TAlignment::taCenter},
      {form.Button2, kOpenDemo, TAlignment::taCenter},
      {form.Button3, kQuit, TAlignment::taCenter},
  };
  for (const Case& test : cases) {
    std::string shorter = test.caption;
    shorter.pop_back();
    const auto [shorter_first, shorter_last] = CaptionColumns(*game, *test.control, shorter);
    const auto [first, last] = CaptionColumns(*game, *test.control, test.caption);
    const QString where =
        QString("\"%1\" inks columns %2 to %3 of %4, without its last character %5 to %6")
            .arg(QString::fromStdString(test.caption))
            .arg(first)
            .arg(last)
            .arg(test.control->Width())
            .arg(shorter_first)
            .arg(shorter_last);
    QVERIFY2(shorter_last >= 0 && last - first > shorter_last - shorter_first, qPrintable(where));
    if (test.alignment != TAlignment::taLeftJustify) QVERIFY2(first > 0, qPrintable(where));
    if (test.alignment != TAlignment::taRightJustify) {
      QVERIFY2(last < test.control->Width() - 1, qPrintable(where));
    }
  }
}

QTEST_MAIN(GuiPaintTest)
#include "gui_paint_test.moc"
