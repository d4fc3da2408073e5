// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/painter_canvas.h"

#include <QPen>

#include "qtbackend/qt_colors.h"

void PainterCanvas::Rectangle(const TCanvas& canvas, int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  QPen pen(ToQColor(canvas.Pen.Color, palette_));
  pen.setWidth(canvas.Pen.Width);  // 0 is Qt's cosmetic one-pixel line
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  painter_.setBrush(ToQColor(canvas.Brush.Color, palette_));
  // A QRect outline covers one pixel more than its width: the last column
  // drawn is x2 - 1, as on the desktop.
  painter_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}
