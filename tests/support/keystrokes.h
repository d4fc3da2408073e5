// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "form/form1.h"

// A key as the player types it: the key code, the character it types and the modifiers held.
struct Stroke {
  Word key;
  char32_t character;
  TShiftState shift = 0;
};
inline constexpr Stroke kTab{VK_TAB, 0};
inline constexpr Stroke kBacktab{VK_TAB, 0, ssShift};
inline constexpr Stroke kEnter{VK_RETURN, 0};
inline constexpr Stroke kSpace{VK_SPACE, U' '};
inline constexpr Stroke kF2{VK_F2, 0};
inline constexpr Stroke kLeft{VK_LEFT, 0};
inline constexpr Stroke kRight{VK_RIGHT, 0};
inline constexpr Stroke kUp{VK_UP, 0};
inline constexpr Stroke kDown{VK_DOWN, 0};
inline constexpr Stroke kHome{VK_HOME, 0};
inline constexpr Stroke kEnd{VK_END, 0};

// A letter or punctuation key: the code of a punctuation mark depends on the
// keyboard, and the form goes by the character.
inline Stroke Typed(char32_t character) {
  const bool letter = character >= U'a' && character <= U'z';
  return {letter ? static_cast<Word>(character - U'a' + 'A') : Word{0xBF}, character};
}
inline std::vector<Stroke> Times(int count, Stroke stroke) {
  return std::vector<Stroke>(static_cast<std::size_t>(count), stroke);
}
inline std::vector<Stroke> Then(std::vector<Stroke> first, const std::vector<Stroke>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}
inline void Type(TForm1& form, const std::vector<Stroke>& strokes) {
  for (const Stroke& stroke : strokes) form.KeyDown(stroke.key, stroke.shift, stroke.character);
}
