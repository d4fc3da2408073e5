// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "components/color.h"

class TCanvas;

// Where a canvas draws: QPainter in the backend, a recording list in tests.
class CanvasTarget {
 public:
  virtual ~CanvasTarget() = default;
  // Fills (x1, y1)-(x2, y2) with the brush and outlines it with the pen.
  virtual void Rectangle(const TCanvas& canvas, int x1, int y1, int x2, int y2) = 0;
};

struct TBrush {
  TColor Color = clWhite;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // 0 is the thinnest line the target can draw
};

class TCanvas {
 public:
  TBrush Brush;
  TPen Pen;

  void Rectangle(int x1, int y1, int x2, int y2) {
    if (target_ != nullptr) target_->Rectangle(*this, x1, y1, x2, y2);
  }

  void SetTarget(CanvasTarget* target) { target_ = target; }

 private:
  CanvasTarget* target_ = nullptr;
};
