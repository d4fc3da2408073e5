// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

// The functions entered while a recording runs, each once, in the order first entered. Only a
// build whose code is compiled with -finstrument-functions (VORMALINE_RECORD_CALLS, which
// scripts/check-walks turns on) calls in here; elsewhere nothing is recorded.
void StartRecordingCalls();
void StopRecordingCalls();
bool CallsWereRecorded();
// One line per function: its binary's file and its offset in it, as addr2line reads them.
void PrintRecordedCalls(std::FILE* out);
