#include "archive/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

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
    return file.flush() && file.handle() >= 0 && ::fsync(file.handle()) == 0;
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

FileOperations& FileOperations::real()
{
    static FileOperations instance;
    return instance;
}
