// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Counts of the program's calls of the global operator new and delete, kept by
// the replacements in allocation_counter.cpp.
struct AllocationCounts {
  std::uint64_t allocations = 0;
  std::uint64_t frees = 0;
  std::int64_t Live() const {
    return static_cast<std::int64_t>(allocations) - static_cast<std::int64_t>(frees);
  }
};

AllocationCounts CurrentAllocations();
