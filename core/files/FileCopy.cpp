/*
 * Copies a file in chunks of 256 KiB through an AtomicFileSave, moving a progress display along.
 * Each attempt starts from nothing: copyOnce opens its own source and output, and returning early
 * lets the output's destructor remove the temporary file. Attempts are repeated until one returns
 * 0 or their number is used up.
 */
#include "core/files/FileCopy.h"

#include "core/Logging.h"
#include "core/files/AtomicFileSave.h"
#include "core/files/FileStatus.h"
#include "core/seams/UserInteraction.h"

#include <QFile>

namespace {

constexpr qint64 kChunkSize = 256 * 1024;

int errorCode(const QFileDevice& file) {
    // The fallback keeps a failure from being returned as 0, which would mean success.
    return FileErrorCode(file, QFileDevice::UnspecifiedError);
}

int saveFailure(const AtomicFileSave& out) {
    qCWarning(lcCore).noquote() << "Copying failed:" << out.errorString();
    return out.error();
}

// One attempt: 0 on success, else the error code.
int copyOnce(const QString& source, const QString& target) {
    auto progress = OpenProgress(QStringLiteral("Copying %1 to %2 ...").arg(source, target));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return errorCode(in);
    AtomicFileSave out(target, AtomicFileSave::Links::ReplaceLink);
    if (!out.open())
        return saveFailure(out);

    const qint64 size = in.size();
    progress->setRange(0, 100);
    progress->setPosition(0);
    qint64 copied = 0;
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(kChunkSize);
        if (in.error() != QFileDevice::NoError)
            return errorCode(in);
        if (buffer.isEmpty())
            break;
        if (!out.write(buffer))
            return saveFailure(out);
        copied += buffer.size();
        // Multiplied before dividing: 262144 of 1048576 bytes gives 25, whereas dividing first
        // would give 0 until the end. An empty size counts as 100.
        progress->setPosition(size > 0 ? static_cast<int>(copied * 100 / size) : 100);
        progress->refresh();
    }
    if (!out.commit())
        return saveFailure(out);
    progress->setPosition(100);
    return 0;
}

} // namespace

int CopyFileWithProgress(const QString& Source, const QString& Target, int Attempts) {
    if (Attempts < 1)
        return -1;
    int result = 0;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        result = copyOnce(Source, Target);
        if (result == 0)
            break;
    }
    return result;
}
