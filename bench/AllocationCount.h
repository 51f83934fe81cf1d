#pragma once
// Heap allocations of the benchmark program (calls of malloc and realloc),
// counted so that each benchmark can report how many one iteration makes:
// the tick's fixed-size hot path must stay at none.

#include <benchmark/benchmark.h>

namespace kestrov::bench {

// Allocations made by the program so far.
long long HeapAllocationCount();

// Reports the allocations since `before` as the "allocs" counter, per
// iteration.
void ReportAllocations(benchmark::State& state, long long before);

} // namespace kestrov::bench
