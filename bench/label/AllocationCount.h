#pragma once

// How many times the program has allocated from the heap so far, Qt's allocations included: the
// global operator new is replaced in AllocationCount.cpp. A translation unit of its own, so that
// the compiler, seeing no malloc behind the new expressions of the benchmarks' code, does not take
// them for mismatched with their deletes.
long AllocationCount();
