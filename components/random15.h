// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The classic linear congruential generator behind many C libraries' rand():
// the same sequence on every platform, numbers from 0 to 32767.
class Random15 {
 public:
  void Seed(std::uint32_t seed) { state_ = seed; }
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

 private:
  std::uint32_t state_ = 1;
};
