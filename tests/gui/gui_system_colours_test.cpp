// SPDX-License-Identifier: GPL-3.0-or-later
// The window drawn in the classic Windows scheme's system colours, read from the screen: a
// raised button's highlight and shadows, a check box's sunken frame, and the embossed mark of a
// disabled cell, each the colour that scheme gives the part it stands for.
#include <QTest>
#include <cmath>
#include <vector>

#include "gui_fixture.h"

namespace {
// The classic scheme of Windows 2000, by the names of Windows' COLOR_ indices.
constexpr QRgb kBtnFace = 0xFFD4D0C8;
constexpr QRgb kBtnHighlight = 0xFFFFFFFF;
constexpr QRgb k3DLight = 0xFFD4D0C8;
constexpr QRgb kBtnShadow = 0xFF808080;
constexpr QRgb k3DDkShadow = 0xFF404040;
constexpr QRgb kWindow = 0xFFFFFFFF;

// The colours met one after the other from `start` on, in steps of `step`, each once however
// many pixels it covers; at most `count` of them.
std::vector<QRgb> Runs(const QImage& shown, QPoint start, QPoint step, std::size_t count) {
  std::vector<QRgb> runs;
  for (QPoint at = start; shown.rect().contains(at) && runs.size() <= count; at += step) {
    const QRgb colour = shown.pixel(at);
    if (runs.empty() || runs.back() != colour) runs.push_back(colour);
  }
  if (runs.size() > count) runs.resize(count);
  return runs;
}

QString Names(const std::vector<QRgb>& colours) {
  QStringList names;
  for (QRgb colour : colours) names << Hex(colour);
  return names.join(' ');
}

struct Edge {
  const char* name;
  QPoint
      start;  // in the control, counted from its left and top; negative from its right and bottom
  QPoint step;
  std::vector<QRgb> colours;
};

QPoint InControl(const QImage& shown, QPoint start) {
  return {start.x() < 0 ? shown.width() + start.x() : start.x(),
          start.y() < 0 ? shown.height() + start.y() : start.y()};
}
}  // namespace

class GuiSystemColoursTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void bevelsAndFramesInTheSchemesColours();
  void aDisabledCellsMarkIsEmbossedInHighlightAndShadow();
};

// A raised button: highlight on its left and top edges, the dark shadow outside the shadow on
// its right and bottom ones, the face between. A check box's box sunk into the window: shadow
// outside the dark shadow on its left and top, the highlight outside the 3D light on its right
// and bottom, the window's colour inside.
void GuiSystemColoursTest::bevelsAndFramesInTheSchemesColours() {
  TForm1& form = game->form;
  form.Button2->Click();  // the demonstration shows the check boxes
  const QImage button = game->Shown(*form.Button3);
  const QImage check_box = game->Shown(*form.CheckBox2);
  const int box_middle = check_box.height() / 2;
  const std::vector<Edge> button_edges = {
      {"left edge", {0, 12}, {1, 0}, {kBtnHighlight, kBtnFace}},
      {"top edge", {10, 0}, {0, 1}, {kBtnHighlight, kBtnFace}},
      {"right edge", {-1, 12}, {-1, 0}, {k3DDkShadow, kBtnShadow, kBtnFace}},
      {"bottom edge", {10, -1}, {0, -1}, {k3DDkShadow, kBtnShadow, kBtnFace}},
  };
  const std::vector<QRgb> across_the_box = {kBtnShadow, k3DDkShadow,   kWindow,
                                            k3DLight,   kBtnHighlight, kAqua};
  const std::vector<QRgb> down_the_box = {kAqua,    kBtnShadow,    k3DDkShadow, kWindow,
                                          k3DLight, kBtnHighlight, kAqua};
  QStringList faults;
  const auto check = [&](const char* control, const QImage& shown, const Edge& edge) {
    const std::vector<QRgb> runs =
        Runs(shown, InControl(shown, edge.start), edge.step, edge.colours.size());
    if (runs == edge.colours) return;
    faults << QString("%1, %2: %3 instead of %4")
                  .arg(control, edge.name, Names(runs), Names(edge.colours));
  };
  for (const Edge& edge : button_edges) check("Quitter", button, edge);
  check("check box", check_box, {"across", {0, box_middle}, {1, 0}, across_the_box});
  check("check box", check_box, {"down", {6, 0}, {0, 1}, down_the_box});
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The resting board's cells are disabled: each mark is drawn in the highlight, then one pixel
// up and left in the shadow. Smoothed glyphs cover their pixels partly; the colour each pixel
// was drawn in comes back from its blend with the cell's green, as its share of grey.
void GuiSystemColoursTest::aDisabledCellsMarkIsEmbossedInHighlightAndShadow() {
  const TLabel& cell = *game->form.Hole(0);
  QVERIFY(!cell.Enabled());
  const QImage shown = game->Shown(cell);
  QCOMPARE(Hex(shown.pixel(0, 0)), Hex(kGreen));
  const int green = qGreen(kGreen);
  QStringList inks;
  bool highlight = false;
  bool shadow = false;
  QStringList faults;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb pixel = shown.pixel(x, y);
      if (pixel == kGreen) continue;
      // A grey g over green at coverage c shows red and blue c * g, green c * g + (1 - c) * 128.
      const double coverage = 1 - double(qGreen(pixel) - qRed(pixel)) / green;
      if (qRed(pixel) != qBlue(pixel) || coverage < 0.75) continue;
      const int grey = int(std::lround(qRed(pixel) / coverage));
      if (std::abs(grey - qRed(kBtnHighlight)) <= 3) {
        highlight = true;
      } else if (std::abs(grey - qRed(kBtnShadow)) <= 3) {
        shadow = true;
      } else {
        faults << QString("(%1, %2) is %3, grey %4").arg(x).arg(y).arg(Hex(pixel)).arg(grey);
      }
    }
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  QVERIFY2(highlight && shadow, highlight ? "no pixel in the shadow" : "no pixel in the highlight");
}

QTEST_MAIN(GuiSystemColoursTest)
#include "gui_system_colours_test.moc"
