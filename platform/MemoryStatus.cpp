/*
 * Turns the kernel's memory report into byte figures and a load percentage. ReadMemoryStatus
 * fetches the whole text and hands it to ParseMemoryStatus, which takes its figures from the lines
 * that readLine accepts. Nothing is kept between calls, so each reading stands alone.
 */
#include "platform/MemoryStatus.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <limits>

namespace {

// "Key:   123 kB" as bytes; false when the line is not of that form or the
// figure does not fit.
bool readLine(const QByteArray& Line, QByteArray& Key, qint64& Bytes) {
    const qsizetype colon = Line.indexOf(':');
    if (colon <= 0)
        return false;
    Key = Line.left(colon).trimmed();
    // Padding shrinks to single blanks, so "   16384 kB" gives the words "16384" and "kB"; a
    // figure without a unit gives one word and counts as plain bytes.
    QList<QByteArray> words = Line.mid(colon + 1).simplified().split(' ');
    if (words.isEmpty() || words.size() > 2)
        return false;
    bool ok = false;
    const qint64 value = words.front().toLongLong(&ok);
    if (!ok || value < 0)
        return false;
    qint64 unit = 1;
    if (words.size() == 2) {
        if (words.back() != "kB")
            return false;
        unit = 1024;
    }
    // Dividing the limit finds an overflow before the multiplication, where it would be undefined
    // behaviour.
    if (value > std::numeric_limits<qint64>::max() / unit)
        return false;
    Bytes = value * unit;
    return true;
}

qint64 saturatingSum(qint64 a, qint64 b) {
    // The subtraction cannot overflow as long as b is not negative, which readLine ensures for the
    // figures added here.
    return a > std::numeric_limits<qint64>::max() - b ? std::numeric_limits<qint64>::max() : a + b;
}

} // namespace

MemoryStatus ParseMemoryStatus(const QByteArray& MemInfo) {
    // -1 marks a figure not seen, so a reported MemAvailable of 0 is kept and not replaced by the
    // sum below.
    qint64 total = -1;
    qint64 available = -1;
    qint64 freeBytes = 0;
    qint64 buffers = 0;
    qint64 cached = 0;
    for (const QByteArray& line : MemInfo.split('\n')) {
        QByteArray key;
        qint64 bytes = 0;
        if (!readLine(line, key, bytes))
            continue;
        if (key == "MemTotal")
            total = bytes;
        else if (key == "MemAvailable")
            available = bytes;
        else if (key == "MemFree")
            freeBytes = bytes;
        else if (key == "Buffers")
            buffers = bytes;
        else if (key == "Cached")
            cached = bytes;
    }
    MemoryStatus status;
    if (total <= 0)
        return status;
    if (available < 0)
        available = saturatingSum(saturatingSum(freeBytes, buffers), cached);
    available = std::min(available, total);
    status.Valid = true;
    status.TotalBytes = total;
    status.AvailableBytes = available;
    // In use as a share of the total, in whole per cent (rounded down).
    const double used = static_cast<double>(total - available) / static_cast<double>(total);
    // With a total of 16000 and 4000 available, used is 0.75 and the load 75.
    status.LoadPercent = std::clamp(static_cast<int>(used * 100.0), 0, 100);
    return status;
}

MemoryStatus ReadMemoryStatus() {
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // /proc files report no size: read until the end.
    return ParseMemoryStatus(file.readAll());
}
