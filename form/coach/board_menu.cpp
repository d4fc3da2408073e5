// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "form/form1.h"
#include "form/texts.h"

// The board's menu offers what can be done as it opens.
void TForm1::PopupMenu1Popup(TObject*) {
  Annuler1->Enabled = CanUndo();
  Retablir1->Enabled = CanRedo();
  Indice1->Enabled = GameUnderWay();
}

// A greyed item chosen says why it is greyed.
void TForm1::PopupMenu1Refused(TObject* Sender) {
  if (!GameUnderWay()) return Announce(kNoGame);
  if (Sender == Annuler1) Announce(kNothingToUndo);
  if (Sender == Retablir1) Announce(kNothingToRedo);
}

// The menu opens over the board: at a right click anywhere on its frame, and from the keyboard
// at the middle of the focused hole, else of the picked one, else of the cursor's.
void TForm1::Form1ContextPopup(TObject*, TPoint& MousePos, bool FromKeyboard, bool& Handled) {
  if (!FromKeyboard) {
    const TRect frame = BoardFrame();
    Handled = MousePos.X < frame.Left || MousePos.X >= frame.Right || MousePos.Y < frame.Top ||
              MousePos.Y >= frame.Bottom;
    return;
  }
  const TLabel* hole = Holes[FirstPick >= 0 ? FirstPick : Cursor];
  if (std::find(Holes.begin(), Holes.end(), ActiveControl()) != Holes.end()) {
    hole = static_cast<const TLabel*>(ActiveControl());
  }
  MousePos = {hole->Left() + hole->Width() / 2, hole->Top() + hole->Height() / 2};
}
