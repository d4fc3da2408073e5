// SPDX-License-Identifier: GPL-3.0-or-later
// The table's encoding at its edges: the least and greatest keys, a run of keys that share their
// top bits over several words of the bit vector, and the keys just beside each; and bytes that
// are not a whole set, which are refused rather than read past their end.

#include "solver/key_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "case_name.h"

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

const std::vector<std::uint64_t> kFewKeys = {3, 8191, 8192, 70'000, 123'456'789};

struct DamageCase {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> damage;
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
  *out << damage.name;
}

void SetWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

const DamageCase kDamaged[] = {
    {"Empty", [](auto& bytes) { bytes.clear(); }},
    {"HeaderOnly", [](auto& bytes) { bytes.resize(24); }},
    {"TruncatedByOneByte", [](auto& bytes) { bytes.pop_back(); }},
    {"TruncatedToHalf", [](auto& bytes) { bytes.resize(bytes.size() / 2); }},
    {"OneByteTooMany", [](auto& bytes) { bytes.push_back(0); }},
    {"CountOfMoreKeys", [](auto& bytes) { ++bytes[0]; }},
    {"FewerSamples", [](auto& bytes) { SetWord(bytes, 8, 4095); }},
    {"MoreVectorWords", [](auto& bytes) { SetWord(bytes, 12, 20'000); }},
    // Git's pointer to a file kept in its large-file storage, checked out in its stead: a few
    // lines of text, the file's digest and size among them.
    {"LargeFilePointer",
     [](auto& bytes) {
       const std::string pointer = "version git-lfs 1\noid sha256:4d7a2146\nsize 1616678\n";
       bytes.assign(pointer.begin(), pointer.end());
     }},
};

class DamagedKeySetTest : public ::testing::TestWithParam<DamageCase> {};

// Each copy holds exactly its bytes, so that the sanitizers' build sees any read past them.
TEST_P(DamagedKeySetTest, IsRefusedAndHoldsNoKey) {
  std::vector<std::uint8_t> bytes = EncodeKeySet(kFewKeys);
  ASSERT_TRUE(KeySet(bytes).Readable());
  GetParam().damage(bytes);
  const std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
  const KeySet set(exact);
  EXPECT_FALSE(set.Readable());
  EXPECT_EQ(set.size(), 0u);
  for (const std::uint64_t key : kFewKeys) EXPECT_FALSE(set.Contains(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Bytes, DamagedKeySetTest, ::testing::ValuesIn(kDamaged), CaseName());

// Bits damaged within the right lengths cannot be told from a set at run time (the build checks
// the table's digest), but are never read past: all ones leave no zero to find, all zeros no key
// before any: neither holds a key.
TEST(KeySet, DamagedBitsOfTheRightLengthsAreNotReadPast) {
  for (const std::uint8_t fill : {std::uint8_t{0xff}, std::uint8_t{0}}) {
    std::vector<std::uint8_t> bytes = EncodeKeySet(kFewKeys);
    std::memset(bytes.data() + 24, fill, bytes.size() - 24);
    const KeySet set(bytes);
    std::vector<std::uint64_t> asked(kFewKeys);
    for (std::uint64_t key = 0; key < (std::uint64_t{1} << 33); key += 8191 * 977) {
      asked.push_back(key);
    }
    for (const std::uint64_t key : asked)
      EXPECT_FALSE(set.Contains(key)) << int{fill} << " " << key;
  }
}

}  // namespace
