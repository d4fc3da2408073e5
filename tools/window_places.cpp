// SPDX-License-Identifier: GPL-3.0-or-later
// The window's places and titles, one line each:
//   Form1 0 0 640 433 Vormaline - Classique       the client area and the window's caption
//   Button1 42 395 75 25 &Jouer                   control: name, left, top, width, height, caption
//   hole 3 3 Label17                              the cell at a row and column of the board
//   title kMessageTitle Message de Vormaline      a window title the program shows
// A caption's line breaks and tabs are written \n and \t, so that each control keeps to its line.
// The window's captions that carry a game's clock or a demonstration's step are printed without
// them, as the start of every such caption; "title Form1" is the start that all its captions share.

#include <cstdio>
#include <string>
#include <vector>

#include "form/layout.h"
#include "form/texts.h"
#include "tools/window_facts.h"

namespace {

std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\t') {
      line += "\\t";
    } else {
      line += c;
    }
  }
  return line;
}

void PrintTitle(const char* name, const std::string& text) {
  std::printf("title %s %s\n", name, text.c_str());
}

std::string CommonStart(const std::vector<std::string>& texts) {
  std::string start = texts.front();
  for (const std::string& text : texts) {
    std::size_t length = 0;
    while (length < start.size() && length < text.size() && start[length] == text[length]) ++length;
    start.resize(length);
  }
  return start;
}

}  // namespace

void PrintWindowPlaces(const TForm1& form) {
  std::printf("Form1 0 0 %d %d %s\n", form.ClientWidth(), form.ClientHeight(),
              form.Caption().c_str());
  for (const auto& control : form.Controls()) {
    std::printf("%s %d %d %d %d %s\n", control->Name().c_str(), control->Left(), control->Top(),
                control->Width(), control->Height(), OneLine(control->Caption()).c_str());
  }
  int hole = 0;
  for (int row = 0; row < kGridSide; ++row) {
    for (int column = 0; column < kGridSide; ++column) {
      if (!OnCross(row, column)) continue;
      std::printf("hole %d %d %s\n", row, column, form.Hole(hole++)->Name().c_str());
    }
  }
  const std::string progress = DemoProgressCaption(0, 0);
  const std::vector<std::string> captions = {
      kWindowCaption, GameCaption(""), kFinishedCaption, kDemoCaption,
      progress.substr(0, progress.size() - StepOf(0, 0).size())};
  PrintTitle("Form1", CommonStart(captions));
  PrintTitle("kWindowCaption", captions[0]);
  PrintTitle("GameCaption", captions[1]);
  PrintTitle("kFinishedCaption", captions[2]);
  PrintTitle("kDemoCaption", captions[3]);
  PrintTitle("DemoProgressCaption", captions[4]);
  PrintTitle("kMessageTitle", kMessageTitle);
  PrintTitle("kAboutTitle", kAboutTitle);
}
