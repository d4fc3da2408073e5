#include "qtbackend/display_check.h"

#include <QtGlobal>
#include <cstdlib>
#include <string_view>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The platform plugin Qt will load: the command line's -platform, else
// QT_QPA_PLATFORM, else the desktop's own (empty).
std::string PlatformName(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform") return argv[i + 1];
  }
  const char* variable = std::getenv("QT_QPA_PLATFORM");
  return variable != nullptr ? variable : "";
}
}  // namespace

std::optional<std::string> MissingDisplay(int argc, char** argv) {
  const std::string platform = PlatformName(argc, argv);
  const bool wants_x11 = platform.empty() || platform.find("xcb") != std::string::npos;
  const bool wants_wayland = platform.empty() || platform.find("wayland") != std::string::npos;
  if (!wants_x11 && !wants_wayland) return std::nullopt;
  if (wants_x11 && IsSet("DISPLAY")) return std::nullopt;
  if (wants_wayland && IsSet("WAYLAND_DISPLAY")) return std::nullopt;
  return "vormaline : aucun affichage graphique n'est disponible (DISPLAY et WAYLAND_DISPLAY "
         "ne sont pas définis).";
}
#else
// Windows and macOS always have their window system.
std::optional<std::string> MissingDisplay(int, char**) {
  return std::nullopt;
}
#endif
