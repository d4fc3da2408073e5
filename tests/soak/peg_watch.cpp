// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/peg_watch.h"

namespace {
// A waiting pick in the off phase of its blink still holds its peg.
bool HoldsPeg(const std::string& caption) {
  return caption == "|" || caption.empty();
}
}  // namespace

PegWatch::PegWatch(TForm1& form) : form_(form) {
  for (int hole = 0; hole < TForm1::HoleCount; ++hole) {
    peers_[hole] = std::make_unique<CellPeer>(*this, hole);
    form_.Hole(hole)->SetPeer(peers_[hole].get());
    // Counted here because the peer reports only later changes.
    peg_[hole] = HoldsPeg(form_.Hole(hole)->Caption());
    if (peg_[hole]) ++pegs_;
  }
}

PegWatch::~PegWatch() {
  // The cells outlive the peers, so they must let go of them before peers_ is destroyed; the form
  // must therefore outlive the watch.
  for (TLabel* cell : form_.HoleCells()) cell->SetPeer(nullptr);
}

bool PegWatch::TakeResetSeen() {
  const bool seen = reset_seen_;
  reset_seen_ = false;
  return seen;
}

std::string PegWatch::TakeBadCaption() {
  std::string bad;
  bad.swap(bad_caption_);
  return bad;
}

void PegWatch::CaptionChanged(int hole) {
  const std::string& caption = form_.Hole(hole)->Caption();
  if (caption != "|" && caption != "'" && caption != "" && bad_caption_.empty()) {
    bad_caption_ = form_.Hole(hole)->Name() + " was given the caption \"" + caption + "\"";
  }
  const bool peg = HoldsPeg(caption);
  // Only a real change moves the count. Writing "|" over the empty caption of a blinking pick
  // leaves pegs_ as it was.
  if (peg != peg_[hole]) {
    pegs_ += peg ? 1 : -1;
    peg_[hole] = peg;
  }
  // Stays set after the centre is emptied, until TakeResetSeen clears it.
  if (pegs_ == TForm1::HoleCount) reset_seen_ = true;
}
