// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "form/form1.h"
#include "form/texts.h"

// Joins heading, credits and help into one message box; OnKeyDown also calls it for F1.
void TForm1::Label37Click(TObject*) {
  const std::string text = std::string(kAboutHeading) + kAboutCredits + kAboutHelp;
  platform_.MessageBox(text, kAboutTitle);
}
