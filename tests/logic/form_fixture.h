#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/form1.h"
#include "board_picture.h"
#include "recording_platform.h"

// A fresh window on the recording platform for every test.
class FormTest : public ::testing::Test {
 protected:
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) form.Timer1->Tick();
  }
  // A click on a hole cell as the player makes it: ignored while disabled.
  void ClickHole(int hole) { form.Holes[hole]->Click(); }
  void Key(Word key, TShiftState shift = 0, char32_t character = 0) {
    form.KeyDown(key, shift, character);
  }
  // Starts a game with the play button, puts the picture on the board and
  // stops the game again.
  void StopGameWith(std::string_view picture) {
    form.Button1->Click();
    SetBoard(form, picture);
    form.Button1->Click();
  }

  RecordingPlatform platform;
  TForm1 form{platform};
};

// The six board sizes: pitch, left and top of the lattice.
struct BoardSize {
  const char* name;
  int pitch;
  int left;
  int top;
};

inline constexpr BoardSize kBoardSizes[] = {
    {"Full", 40, 180, 90},   {"Size2", 34, 201, 111},    {"Size3", 28, 222, 132},
    {"Size4", 22, 243, 153}, {"Smallest", 16, 264, 174}, {"Parked", 16, 20, 250},
};

// The name of the board size the geometry stands at, or "none".
inline std::string SizeOf(const TForm1& form) {
  for (const BoardSize& size : kBoardSizes) {
    if (form.CellPitch == size.pitch && form.BoardLeft == size.left && form.BoardTop == size.top) {
      return size.name;
    }
  }
  return "none";
}
