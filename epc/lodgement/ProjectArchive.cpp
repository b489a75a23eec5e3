/*
 * Packs a project file into a zip archive in memory and unpacks such an archive into a new folder,
 * both through libzip. Packing builds the archive in a growable memory source, closes it so that
 * libzip writes the zip data, then reads the same source back. Unpacking opens the stored bytes
 * read-only and takes the entries in order: name and type are judged first, then the data is
 * copied in chunks against one running total. A refused entry does not stop the rest; only an
 * unreadable archive or a folder that can't be made ends the extraction with an error.
 */
#include "epc/lodgement/ProjectArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <memory>
#include <sys/stat.h>

namespace {

// Discarding closes without writing, which suits an archive opened only for reading. It also
// releases the source the archive took over.
struct ArchiveCloser {
    void operator()(zip_t* Archive) const { zip_discard(Archive); }
};
// Gives up one reference; libzip destroys the source when the last reference is gone.
struct SourceFreer {
    void operator()(zip_source_t* Source) const { zip_source_free(Source); }
};
struct EntryCloser {
    void operator()(zip_file_t* Entry) const { zip_fclose(Entry); }
};

// The text belongs to the error object, so this copy has to be taken before zip_error_fini
// releases it.
QString ZipErrorText(zip_error_t* Error) {
    return QString::fromLocal8Bit(zip_error_strerror(Error));
}

// What is wrong with an entry's name for extraction; empty when it may be extracted under its
// base name.
QString NameRefusal(const QString& Name) {
    if (Name.isEmpty())
        return QStringLiteral("it has no name");
    // The colon test catches drive names: "C:\a.txt" and also "C:a.txt", which has no slash after
    // the drive.
    if (Name.startsWith(u'/') || Name.startsWith(u'\\') || (Name.size() > 1 && Name[1] == u':'))
        return QStringLiteral("its name is an absolute path");
    // Whole path parts are compared after both kinds of slash are made equal, so "a\..\b" is
    // refused while "a..b" passes.
    const QStringList parts = QString(Name).replace(u'\\', u'/').split(u'/');
    if (parts.contains(QStringLiteral("..")))
        return QStringLiteral("its name leads out of the folder");
    return {};
}

// Unix file types kept in the high bits of an entry's external attributes.
QString TypeRefusal(zip_t* Archive, zip_uint64_t Index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // The high bits hold a Unix mode only when the entry was made on Unix; for other systems, or
    // unreadable attributes, no type is judged.
    if (zip_file_get_external_attributes(Archive, Index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX)
        return {};
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    const mode_t type = mode & S_IFMT;
    // Type 0 means that the archive stored no file type, for instance permissions alone, and
    // counts as an ordinary file.
    if (type == 0 || type == S_IFREG || type == S_IFDIR)
        return {};
    if (type == S_IFLNK)
        return QStringLiteral("it is a link");
    return QStringLiteral("it is a device or another special file");
}

} // namespace

// Each early return after the source exists must leave its references balanced: the smart pointer
// holds one and the open archive another. The error object is released on each path too, after its
// text has been copied.
ProjectArchiveResult ZipProjectFile(const QString& ProjectFile) {
    ProjectArchiveResult result;
    QFile file(ProjectFile);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = QStringLiteral("The project file %1 could not be read: %2")
                           .arg(ProjectFile, file.errorString());
        return result;
    }
    const QByteArray content = file.readAll();
    file.close();

    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFreer> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        result.Error = ZipErrorText(&error);
        zip_error_fini(&error);
        return result;
    }
    // On failure libzip does not take the source, so the smart pointer remains its only owner and
    // frees it.
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        result.Error = ZipErrorText(&error);
        zip_error_fini(&error);
        return result;
    }
    // The archive holds the buffer from now on; it stays alive past zip_close to be read.
    zip_source_keep(buffer.get());
    // The last argument 0 leaves the bytes with this function: libzip neither copies nor frees
    // them. The content must therefore stay alive and unchanged until zip_close has read it.
    zip_source_t* entry = zip_source_buffer(archive, content.constData(),
                                            static_cast<zip_uint64_t>(content.size()), 0);
    const QByteArray name = QFileInfo(ProjectFile).fileName().toUtf8();
    if (entry == nullptr ||
        zip_file_add(archive, name.constData(), entry, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        result.Error = QString::fromLocal8Bit(zip_strerror(archive));
        // A successful add hands the entry source to the archive; after a failed one it still
        // belongs here and would leak.
        if (entry != nullptr)
            zip_source_free(entry);
        zip_discard(archive);
        zip_error_fini(&error);
        return result;
    }
    // The compression and writing happen here, not at the add. A failed close leaves the archive
    // open, hence the discard.
    if (zip_close(archive) != 0) {
        result.Error = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);
    zip_stat_t stat;
    // The size is that of the finished zip data, so it can be asked for only after the close. A
    // source must be opened before it is read.
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0) {
        result.Error = QStringLiteral("The project archive could not be read back.");
        return result;
    }
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read =
        zip_source_read(buffer.get(), bytes.data(), static_cast<zip_uint64_t>(bytes.size()));
    zip_source_close(buffer.get());
    // A short read is an error, because a truncated zip would lack its directory at the end.
    if (read != static_cast<zip_int64_t>(bytes.size())) {
        result.Error = QStringLiteral("The project archive could not be read back.");
        return result;
    }
    result.Bytes = bytes;
    return result;
}

