/*
 * Loads and decodes the whole file in the constructor, then hands out lines by moving a position
 * through the decoded text.
 */
#include "core/TextFileReader.h"

#include "core/TextCodec1252.h"

#include <QFile>

TextFileReader::TextFileReader(const QString& fileName) : FileStatus(fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        setFailure(file, QFileDevice::OpenError);
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setFailure(file, QFileDevice::ReadError);
        return;
    }
    m_text = DecodeTextFileContents(bytes);
}

QStringView TextFileReader::readLineView() {
    if (atEnd())
        return {};
    const qsizetype lineFeed = m_text.indexOf(u'\n', m_position);
    const qsizetype end = lineFeed < 0 ? m_text.size() : lineFeed;
    qsizetype length = end - m_position;
    // Only a CR right before a found LF is dropped: "ab\r\n" gives "ab", while a CR that ends the
    // file without an LF stays in the line.
    if (lineFeed >= 0 && length > 0 && m_text[end - 1] == u'\r')
        --length;
    const QStringView line = QStringView(m_text).mid(m_position, length);
    m_position = lineFeed < 0 ? m_text.size() : lineFeed + 1;
    return line;
}
