/*
 * Wraps Qt file calls and POSIX system calls; each step reports failure as false or null rather
 * than throwing. The sync steps flush and fsync a file or its folder, and a lock is an flock on a
 * descriptor that is released when the returned object is destroyed. real() hands out one shared
 * instance.
 */
#include "archive/FileOperations.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

// Returns null when opening fails; otherwise the caller owns the open QFile.
std::unique_ptr<QFile> FileOperations::open(const QString& path, QIODevice::OpenMode mode)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(mode)) {
        return nullptr;
    }
    return file;
}

bool FileOperations::replace(const QString& from, const QString& to)
{
    // QFile::rename refuses to overwrite; the POSIX rename replaces atomically.
    std::error_code error;
    // The error_code overload does not throw; any error becomes false.
    std::filesystem::rename(std::filesystem::path(from.toStdString()), std::filesystem::path(to.toStdString()), error);
    return !error;
}

bool FileOperations::remove(const QString& path)
{
    return QFile::remove(path);
}

bool FileOperations::exists(const QString& path) const
{
    return QFile::exists(path);
}

bool FileOperations::sync(QFile& file)
{
    // flush moves Qt's buffer into the descriptor before fsync pushes it to disk; a file with no
    // descriptor fails.
    return file.flush() && file.handle() >= 0 && ::fsync(file.handle()) == 0;
}

// Makes a rename or creation inside the folder durable; fails if the folder cannot be opened.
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
    // Confirms the new size through fstat instead of trusting ftruncate alone.
    return ::fstat(descriptor, &status) == 0 && qint64(status.st_size) == size;
}

namespace {

// Closing the descriptor in the destructor releases the flock.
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

} // namespace

std::unique_ptr<FileLock> FileOperations::lock(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        // A folder, or a lock file in a folder this user may only read.
        descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        return nullptr;
    }
    int locked = -1;
    // LOCK_EX blocks until the lock is free; a signal interruption retries.
    do {
        locked = ::flock(descriptor, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(descriptor);
        return nullptr;
    }
    return std::make_unique<DescriptorLock>(descriptor);
}

FileOperations& FileOperations::real()
{
    // Built once on first call and shared by all callers.
    static FileOperations instance;
    return instance;
}
