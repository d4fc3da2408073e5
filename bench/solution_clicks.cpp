// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where scripts/bench clicks to play the stored solution: for each of its steps, the
// centre of the hole's cell in the window as it opens, "x y" on a line of its own.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "form/form1.h"
#include "form/solution.h"

namespace {

// The form is only built and read, never run: nothing here is called.
class IdlePlatform : public Platform {
 public:
  void MessageBox(std::string_view, std::string_view) override {}
  std::int64_t CalendarSeconds() override { return 0; }
  void SeedRandom(std::uint32_t) override {}
  int Random() override { return 0; }
  void Exit(int status) override { std::exit(status); }
};

}  // namespace

int main() {
  IdlePlatform platform;
  const TForm1 form(platform);
  for (const int hole : SolutionScript) {
    const TLabel& cell = *form.Holes[hole];
    std::printf("%d %d\n", cell.Left() + cell.Width() / 2, cell.Top() + cell.Height() / 2);
  }
  return 0;
}
