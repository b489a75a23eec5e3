/*
 * Turns Qt file errors and errno values into a code and a text, and keeps the first failure
 * recorded.
 */
#include "core/files/FileStatus.h"

#include <cstring>

int FileErrorCode(const QFileDevice& file, QFileDevice::FileError fallback) {
    const QFileDevice::FileError error = file.error();
    // When the device reports no error the fallback stands in, so a known failure does not read as
    // 0.
    return static_cast<int>(error != QFileDevice::NoError ? error : fallback);
}

QString SystemErrorText(int errnoValue) {
    return QStringLiteral("%1 (error %2)")
        .arg(QString::fromLocal8Bit(std::strerror(errnoValue)))
        .arg(errnoValue);
}

void FileStatus::setFailure(const QFileDevice& file, QFileDevice::FileError fallback) {
    setFailure(FileErrorCode(file, fallback), file.errorString());
}

void FileStatus::setFailure(int code, const QString& text) {
    if (m_error != 0)
        return;
    m_error = code;
    m_errorString = text;
}
