// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/key_set.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Packs a sorted key set into bytes and answers membership straight from them, without unpacking.
// EncodeKeySet and the KeySet constructor work out the same lengths from the key count, so their
// formulas must change together. A lookup splits the key at kLowBits, lets ZeroPlace find where
// the run of its top value ends, then walks back through that run comparing what Low returns.
constexpr int kKeyBits = 33;
constexpr int kLowBits = 13;
constexpr std::uint64_t kLowMask = (std::uint64_t{1} << kLowBits) - 1;
// The bit vector has one zero for each of the 2^20 top values, even those without keys; one sample
// in 256 makes 4096 samples.
constexpr std::uint64_t kTops = std::uint64_t{1} << (kKeyBits - kLowBits);
constexpr std::uint64_t kSampleEvery = 256;
// The fields take 8 + 4 + 4 + 4 = 20 bytes, which PaddedTo8 rounds to 24.
constexpr std::size_t kHeaderBytes = 24;

std::size_t PaddedTo8(std::size_t bytes) {
  return (bytes + 7) / 8 * 8;
}

template <typename T>
void Append(std::vector<std::uint8_t>& bytes, T value) {
  const std::size_t at = bytes.size();
  bytes.resize(at + sizeof(T));
  std::memcpy(bytes.data() + at, &value, sizeof(T));
}

void PadTo8(std::vector<std::uint8_t>& bytes) {
  bytes.resize(PaddedTo8(bytes.size()), 0);
}

}  // namespace

std::vector<std::uint8_t> EncodeKeySet(std::span<const std::uint64_t> sorted_keys) {
  const std::uint64_t count = sorted_keys.size();
  std::vector<std::uint64_t> vector((count + kTops + 63) / 64, 0);
  // The 8 spare bytes let Low load eight bytes at once even for the last key.
  std::vector<std::uint8_t> lows((count * kLowBits + 7) / 8 + 8, 0);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t key = sorted_keys[i];
    // Adding i keeps the bits distinct when keys share a top value: tops 0, 0, 2 set bits 0, 1, 4,
    // leaving zeros 2, 3, 5 for tops 0, 1, 2.
    const std::uint64_t bit = (key >> kLowBits) + i;
    vector[bit / 64] |= std::uint64_t{1} << (bit % 64);
    const std::uint64_t low_bit = i * kLowBits;
    const std::uint64_t low = key & kLowMask;
    for (int b = 0; b < kLowBits; ++b) {
      if (low & (std::uint64_t{1} << b)) {
        lows[(low_bit + b) / 8] |= static_cast<std::uint8_t>(1u << ((low_bit + b) % 8));
      }
    }
  }
  std::vector<std::uint32_t> samples;
  std::uint64_t zeros = 0;
  // Stops at the last top value's zero, so the unused bits filling the final word are not counted.
  for (std::uint64_t bit = 0; zeros < kTops; ++bit) {
    if (vector[bit / 64] & (std::uint64_t{1} << (bit % 64))) continue;
    if (zeros % kSampleEvery == 0) samples.push_back(static_cast<std::uint32_t>(bit));
    ++zeros;
  }

  std::vector<std::uint8_t> bytes;
  Append(bytes, count);
  Append(bytes, static_cast<std::uint32_t>(samples.size()));
  Append(bytes, static_cast<std::uint32_t>(vector.size()));
  Append(bytes, static_cast<std::uint32_t>(lows.size()));
  PadTo8(bytes);
  for (const std::uint32_t sample : samples) Append(bytes, sample);
  PadTo8(bytes);
  for (const std::uint64_t word : vector) Append(bytes, word);
  bytes.insert(bytes.end(), lows.begin(), lows.end());
  return bytes;
}

