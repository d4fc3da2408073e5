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

// The yellow box spans the size panel from "-" to "+", neither of which ever moves.
TRect TForm1::SizePanelBox() const {
  return {Button7->Left(), Button7->Top(), Button8->Left() + Button8->Width(),
          Button7->Top() + Button7->Height()};
}

// Shows or hides the size panel's caption, and with it the yellow box painted
// behind the panel.
void TForm1::SetSizePanelCaptionVisible(bool visible) {
  if (Label39->Visible() == visible) return;
  Label39->SetVisible(visible);
  Invalidate(SizePanelBox());
}
