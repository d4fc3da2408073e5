// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <string>

#include "form/form1.h"

// Watches every caption write on the hole cells through their peers, so that a
// check between events can tell what happened during the event: whether a
// hole reset ran (it puts a peg on all 33 cells before it empties the centre)
// and whether any cell ever showed a mark other than the three the board knows.
class PegWatch {
 public:
  explicit PegWatch(TForm1& form);
  ~PegWatch();
  PegWatch(const PegWatch&) = delete;
  PegWatch& operator=(const PegWatch&) = delete;

  // Whether every cell has held a peg at some moment since the last call.
  bool TakeResetSeen();
  // The first write of a foreign mark since the last call, or "".
  std::string TakeBadCaption();

 private:
  class CellPeer : public ComponentPeer {
   public:
    CellPeer(PegWatch& watch, int hole) : watch_(watch), hole_(hole) {}
    void Changed(TProperty property) override {
      if (property == TProperty::Caption) watch_.CaptionChanged(hole_);
    }

   private:
    PegWatch& watch_;
    int hole_;
  };

  void CaptionChanged(int hole);

  TForm1& form_;
  std::array<std::unique_ptr<CellPeer>, TForm1::HoleCount> peers_;
  std::array<bool, TForm1::HoleCount> peg_{};
  int pegs_ = 0;
  bool reset_seen_ = false;
  std::string bad_caption_;
};
