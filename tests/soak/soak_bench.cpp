// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the soak for as many events as asked and prints its figures:
//   soak_bench [--seed N] [--events N]
// Without --seed the seed comes from the system's random device. Exits with 1
// and the cut-down failing events when an invariant breaks.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "soak/soak_driver.h"

int main(int argc, char** argv) {
  std::uint64_t seed =
      (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  SoakOptions options;
  options.max_events = 5'000'000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::uint64_t value = std::strtoull(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--seed") == 0) {
      seed = value;
    } else if (std::strcmp(argv[i], "--events") == 0) {
      options.max_events = value;
    } else {
      std::fprintf(stderr, "usage: soak_bench [--seed N] [--events N]\n");
      return 2;
    }
  }

  RandomSource source(seed);
  SoakDriver driver(source, options);
  const auto start = std::chrono::steady_clock::now();
  const std::optional<SoakFailure> failure = driver.Run();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const SoakStats& s = driver.Stats();
  std::printf("seed              %llu\n", static_cast<unsigned long long>(seed));
  std::printf("events            %llu (%.0f per second)\n",
              static_cast<unsigned long long>(s.events), s.events / seconds);
  std::printf("ticks             %llu (%.0f per second, %.1f simulated hours)\n",
              static_cast<unsigned long long>(s.ticks), s.ticks / seconds, s.ticks / 14400.0);
  std::printf("invariant checks  %llu (%.0f per second)\n",
              static_cast<unsigned long long>(s.checks), s.checks / seconds);
  std::printf("%s", CountsReport(s).c_str());
  std::printf("wall time         %.2f s\n", seconds);
  if (!failure) {
    std::printf("no invariant broken\n");
    return 0;
  }
  std::printf("%s", FailureReport(seed, Minimize(*failure, options)).c_str());
  return 1;
}
