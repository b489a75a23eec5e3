/*
 * Reads and decodes a whole text file in the constructor, then hands out its lines by moving a
 * position through the decoded text. A failed open or read returns before any text is set, so
 * atEnd() is true at once.
 */
#include "core/files/TextFileReader.h"

#include "core/Logging.h"
#include "core/text/CharacterSearch.h"
#include "core/text/TextCodec1252.h"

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
    TextFileDecoding decoding;
    m_text = DecodeTextFileContents(bytes, &decoding);
    m_invalidUtf16 = decoding.invalidUtf16;
    if (m_invalidUtf16)
        qCWarning(lcCore).noquote() << fileName
                                    << "starts with a UTF-16 mark but is not UTF-16: read as "
                                       "Windows-1252";
    if (decoding.bytesReadAsWindows1252 > 0)
        qCInfo(lcCore).noquote() << fileName << "is marked as UTF-8, but"
                                 << decoding.bytesReadAsWindows1252
                                 << "of its bytes are not UTF-8: read as Windows-1252";
}

QStringView TextFileReader::readLineView() {
    if (atEnd())
        return {};
    const qsizetype size = m_text.size();
    const QChar* text = m_text.constData();
    qsizetype end = CharacterSearch::FindEither(text, m_position, size, u'\n', u'\r');
    const QStringView line(text + m_position, end - m_position);
    m_lastLineEnded = end < size;
    // CR LF counts as one line end: in "a", CR, LF, "b", end moves from 1 to 2 and the next line
    // starts at 3, with no empty line between.
    if (end < size && text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n')
        ++end;
    // A line end that closes the file puts the position at size, so no extra empty line follows.
    m_position = end < size ? end + 1 : size;
    ++m_lineNumber;
    return line;
}

QString TextFileReader::readLine() {
    return readLineView().toString();
}