ArchiveExtraction ExtractProjectArchive(const QByteArray& Archive, const QString& TemporaryFolder,
                                        qint64 MaxBytes) {
    ArchiveExtraction result;
    if (Archive.isEmpty()) {
        result.Error = QStringLiteral("The stored project archive is empty.");
        return result;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The source refers to the caller's bytes without copying them; they outlive the archive,
    // which is discarded when this function returns.
    zip_source_t* source = zip_source_buffer_create(
        Archive.constData(), static_cast<zip_uint64_t>(Archive.size()), 0, &error);
    if (source == nullptr) {
        result.Error = QStringLiteral("The stored project archive could not be read: %1")
                           .arg(ZipErrorText(&error));
        zip_error_fini(&error);
        return result;
    }
    // The consistency flag makes libzip compare the directory with the entries' own headers and
    // refuse the archive when they disagree.
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // Ownership passes to the archive only when opening succeeds, so this path must free the
        // source itself.
        zip_source_free(source);
        result.Error = QStringLiteral("The stored project archive could not be read: %1")
                           .arg(ZipErrorText(&error));
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);

    QTemporaryDir folder(QDir(TemporaryFolder).filePath(QStringLiteral("calvix-epc-XXXXXX")));
    if (!folder.isValid()) {
        result.Error = QStringLiteral("No folder for the extracted files could be made in %1.")
                           .arg(TemporaryFolder);
        return result;
    }
    // Without this the folder and the extracted files would be deleted when the function returns.
    folder.setAutoRemove(false);
    result.Folder = folder.path();
    const QDir into(result.Folder);
    qint64 total = 0;
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        // With this flag libzip detects the stored encoding and returns the name as UTF-8, so the
        // conversion below fits older archives too.
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        const QString name = rawName == nullptr ? QString() : QString::fromUtf8(rawName);
        if (name.endsWith(u'/'))
            continue; // a stored folder: not made
        QString refusal = NameRefusal(name);
        if (refusal.isEmpty())
            refusal = TypeRefusal(archive.get(), index);
        // Only the last path part is kept: "docs\house.cxp" becomes "house.cxp". A name ending in
        // a backslash gives an empty base name and is refused below.
        const QString baseName = QFileInfo(QString(name).replace(u'\\', u'/')).fileName();
        if (refusal.isEmpty() && (baseName == u"." || baseName.isEmpty()))
            refusal = QStringLiteral("it has no file name");
        // Only files already written count, so an entry may use the name of an earlier one that
        // was refused.
        if (refusal.isEmpty() && result.Files.contains(into.filePath(baseName)))
            refusal = QStringLiteral("an earlier entry has the same name");
        if (!refusal.isEmpty()) {
            result.Refused << QStringLiteral("%1: %2").arg(name, refusal);
            continue;
        }
        // Declared inside the loop so that the entry is closed before the archive is discarded.
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), index, 0));
        if (!entry) {
            result.Refused << QStringLiteral("%1: %2").arg(
                name, QString::fromLocal8Bit(zip_strerror(archive.get())));
            continue;
        }
        const QString target = into.filePath(baseName);
        QFile out(target);
        // NewOnly never overwrites: where the file system ignores case, "a.txt" after "A.txt"
        // fails here although the list test above let it pass.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            result.Refused << QStringLiteral("%1: %2").arg(name, out.errorString());
            continue;
        }
        // The sizes an archive declares may lie: the bytes are counted as they come.
        char chunk[64 * 1024];
        bool tooLarge = false;
        bool failed = false;
        while (true) {
            const zip_int64_t got = zip_fread(entry.get(), chunk, sizeof chunk);
            if (got < 0) {
                failed = true;
                break;
            }
            if (got == 0)
                break;
            // Reaching the cap exactly is allowed. With 268400000 bytes counted and a cap of
            // 268435456, a full chunk of 65536 would make 268465536, so the entry is refused
            // before that chunk is written.
            if (total + got > MaxBytes) {
                tooLarge = true;
                break;
            }
            total += got;
            if (out.write(chunk, got) != got) {
                failed = true;
                break;
            }
        }
        out.close();
        // The partial file is removed, but its chunks stay in the total, which leaves less room
        // for later entries. A smaller one may still fit.
        if (tooLarge || failed) {
            out.remove();
            result.Refused << QStringLiteral("%1: %2").arg(
                name, tooLarge ? QStringLiteral("the archive unpacks to more than %1 MB")
                                     .arg(MaxBytes / (1024 * 1024))
                               : QStringLiteral("it could not be unpacked"));
            continue;
        }
        result.Files << target;
    }
    return result;
}
