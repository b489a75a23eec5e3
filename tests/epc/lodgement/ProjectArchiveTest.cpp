/*
 * Checks that a project file survives zipping and unpacking unchanged, and that unpacking writes
 * only plain files into a new folder of its own. Hostile archives are built in memory with libzip,
 * passed to ExtractProjectArchive, and the result is compared with what is really on disk. A bad
 * entry is refused by name while the others are still unpacked; only bytes that are no archive
 * fail as a whole.
 */
#include "epc/lodgement/ProjectArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

namespace {

struct ArchiveEntry {
    QByteArray Name;
    QByteArray Content;
    // File type and permissions together, as in a Unix file mode. The type bits are what turns an
    // entry into a link, a pipe or a folder.
    mode_t Mode = S_IFREG | 0644;
};

// A zip archive in memory with the entries as given (names, contents and Unix file types).
QByteArray MakeArchive(const std::vector<ArchiveEntry>& Entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // Closing the archive gives up its hold on the buffer. This extra reference keeps the buffer
    // alive, so the finished bytes can be read afterwards; zip_source_free below releases it.
    zip_source_keep(buffer);
    for (const ArchiveEntry& entry : Entries) {
        // The final 0 leaves the data with the caller. libzip does not copy it and reads it only
        // in zip_close, so Entries must stay unchanged until then.
        zip_source_t* content = zip_source_buffer(
            archive, entry.Content.constData(), static_cast<zip_uint64_t>(entry.Content.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.Name.constData(), content, 0);
        // A zip made on Unix keeps the file mode in the upper 16 bits of the external attributes.
        // For the link, S_IFLNK | 0777 is 0xA1FF and is stored as 0xA1FF0000.
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                         ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(entry.Mode) << 16);
    }
    // The archive is written only here; before this the buffer has no contents to measure or read.
    zip_close(archive);
    zip_stat_t stat;
    zip_source_stat(buffer, &stat);
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

// A file that cannot be opened reads as empty, so callers should compare with contents that are
// not empty, as the tests here do.
QByteArray ReadAll(const QString& File) {
    QFile file(File);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ProjectArchive, TheZippedProjectFileUnpacksToTheSameBytes) {
    const QTemporaryDir folder;
    // A blank and a letter outside ASCII, to show that the name survives the archive as well as
    // the contents.
    const QString project = folder.filePath(QStringLiteral("Tŷ Gwyn.CXP"));
    QByteArray content("A.35\r\nCALVIXA.01\r\n");
    // A long run of one letter compresses well, which makes the size comparison below meaningful.
    content.append(QByteArray(200 * 1024, 'x'));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closed before zipping, so that buffered bytes have reached the disk.
    file.close();
    const ProjectArchiveResult zipped = ZipProjectFile(project);
    ASSERT_TRUE(zipped.ok()) << zipped.Error.toStdString();
    EXPECT_LT(zipped.Bytes.size(), content.size());
    // Unpacks under the folder that holds the original. Only the new folder created inside it
    // keeps the original from being overwritten.
    const ArchiveExtraction extracted = ExtractProjectArchive(zipped.Bytes, folder.path());
    ASSERT_TRUE(extracted.ok()) << extracted.Error.toStdString();
    ASSERT_EQ(extracted.Files.size(), 1);
    EXPECT_EQ(QFileInfo(extracted.Files[0]).fileName(), QStringLiteral("Tŷ Gwyn.CXP"));
    EXPECT_EQ(ReadAll(extracted.Files[0]), content);
    EXPECT_TRUE(extracted.Refused.isEmpty());
    // A new private folder.
    EXPECT_NE(QFileInfo(extracted.Folder).absoluteFilePath(),
              QFileInfo(folder.path()).absoluteFilePath());
    // Masks out the group's and others' read and write rights; none of them may be set.
    EXPECT_EQ(QFileInfo(extracted.Folder).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    EXPECT_FALSE(ZipProjectFile(folder.filePath(QStringLiteral("missing.CXP"))).ok());
}

TEST(ProjectArchive, UnsafeEntriesAreRefusedAndNamed) {
    const QTemporaryDir folder;
    // Folders in a name are dropped, so "project/house.CXP" is written as "house.CXP" and
    // "other/house.CXP" then collides with it. "a/../b.CXP" would end up inside the folder, yet
    // the ".." alone is enough to refuse it. The folder entry is passed over without being
    // unpacked or listed as refused.
    const QByteArray archive = MakeArchive({
        {"project/house.CXP", "house"},
        {"/etc/passwd.CXP", "absolute"},
        {"../../outside.CXP", "climbs out"},
        {"a/../b.CXP", "climbs back"},
        {"link.CXP", "/etc/shadow", S_IFLNK | 0777},
        {"fifo.CXP", "", S_IFIFO | 0644},
        {"other/house.CXP", "same base name"},
        {"folder/", "", S_IFDIR | 0755},
    });
    const ArchiveExtraction extracted = ExtractProjectArchive(archive, folder.path());
    // Refused entries do not make the extraction fail; they are reported next to the files that
    // were unpacked.
    ASSERT_TRUE(extracted.ok()) << extracted.Error.toStdString();
    ASSERT_EQ(extracted.Files.size(), 1);
    EXPECT_EQ(ReadAll(extracted.Files[0]), QByteArray("house"));
    // Looks at the disk itself, so a file written but not reported would be noticed.
    EXPECT_EQ(QDir(extracted.Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("house.CXP")});
    const QStringList expected = {
        QStringLiteral("/etc/passwd.CXP: its name is an absolute path"),
        QStringLiteral("../../outside.CXP: its name leads out of the folder"),
        QStringLiteral("a/../b.CXP: its name leads out of the folder"),
        QStringLiteral("link.CXP: it is a link"),
        QStringLiteral("fifo.CXP: it is a device or another special file"),
        QStringLiteral("other/house.CXP: an earlier entry has the same name"),
    };
    // Also fixes the order, which is that of the archive, and the names, which are quoted as they
    // stand there.
    EXPECT_EQ(extracted.Refused, expected);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("outside.CXP"))));
}

