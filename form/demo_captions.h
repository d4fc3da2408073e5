#pragma once

// The solution button's caption is the demonstration's mode.
inline constexpr const char* kOpenDemo = "S&olution";
inline constexpr const char* kCloseDemo = "&Fermer";  // the demonstration is open

// Button4 and Button5 step through the solution in step-by-step mode and
// change its speed in continuous mode: their captions tell which.
inline constexpr const char* kStepBack = "&<<";
inline constexpr const char* kStepForward = ">&>";
inline constexpr const char* kSlower = "&--";
inline constexpr const char* kFaster = "+&+";

// The status box's caption in continuous mode until a tick shows the speed.
inline constexpr const char* kSpeedCaption = "Vitesse";
