/*
 * Turns a file's error into a code, using the fallback when the file reports none, and keeps only
 * the first failure.
 */
#include "core/FileStatus.h"

int FileErrorCode(const QFileDevice& file, QFileDevice::FileError fallback) {
    const QFileDevice::FileError error = file.error();
    return static_cast<int>(error != QFileDevice::NoError ? error : fallback);
}

void FileStatus::setFailure(const QFileDevice& file, QFileDevice::FileError fallback) {
    if (m_error != 0)
        return;
    m_error = FileErrorCode(file, fallback);
    m_errorString = file.errorString();
}
