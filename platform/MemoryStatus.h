#pragma once

#include <QByteArray>
#include <QtGlobal>

// The machine's physical memory, the stand-in for the Windows memory status:
// read from /proc/meminfo.
struct MemoryStatus {
    bool Valid = false; // false when the figures could not be read
    qint64 TotalBytes = 0;
    qint64 AvailableBytes = 0;
    // Per cent of the physical memory in use, 0 to 100.
    int LoadPercent = 0;
};

// The text of /proc/meminfo read: "MemTotal" and "MemAvailable" (or, from
// kernels without it, "MemFree" + "Buffers" + "Cached"), each a number of kB.
// Not valid without a total above 0; the available memory is limited to the
// total. Lines it does not know, or cannot read, are passed over.
MemoryStatus ParseMemoryStatus(const QByteArray& MemInfo);

// The current figures.
MemoryStatus ReadMemoryStatus();
