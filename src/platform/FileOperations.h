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

// Why a lock was not taken. Busy: another holder has it, now. CannotOpen: the file to lock cannot
// be opened or made at all (a folder this user may not write, a symbolic link in its place).
// Failed: the system would not lock it.
enum class LockRefusal { None, Busy, CannotOpen, Failed };

// How a write or a sync ended. NoSpace: the file system, or the user's quota on it, has no room
// left (ENOSPC, EDQUOT); the user can mend that by freeing space, so it is told apart from the
// other failures.
enum class WriteOutcome { Done, NoSpace, Failed };

// The file operations the archive, and a PDF file the user saves (writeWholeFile), are made of. The
// program uses the real ones; tests hand in a subclass that fails at a chosen step, to show that no
// failure leaves a half-done archive or file.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // The file opened in the given mode, or nullptr when it cannot be opened. The archive holds
    // the persons' private data: a file this opening creates is the user's alone (0600), whatever
    // the umask, while a file that was there keeps its mode. With NewOnly a file that is there is
    // refused.
    virtual std::unique_ptr<QFile> open(const QString& path, QIODevice::OpenMode mode);
    // Writes `size` bytes at byte `at` of the open file, straight to its descriptor (pwrite):
    // unlike QFile::write, it keeps the system's reason when a write fails part way. A file written
    // here is written through nothing else, for QFile's buffer would place its bytes apart.
    virtual WriteOutcome write(QFile& file, qint64 at, const char* data, qint64 size);
    // Replaces `to` by `from` in one step (POSIX rename): a reader sees the old file or the new
    // one, never a mixture.
    virtual bool replace(const QString& from, const QString& to);
    virtual bool remove(const QString& path);
    // Removes the file `file` was opened from, only while its name still gives that very file and
    // the file is still empty: an archive that an opening made and a failed change left empty goes
    // again, while a file that anything else has put there or written into stays. The open file
    // itself stays open. False when nothing was removed.
    virtual bool removeIfStillEmpty(QFile& file);
    virtual bool exists(const QString& path) const;

    // Writes out what the open file still buffers and waits until the system has it on disk
    // (fsync): only then may a change be reported as done.
    virtual WriteOutcome sync(QFile& file);
    // The same for a folder's entries, so that a file renamed into it stays renamed after a power
    // cut.
    virtual bool syncFolder(const QString& folder);
    // Cuts the open file to `size` bytes through its descriptor, and checks that it now has that
    // length. Only for a file opened unbuffered: a buffer would write its bytes back later.
    virtual bool truncate(QFile& file, qint64 size);
    // Gives `to`, a file this program has just created, the permissions of `from`: a file that
    // takes another's place keeps the access its owner chose.
    virtual bool copyPermissions(QFile& from, QFile& to);

    // One attempt, without waiting, to hold the lock on the file `path` alone (flock, exclusive),
    // creating the file when it is missing. A symbolic link at `path` is never followed. The lock
    // held is always on the file that `path` names: a file deleted or replaced between its opening
    // and its locking is opened and locked again. A second lock on the same path, even in this
    // program, is refused as Busy while the first lives. nullptr, with the reason, when not held.
    virtual std::unique_ptr<FileLock> tryLock(const QString& path, LockRefusal& refusal);
    // The same on a folder, which is neither created nor written.
    virtual std::unique_ptr<FileLock> tryLockFolder(const QString& folder, LockRefusal& refusal);

    static FileOperations& real();

    // What a write or a sync that failed with the system's error number `error` means.
    static WriteOutcome failure(int error);

protected:
    // Opens `file` as open() does, for a subclass that hands out a QFile of its own.
    static bool openFile(QFile& file, QIODevice::OpenMode mode);
    // Opens the lock file for tryLock, never through a symbolic link, creating it when it is
    // missing (the user's alone, as open() makes a file): the descriptor, or -1 when it cannot be
    // opened or made.
    virtual int openLockFile(const QString& path);
};
