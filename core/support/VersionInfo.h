#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// The version record of a program: what a version resource holds. The running
// program's record is compiled in (ProgramVersionRecord); no file is read.
struct VersionRecord {
    QString LanguageDescription;
    // "CompanyName", "FileDescription", "FileVersion", "InternalName",
    // "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName",
    // "ProductVersion", "Comments", in that order.
    std::array<QString, 10> Strings;
    // Major, minor, release and build of the file version.
    std::array<quint16, 4> Numbers{};
    // Bit 0 debug, 1 prerelease, 2 patched, 3 private build, 4 information
    // inferred, 5 special build.
    quint32 FileFlags = 0;
};

// The record of this program, from the project's version.
VersionRecord ProgramVersionRecord();

// Reads the facts of a version record by index. A file without a record
// gives empty texts, zero numbers and no flags (HasVersionRecord() false)
// rather than an error.
class TBaseVersionInfo {
public:
    // Indexes of StringValue.
    enum StringIndex {
        LanguageDescription = 0,
        CompanyName,
        FileDescription,
        FileVersion,
        InternalName,
        LegalCopyright,
        LegalTrademarks,
        OriginalFilename,
        ProductName,
        ProductVersion,
        Comments
    };

    TBaseVersionInfo(QString fileName, std::optional<VersionRecord> record);
    virtual ~TBaseVersionInfo() = default;

    const QString& FileName() const { return m_fileName; }
    bool HasVersionRecord() const { return m_record.has_value(); }

    // Index 0 the language description, 1 to 10 the version strings in the
    // order of StringIndex; any other index gives an empty text. A value of
    // 255 characters or more is cut to its first 254.
    QString StringValue(int index) const;
    // 0 major, 1 minor, 2 release, 3 build; any other index gives 0.
    quint16 VersionNumber(int index) const;
    // Bits 0 to 5 of the file flags; any other index gives false.
    bool FileFlag(int index) const;

private:
    QString m_fileName;
    std::optional<VersionRecord> m_record;
};

// The version facts of the running program, whose file is aExeFileName.
class TVersionInfo : public TBaseVersionInfo {
public:
    explicit TVersionInfo(QString aExeFileName);
};
