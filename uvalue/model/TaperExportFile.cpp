#include "uvalue/model/TaperExportFile.h"

#include "core/Common.h"
#include "core/text/TextCodec1252.h"

#include <QFile>

#include <cerrno>
#include <cmath>
#include <limits>

namespace {

// A taper export file is a few kilobytes; a file past this is not one, and is not read into
// memory.
constexpr qint64 kLargestFile = 64LL * 1024 * 1024;
// What a read of a file too large to be a taper export file reports.
constexpr int kFileTooLarge = EFBIG;

bool IsSubsetLine(const QString& Line) {
    return Line.contains(QLatin1String("SUBSET,"), Qt::CaseInsensitive);
}

QStringList LinesOf(QByteArrayView Bytes) {
    QStringList lines = DecodeTextFileContents(Bytes).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // The text after the last line end is a line only when it holds something.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// A field read as a decimal number as far as it goes and truncated toward zero; a value beyond
// the 64-bit range is held at its end.
std::int64_t WholeNumber(const QString& Field) {
    const double value = std::trunc(LeadingReal(Field.trimmed()));
    constexpr double largest = 9.2e18;
    if (!(value > -largest))
        return value < 0 ? -static_cast<std::int64_t>(largest) : 0;
    if (value > largest)
        return static_cast<std::int64_t>(largest);
    return static_cast<std::int64_t>(value);
}

TaperTypes CaseOf(const QString& Description, std::int64_t Thin, std::int64_t Thick) {
    if (Thin == Thick)
        return TaperTypes::id_SumpGullyFlatArea;
    if (Description.contains(QLatin1String("VALLEY"), Qt::CaseInsensitive))
        return TaperTypes::id_TriangThinAtApexz;
    if (Description.contains(QLatin1String("HIP"), Qt::CaseInsensitive))
        return TaperTypes::id_TriangThickAtApex;
    return TaperTypes::id_RectArea;
}

// The product of the whole numbers, held at the 64-bit range when it would pass it.
std::int64_t Product(std::int64_t A, std::int64_t B) {
    std::int64_t result = 0;
    if (__builtin_mul_overflow(A, B, &result))
        return (A < 0) != (B < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    return result;
}

TaperBoardGroup GroupOf(const QString& Line) {
    const QStringList fields = Line.split(QLatin1Char(','));
    const auto field = [&fields](int Number) {
        return Number <= fields.size() ? fields[Number - 1] : QString();
    };
    TaperBoardGroup group;
    group.Description = field(1).trimmed();
    const std::int64_t first = WholeNumber(field(3));
    const std::int64_t second = WholeNumber(field(4));
    group.ThinEnd = WholeNumber(field(5));
    group.ThickEnd = WholeNumber(field(6));
    const std::int64_t count = WholeNumber(field(7));
    group.Area = static_cast<double>(Product(Product(first, second), count)) / 1000000.0;
    group.Case = CaseOf(group.Description, group.ThinEnd, group.ThickEnd);
    return group;
}

// The file's bytes, or the error number of the failed open or read.
std::optional<QByteArray> FileBytes(const QString& Path, int& Error) {
    QFile file(Path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        Error = errno != 0 ? errno : ENOENT;
        return std::nullopt;
    }
    if (file.size() > kLargestFile) {
        Error = kFileTooLarge;
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Error = errno != 0 ? errno : EIO;
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QStringList TaperSubsetLines(QByteArrayView Bytes) {
    QStringList subsets;
    for (const QString& line : LinesOf(Bytes))
        if (IsSubsetLine(line))
            subsets << line;
    return subsets;
}

TaperSchedule TaperScheduleOf(QByteArrayView Bytes, const QString& Subset) {
    TaperSchedule schedule;
    const QStringList lines = LinesOf(Bytes);
    const qsizetype at = lines.indexOf(Subset);
    if (at < 0)
        return schedule;
    schedule.SubsetFound = true;
    schedule.EndsAtSubsetLine = at == lines.size() - 1;
    // The line after the subset line holds the column headings.
    for (qsizetype i = at + 2; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (IsSubsetLine(line))
            break;
        TaperBoardGroup group = GroupOf(line);
        if (!schedule.MinimumThinEnd || group.ThinEnd < *schedule.MinimumThinEnd)
            schedule.MinimumThinEnd = group.ThinEnd;
        schedule.Groups.push_back(std::move(group));
    }
    return schedule;
}

TaperSubsets ReadTaperSubsets(const QString& Path) {
    TaperSubsets subsets;
    int error = 0;
    if (const std::optional<QByteArray> bytes = FileBytes(Path, error))
        subsets.Lines = TaperSubsetLines(*bytes);
    else
        subsets.Error = error;
    return subsets;
}

TaperSchedule ReadTaperSchedule(const QString& Path, const QString& Subset) {
    int error = 0;
    if (const std::optional<QByteArray> bytes = FileBytes(Path, error))
        return TaperScheduleOf(*bytes, Subset);
    TaperSchedule schedule;
    schedule.Error = error;
    return schedule;
}
