// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sorted set of 33-bit keys in about 15 bits a key (Elias-Fano): each key's low 13 bits packed
// side by side, and its top 20 bits as a bit vector in which key i sets bit (top + i), so that the
// keys of one top value stand just before that value's zero. Every 256th zero's place is sampled
// to find a zero in a few words. The bytes are what the table file holds:
//   header: key count (u64), then sample count, vector words, low bytes (u32 each), padding to 8
//   samples (u32 each, padded to 8 bytes), vector words (u64), low bits (bytes, 8 more of zeros)
// all little-endian, as both the program's targets are.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The bytes of a set of keys below 2^33, given sorted and without repeats.
std::vector<std::uint8_t> EncodeKeySet(std::span<const std::uint64_t> sorted_keys);

class KeySet {
 public:
  // Reads the bytes in place: they must outlive the set and start 8-byte aligned. Bytes whose
  // header and lengths do not fit each other (truncated, empty, another encoding's) make a set
  // that is not readable and holds no key.
  explicit KeySet(std::span<const std::uint8_t> bytes);

  bool Readable() const { return readable_; }
  bool Contains(std::uint64_t key) const;
  std::size_t size() const { return static_cast<std::size_t>(count_); }

 private:
  std::uint64_t ZeroPlace(std::uint64_t zero) const;
  std::uint64_t Low(std::uint64_t index) const;

  bool readable_ = false;
  std::uint64_t count_ = 0;
  std::uint64_t words_ = 0;
  const std::uint32_t* samples_ = nullptr;
  const std::uint64_t* vector_ = nullptr;
  const std::uint8_t* lows_ = nullptr;
};
