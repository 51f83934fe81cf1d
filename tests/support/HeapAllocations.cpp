/*
 * Counts heap allocations by replacing the C malloc and realloc with versions that add to one
 * atomic counter and then call glibc's __libc_malloc and __libc_realloc. AddressSanitizer builds
 * leave the replacement out, so there the count is always 0 and HeapAllocationsCounted returns
 * false.
 */
#include "support/HeapAllocations.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)

namespace kestrov::test {

long long HeapAllocationCount()
{
    return 0;
}

bool HeapAllocationsCounted()
{
    return false;
}

} // namespace kestrov::test

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {
std::atomic<long long> HeapAllocations{0};
}

extern "C" void* malloc(std::size_t size)
{
    // Relaxed ordering is enough because the counter is only read as a total and orders no other
    // memory.
    HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* realloc(void* p, std::size_t size)
{
    HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

namespace kestrov::test {

long long HeapAllocationCount()
{
    return HeapAllocations.load();
}

bool HeapAllocationsCounted()
{
    return true;
}

} // namespace kestrov::test

#endif
