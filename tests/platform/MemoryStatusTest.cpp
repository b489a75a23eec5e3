/*
 * Feeds short meminfo texts to ParseMemoryStatus and compares the exact figures, then holds the
 * live result of ReadMemoryStatus to ranges only, because its figures change from run to run.
 */
#include "platform/MemoryStatus.h"

#include <gtest/gtest.h>

TEST(MemoryStatus, FiguresOfTheMemInfoText) {
    struct Case {
        const char* text;
        bool valid;
        qint64 total;
        qint64 available;
        int load;
    };
    // A kB is 1024 bytes, so 1000 kB gives 1024000. The load is the share not available: (1000 -
    // 250) / 1000 is 75 per cent. An available figure above the total is cut down to the total,
    // which makes the load 0. An invalid text leaves all figures at 0.
    const Case cases[] = {
        {"MemTotal:       1000 kB\nMemFree:         100 kB\nMemAvailable:    250 kB\n", true,
         1024000, 256000, 75},
        // Older kernels: free + buffers + cached.
        {"MemTotal: 2000 kB\nMemFree: 500 kB\nBuffers: 100 kB\nCached: 400 kB\n", true, 2048000,
         1024000, 50},
        {"MemTotal: 1000 kB\nMemAvailable: 5000 kB\n", true, 1024000, 1024000, 0},
        {"MemTotal: 1000 kB\nMemAvailable: 0 kB\n", true, 1024000, 0, 100},
        {"MemTotal: 3 kB\nMemAvailable: 2 kB\n", true, 3072, 2048, 33}, // whole per cent, down
        {"MemFree: 100 kB\n", false, 0, 0, 0},
        {"MemTotal: 0 kB\n", false, 0, 0, 0},
        {"MemTotal: -5 kB\n", false, 0, 0, 0},
        {"MemTotal: lots kB\n", false, 0, 0, 0},
        {"MemTotal: 99999999999999999999 kB\n", false, 0, 0, 0},
        {"MemTotal: 9007199254740993 kB\n", false, 0, 0, 0}, // too many bytes for 64 bits
        {"MemTotal: 1000 MB\n", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"garbage\n\n::\nMemTotal 100 kB\n", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const MemoryStatus status = ParseMemoryStatus(QByteArray(c.text));
        EXPECT_EQ(status.Valid, c.valid) << c.text;
        EXPECT_EQ(status.TotalBytes, c.total) << c.text;
        EXPECT_EQ(status.AvailableBytes, c.available) << c.text;
        EXPECT_EQ(status.LoadPercent, c.load) << c.text;
    }
}

TEST(MemoryStatus, ThisMachine) {
    const MemoryStatus status = ReadMemoryStatus();
    ASSERT_TRUE(status.Valid);
    EXPECT_GT(status.TotalBytes, 0);
    EXPECT_GE(status.AvailableBytes, 0);
    // Holds on any machine because the parser cuts the available figure to the total.
    EXPECT_LE(status.AvailableBytes, status.TotalBytes);
    EXPECT_GE(status.LoadPercent, 0);
    EXPECT_LE(status.LoadPercent, 100);
}
