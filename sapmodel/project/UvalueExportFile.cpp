/*
 * Reads the values of a U-value export file, and packs a file's change time into one integer that
 * can be compared later. The reader takes the values from one section, lets the person choose
 * between two U-values, and only then decides whether the file counts as valid.
 */
#include "sapmodel/project/UvalueExportFile.h"

#include "core/Common.h"
#include "core/files/IniFile.h"
#include "core/seams/UserInteraction.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kExportValueLength = 511;

} // namespace

bool ReadUvalueExportFile(const QString& FileName, QString& Description, double& Uvalue,
                          double& TotalRatePerSquare) {
    Description.clear();
    Uvalue = 0;
    TotalRatePerSquare = 0;
    if (!QFileInfo(FileName).isFile()) {
        ShowError(QStringLiteral("File not found."));
        return false;
    }
    const IniFile file(FileName);
    const QString section = QStringLiteral("Exports");
    const auto value = [&](const char* key) {
        return file.readString(section, QString::fromLatin1(key), QString(), kExportValueLength);
    };
    const QString uvalueText = value("~Uvlaue~");
    const double combined = StrToReal(value("~UvlaueCombinedMethod~"));
    Uvalue = StrToReal(uvalueText);
    TotalRatePerSquare = StrToReal(value("~TotalRatePerSquare~"));
    Description = value("~Description~");
    if (combined > 0 && combined != Uvalue &&
        AskConfirmation(QStringLiteral("Do you want to use the Combined Method U-value?")) ==
            MessageResult::Yes)
        Uvalue = combined;
    // Tests the text, not the number, so that a stored "0" still counts as a U-value.
    if (uvalueText.isEmpty()) {
        ShowError(
            QStringLiteral("This file contains no Uvalue, make sure your Uvalue programme is upto "
                           "date."));
        return false;
    }
    return true;
}

int UvalueFileDateStamp(const QString& FileName) {
    const QFileInfo info(FileName);
    if (!info.isFile())
        return -1;
    const QDateTime changed = info.lastModified().toLocalTime();
    const QDate date = changed.date();
    const QTime time = changed.time();
    // Seven bits hold 0 to 127, the years 1980 to 2107; years outside are clamped to the nearer
    // end.
    const auto year = static_cast<std::uint32_t>(std::clamp(date.year() - 1980, 0, 127));
    // The time 10:30:45 fills the low 16 bits with 20480 + 960 + 22 = 21462; second 44 gives the
    // same 22. The year 2044 gives 64, which sets the top bit. No real stamp equals -1, which
    // would need month 15.
    const std::uint32_t packed = (year << 25) | (static_cast<std::uint32_t>(date.month()) << 21) |
                                 (static_cast<std::uint32_t>(date.day()) << 16) |
                                 (static_cast<std::uint32_t>(time.hour()) << 11) |
                                 (static_cast<std::uint32_t>(time.minute()) << 5) |
                                 static_cast<std::uint32_t>(time.second() / 2);
    // A stamp past 2043 wraps into the negative half, as the 32-bit stamp of the file did.
    return static_cast<int>(packed);
}
