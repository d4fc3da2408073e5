// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "board_picture.h"
#include "board_sizes.h"
#include "form/form1.h"
#include "recording_platform.h"

// A fresh window on the recording platform for every test.
class FormTest : public ::testing::Test {
 protected:
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) form.Timer1->Tick();
  }
  // A click on a hole cell as the player makes it: ignored while disabled.
  void ClickHole(int hole) { form.Hole(hole)->Click(); }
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
