// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbackend/display_check.h"

#include <QString>
#include <string_view>

#ifdef Q_OS_WIN
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#endif
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Routes Qt's messages through WhileOpening from a DisplayCheck's construction to its destruction,
// which puts the previous handler back. A fatal message becomes one line built from the
// environment, where an empty variable counts as unset. On Windows and macOS the class does
// nothing.
const char* ValueOf(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

void Say(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

void SayAsQtWould(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// The name Qt quotes in its message, as in: Could not find the Qt platform plugin "bogus" in "".
std::string Quoted(const QString& message) {
  const qsizetype start = message.indexOf('"') + 1;
  return message.mid(start, message.indexOf('"', start) - start).toStdString();
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
std::string DisplaysTried() {
  const char* x11 = ValueOf("DISPLAY");
  const char* wayland = ValueOf("WAYLAND_DISPLAY");
  std::string tried;
  if (x11 != nullptr) tried.append("DISPLAY=").append(x11);
  if (wayland != nullptr) {
    tried.append(tried.empty() ? "" : ", ").append("WAYLAND_DISPLAY=").append(wayland);
  }
  return tried;
}

// Which displays could not be opened, with no full stop.
std::string UnopenedDisplay() {
  const std::string tried = DisplaysTried();
  if (tried.empty()) {
    return "aucun affichage graphique n'est disponible (DISPLAY et WAYLAND_DISPLAY ne sont pas "
           "définis)";
  }
  return "l'affichage graphique ne peut pas être ouvert (" + tried + ")";
}
#else
std::string UnopenedDisplay() {
  return "l'affichage graphique ne peut pas être ouvert";
}
#endif

// Qt's message handler is a plain function: what it learns while the application object is
// made, the platform plugins that were not there and those that were but opened no display,
// is kept here for that while (DisplayCheck empties it).
struct PluginsTried {
  std::string missing;
  bool one_found = false;
};
PluginsTried& Tried() {
  static PluginsTried tried;
  return tried;
}

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("Could not find the Qt platform plugin")) {
    std::string& missing = Tried().missing;
    missing.append(missing.empty() ? "" : ", ").append(Quoted(message));
  } else if (message.startsWith("Could not load the Qt platform plugin")) {
    Tried().one_found = true;
  }
  if (type == QtFatalMsg) {
    const PluginsTried& tried = Tried();
    const std::string missing = "module d'affichage introuvable : " + tried.missing;
    if (tried.missing.empty()) {
      Say("vormaline : " + UnopenedDisplay() + ".");
    } else if (!tried.one_found) {
      Say("vormaline : " + missing);
    } else {
      Say("vormaline : " + UnopenedDisplay() + " ; " + missing);
    }
    std::_Exit(1);
  }
  if (ValueOf("QT_DEBUG_PLUGINS") != nullptr || ValueOf("QT_LOGGING_RULES") != nullptr) {
    SayAsQtWould(type, context, message);
  }
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Qt writes its English lines and exits; atexit's work then runs on a dead connection.
bool EndIfTheDisplayDied(const QString& message) {
  if (!message.startsWith("The X11 connection broke")) return false;
  Say("vormaline : la connexion à l'affichage graphique est perdue (" + DisplaysTried() + ").");
  std::_Exit(1);
}

bool FromADeadAccessibilityBus(const QString& message) {
  return message.startsWith("QSpiApplication::keyEventError");
}

void OnceTheBusIsLost(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (EndIfTheDisplayDied(message) || FromADeadAccessibilityBus(message)) return;
  SayAsQtWould(type, context, message);
}

// Qt writes a line for each key that the accessibility bus no longer answers: the first is
// said once, in French, and the handler that follows leaves out the rest.
void WhileRunning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (EndIfTheDisplayDied(message)) return;
  if (FromADeadAccessibilityBus(message)) {
    Say("vormaline : le bus d'accessibilité ne répond plus ; les lecteurs d'écran ne suivent "
        "plus la partie.");
    qInstallMessageHandler(OnceTheBusIsLost);
    return;
  }
  SayAsQtWould(type, context, message);
}
#endif
}  // namespace

#ifdef Q_OS_WIN
namespace {
// The platforms asked for, in the order Qt tries them.
QStringList AskedPlatforms(int argc, char** argv) {
  QString asked = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform")
      asked = QString::fromLocal8Bit(argv[i + 1]);
  }
  QStringList names;
  for (const QString& name : asked.split(';', Qt::SkipEmptyParts))
    names.append(name.section(':', 0, 0));
  return names;
}

bool LinkedIn(const QString& platform) {
  for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
    const QJsonObject data = plugin.metaData();
    if (!data.value("IID").toString().contains("QPlatformIntegrationFactoryInterface")) continue;
    for (const QJsonValue key : data.value("MetaData").toObject().value("Keys").toArray()) {
      if (key.toString().compare(platform, Qt::CaseInsensitive) == 0) return true;
    }
  }
  return false;
}

void EndUnlessAPlatformAskedForIsLinkedIn(int argc, char** argv) {
  const QStringList asked = AskedPlatforms(argc, argv);
  if (asked.isEmpty()) return;
  for (const QString& platform : asked) {
    if (LinkedIn(platform)) return;
  }
  Say("vormaline : module d'affichage introuvable : " + asked.join(", ").toStdString());
  std::_Exit(1);
}
}  // namespace
#endif

DisplayCheck::DisplayCheck([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
    : previous_(qInstallMessageHandler(WhileOpening)) {
  Tried() = {};
#ifdef Q_OS_WIN
  EndUnlessAPlatformAskedForIsLinkedIn(argc, argv);
#endif
}

DisplayCheck::~DisplayCheck() {
  qInstallMessageHandler(previous_);
  Tried() = {};
}

void WatchTheRunningDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  qInstallMessageHandler(WhileRunning);
#endif
}
