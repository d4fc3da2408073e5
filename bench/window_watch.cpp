// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports, on one line of key=value pairs, when its first
// top-level window was mapped, optionally when given pixels of that window first
// showed given colours (its first complete paint), and its resident memory two
// seconds after the start. The program is left running; its pid is printed.
//
//   window_watch [--probe X,Y,RRGGBB]... [--settle SECONDS] -- PROGRAM [ARGS]...
//   window_watch --pixel WINDOW X Y      prints the colour at (X, Y) as RRGGBB
//
// Times are seconds from just before the fork. The watcher sees the map on the
// root window's substructure, so it needs an X server without a window manager,
// such as a bare Xvfb.

#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Probe {
  int x = 0;
  int y = 0;
  std::uint32_t rgb = 0;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "window_watch: %s\n", what);
  std::exit(2);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The window's _NET_WM_PID, when it has one.
std::optional<std::uint32_t> WindowPid(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t net_wm_pid) {
  auto cookie = xcb_get_property(connection, 0, window, net_wm_pid, XCB_ATOM_CARDINAL, 0, 1);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::optional<std::uint32_t> pid;
  if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
    pid = *static_cast<std::uint32_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  return pid;
}

std::optional<std::uint32_t> PixelAt(xcb_connection_t* connection, xcb_window_t window, int x,
                                     int y) {
  auto cookie =
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                    static_cast<std::int16_t>(y), 1, 1, ~0u);
  xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
  if (reply == nullptr) return std::nullopt;
  std::optional<std::uint32_t> rgb;
  if (xcb_get_image_data_length(reply) >= 4) {
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(reply), 4);
    rgb = value & 0xFFFFFFu;
  }
  std::free(reply);
  return rgb;
}

bool ProbesShow(xcb_connection_t* connection, xcb_window_t window,
                const std::vector<Probe>& probes) {
  for (const Probe& probe : probes) {
    if (PixelAt(connection, window, probe.x, probe.y) != probe.rgb) return false;
  }
  return true;
}

// Rss and Pss of /proc/PID/smaps_rollup, in KiB.
std::pair<long, long> ResidentMemory(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  long rss = -1;
  long pss = -1;
  std::string line;
  while (std::getline(rollup, line)) {
    long value = 0;
    if (std::sscanf(line.c_str(), "Rss: %ld", &value) == 1) rss = value;
    if (std::sscanf(line.c_str(), "Pss: %ld", &value) == 1) pss = value;
  }
  return {rss, pss};
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

int PrintPixel(char** argv) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) Fail("no X display");
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[0], nullptr, 0));
  const auto rgb = PixelAt(connection, window, std::atoi(argv[1]), std::atoi(argv[2]));
  xcb_disconnect(connection);
  if (!rgb) Fail("no such pixel");
  std::printf("%06X\n", *rgb);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--pixel") == 0) return PrintPixel(argv + 2);

  std::vector<Probe> probes;
  double settle = 2.0;
  int first = 1;
  for (; first < argc; ++first) {
    const std::string arg = argv[first];
    if (arg == "--") {
      ++first;
      break;
    }
    if (arg == "--probe" && first + 1 < argc) {
      Probe probe;
      if (std::sscanf(argv[++first], "%d,%d,%x", &probe.x, &probe.y, &probe.rgb) != 3) {
        Fail("a probe reads X,Y,RRGGBB");
      }
      probes.push_back(probe);
    } else if (arg == "--settle" && first + 1 < argc) {
      settle = std::atof(argv[++first]);
    } else {
      Fail("usage: window_watch [--probe X,Y,RRGGBB]... [--settle S] -- PROGRAM [ARGS]...");
    }
  }
  if (first >= argc) Fail("no program given");

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) Fail("no X display");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t net_wm_pid = Atom(connection, "_NET_WM_PID");
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
  // The selection must be in force before the program can map anything.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) Fail("fork failed");
  if (pid == 0) {
    close(xcb_get_file_descriptor(connection));
    // Our standard output carries the report alone, and whoever reads it must
    // not wait for the program, which outlives us, to close it.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[first], argv + first);
    std::_Exit(127);
  }

  xcb_window_t window = XCB_WINDOW_NONE;
  double mapped = -1;
  pollfd x_events{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (window == XCB_WINDOW_NONE) {
    if (SecondsSince(start) > 30 || Exited(pid)) Fail("the program mapped no window");
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        const double when = SecondsSince(start);
        const auto owner = WindowPid(connection, map->window, net_wm_pid);
        if (!map->override_redirect && (!owner || *owner == static_cast<std::uint32_t>(pid))) {
          window = map->window;
          mapped = when;
        }
      }
      std::free(event);
    }
    if (window == XCB_WINDOW_NONE) poll(&x_events, 1, 50);
  }

  double painted = -1;
  if (!probes.empty()) {
    while (!ProbesShow(connection, window, probes)) {
      if (SecondsSince(start) > 30 || Exited(pid)) Fail("the window never showed the probes");
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    painted = SecondsSince(start);
  }

  const double left = settle - SecondsSince(start);
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  const auto [rss, pss] = ResidentMemory(pid);

  std::printf("pid=%d window=0x%x map=%.4f", static_cast<int>(pid), window, mapped);
  if (painted >= 0) std::printf(" paint=%.4f", painted);
  std::printf(" rss_kib=%ld pss_kib=%ld\n", rss, pss);
  xcb_disconnect(connection);
  return 0;
}
