// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPalette>

#include "components/canvas.h"

// Draws a form's canvas with a QPainter, the way the desktop draws a filled
// and outlined rectangle: (x2, y2) lies just outside it.
class PainterCanvas : public CanvasTarget {
 public:
  PainterCanvas(QPainter& painter, const QPalette& palette)
      : painter_(painter), palette_(palette) {}

  void Rectangle(const TCanvas& canvas, int x1, int y1, int x2, int y2) override;

 private:
  QPainter& painter_;
  const QPalette& palette_;
};
