/*
 * Writes a file under a temporary name and renames it into place. The steps run open, write,
 * finish, commit, and a later step performs the earlier ones it needs, so write and commit alone
 * are enough. The descriptor, the temporary path and the finished and committed flags record how
 * far the save has come; discard undoes what is not committed, and the destructor calls it. The
 * first error is kept and makes the later steps return false.
 */
#include "core/files/AtomicFileSave.h"

#include "core/files/FileStatus.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxNameBytes = 255;
constexpr int kNameAttempts = 100;

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// ".<six letters or digits>.tmp"
QString uniqueSuffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix = QStringLiteral(".");
    for (int i = 0; i < 6; ++i)
        suffix += QChar(kLetters[QRandomGenerator::system()->bounded(36)]);
    return suffix + QStringLiteral(".tmp");
}

// The file a save of target replaces: target itself, or with WriteThrough the
// file its symbolic link points to.
QString finalPathOf(const QString& target, AtomicFileSave::Links links) {
    const QFileInfo info(target);
    if (links == AtomicFileSave::Links::ReplaceLink || !info.isSymLink())
        return target;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical; // a dangling link: its target
}

// A temporary file younger than this may belong to a save that is still running (another
// instance saving the same target); an older one was left by a save that was interrupted.
constexpr qint64 kStaleAfterSeconds = 10 * 60;

// The unique suffix's form, as uniqueSuffix makes it.
bool IsUniqueSuffix(QStringView suffix) {
    // The dot, six characters and the four of ".tmp" make 11. This must change together with
    // uniqueSuffix, or leftover files are no longer recognised.
    if (suffix.size() != 11 || !suffix.startsWith(u'.') || !suffix.endsWith(u".tmp"))
        return false;
    for (QChar c : suffix.mid(1, 6))
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

} // namespace

AtomicFileSave::AtomicFileSave(const QString& target, Links links)
    : m_finalPath(finalPathOf(target, links)) {}

AtomicFileSave::~AtomicFileSave() {
    discard();
}

QString AtomicFileSave::TemporaryName(const QString& fileName, const QString& suffix) {
    const qsizetype room = kMaxNameBytes - encoded(suffix).size();
    QString name = fileName;
    // The limit counts encoded bytes, not characters: an 11-byte suffix leaves 244, so in UTF-8 a
    // name of 130 two-byte letters is cut to 122.
    while (!name.isEmpty() && encoded(name).size() > room) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1); // never half a character
    }
    return name + suffix;
}

void AtomicFileSave::fail(int code, const QString& what, int errnoValue) {
    if (m_error == 0) {
        m_error = code;
        m_errorString = what + QStringLiteral(": ") + SystemErrorText(errnoValue);
    }
    discard();
}

bool AtomicFileSave::failWriting(int errnoValue) {
    fail(QFileDevice::WriteError, QStringLiteral("Cannot write %1").arg(m_temporaryPath),
         errnoValue);
    return false;
}

bool AtomicFileSave::open() {
    if (m_error != 0 || m_committed)
        return false;
    // After finish() the descriptor is closed, so m_finished has to count as open too; write()
    // tests it separately and refuses.
    if (m_descriptor >= 0 || m_finished)
        return true;
    const QFileInfo finalInfo(m_finalPath);
    const QString folder = finalInfo.path();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString path = folder + u'/' + TemporaryName(finalInfo.fileName(), uniqueSuffix());
        // O_EXCL makes the call fail with EEXIST when the name is taken, even by a symbolic link,
        // so the file of another save is not overwritten; a new random name is then tried, up to
        // 100 times in all.
        const int fd =
            ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            fail(QFileDevice::OpenError,
                 QStringLiteral("Cannot create a temporary file in %1").arg(folder), errno);
            return false;
        }
        m_descriptor = fd;
        m_temporaryPath = path;
        // The new file keeps the permissions of the one it replaces.
        struct stat old {};
        // lstat does not follow links: when a link itself is being replaced, S_ISREG is false and
        // the new file keeps the permissions it was created with.
        if (::lstat(encoded(m_finalPath).constData(), &old) == 0 && S_ISREG(old.st_mode))
            ::fchmod(fd, old.st_mode & 07777);
        return true;
    }
    fail(QFileDevice::OpenError, QStringLiteral("Cannot create a temporary file in %1").arg(folder),
         EEXIST);
    return false;
}

bool AtomicFileSave::write(QByteArrayView bytes) {
    if (!open() || m_finished)
        return false;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_descriptor, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so it is reported as a full disk instead of being
        // repeated for ever.
        if (written <= 0)
            return failWriting(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    return true;
}

bool AtomicFileSave::finish() {
    if (m_finished)
        return m_error == 0;
    if (!open())
        return false;
    // A file system that cannot sync (EINVAL) has nothing more to write out.
    if (::fsync(m_descriptor) != 0 && errno != EINVAL)
        return failWriting(errno);
    const int fd = m_descriptor;
    // Cleared before the result of close is tested, so that discard(), reached through
    // failWriting, does not close the same number twice.
    m_descriptor = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return failWriting(errno);
    m_finished = true;
    return true;
}

bool AtomicFileSave::commit() {
    if (m_committed)
        return m_error == 0;
    if (!finish())
        return false;
    if (::rename(encoded(m_temporaryPath).constData(), encoded(m_finalPath).constData()) != 0) {
        fail(QFileDevice::RenameError,
             QStringLiteral("Cannot replace %1 by %2").arg(m_finalPath, m_temporaryPath), errno);
        return false;
    }
    m_committed = true;
    m_temporaryPath.clear();
    RemoveStaleTemporaries();
    return true;
}

void AtomicFileSave::RemoveStaleTemporaries() const {
    // Building the stem with a placeholder suffix of the same 11 bytes cuts a long name exactly as
    // open() does, so its leftovers still match.
    const QFileInfo finalInfo(m_finalPath);
    // The name every temporary file of this target starts with.
    const QString stem =
        TemporaryName(finalInfo.fileName(), QStringLiteral(".000000.tmp")).chopped(11);
    const QDir folder = finalInfo.dir();
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleAfterSeconds);
    const QFileInfoList candidates =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        const QString name = candidate.fileName();
        // For a target "a.txt", "a.txt.k3x9q0.tmp" goes once it is more than ten minutes old,
        // while "a.txt.old.tmp" stays whatever its age.
        if (!name.startsWith(stem) || !IsUniqueSuffix(QStringView(name).mid(stem.size())) ||
            candidate.lastModified().toUTC() >= staleBefore)
            continue;
        ::unlink(encoded(candidate.filePath()).constData());
    }
}

// Can run at any stage and more than once: the descriptor is reset after closing, and after a
// commit nothing is unlinked. If no error is set and nothing was committed, a later open() starts
// a new temporary file.
void AtomicFileSave::discard() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_committed && !m_temporaryPath.isEmpty()) {
        ::unlink(encoded(m_temporaryPath).constData());
        m_temporaryPath.clear();
    }
    m_finished = false;
}
