#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <vector>

// Where the line feeds of a run of bytes are, found in one tight pass: the bytes
// are compared 64 at a time, cheaper than a search started anew at each line.
// Positions are 32-bit: the files read this way are refused beyond 4 GB.

enum class LineFeedSearch {
    Widest, // the widest comparison the processor has
    Sse2,   // sixteen bytes at a time (every x86-64 processor)
    ByteByByte,
};

// The positions of the line feeds of bytes[from, size), in order.
std::vector<std::uint32_t> FindLineFeeds(QByteArrayView bytes, qsizetype from,
                                         LineFeedSearch search = LineFeedSearch::Widest);
