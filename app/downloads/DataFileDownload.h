#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class HttpsFetch;
class QTemporaryFile;

// Downloads data files one after the other, each into a temporary file of its target's folder.
// A file replaces its target (renamed over it in one step) only when the reply was 200, its body
// whole (its declared length, within the cap) and the file reads whole with the program's own
// reader (Refusal empty); otherwise the temporary file is removed and the target keeps every byte
// it had. A failed file does not stop the next one.
struct DataFileItem {
    QString Address;
    QString Target;
    // Why the downloaded file at the path given would not be read whole; empty when it would.
    std::function<QString(const QString& Path)> Refusal;
};

struct DataFileResult {
    QString Address;
    QString Target;
    bool Replaced = false;
    // Why the file was not replaced.
    QString Reason;
};

class DataFileDownload final : public QObject {
    Q_OBJECT
public:
    explicit DataFileDownload(QObject* Parent = nullptr);
    ~DataFileDownload() override;

    void start(std::vector<DataFileItem> Items);
    bool isRunning() const { return m_index >= 0; }
    const std::vector<DataFileResult>& results() const { return m_results; }
    // True when every file was replaced.
    bool allReplaced() const;

signals:
    // A file's download begins (Index from 0).
    void fileStarted(int Index, const QString& Address, const QString& Target);
    // Bytes of the current file received and its declared length (-1 when not declared).
    void fileProgress(qint64 Done, qint64 Total);
    // A file's download ended (replaced or not).
    void fileFinished(int Index);
    void finished();

private:
    void next();
    void fileEnded();
    DataFileResult settle();

    std::vector<DataFileItem> m_items;
    std::vector<DataFileResult> m_results;
    std::unique_ptr<HttpsFetch> m_fetch;
    std::unique_ptr<QTemporaryFile> m_part;
    int m_index = -1;
};

// The check of a product characteristics file: it opens and holds its end line (the U-value
// files' checks are uvalue/products/UvalueDatabase.h's).
QString PcdbFileRefusal(const QString& Path);
