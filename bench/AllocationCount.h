#pragma once
// Heap allocations per benchmark iteration (calls of malloc and realloc,
// counted by the tests' support/HeapAllocations), so that each benchmark can
// report how many one iteration makes: the tick's fixed-size hot path must
// stay at none.

#include "support/HeapAllocations.h"

#include <benchmark/benchmark.h>

namespace kestrov::bench {

using test::HeapAllocationCount;

// Reports the allocations since `before` as the "allocs" counter, per
// iteration.
void ReportAllocations(benchmark::State& state, long long before);

} // namespace kestrov::bench
