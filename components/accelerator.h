// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// In a caption "&" marks the accelerator letter that follows it; "&&" stands
// for a shown "&".

// The accelerator of a caption, folded to lower case, or 0 when it has none.
char32_t AcceleratorOf(std::string_view caption);

// The caption as shown: the markers taken out.
std::string ShownCaption(std::string_view caption);

// Folds an ASCII letter to lower case; other characters are returned as they are.
char32_t FoldCase(char32_t character);

// The characters of a UTF-8 text, decoded.
std::u32string DecodeUtf8(std::string_view text);
