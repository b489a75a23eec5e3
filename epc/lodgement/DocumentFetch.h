#pragma once

#include <QByteArray>
#include <QString>

// Fetching a document from an address: the seam between the readers of outside documents and
// the web-service client, which implements it over HTTPS with its certificate and host checks,
// its time-outs and its size cap. A fetch never blocks without a limit.

// The bytes of the document, or why there are none.
struct FetchResult {
    QByteArray Bytes;
    QString Error;
    bool ok() const { return Error.isEmpty(); }
};

class DocumentFetch {
public:
    virtual ~DocumentFetch() = default;
    virtual FetchResult fetch(const QString& Address) = 0;
};

// Serves the bytes of one local file for every address: the stand-in for the web site until the
// web-service client is registered, and the site of the tests. A file larger than the XML
// reader's size limit is refused unread.
class LocalFileFetch final : public DocumentFetch {
public:
    explicit LocalFileFetch(QString FileName) : m_fileName(std::move(FileName)) {}
    FetchResult fetch(const QString& Address) override;

private:
    QString m_fileName;
};
