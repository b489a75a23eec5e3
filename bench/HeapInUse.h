#pragma once

#include <cstddef>
#include <malloc.h>

// The heap in use: the arenas' blocks and the blocks mapped on their own (the
// large ones). The benchmarks take it before and after what they measure.
inline std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
