// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes as the player reads them: their tables in line, and the texts that Qt
// itself gives them in French.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "board_picture.h"
#include "form/texts.h"
#include "gui_fixture.h"
#include "qtbackend/box_columns.h"
#include "qtbackend/qt_french.h"

namespace {
// One line of a box's text that holds tabs, as drawn: where the ink of each of its
// cells begins and ends, by column, in the label's pixels.
struct Row {
  QString text;
  std::map<int, std::pair<int, int>> cells;
  int last_column = 0;  // its cell may run on to the right, as nothing follows it
  QString fault;        // why the ink could not be split into the line's cells
};

QRgb MostCommon(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The runs of inked columns between two rows of pixels, split where the gap is wider than
// two spaces: the words of one cell lie closer.
std::vector<std::pair<int, int>> InkRuns(const QImage& image, int top, int bottom, int word_gap) {
  const QRgb background = MostCommon(image);
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < image.width(); ++x) {
    bool inked = false;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()) && !inked; ++y) {
      inked = image.pixel(x, y) != background;
    }
    if (!inked) continue;
    if (!runs.empty() && x - runs.back().second <= word_gap) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  return runs;
}

// The rows of a box's label as the screen shows them. Qt's layout of the label's text says
// which pixel rows each line covers; the ink in those rows says where its cells are.
std::vector<Row> TableRows(const QLabel& label) {
  const QImage shown = ShownOf(label);
  const qreal scale = shown.devicePixelRatio();
  const auto* document = label.findChild<QTextDocument*>();
  if (document == nullptr) {
    return {{label.text(), {}, 0, "no text document: the tabs stop where the style puts them"}};
  }
  // The label centres its text from top to bottom.
  const QRect inside = label.contentsRect();
  const qreal top = inside.top() + std::max(0.0, (inside.height() - document->size().height()) / 2);
  const int word_gap = qCeil(2 * QFontMetrics(label.font()).horizontalAdvance(' ') * scale) + 1;

  std::vector<Row> rows;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextLayout& layout = *block.layout();
    for (int index = 0; index < layout.lineCount(); ++index) {
      const QTextLine line = layout.lineAt(index);
      Row row{block.text().mid(line.textStart(), line.textLength()), {}, 0, {}};
      if (!row.text.contains('\t')) continue;
      const qreal line_top = top + layout.position().y() + line.y();
      const auto runs = InkRuns(shown, qRound((line_top + 1) * scale),
                                qRound((line_top + line.height() - 1) * scale), word_gap);
      const QStringList cells = row.text.split('\t');
      row.last_column = static_cast<int>(cells.size()) - 1;
      std::vector<int> columns;
      for (int column = 0; column < cells.size(); ++column) {
        if (!cells[column].trimmed().isEmpty()) columns.push_back(column);
      }
      // The last cell may run on in words set wider apart.
      if (runs.size() < columns.size()) {
        row.fault = QString("%1 cells but %2 runs of ink").arg(columns.size()).arg(runs.size());
      } else {
        for (std::size_t i = 0; i < columns.size(); ++i) row.cells[columns[i]] = runs[i];
        row.cells[columns.back()].second = runs.back().second;
      }
      rows.push_back(row);
    }
  }
  return rows;
}

QString Described(const std::vector<Row>& rows) {
  QString text;
  for (const Row& row : rows) {
    text += "\n  " + QString(row.text).replace('\t', "\\t").left(40) + ":";
    for (const auto& [column, ink] : row.cells) {
      text += QString(" %1@%2-%3").arg(column).arg(ink.first).arg(ink.second);
    }
    if (!row.fault.isEmpty()) text += " " + row.fault;
  }
  return text;
}
}  // namespace

class GuiBoxTest : public GuiGameTest {
  Q_OBJECT

 private slots:
  void columnsLineUp_data();
  void columnsLineUp();
  void columnsStartAtTheStopsOfTheBoxsOwnFont();
  void qtsOwnTextsAreFrench_data();
  void qtsOwnTextsAreFrench();
  void aRefusalAgainRaisesTheOpenBox();
};

void GuiBoxTest::columnsLineUp_data() {
  QTest::addColumn<bool>("move_error");
  QTest::newRow("about box") << false;
  QTest::newRow("move error") << true;
}

// Each column of a box's table starts at the same pixel in every row, within the glyphs' own
// margins, and right of every cell that a tab ends in the column before it.
void GuiBoxTest::columnsLineUp() {
  QFETCH(bool, move_error);
  TForm1& form = game->form;
  std::vector<Row> rows;
  InsideBox inside([&](QMessageBox& box) {
    if (!QTest::qWaitForWindowExposed(&box)) return false;
    rows = TableRows(*box.findChild<QLabel*>("qt_msgbox_label"));
    return true;
  });
  if (move_error) {
    game->Click(*form.Button1);
    game->Click(*form.Label17);  // the empty centre as the peg to move
  } else {
    game->Key(Qt::Key_F1);
  }
  QVERIFY(inside.Satisfied());

  const QString table = Described(rows);
  QVERIFY2(rows.size() >= 2, qPrintable(table));
  std::map<int, std::pair<int, int>> starts;  // each column's leftmost and rightmost start
  std::map<int, int> ends;                    // and the furthest its tabbed cells reach
  for (const Row& row : rows) {
    QVERIFY2(row.fault.isEmpty(), qPrintable(table));
    for (const auto& [column, ink] : row.cells) {
      auto [start, found] = starts.try_emplace(column, ink.first, ink.first);
      start->second.first = std::min(start->second.first, ink.first);
      start->second.second = std::max(start->second.second, ink.first);
      if (column < row.last_column) ends[column] = std::max(ends[column], ink.second);
    }
  }
  const int margins = 3;
  for (const auto& [column, start] : starts) {
    QVERIFY2(start.second - start.first <= margins,
             qPrintable(QString("column %1 starts from %2 to %3:%4")
                            .arg(column)
                            .arg(start.first)
                            .arg(start.second)
                            .arg(table)));
    if (ends.count(column - 1) != 0) {
      QVERIFY2(start.first > ends[column - 1],
               qPrintable(QString("column %1 starts at %2, column %3 reaches %4:%5")
                              .arg(column)
                              .arg(start.first)
                              .arg(column - 1)
                              .arg(ends[column - 1])
                              .arg(table)));
    }
  }
}

