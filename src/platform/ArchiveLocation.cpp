#include "platform/ArchiveLocation.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString absolute(const QString& path)
{
    return path.isEmpty() ? QString() : QDir(path).absolutePath();
}

QString ensureFolder(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(path)) {
        return {};
    }
    return path;
}

} // namespace

QString ArchiveLocation::folder() const
{
    // Built afresh each time: the folder may be removed while the program runs.
    return ensureFolder(path());
}

QString AppDataArchiveLocation::path() const
{
    return absolute(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
