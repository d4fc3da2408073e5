#pragma once

// The play button's caption is the game's mode.
inline constexpr const char* kPlay = "&Jouer";
inline constexpr const char* kStop = "&Stop!";  // a game is under way
inline constexpr const char* kReplay = "Re&jouer";
