#pragma once

#include <optional>
#include <string>

// Qt aborts when the window system it is to use cannot be reached. Before the
// application object exists this tells, in one line, why no window could open;
// nothing when a display is there or the platform needs none (offscreen).
std::optional<std::string> MissingDisplay(int argc, char** argv);
