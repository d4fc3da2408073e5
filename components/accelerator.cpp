// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/accelerator.h"

char32_t FoldCase(char32_t character) {
  if (character >= U'A' && character <= U'Z') return character - U'A' + U'a';
  return character;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps only the payload bits of the lead byte: for C3 A9 the length is 2, the mask 0x1F, and
    // 3 << 6 | 0x29 gives U+00E9.
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // A sequence cut off by the end of the text is shortened, so the loop below never reads past
    // it.
    if (i + length > text.size()) length = static_cast<int>(text.size() - i);
    for (int k = 1; k < length; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    decoded.push_back(code);
    i += length;
  }
  return decoded;
}

char32_t AcceleratorOf(std::string_view caption) {
  const std::u32string characters = DecodeUtf8(caption);
  // Stopping one short means a lone "&" at the end marks nothing.
  for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
    if (characters[i] != U'&') continue;
    if (characters[i + 1] != U'&') return FoldCase(characters[i + 1]);
    ++i;  // "&&" is a shown "&"
  }
  return 0;
}

std::string ShownCaption(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Skips the marker and keeps what follows, so "&Jouer" gives "Jouer" and "a&&b" gives "a&b"; a
    // final "&" stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown.push_back(caption[i]);
  }
  return shown;
}
