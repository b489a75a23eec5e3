#pragma once

#include <cstddef>

// Asks that the heap the program fills at start lie on the system's large
// (2 MB) memory pages where the system offers them on request: a new page of
// memory costs the system one fault when it is first touched, and the
// program's start (the product database above all) touches tens of megabytes,
// some ten thousand faults on 4 KB pages and a few dozen on large ones.
//
// Grows the heap once by Reserve bytes (address space only: memory is taken
// when it is first used), marks that part for large pages and keeps it: the
// heap is not given back to the system below that size, and blocks up to 32 MB
// are taken from the heap rather than mapped one by one. Call it first thing
// in main, before the heap fills. Returns the bytes marked; 0 where the system
// or the allocator (a sanitizer's or a profiler's) gives no such heap, and the
// program then runs as before.
std::size_t PlaceHeapOnLargePages(std::size_t Reserve = std::size_t{96} << 20);
