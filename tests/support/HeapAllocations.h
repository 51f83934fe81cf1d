#pragma once
// Heap allocations of the program (calls of malloc and realloc), counted for
// the benchmarks' and the tests' checks that a tick in flight allocates
// nothing. A program that asks for the count gets the counting malloc; the
// sanitizer build keeps its own allocator and counts nothing.

namespace kestrov::test {

// Allocations made by the program so far.
long long HeapAllocationCount();

// Whether allocations are counted in this build.
bool HeapAllocationsCounted();

} // namespace kestrov::test
