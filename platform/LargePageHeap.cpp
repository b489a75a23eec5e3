#include "platform/LargePageHeap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

std::size_t PlaceHeapOnLargePages(std::size_t Reserve) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    // The largest block malloc is told to take from the heap.
    constexpr std::size_t kLargestHeapBlock = std::size_t{32} << 20;
    // Far below the largest heap block, so that it comes from the heap.
    constexpr std::size_t block = std::size_t{1} << 20;
    if (Reserve <= block)
        return 0;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
    mallopt(M_TOP_PAD, static_cast<int>(Reserve - block));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(Reserve * 2));
    // A block taken and given back at once grows the heap by the reserve; freed,
    // it stays at the heap's top for the blocks that follow.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* grow = std::malloc(block);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(grow);
    const std::uintptr_t first = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = after & ~(kLargePage - 1);
    // Without a grown heap (another allocator, or one that maps its memory) there
    // is nothing to mark.
    if (grow == nullptr || before == static_cast<std::uintptr_t>(-1) || last <= first)
        return 0;
    if (madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0)
        return 0;
    return last - first;
#else
    (void)Reserve;
    return 0;
#endif
}
