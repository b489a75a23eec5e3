// The extraction of a stored project archive: any bytes give an error or files directly in a
// new folder of their own, none a link, together within the size cap.

#include "epc/lodgement/ProjectArchive.h"
#include "fuzz/support/FuzzSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = FuzzBytes(data, size).toByteArray();
    QTemporaryDir parent;
    FUZZ_CHECK(parent.isValid());
    constexpr qint64 cap = 1024 * 1024;
    const ArchiveExtraction extracted = ExtractProjectArchive(bytes, parent.path(), cap);
    if (!extracted.ok()) {
        FUZZ_CHECK(QDir(parent.path()).isEmpty());
        return 0;
    }
    const QDir folder(extracted.Folder);
    FUZZ_CHECK_EQUAL(QFileInfo(folder.absolutePath()).absolutePath(),
                     QFileInfo(parent.path()).absoluteFilePath());
    qint64 total = 0;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    FUZZ_CHECK_EQUAL(entries.size(), extracted.Files.size());
    for (const QFileInfo& entry : entries) {
        FUZZ_CHECK(entry.isFile() && !entry.isSymLink());
        FUZZ_CHECK(extracted.Files.contains(entry.absoluteFilePath()));
        total += entry.size();
    }
    FUZZ_CHECK(total <= cap);
    return 0;
}
