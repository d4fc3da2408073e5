// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one 250 ms tick of the game itself, without a toolkit: the form is
// brought into a state, then ticked. Under callgrind only the ticks are counted
// (run with --instr-atstart=no); without it the program prints the wall time per
// tick and what the ticks ask of a backend: property changes by kind (a hole's
// name for screen readers among them) and the window area they invalidate.
//
//   tick_cost STATE [TICKS]   STATE: rest, pick, demo5, celebration
//   tick_cost --report        every state, as a table
//
// By default each state runs for whole cycles of what it animates: 680 ticks
// hold 20 marquee cycles and 68 celebration pulses, and 62 ticks at the top
// speed play the whole solution once.

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/callgrind_marks.h"
#include "form/form1.h"
#include "form/solution.h"
#include "tools/stub_platform.h"

namespace {

constexpr int kPropertyKinds = static_cast<int>(TProperty::AccessibleName) + 1;

struct Demands {
  std::array<long, kPropertyKinds> changes{};
  long invalidated_pixels = 0;
  long invalidations = 0;
};

class CountingPeer : public FormPeer {
 public:
  explicit CountingPeer(Demands& demands) : demands_(demands) {}
  void Changed(TProperty property) override { ++demands_.changes[static_cast<int>(property)]; }
  void Invalidate(const TRect& area) override {
    ++demands_.invalidations;
    demands_.invalidated_pixels +=
        static_cast<long>(area.Right - area.Left) * static_cast<long>(area.Bottom - area.Top);
  }

 private:
  Demands& demands_;
};

struct State {
  const char* name;
  void (*reach)(TForm1&);
  int ticks;
};

void AtRest(TForm1&) {}

void PickWaiting(TForm1& form) {
  form.Button1->Click();
  form.Hole(18)->Click();
}

void DemonstrationAtTopSpeed(TForm1& form) {
  form.Button2->Click();
  form.CheckBox1->SetChecked(true);
  form.Button5->Click();
  form.Button5->Click();
}

void Celebration(TForm1& form) {
  form.Button1->Click();
  for (const int hole : SolutionScript) form.Hole(hole)->Click();
  form.Button1->Click();
  if (!form.Celebration().on) {
    std::fprintf(stderr, "tick_cost: the solved game did not start a celebration\n");
    std::exit(1);
  }
}

constexpr std::array<State, 4> kStates = {{{"rest", AtRest, 680},
                                           {"pick", PickWaiting, 680},
                                           {"demo5", DemonstrationAtTopSpeed, 62},
                                           {"celebration", Celebration, 680}}};

const State* StateNamed(std::string_view name) {
  for (const State& state : kStates) {
    if (name == state.name) return &state;
  }
  return nullptr;
}

void Tick(TForm1& form, StubPlatform& platform, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    form.Timer1->Tick();
    ++platform.ticks;
  }
}

int CountUnderCallgrind(const State& state, int ticks) {
  StubPlatform platform;
  TForm1 form(platform);
  state.reach(form);
  CALLGRIND_START_INSTRUMENTATION;
  Tick(form, platform, ticks);
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("%s ticks=%d\n", state.name, ticks);
  return 0;
}

void AttachPeers(TForm1& form, CountingPeer& peer) {
  form.SetPeer(&peer);
  for (const auto& control : form.Controls()) control->SetPeer(&peer);
}

int Report() {
  std::printf("%-12s %10s %8s %8s %8s %8s %8s %9s %12s\n", "state", "ns/tick", "caption", "bounds",
              "colour", "visible", "names", "repaints", "pixels/tick");
  for (const State& state : kStates) {
    const int ticks = state.ticks;
    StubPlatform platform;
    TForm1 form(platform);
    Demands demands;
    CountingPeer peer(demands);
    state.reach(form);
    AttachPeers(form, peer);
    Tick(form, platform, ticks);
    form.SetPeer(nullptr);
    for (const auto& control : form.Controls()) control->SetPeer(nullptr);

    StubPlatform timed_platform;
    TForm1 timed(timed_platform);
    state.reach(timed);
    const auto start = std::chrono::steady_clock::now();
    Tick(timed, timed_platform, ticks);
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();

    const auto per_tick = [&](TProperty property) {
      return static_cast<double>(demands.changes[static_cast<int>(property)]) / ticks;
    };
    std::printf("%-12s %10.0f %8.2f %8.2f %8.2f %8.2f %8.2f %9.2f %12.0f\n", state.name, ns / ticks,
                per_tick(TProperty::Caption), per_tick(TProperty::Bounds),
                per_tick(TProperty::Color), per_tick(TProperty::Visible),
                per_tick(TProperty::AccessibleName),
                static_cast<double>(demands.invalidations) / ticks,
                static_cast<double>(demands.invalidated_pixels) / ticks);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--report") return Report();
  const State* state = argc == 2 || argc == 3 ? StateNamed(argv[1]) : nullptr;
  const int ticks = state == nullptr ? 0 : argc == 3 ? std::atoi(argv[2]) : state->ticks;
  if (state == nullptr || ticks <= 0) {
    std::fprintf(stderr,
                 "usage: tick_cost rest|pick|demo5|celebration [TICKS]\n"
                 "       tick_cost --report\n");
    return 2;
  }
  if (!RUNNING_ON_VALGRIND) {
    std::fprintf(stderr, "tick_cost: run under valgrind --tool=callgrind --instr-atstart=no\n");
  }
  return CountUnderCallgrind(*state, ticks);
}
