#include "core/text/LineFeeds.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <string>

namespace {

// The line feeds of bytes[from, size), one at a time.
std::vector<std::uint32_t> lineFeedsOneByOne(const QByteArray& bytes, qsizetype from) {
    std::vector<std::uint32_t> feeds;
    for (qsizetype at = from; at < bytes.size(); ++at)
        if (bytes[at] == '\n')
            feeds.push_back(static_cast<std::uint32_t>(at));
    return feeds;
}

QByteArray withLineFeedsAt(qsizetype size, std::initializer_list<qsizetype> at) {
    QByteArray bytes(size, 'x');
    for (const qsizetype i : at)
        bytes[i] = '\n';
    return bytes;
}

} // namespace

// Every way of searching finds the same line feeds as a byte-by-byte look: at the edges of
// the 64-byte blocks, in the bytes after the last whole block, from an unaligned start, and
// never a byte that only shares the low bits of a line feed.
TEST(LineFeeds, EverySearchFindsEachLineFeedOnce) {
    QByteArray lines;
    for (int i = 0; i < 300; ++i)
        lines += QByteArray(i % 170, 'a') + (i % 2 == 0 ? "\r\n" : "\n");
    const struct {
        const char* name;
        QByteArray bytes;
        qsizetype from;
    } cases[] = {
        {"empty", QByteArray(), 0},
        {"no line feed", QByteArray(200, 'x'), 0},
        {"around the block edges", withLineFeedsAt(130, {0, 62, 63, 64, 65, 127, 128, 129}), 0},
        {"only line feeds", QByteArray(200, '\n'), 0},
        {"from an unaligned start", withLineFeedsAt(200, {1, 2, 3, 66, 67, 130, 199}), 3},
        {"from the end", withLineFeedsAt(70, {10, 69}), 70},
        {"bytes alike in their low bits", QByteArray(100, '\x8A') + "\n" + QByteArray(9, '\x0B'),
         0},
        {"lines of every length", lines, 0},
    };
    const LineFeedSearch searches[] = {LineFeedSearch::Widest, LineFeedSearch::Sse2,
                                       LineFeedSearch::ByteByByte};
    for (const auto& c : cases) {
        for (const LineFeedSearch search : searches) {
            SCOPED_TRACE(std::string(c.name) + ", search " +
                         std::to_string(static_cast<int>(search)));
            EXPECT_EQ(FindLineFeeds(c.bytes, c.from, search), lineFeedsOneByOne(c.bytes, c.from));
        }
    }
}
