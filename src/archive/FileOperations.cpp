#include "archive/FileOperations.h"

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

FileOperations& FileOperations::real()
{
    static FileOperations instance;
    return instance;
}
