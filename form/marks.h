#pragma once

// A hole cell's caption is its mark.
inline constexpr const char* kPeg = "|";
inline constexpr const char* kEmpty = "'";
// The first picked peg in the off phase of its blink.
inline constexpr const char* kBlinkOff = "";