// The members are set only once every check has passed; an early return leaves the set unreadable,
// with a count of 0.
KeySet::KeySet(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderBytes) return;
  std::uint64_t count = 0;
  std::uint32_t samples = 0;
  std::uint32_t words = 0;
  std::uint32_t low_bytes = 0;
  std::memcpy(&count, bytes.data(), 8);
  std::memcpy(&samples, bytes.data() + 8, 4);
  std::memcpy(&words, bytes.data() + 12, 4);
  std::memcpy(&low_bytes, bytes.data() + 16, 4);
  // Every length follows from the count, and together they are the whole of the bytes: a
  // truncated or padded file, or a header of another encoding, is refused before any read.
  if (count > (std::uint64_t{1} << kKeyBits) ||
      reinterpret_cast<std::uintptr_t>(bytes.data()) % 8 != 0)
    return;
  // The count is already bounded by 2^33, so these products cannot overflow.
  const std::uint64_t expected_words = (count + kTops + 63) / 64;
  const std::uint64_t expected_low_bytes = (count * kLowBits + 7) / 8 + 8;
  if (samples != kTops / kSampleEvery || words != expected_words ||
      low_bytes != expected_low_bytes) {
    return;
  }
  const std::size_t sample_bytes = PaddedTo8(std::size_t{samples} * sizeof(std::uint32_t));
  if (bytes.size() != kHeaderBytes + sample_bytes + std::size_t{words} * 8 + low_bytes) return;
  const std::uint8_t* at = bytes.data() + kHeaderBytes;
  samples_ = reinterpret_cast<const std::uint32_t*>(at);
  at += sample_bytes;
  vector_ = reinterpret_cast<const std::uint64_t*>(at);
  at += std::size_t{words} * sizeof(std::uint64_t);
  lows_ = at;
  words_ = words;
  count_ = count;
  readable_ = true;
}

// The place in the bit vector of zero number `zero`, counting from 0; past the vector's end when
// its bits hold fewer zeros, as damaged bits of the right length may.
std::uint64_t KeySet::ZeroPlace(std::uint64_t zero) const {
  const std::uint64_t end = words_ * 64;
  const std::uint64_t sampled = samples_[zero / kSampleEvery];
  std::uint64_t left = zero % kSampleEvery;
  if (left == 0 || sampled >= end) return std::min(sampled, end);
  std::uint64_t word = (sampled + 1) / 64;
  if (word >= words_) return end;
  // Masks off the bits up to and including the sampled zero, so that `left` counts only the zeros
  // after it. For zero 258, sample 1 is zero 256 and left is 2.
  std::uint64_t zeros = ~vector_[word] & (~std::uint64_t{0} << ((sampled + 1) % 64));
  for (;;) {
    const auto here = static_cast<std::uint64_t>(std::popcount(zeros));
    if (left <= here) break;
    left -= here;
    if (++word >= words_) return end;
    zeros = ~vector_[word];
  }
  // Clears the lowest left - 1 zeros of this word, so the lowest one remaining is the one sought.
  for (std::uint64_t skipped = 1; skipped < left; ++skipped) zeros &= zeros - 1;
  return word * 64 + static_cast<std::uint64_t>(std::countr_zero(zeros));
}

// Key 3 starts at bit 39: byte 4, shifted by 7. Shift and width come to 20 bits at most, well
// within the eight bytes loaded.
std::uint64_t KeySet::Low(std::uint64_t index) const {
  const std::uint64_t bit = index * kLowBits;
  std::uint64_t eight;
  std::memcpy(&eight, lows_ + bit / 8, 8);
  return (eight >> (bit % 8)) & kLowMask;
}

bool KeySet::Contains(std::uint64_t key) const {
  if (count_ == 0 || key >> kKeyBits) return false;
  const std::uint64_t top = key >> kLowBits;
  const std::uint64_t low = key & kLowMask;
  // The keys of this top value are the ones just before its zero, their lows rising.
  std::uint64_t bit = ZeroPlace(top);
  // Before zero number `top` stand `top` other zeros and one set bit for each key whose top value
  // is no larger, so bit - top is that number of keys and cannot exceed the count.
  if (bit < top || bit - top > count_) return false;
  // One past the last key of the run, hence the decrement before each read.
  std::uint64_t index = bit - top;
  while (bit > 0 && index > 0 && (vector_[(bit - 1) / 64] >> ((bit - 1) % 64) & 1)) {
    --bit;
    --index;
    const std::uint64_t here = Low(index);
    if (here == low) return true;
    // Walking back, the lows only fall, so a smaller one ends the search.
    if (here < low) return false;
  }
  return false;
}
