/*
 * Appends the lines to one string, then encodes and saves it through QSaveFile at commit, where
 * the open, the full write and the rename must all succeed.
 */
#include "core/TextFileWriter.h"

#include "core/TextCodec1252.h"

#include <QSaveFile>

void TextFileWriter::writeLine(const QString& line) {
    m_text += line;
    m_text += QLatin1String("\r\n");
}

bool TextFileWriter::commit() {
    if (error() != 0)
        return false;
    QSaveFile file(fileName());
    const QByteArray bytes = EncodeTextFileContents(m_text);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    setFailure(file, QFileDevice::WriteError);
    file.cancelWriting();
    return false;
}
