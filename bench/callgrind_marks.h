// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Callgrind's markers around the code a benchmark counts; without valgrind's headers the
// benchmark still builds and runs, and only times itself.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#define RUNNING_ON_VALGRIND 0
#endif
