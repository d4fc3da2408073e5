// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/box_columns.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

QList<qreal> ColumnStops(const QString& text, const QFontMetricsF& metrics) {
  // A cell after the last tab of its line ends nowhere: it moves no column.
  QList<qreal> widest;
  for (const QString& line : text.split('\n')) {
    const QStringList cells = line.split('\t');
    if (widest.size() < cells.size() - 1) widest.resize(cells.size() - 1, 0);
    for (qsizetype column = 0; column + 1 < cells.size(); ++column) {
      widest[column] = std::max(widest[column], metrics.horizontalAdvance(cells[column]));
    }
  }
  const qreal windows_tab = 8 * metrics.averageCharWidth();
  const qreal gap = 2 * metrics.averageCharWidth();
  QList<qreal> stops;
  qreal start = 0;
  for (const qreal width : widest) {
    start += std::max(windows_tab, width + gap);
    stops.append(start);
  }
  return stops;
}

void AlignColumns(QLabel& label) {
  // Drawn without a document, a label's tabs stop every eight "x" (Qt's Windows
  // style); a document's default stops fall every 80 pixels.
  label.setTextInteractionFlags(label.textInteractionFlags() | Qt::TextSelectableByMouse);
  auto* document = label.findChild<QTextDocument*>();
  if (document == nullptr) return;
  // A document lays each paragraph out at its own stops: the label has to have
  // filled it with the text first.
  label.sizeHint();
  QTextBlockFormat stops;
  QList<QTextOption::Tab> tabs;
  for (const qreal stop : ColumnStops(label.text(), QFontMetricsF(label.font()))) {
    tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
  }
  stops.setTabPositions(tabs);
  QTextCursor text(document);
  text.select(QTextCursor::Document);
  text.mergeBlockFormat(stops);
  // The label measures its text again, with the new stops.
  label.setWordWrap(label.wordWrap());
}
