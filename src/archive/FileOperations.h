#pragma once

#include <QFile>
#include <QString>

#include <memory>

// An advisory lock held until it is destroyed. The system lets it go when the program that holds
// it ends, killed or not, so no stale lock is ever left behind.
class FileLock {
public:
    virtual ~FileLock() = default;
};

// The file operations the archive is made of. The program uses the real ones; tests hand in a
// subclass that fails at a chosen step, to show that no failure leaves a half-done archive.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // The file opened in the given mode, or nullptr when it cannot be opened.
    virtual std::unique_ptr<QFile> open(const QString& path, QIODevice::OpenMode mode);
    // Replaces `to` by `from` in one step (POSIX rename): a reader sees the old file or the new
    // one, never a mixture.
    virtual bool replace(const QString& from, const QString& to);
    virtual bool remove(const QString& path);
    virtual bool exists(const QString& path) const;

    // Writes out what the open file still buffers and waits until the system has it on disk
    // (fsync): only then may a change be reported as done.
    virtual bool sync(QFile& file);
    // The same for a folder's entries, so that a file renamed into it stays renamed after a power
    // cut.
    virtual bool syncFolder(const QString& folder);
    // Cuts the open file to `size` bytes through its descriptor, and checks that it now has that
    // length. Only for a file opened unbuffered: a buffer would write its bytes back later.
    virtual bool truncate(QFile& file, qint64 size);

    // Waits until this program alone holds the lock on `path` (flock, exclusive), creating the file
    // when it is missing; a folder can be locked too. nullptr when it cannot be opened or locked.
    // A second lock on the same path, even in this program, waits for the first to go.
    virtual std::unique_ptr<FileLock> lock(const QString& path);

    static FileOperations& real();
};