TEST(ProjectArchive, ABombStopsAtTheSizeCapAndBadBytesAreNoArchive) {
    const QTemporaryDir folder;
    // Four megabytes of zeros shrink to less than 64 KB, so the size of the archive gives no hint
    // of what it unpacks to.
    const QByteArray bomb =
        MakeArchive({{"small.CXP", "fits"}, {"big.CXP", QByteArray(4 * 1024 * 1024, '\0')}});
    ASSERT_LT(bomb.size(), 64 * 1024);
    // With a cap of 1 MB the four bytes of the first entry fit and the 4 MB of the second do not.
    // The first file is kept.
    const ArchiveExtraction extracted = ExtractProjectArchive(bomb, folder.path(), 1024 * 1024);
    ASSERT_TRUE(extracted.ok());
    ASSERT_EQ(extracted.Files.size(), 1);
    EXPECT_EQ(extracted.Refused,
              QStringList{QStringLiteral("big.CXP: the archive unpacks to more than 1 MB")});
    // Nothing of the entry that broke the cap may stay behind, not even the part that fitted.
    EXPECT_FALSE(QFileInfo::exists(QDir(extracted.Folder).filePath(QStringLiteral("big.CXP"))));

    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a zip archive at all")}) {
        const ArchiveExtraction refused = ExtractProjectArchive(bytes, folder.path());
        EXPECT_FALSE(refused.ok());
        EXPECT_TRUE(refused.Error.startsWith(QStringLiteral("The stored project archive")))
            << refused.Error.toStdString();
        // Without an archive there is no folder to report, so a caller has nothing to clean up
        // through this result.
        EXPECT_TRUE(refused.Folder.isEmpty());
    }
}
