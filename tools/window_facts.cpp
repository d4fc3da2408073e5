// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the form builds it, for the scripts that drive the real program
// (scripts/real-window.sh runs it):
//   window_facts places     every control's place and caption, the cell at each row and column
//                           of the board, and the window titles (window_places.cpp)
//   window_facts solution   where to click to play the stored solution (solution_clicks.cpp)
//   window_facts sizes      each hole's place at each of the board's six sizes (board_sizes.cpp)
// Since the facts come from the form itself, a control that moves in the window's description
// moves in the scripts too.

#include "tools/window_facts.h"

#include <cstdio>
#include <string_view>

#include "tools/stub_platform.h"

int main(int argc, char** argv) {
  const std::string_view fact = argc == 2 ? argv[1] : "";
  if (fact != "places" && fact != "solution" && fact != "sizes") {
    std::fprintf(stderr, "usage: window_facts places|solution|sizes\n");
    return 2;
  }
  StubPlatform platform;
  TForm1 form(platform);
  if (fact == "places") {
    PrintWindowPlaces(form);
  } else if (fact == "solution") {
    PrintSolutionClicks(form);
  } else {
    PrintBoardSizes(form);
  }
  return 0;
}
