#pragma once

#include <QChar>
#include <bit>
#include <cstdint>
#include <cstring>

// Where the first of one or two characters is in a run of UTF-16 text, found four characters
// at a time: the loaders' scans for field separators and line ends, which pass over every
// character of a file.

namespace CharacterSearch {

// The first character of a word is its lowest lane.
static_assert(std::endian::native == std::endian::little);

// The lanes of Word (four 16-bit characters) that equal Character, as the high bit of each
// such lane; exact for the lowest one, which is all the searches below use.
constexpr std::uint64_t LanesEqualTo(std::uint64_t Word, char16_t Character) {
    constexpr std::uint64_t kOnes = 0x0001000100010001ull;
    constexpr std::uint64_t kHighBits = 0x8000800080008000ull;
    const std::uint64_t x = Word ^ (kOnes * Character);
    return (x - kOnes) & ~x & kHighBits;
}

// The position of the first character of Text[From, Size) that equals A or B (B the same as A
// for one character); Size when there is none.
inline qsizetype FindEither(const QChar* Text, qsizetype From, qsizetype Size, char16_t A,
                            char16_t B) {
    qsizetype at = From;
    for (; at + 4 <= Size; at += 4) {
        std::uint64_t word = 0;
        std::memcpy(&word, Text + at, sizeof word);
        const std::uint64_t found = LanesEqualTo(word, A) | LanesEqualTo(word, B);
        if (found != 0)
            return at + std::countr_zero(found) / 16;
    }
    while (at < Size && Text[at] != A && Text[at] != B)
        ++at;
    return at;
}

inline qsizetype Find(const QChar* Text, qsizetype From, qsizetype Size, char16_t Character) {
    return FindEither(Text, From, Size, Character, Character);
}

} // namespace CharacterSearch
