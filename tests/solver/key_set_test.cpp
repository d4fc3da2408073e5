// SPDX-License-Identifier: GPL-3.0-or-later
// The table's encoding at its edges: the least and greatest keys, a run of keys that share their
// top bits over several words of the bit vector, and the keys just beside each.

#include "solver/key_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

TEST(KeySet, HoldsExactlyItsKeys) {
  std::set<std::uint64_t> keys = {0, 1, 8191, 8192, 123'456'789, (std::uint64_t{1} << 33) - 1};
  for (std::uint64_t key = 40'000; key < 40'600; ++key) keys.insert(key * 8192 + key % 7);
  for (std::uint64_t key = 5'000'000; key < 5'000'300; ++key) keys.insert(key);
  const std::vector<std::uint64_t> sorted(keys.begin(), keys.end());
  const std::vector<std::uint8_t> bytes = EncodeKeySet(sorted);
  const KeySet set(bytes);

  EXPECT_EQ(set.size(), keys.size());
  for (const std::uint64_t key : keys) {
    EXPECT_TRUE(set.Contains(key)) << key;
    for (const std::uint64_t beside : {key - 1, key + 1}) {
      EXPECT_EQ(set.Contains(beside), keys.contains(beside)) << beside;
    }
  }
  EXPECT_FALSE(set.Contains(std::uint64_t{1} << 33));
}

}  // namespace
