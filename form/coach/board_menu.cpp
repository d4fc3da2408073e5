// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/form1.h"

// The board's menu offers what can be done as it opens.
void TForm1::PopupMenu1Popup(TObject*) {
  Annuler1->Enabled = CanUndo();
  Retablir1->Enabled = CanRedo();
  Indice1->Enabled = GameUnderWay();
}
