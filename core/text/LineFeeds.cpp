/*
 * Collects the positions of line feeds by comparing whole blocks of 64 bytes and then finishing
 * byte by byte. FindLineFeeds() picks a block routine, which returns where its blocks ended, and
 * appendByByte() carries on from there. Each routine appends in ascending order, so the list comes
 * out sorted without a further step.
 */
#include "core/text/LineFeeds.h"

#include <bit>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// The target attribute and the processor check used below are GCC and Clang features, hence the
// compiler test as well as the processor one.
#define CALVIX_LINE_FEEDS_X86 1
#endif

namespace {

void appendByByte(const char* data, qsizetype at, qsizetype size,
                  std::vector<std::uint32_t>& feeds) {
    for (; at < size; ++at)
        if (data[at] == '\n')
            feeds.push_back(static_cast<std::uint32_t>(at));
}

// The line feeds of the block of 64 bytes at at, one bit each in found.
inline void appendBlock(qsizetype at, std::uint64_t found, std::vector<std::uint32_t>& feeds) {
    // Takes the lowest set bit, then clears it with found & (found - 1). With at = 128 and bits 1
    // and 4 set, it appends 129 and 132.
    for (; found != 0; found &= found - 1)
        feeds.push_back(static_cast<std::uint32_t>(at + std::countr_zero(found)));
}

#if defined(CALVIX_LINE_FEEDS_X86)
// The line feeds of each whole block of 64 bytes from at on; give where the
// blocks end.
__attribute__((target("avx2"))) qsizetype
appendByAvx2(const char* data, qsizetype at, qsizetype size, std::vector<std::uint32_t>& feeds) {
    const __m256i lineFeeds = _mm256_set1_epi8('\n');
    // Only whole blocks are loaded, so no read goes past size; the loads are the unaligned kind
    // because data + at can be any address.
    for (; size - at >= 64; at += 64) {
        const auto* block = reinterpret_cast<const __m256i*>(data + at);
        // The mask comes back as a signed int. Without the cast to 32 unsigned bits, a line feed
        // in byte 31 would make it negative and widening would set all the upper bits.
        const auto low = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(block), lineFeeds)));
        const auto high = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(block + 1), lineFeeds)));
        appendBlock(at, std::uint64_t{high} << 32 | low, feeds);
    }
    return at;
}

qsizetype appendBySse2(const char* data, qsizetype at, qsizetype size,
                       std::vector<std::uint32_t>& feeds) {
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    for (; size - at >= 64; at += 64) {
        const auto* block = reinterpret_cast<const __m128i*>(data + at);
        std::uint64_t found = 0;
        // Each load gives 16 bits, moved to its place in the block: a line feed in byte 37 is bit
        // 5 of load 2, and 5 + 32 = 37.
        for (int i = 0; i < 4; ++i)
            found |= std::uint64_t{static_cast<std::uint32_t>(
                         _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(block + i), lineFeeds)))}
                     << (16 * i);
        appendBlock(at, found, feeds);
    }
    return at;
}
#endif

} // namespace

std::vector<std::uint32_t> FindLineFeeds(QByteArrayView bytes, qsizetype from,
                                         LineFeedSearch search) {
    std::vector<std::uint32_t> feeds;
    // Room for a line in 128 bytes: the product database files hold one in about 160.
    feeds.reserve(static_cast<std::size_t>(bytes.size() / 128));
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    // Positions count from the start of bytes, not from here. It must not be negative; at or
    // beyond size, nothing is found.
    qsizetype at = from;
#if defined(CALVIX_LINE_FEEDS_X86)
    // Static, so the processor is asked only once.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    // Widest falls through to SSE2 on a processor without AVX2.
    if (search == LineFeedSearch::Widest && avx2)
        at = appendByAvx2(data, at, size, feeds);
    else if (search != LineFeedSearch::ByteByByte)
        at = appendBySse2(data, at, size, feeds);
#else
    (void)search;
#endif
    // Takes the tail of under 64 bytes, or the whole run when no block routine ran. For 200 bytes
    // from 0, the blocks end at 192 and this reads 192 to 199.
    appendByByte(data, at, size, feeds);
    return feeds;
}
