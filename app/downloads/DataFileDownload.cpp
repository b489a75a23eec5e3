/*
 * Fetches data files one after another and replaces each target only after its download has
 * succeeded and passed its check. For each item, next opens a temporary file and starts a fetch
 * into it; fileEnded records what settle decides and queues next again. m_index, m_fetch and
 * m_part describe the item at work. A failure becomes the reason in that item's result, and the
 * run goes on to the next.
 */
#include "app/downloads/DataFileDownload.h"

#include "app/downloads/WebTransport.h"
#include "platformnet/HttpsFetch.h"
#include "sapmodel/products/PcdbFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

Q_LOGGING_CATEGORY(lcDownloads, "calvix.downloads")

DataFileDownload::DataFileDownload(QObject* Parent) : QObject(Parent) {}

DataFileDownload::~DataFileDownload() = default;

// The index starts at -1 because next raises it first. An empty list emits finished before start
// returns, so connect the signals beforehand.
void DataFileDownload::start(std::vector<DataFileItem> Items) {
    m_items = std::move(Items);
    m_results.clear();
    m_index = -1;
    next();
}

// The sizes differ while a run is under way, which gives false; an empty list gives true.
bool DataFileDownload::allReplaced() const {
    return m_results.size() == m_items.size() &&
           std::all_of(m_results.begin(), m_results.end(),
                       [](const DataFileResult& Result) { return Result.Replaced; });
}

void DataFileDownload::next() {
    ++m_index;
    if (m_index >= static_cast<int>(m_items.size())) {
        // The index and the fetch are put back before the signal, so a slot that starts another
        // run finds the object idle.
        m_index = -1;
        m_fetch.reset();
        emit finished();
        return;
    }
    const DataFileItem& item = m_items[static_cast<std::size_t>(m_index)];
    emit fileStarted(m_index, item.Address, item.Target);
    const QFileInfo target(item.Target);
    // Never the current folder: a target without a folder of its own is refused.
    const bool placed = !item.Target.isEmpty() && target.isAbsolute();
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems. For "/data/a.dat" it is "/data/.a.dat.XXXXXX.part", with the X's replaced by Qt.
    if (placed)
        m_part = std::make_unique<QTemporaryFile>(target.absoluteDir().filePath(
            QStringLiteral(".%1.XXXXXX.part").arg(target.fileName())));
    // The order of the tests matters: without a usable target m_part is null and must not be
    // opened.
    if (!placed || !m_part->open()) {
        DataFileResult result{item.Address, item.Target, false,
                              placed ? QStringLiteral("the folder %1 cannot take a new file (%2)")
                                           .arg(QDir::toNativeSeparators(target.absolutePath()),
                                                m_part->errorString())
                                     : QStringLiteral("no folder to write it in is set")};
        m_results.push_back(result);
        m_part.reset();
        emit fileFinished(m_index);
        // Queued rather than called, so a long row of refused targets does not nest calls.
        QMetaObject::invokeMethod(this, &DataFileDownload::next, Qt::QueuedConnection);
        return;
    }
    m_fetch = std::make_unique<HttpsFetch>(ProgramFetchTransport(kDataFileCap));
    connect(m_fetch.get(), &HttpsFetch::progress, this, &DataFileDownload::fileProgress);
    connect(m_fetch.get(), &HttpsFetch::finished, this, &DataFileDownload::fileEnded);
    m_fetch->start(item.Address, m_part.get());
}

void DataFileDownload::fileEnded() {
    // settle needs the temporary file and the fetch's outcome, so it runs before the reset; the
    // result is stored before fileFinished, so a slot can read it.
    m_results.push_back(settle());
    m_part.reset(); // removes the temporary file unless it was renamed
    emit fileFinished(m_index);
    // The fetch that called here is freed by the next start, from the event loop.
    QMetaObject::invokeMethod(this, &DataFileDownload::next, Qt::QueuedConnection);
}

// Each early return leaves Replaced false with a reason, and the old target untouched.
DataFileResult DataFileDownload::settle() {
    const DataFileItem& item = m_items[static_cast<std::size_t>(m_index)];
    DataFileResult result{item.Address, item.Target, false, {}};
    const FetchOutcome& outcome = m_fetch->outcome();
    if (!outcome.ok()) {
        result.Reason = outcome.ErrorText;
        return result;
    }
    // The check below opens the file by its name, so buffered bytes must be written first; a full
    // disk can show here too.
    if (!m_part->flush()) {
        result.Reason = QStringLiteral("it could not be written (%1)").arg(m_part->errorString());
        return result;
    }
    const QString part = m_part->fileName();
    // The check is optional, and an empty text from it means the file is accepted.
    if (item.Refusal)
        result.Reason = item.Refusal(part);
    if (!result.Reason.isEmpty())
        return result;
    // Permissions are set before the rename, so the target never appears under its name with the
    // temporary file's narrower ones.
    m_part->close();
    // Read by everyone, as the files the program ships.
    m_part->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // One rename in the same folder: the target is the old file or the new one, never a part.
    if (std::rename(QFile::encodeName(part).constData(),
                    QFile::encodeName(item.Target).constData()) != 0) {
        result.Reason = QStringLiteral("it could not replace the old file (%1)")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    // Until here auto-remove stays on, so after a failure the reset in fileEnded deletes the
    // leftover.
    m_part->setAutoRemove(false);
    result.Replaced = true;
    qCInfo(lcDownloads).noquote() << "replaced" << item.Target << "from" << item.Address;
    return result;
}

// Fits an item's Refusal: it takes the temporary file's path, and its text becomes the result's
// reason.
QString PcdbFileRefusal(const QString& Path) {
    const PcdbFile file(Path);
    if (file.error() != 0)
        return QStringLiteral("it could not be read (%1)").arg(file.errorString());
    // A download that broke off may still parse, so the end line is asked for as well.
    if (!file.hasEndLine())
        return QStringLiteral("it is cut short (it has no end line \"$999\")");
    return {};
}
