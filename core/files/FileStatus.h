#pragma once

#include <QFileDevice>
#include <QString>

// The error code of a failed file operation: the device's QFileDevice::FileError
// number, or fallback when the device reports none. Never 0 for a failure, so
// messages such as "Error %d loading products file from disk." can name it.
int FileErrorCode(const QFileDevice& file, QFileDevice::FileError fallback);

// The system's text of an errno value with its number, such as "No space
// left on device (error 28)".
QString SystemErrorText(int errnoValue);

// The file name and sticky error state shared by the text file reader and
// writer: the first failure is kept, later ones do not replace it.
class FileStatus {
public:
    QString fileName() const { return m_fileName; }
    // 0 while nothing has failed.
    int error() const { return m_error; }
    QString errorString() const { return m_errorString; }

protected:
    explicit FileStatus(const QString& fileName) : m_fileName(fileName) {}
    void setFailure(const QFileDevice& file, QFileDevice::FileError fallback);
    // code is a QFileDevice::FileError number (not 0).
    void setFailure(int code, const QString& text);

private:
    QString m_fileName;
    int m_error = 0;
    QString m_errorString;
};
