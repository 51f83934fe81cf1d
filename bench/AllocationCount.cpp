#include "AllocationCount.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {
std::atomic<long long> HeapAllocations{0};
}

extern "C" void* malloc(std::size_t size)
{
    HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* realloc(void* p, std::size_t size)
{
    HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

namespace kestrov::bench {

long long HeapAllocationCount()
{
    return HeapAllocations.load();
}

void ReportAllocations(benchmark::State& state, long long before)
{
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(HeapAllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

} // namespace kestrov::bench
