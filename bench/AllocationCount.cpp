/*
 * Reports heap allocations since a mark as a counter that Google Benchmark divides by the
 * iteration count.
 */
#include "AllocationCount.h"

namespace kestrov::bench {

void ReportAllocations(benchmark::State& state, long long before)
{
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

} // namespace kestrov::bench
