#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The project archive stored with an EPC request (the column "Kivo_CXPFile"): a zip archive
// holding the project file.

struct ProjectArchiveResult {
    QByteArray Bytes;
    QString Error; // empty on success
    bool ok() const { return Error.isEmpty(); }
};

// The zip archive (in memory) of the project file ProjectFile, stored under its base name.
ProjectArchiveResult ZipProjectFile(const QString& ProjectFile);

// The most an archive may unpack to, all entries together.
inline constexpr qint64 kMaxProjectArchiveBytes = qint64{256} * 1024 * 1024;

struct ArchiveExtraction {
    // The new private folder the files went into (empty when none was made).
    QString Folder;
    QStringList Files;
    // One line for each entry that was not extracted, with its name and why.
    QStringList Refused;
    QString Error; // the archive could not be read or written out at all
    bool ok() const { return Error.isEmpty(); }
};

// Unpacks every entry of Archive (the stored bytes, which may come from elsewhere) into a new
// private folder below TemporaryFolder, under its base name only. Entries whose name is absolute
// or holds "..", links, device and other special entries, a second entry of the same base name
// and entries past the total size cap are refused and named in Refused; stored folders are not
// made. The folder and its files are left for the user.
ArchiveExtraction ExtractProjectArchive(const QByteArray& Archive, const QString& TemporaryFolder,
                                        qint64 MaxBytes = kMaxProjectArchiveBytes);
