/*
 * Keeps the opener in a function-local static that starts out empty; installing an empty one again
 * turns requests back into log entries.
 */
#include "core/files/FileOpener.h"

#include "core/Logging.h"

#include <utility>

namespace {
FileOpener& installedOpener() {
    static FileOpener opener;
    return opener;
}
} // namespace

void SetFileOpener(FileOpener opener) {
    installedOpener() = std::move(opener);
}

void OpenFileWithDesktop(const QString& path) {
    if (installedOpener())
        installedOpener()(path);
    else
        qCInfo(lcCore).noquote() << "No desktop program to open" << path;
}
