/*
 * Builds the program's version record from compile-time constants and reads such records by index.
 * TVersionInfo hands the built record to TBaseVersionInfo, whose readers check for a record and a
 * valid index before touching it, so a bad index gives an empty or zero result.
 */
#include "core/support/VersionInfo.h"

#include "CalvixVersion.h"

namespace {

// The longest value a version string gives back.
constexpr qsizetype MaxValueLength = 254;

} // namespace

VersionRecord ProgramVersionRecord() {
    VersionRecord record;
    record.LanguageDescription = QStringLiteral("English (United Kingdom)");
    const QString version = QStringLiteral(CALVIX_VERSION_TEXT);
    // The order must match StringIndex, because StringValue() finds a text by its position here.
    record.Strings = {QStringLiteral("Kivo"),
                      QStringLiteral("Calvix building energy assessments"),
                      version,
                      QStringLiteral("Calvix"),
                      QStringLiteral("Copyright Kivo"),
                      QString(),
                      QStringLiteral("calvix"),
                      QStringLiteral("Calvix"),
                      version,
                      QStringLiteral("Build " CALVIX_VERSION_BUILD_TEXT)};
    // FileFlags keeps its default of 0, so FileFlag() is false throughout for this record.
    record.Numbers = {CALVIX_VERSION_MAJOR, CALVIX_VERSION_MINOR, 0, CALVIX_VERSION_BUILD};
    return record;
}

TBaseVersionInfo::TBaseVersionInfo(QString fileName, std::optional<VersionRecord> record)
    : m_fileName(std::move(fileName)), m_record(std::move(record)) {}

QString TBaseVersionInfo::StringValue(int index) const {
    if (!m_record || index < 0 || index > Comments)
        return {};
    // Index 0 lies outside the array, so the others shift down by one: FileVersion is 3 and reads
    // Strings[2].
    const QString& value =
        index == LanguageDescription ? m_record->LanguageDescription : m_record->Strings[index - 1];
    return value.left(MaxValueLength);
}

quint16 TBaseVersionInfo::VersionNumber(int index) const {
    if (!m_record || index < 0 || index > 3)
        return 0;
    return m_record->Numbers[index];
}

bool TBaseVersionInfo::FileFlag(int index) const {
    if (!m_record || index < 0 || index > 5)
        return false;
    // With flags of binary 101, index 2 shifts to 1 and gives true, while index 1 shifts to 10 and
    // gives false.
    return (m_record->FileFlags >> index) & 1U;
}

TVersionInfo::TVersionInfo(QString aExeFileName)
    : TBaseVersionInfo(std::move(aExeFileName), ProgramVersionRecord()) {}
