// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "form/form1.h"
#include "form/texts.h"

// The coach's line in the message area, below the board.

// The coach's lines are said through Announce, each time they are asked. The message area, a
// live label, would say them a second time, and the rules again as they come back, so it is
// written quietly.
void TForm1::ShowCoachLine(const std::string& line) {
  WriteMessageQuietly(line);
  Announce(line);
}

// A hint's line holds until the board changes or its pick is dropped: then the rules are back.
void TForm1::ShowRulesAgain() {
  WriteMessageQuietly(kRulesText);
}

void TForm1::WriteMessageQuietly(const std::string& text) {
  Label34->SetCaptionQuietly(text);
}