// A box whose font is not the window's: its columns start where that font's widths put them, to
// a pixel, each cell's ink beginning as far right of the first column's as its stop says.
void GuiBoxTest::columnsStartAtTheStopsOfTheBoxsOwnFont() {
  const QString text = "Annuler\tCtrl+Z, Retour arrière\nIndice\ti\nMenu du plateau\tClic droit";
  QLabel label;
  QFont font = label.font();
  font.setPointSizeF(font.pointSizeF() * 2.5);
  label.setFont(font);
  label.setText(text);
  AlignColumns(label);
  label.adjustSize();
  label.show();
  QVERIFY(QTest::qWaitForWindowExposed(&label));
  const QList<qreal> stops = ColumnStops(text, QFontMetricsF(font));
  QCOMPARE(stops.size(), 1);

  const std::vector<Row> rows = TableRows(label);
  const QString table = Described(rows);
  QCOMPARE(int(rows.size()), 3);
  const qreal scale = label.devicePixelRatioF();
  for (const Row& row : rows) {
    QVERIFY2(row.fault.isEmpty() && row.cells.size() == 2, qPrintable(table));
    const int expected = row.cells.at(0).first + qRound(stops[0] * scale);
    // The glyphs' own left margins differ by a pixel or two.
    QVERIFY2(std::abs(row.cells.at(1).first - expected) <= 2,
             qPrintable(QString("the second column starts at %1, its stop at %2:%3")
                            .arg(row.cells.at(1).first)
                            .arg(expected)
                            .arg(table)));
  }
}

void GuiBoxTest::qtsOwnTextsAreFrench_data() {
  QTest::addColumn<QString>("qt_translations");
  QTest::addColumn<bool>("built_in");
  QTest::newRow("Qt's own folder, or the built-in copy")
      << QLibraryInfo::path(QLibraryInfo::TranslationsPath) << false;
  QTest::newRow("a folder without them: the built-in copy") << "/nowhere" << true;
}

// What Qt names and labels itself: a screen reader's name for pressing the box's button, and
// the cancel button of Qt's own boxes.
void GuiBoxTest::qtsOwnTextsAreFrench() {
  QFETCH(QString, qt_translations);
  QFETCH(bool, built_in);
  const QtFrench french(qt_translations);
  QVERIFY2(!french.Source().isEmpty(), "no French texts for Qt");
  if (built_in) QVERIFY2(french.Source().startsWith(":/"), qPrintable(french.Source()));

  QString press;
  InsideBox inside([&](QMessageBox& box) {
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(box.button(QMessageBox::Ok));
    if (button == nullptr || button->actionInterface() == nullptr) return false;
    press =
        button->actionInterface()->localizedActionName(QAccessibleActionInterface::pressAction());
    return true;
  });
  game->Key(Qt::Key_F1);
  QVERIFY(inside.Satisfied());
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  QCOMPARE(press, "Appuyer");
  QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), "Annuler");
}

// Refused moves while the move error is open each come back at once to the one box, which takes
// the keyboard again when the window had it; the board stays as the first refusal left it. A
// box of another text still opens beside it.
void GuiBoxTest::aRefusalAgainRaisesTheOpenBox() {
  TForm1& form = game->form;
  auto shown_boxes = [] {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible()) ++count;
    }
    return count;
  };
  std::string board_at_first;
  int boxes_after_refusals = 0;
  bool box_took_the_keyboard = false;
  int boxes_with_about = 0;
  InsideBox inside([&](QMessageBox& box) {
    board_at_first = BoardPicture(form);
    for (int refusal = 0; refusal < 20; ++refusal) {
      game->window.activateWindow();
      game->Click(*form.Label17);
    }
    boxes_after_refusals = shown_boxes();
    box_took_the_keyboard = QApplication::activeWindow() == &box;
    QTimer::singleShot(0, [&] {
      boxes_with_about = shown_boxes();
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* about = qobject_cast<QMessageBox*>(widget);
        if (about != nullptr && about->isVisible() && about->windowTitle() == kAboutTitle) {
          about->button(QMessageBox::Ok)->click();
        }
      }
    });
    game->Key(Qt::Key_F1);
    return true;
  });
  game->Click(*form.Button1);
  game->Click(*form.Label17);  // the empty centre as the peg to move
  QVERIFY(inside.Satisfied());
  QCOMPARE(boxes_after_refusals, 1);
  QVERIFY(box_took_the_keyboard);
  QCOMPARE(BoardPicture(form), board_at_first);
  QCOMPARE(boxes_with_about, 2);
  QCOMPARE(shown_boxes(), 0);
}

QTEST_MAIN(GuiBoxTest)
#include "gui_box_test.moc"
