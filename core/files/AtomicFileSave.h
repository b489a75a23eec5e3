#pragma once

#include <QByteArrayView>
#include <QString>

// Saves one file atomically: the bytes go to a new temporary file in the
// target's folder, which is written out to the disk and then renamed over the
// target, so the target is at every moment either the old file whole or the
// new one whole. A save that fails, or is never committed, removes its
// temporary file and leaves the target as it was; one that was interrupted
// leaves it behind until the next save of the same target removes it.
//
// The temporary name is the target's name cut so that, with a unique suffix,
// it stays within 255 bytes, the longest name a folder entry may have.
//
// A target that is a symbolic link is saved through it (the file it points to
// is replaced and the link kept) unless ReplaceLink is asked for: then the
// link itself is replaced by the new file and whatever it pointed to is left
// alone, as a backup copy must be.
//
// Errors carry a QFileDevice::FileError number (OpenError when the temporary
// file cannot be made, WriteError when writing it fails, RenameError when it
// cannot take the target's place) and the system's own text with its error
// number, such as "No space left on device (error 28)".
class AtomicFileSave {
public:
    enum class Links { WriteThrough, ReplaceLink };

    explicit AtomicFileSave(const QString& target, Links links = Links::WriteThrough);
    ~AtomicFileSave();
    AtomicFileSave(const AtomicFileSave&) = delete;
    AtomicFileSave& operator=(const AtomicFileSave&) = delete;

    // Creates the temporary file. False (error set) when it cannot be made.
    bool open();
    // Appends bytes to the temporary file (opening it first when needed).
    bool write(QByteArrayView bytes);
    // Writes the temporary file out to the disk and closes it: only the
    // rename is left. Does nothing when done already.
    bool finish();
    // finish(), then renames the temporary file over the target, and removes
    // the stale temporary files of the same target.
    bool commit();
    // Removes the temporary file; the target stays as it was.
    void discard();

    // 0 while nothing has failed; after a failure every call does nothing and
    // returns false.
    int error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // The file that commit() replaces: the target, or the file its link
    // points to.
    QString finalPath() const { return m_finalPath; }
    QString temporaryPath() const { return m_temporaryPath; }

    // The temporary name for a file named fileName with the given unique
    // suffix: fileName cut (whole characters) so that the name and the suffix
    // take at most 255 bytes in the file system's encoding.
    static QString TemporaryName(const QString& fileName, const QString& suffix);

private:
    void fail(int code, const QString& what, int errnoValue);
    // fail() with WriteError; returns false.
    bool failWriting(int errnoValue);
    // After a commit: removes the temporary files of the same target that
    // saves interrupted earlier (killed, or the machine stopped) left in its
    // folder, those of the target's temporary name form not changed in the
    // last ten minutes (a younger one may be a save still running).
    void RemoveStaleTemporaries() const;

    QString m_finalPath;
    QString m_temporaryPath;
    int m_descriptor = -1;
    bool m_finished = false;
    bool m_committed = false;
    int m_error = 0;
    QString m_errorString;
};
