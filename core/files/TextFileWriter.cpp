/*
 * Gathers the lines in memory and passes them to an AtomicFileSave in two steps, with commit()
 * running stage() itself when the caller has not.
 */
#include "core/files/TextFileWriter.h"

#include "core/text/TextCodec1252.h"

TextFileWriter::TextFileWriter(const QString& fileName) : FileStatus(fileName) {}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::writeLine(QStringView line) {
    m_text += line;
    m_text += QLatin1String("\r\n");
}

bool TextFileWriter::stage() {
    if (error() != 0)
        return false;
    // A staged text must not be encoded and written twice, so a repeated call just reports
    // success.
    if (m_save)
        return true;
    m_save = std::make_unique<AtomicFileSave>(fileName());
    if (m_save->write(EncodeTextFileContents(m_text)) && m_save->finish())
        return true;
    setFailure(m_save->error(), m_save->errorString());
    return false;
}

bool TextFileWriter::commit() {
    if (!stage())
        return false;
    if (m_save->commit())
        return true;
    setFailure(m_save->error(), m_save->errorString());
    return false;
}
