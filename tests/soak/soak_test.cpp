// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>

#include "soak/soak_driver.h"

namespace {
constexpr std::uint64_t kSeed = 20261221;

std::optional<SoakFailure> RunSoak(std::uint64_t seed, SoakOptions options,
                                   SoakStats* stats = nullptr) {
  RandomSource source(seed);
  SoakDriver driver(source, options);
  std::optional<SoakFailure> failure = driver.Run();
  if (stats != nullptr) *stats = driver.Stats();
  return failure;
}
}  // namespace

TEST(Soak, RandomInputKeepsEveryInvariant) {
  SoakOptions options;
  options.max_events = 200'000;
  SoakStats stats;
  const std::optional<SoakFailure> failure = RunSoak(kSeed, options, &stats);
  if (failure) FAIL() << FailureReport(kSeed, Minimize(*failure, options));
  // The run must have gone where the faults hide, or it proves little.
  EXPECT_EQ(stats.events, options.max_events);
  // Boxes nest, one of each text at most: the move error, the one-hour notice, the about box.
  EXPECT_GE(stats.deepest, 2);
  EXPECT_LE(stats.deepest, 3);
  EXPECT_GT(stats.boxes_raised, 100u);
  EXPECT_GT(stats.celebrations, 0u);
  EXPECT_GT(stats.hour_notices, 0u);
  EXPECT_GT(stats.demo_steps, 1000u);
  EXPECT_GT(stats.games, 100u);
  EXPECT_GT(stats.undos, 100u);
  EXPECT_GT(stats.redos, 100u);
  EXPECT_GT(stats.hints, 100u);
  EXPECT_GT(stats.lost_verdicts, 100u);
  std::printf("soak: %llu events, %llu ticks, %llu checks\n%s",
              static_cast<unsigned long long>(stats.events),
              static_cast<unsigned long long>(stats.ticks),
              static_cast<unsigned long long>(stats.checks), CountsReport(stats).c_str());
}

// A fault planted through the extra check: the run must stop at it and cut
// the events down to what it takes, here opening the demonstration.
TEST(Soak, AFailingRunIsCutDownToTheEventsThatMatter) {
  SoakOptions options;
  options.max_events = 50'000;
  options.extra_check = [](const TForm1& form) -> std::optional<std::string> {
    if (form.CheckBox2->Checked()) return "step by step chosen";
    return std::nullopt;
  };
  const std::optional<SoakFailure> failure = RunSoak(kSeed, options);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->broken.name, "extra");

  const Minimized minimized = Minimize(*failure, options);
  EXPECT_LE(minimized.events.size(), 3u) << FailureReport(kSeed, minimized);
  EXPECT_LT(minimized.events.size(), failure->events.size());
  const std::optional<SoakFailure> again = Replay(minimized.events, options);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->broken.detail, "step by step chosen");

  const std::string report = FailureReport(kSeed, minimized);
  EXPECT_NE(report.find("soak seed 20261221"), std::string::npos) << report;
  EXPECT_NE(report.find("step by step chosen"), std::string::npos) << report;
  EXPECT_NE(report.find("..|||..\n"), std::string::npos) << report;
}

// Long runs of ticks are shortened too: forty steps of the continuous
// demonstration need it opened, the mode chosen and the ticks of forty steps
// at the speed left, and nothing else but the presses that left that speed.
TEST(Soak, LongTickRunsAreShortened) {
  SoakOptions options;
  options.max_events = 100'000;
  options.extra_check = [](const TForm1& form) -> std::optional<std::string> {
    if (form.CheckBox1->Checked() && form.Demo().step >= 40) return "forty steps shown";
    return std::nullopt;
  };
  const std::optional<SoakFailure> failure = RunSoak(kSeed, options);
  ASSERT_TRUE(failure.has_value());
  const Minimized minimized = Minimize(*failure, options);
  int ticks = 0;
  for (const SoakEvent& event : minimized.events) {
    if (event.kind == SoakEventKind::Ticks) ticks += event.count;
  }
  EXPECT_LE(minimized.events.size(), 10u) << FailureReport(kSeed, minimized);
  EXPECT_LT(ticks, 2 * 40 * 16) << FailureReport(kSeed, minimized);
}

// The same seed gives the same run: a failure printed by CI can be run again.
TEST(Soak, ASeedReplaysTheSameRun) {
  SoakOptions options;
  options.max_events = 20'000;
  SoakStats first;
  SoakStats second;
  RunSoak(kSeed, options, &first);
  RunSoak(kSeed, options, &second);
  EXPECT_EQ(first.ticks, second.ticks);
  EXPECT_EQ(first.checks, second.checks);
  EXPECT_EQ(first.boxes, second.boxes);
}
