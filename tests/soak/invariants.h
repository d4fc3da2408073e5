// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/form1.h"
#include "soak/peg_watch.h"

struct InvariantBreak {
  std::string name;  // which invariant, a short word such as "geometry"
  std::string detail;
};

// What must hold between any two input events, whatever the player did.
class Invariants {
 public:
  explicit Invariants(TForm1& form);

  std::optional<InvariantBreak> Check();

  std::uint64_t Checks() const { return checks_; }

 private:
  std::optional<InvariantBreak> CheckGeometry() const;
  std::optional<InvariantBreak> CheckMarks() const;
  std::optional<InvariantBreak> CheckModes() const;
  std::optional<InvariantBreak> CheckCaption() const;
  std::optional<InvariantBreak> CheckColours() const;
  std::optional<InvariantBreak> CheckSizePanel() const;
  std::optional<InvariantBreak> CheckMarquee() const;
  std::optional<InvariantBreak> CheckDemonstration() const;
  std::optional<InvariantBreak> CheckFocus() const;
  std::optional<InvariantBreak> CheckNames() const;
  std::optional<InvariantBreak> CheckPegCount();
  std::optional<InvariantBreak> CheckHistory();
  std::optional<InvariantBreak> CheckCoachLine() const;

  TForm1& form_;
  PegWatch watch_;
  int last_pegs_;
  // The boards of the game under way, by how many jumps stood on them: what taking jumps back
  // and playing them again must come back to.
  std::vector<Position> boards_;
  std::uint32_t game_ = 0;
  std::size_t standing_ = 0;
  std::uint64_t checks_ = 0;
};

// Pegs on the board, a waiting pick in its off phase included.
int CountPegs(const TForm1& form);
// The same pegs as a position, a bit for each hole that holds one.
Position PegsAt(const TForm1& form);
