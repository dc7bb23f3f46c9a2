#include "platform/FileOperations.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>

namespace {

constexpr mode_t userAlone = S_IRUSR | S_IWUSR;

// A file just created with mode 0600 has lost to the umask only bits of the owner's own, if any:
// it is private already, and this gives back what an unusual umask took from the owner.
void madeUsersAlone(int descriptor)
{
    ::fchmod(descriptor, userAlone);
}

} // namespace

std::unique_ptr<QFile> FileOperations::open(const QString& path, QIODevice::OpenMode mode)
{
    auto file = std::make_unique<QFile>(path);
    if (!openFile(*file, mode)) {
        return nullptr;
    }
    return file;
}

bool FileOperations::openFile(QFile& file, QIODevice::OpenMode mode)
{
    if (!(mode & QIODevice::WriteOnly) || (mode & QIODevice::ExistingOnly)) {
        return file.open(mode);
    }
    // Made only when missing (O_EXCL), so that only a file this opening made gets its mode set.
    if (file.open(mode | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        madeUsersAlone(file.handle());
        return true;
    }
    return !(mode & QIODevice::NewOnly) && file.open(mode | QIODevice::ExistingOnly);
}

WriteOutcome FileOperations::write(QFile& file, qint64 at, const char* data, qint64 size)
{
    const int descriptor = file.handle();
    if (descriptor < 0) {
        return WriteOutcome::Failed;
    }
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::pwrite(descriptor, data + done, size_t(size - done), off_t(at + done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? failure(errno) : WriteOutcome::Failed;
        }
        done += written;
    }
    return WriteOutcome::Done;
}

WriteOutcome FileOperations::failure(int error)
{
    return error == ENOSPC || error == EDQUOT ? WriteOutcome::NoSpace : WriteOutcome::Failed;
}

bool FileOperations::replace(const QString& from, const QString& to)
{
    // QFile::rename refuses to overwrite; the POSIX rename replaces atomically.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdString()), std::filesystem::path(to.toStdString()), error);
    return !error;
}

bool FileOperations::remove(const QString& path)
{
    return QFile::remove(path);
}

bool FileOperations::removeIfStillEmpty(QFile& file)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat opened { };
    struct stat named { };
    if (file.handle() < 0 || ::fstat(file.handle(), &opened) != 0 || ::lstat(name.constData(), &named) != 0) {
        return false;
    }
    if (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino || named.st_size != 0) {
        return false;
    }
    return ::unlink(name.constData()) == 0;
}

bool FileOperations::exists(const QString& path) const
{
    return QFile::exists(path);
}

WriteOutcome FileOperations::sync(QFile& file)
{
    if (!file.flush() || file.handle() < 0) {
        return WriteOutcome::Failed;
    }
    return ::fsync(file.handle()) == 0 ? WriteOutcome::Done : failure(errno);
}

bool FileOperations::syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool FileOperations::truncate(QFile& file, qint64 size)
{
    const int descriptor = file.handle();
    if (descriptor < 0 || ::ftruncate(descriptor, off_t(size)) != 0) {
        return false;
    }
    struct stat status { };
    return ::fstat(descriptor, &status) == 0 && qint64(status.st_size) == size;
}

bool FileOperations::copyPermissions(QFile& from, QFile& to)
{
    struct stat status { };
    return from.handle() >= 0 && to.handle() >= 0 && ::fstat(from.handle(), &status) == 0
        && ::fchmod(to.handle(), status.st_mode & 07777) == 0;
}

namespace {

class DescriptorLock : public FileLock {
public:
    explicit DescriptorLock(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~DescriptorLock() override { ::close(m_descriptor); }
    DescriptorLock(const DescriptorLock&) = delete;
    DescriptorLock& operator=(const DescriptorLock&) = delete;

private:
    int m_descriptor;
};

// Takes the lock on an open descriptor, which it closes unless the lock is held. False with
// `retry` set when `name` no longer names the descriptor's file: a lock on a file that has been
// deleted or replaced keeps nobody else out.
std::unique_ptr<FileLock> lockDescriptor(int descriptor, const QByteArray& name, LockRefusal& refusal, bool& retry)
{
    retry = false;
    int locked = -1;
    do {
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        refusal = errno == EWOULDBLOCK ? LockRefusal::Busy : LockRefusal::Failed;
        ::close(descriptor);
        return nullptr;
    }
    struct stat held { };
    struct stat named { };
    if (::fstat(descriptor, &held) != 0 || ::stat(name.constData(), &named) != 0 || held.st_dev != named.st_dev
        || held.st_ino != named.st_ino) {
        ::close(descriptor);
        retry = true;
        return nullptr;
    }
    refusal = LockRefusal::None;
    return std::make_unique<DescriptorLock>(descriptor);
}

// Opens `path` with `open` (a descriptor, or -1) and locks it, opening it again while the name
// passes to another file under the lock; a name that keeps being replaced is in use by whatever
// replaces it.
std::unique_ptr<FileLock> lockNamed(const QString& path, const std::function<int()>& open, LockRefusal& refusal)
{
    constexpr int attempts = 16;
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int descriptor = open();
        if (descriptor < 0) {
            refusal = LockRefusal::CannotOpen;
            return nullptr;
        }
        bool retry = false;
        std::unique_ptr<FileLock> held = lockDescriptor(descriptor, name, refusal, retry);
        if (!retry) {
            return held;
        }
    }
    refusal = LockRefusal::Busy;
    return nullptr;
}

} // namespace

std::unique_ptr<FileLock> FileOperations::tryLock(const QString& path, LockRefusal& refusal)
{
    return lockNamed(
        path, [&] { return openLockFile(path); }, refusal);
}

int FileOperations::openLockFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // A symbolic link in the lock file's place would make the program create and lock a file
    // wherever it points: O_EXCL follows none, nor does O_NOFOLLOW. Made only when missing, so
    // that a lock file that was there keeps its mode.
    constexpr int attempts = 16;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int created = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, userAlone);
        if (created >= 0) {
            madeUsersAlone(created);
            return created;
        }
        if (errno != EEXIST) {
            break;
        }
        const int existing = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (existing >= 0) {
            return existing;
        }
        // Only a lock file gone between the two openings is made again.
        if (errno != ENOENT) {
            break;
        }
    }
    // A lock file in a folder this user may only read.
    return ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

std::unique_ptr<FileLock> FileOperations::tryLockFolder(const QString& folder, LockRefusal& refusal)
{
    const QByteArray name = QFile::encodeName(folder);
    return lockNamed(
        folder, [&] { return ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }, refusal);
}

FileOperations& FileOperations::real()
{
    static FileOperations instance;
    return instance;
}
