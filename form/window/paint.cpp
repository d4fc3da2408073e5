// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"

// The navy square behind the cells follows the current geometry, with a margin
// of 6 pixels around them; the yellow box sits behind the size panel.
void TForm1::Form1OnPaint(TObject*) {
  Canvas.Brush.Color = clNavy;
  Canvas.Pen.Width = 3;
  Canvas.Pen.Color = clBlue;
  const TRect frame = BoardFrame();
  Canvas.Rectangle(frame.Left, frame.Top, frame.Right, frame.Bottom);
  if (Label39->Visible()) {
    Canvas.Brush.Color = clYellow;
    Canvas.Pen.Width = 0;
    const TRect box = SizePanelBox();
    Canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
  }
}
