// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/call_recorder.h"

#include <dlfcn.h>

#include <cstdint>

// Nothing here may be instrumented itself: the compiler's hooks would call themselves.
#define VORMALINE_NOT_RECORDED __attribute__((no_instrument_function))

namespace {
// An open-addressed set of the functions seen, and their order. A walk enters a few hundred.
constexpr std::size_t kSlots = 1 << 16;

// A null in seen marks a free slot, so the tables must start zeroed; order is filled only up to
// count.
struct Recording {
  bool on = false;
  std::size_t count = 0;
  void* seen[kSlots] = {};
  void* order[kSlots] = {};
};

VORMALINE_NOT_RECORDED Recording& TheRecording() {
  static Recording recording;
  return recording;
}

VORMALINE_NOT_RECORDED void Record(void* function) {
  Recording& recording = TheRecording();
  // Stopping at 32768 functions leaves half the slots free, so the probing below always meets a
  // null and ends.
  if (!recording.on || recording.count == kSlots / 2) return;
  // The shift drops the low four bits, which aligned functions tend to share: 0x401230 goes to
  // slot 0x123.
  std::size_t slot = (reinterpret_cast<std::uintptr_t>(function) >> 4) % kSlots;
  while (recording.seen[slot] != nullptr) {
    if (recording.seen[slot] == function) return;
    slot = (slot + 1) % kSlots;
  }
  recording.seen[slot] = function;
  recording.order[recording.count++] = function;
}
}  // namespace

extern "C" VORMALINE_NOT_RECORDED void __cyg_profile_func_enter(void* function, void*) {
  Record(function);
}
// -finstrument-functions calls this hook too, so it must exist, though only entries count.
extern "C" VORMALINE_NOT_RECORDED void __cyg_profile_func_exit(void*, void*) {}

VORMALINE_NOT_RECORDED void StartRecordingCalls() {
  // Nothing is cleared here, so a second recording adds to the first.
  TheRecording().on = true;
}

VORMALINE_NOT_RECORDED void StopRecordingCalls() {
  TheRecording().on = false;
}

VORMALINE_NOT_RECORDED bool CallsWereRecorded() {
  return TheRecording().count > 0;
}

VORMALINE_NOT_RECORDED void PrintRecordedCalls(std::FILE* out) {
  const Recording& recording = TheRecording();
  for (std::size_t i = 0; i < recording.count; ++i) {
    Dl_info info{};
    // An address that dladdr finds in no loaded binary is left out.
    if (dladdr(recording.order[i], &info) == 0 || info.dli_fname == nullptr) continue;
    // Counted from the binary's load address, the offset does not depend on where it was loaded.
    const auto offset = reinterpret_cast<std::uintptr_t>(recording.order[i]) -
                        reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    std::fprintf(out, "%s 0x%jx\n", info.dli_fname, static_cast<std::uintmax_t>(offset));
  }
}
