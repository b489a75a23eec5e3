#include "epc/lodgement/DocumentFetch.h"

#include "epc/xml/XmlElementTree.h"

#include <QFile>

FetchResult LocalFileFetch::fetch(const QString& Address) {
    (void)Address;
    const QString tooLarge = QStringLiteral("%1 is larger than %2 MB")
                                 .arg(m_fileName)
                                 .arg(kMaxXmlDocumentBytes / (1024 * 1024));
    FetchResult result;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error =
            QStringLiteral("%1 cannot be opened: %2").arg(m_fileName, file.errorString());
        return result;
    }
    if (!file.isSequential() && file.size() > kMaxXmlDocumentBytes) {
        result.Error = tooLarge;
        return result;
    }
    // Read in pieces, and no more than one piece past the limit: a file that is too large is
    // told without reading all of it.
    constexpr qint64 kPiece = 64 * 1024;
    while (result.Bytes.size() <= kMaxXmlDocumentBytes) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty())
            break;
        result.Bytes += piece;
    }
    if (file.error() != QFileDevice::NoError)
        result.Error = QStringLiteral("%1 cannot be read: %2").arg(m_fileName, file.errorString());
    else if (result.Bytes.size() > kMaxXmlDocumentBytes)
        result.Error = tooLarge;
    if (!result.ok())
        result.Bytes.clear();
    return result;
}
