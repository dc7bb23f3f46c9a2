#include "platform/ArchiveLocation.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString ensureFolder(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(path)) {
        return {};
    }
    return QDir(path).absolutePath();
}

} // namespace

QString AppDataArchiveLocation::folder() const
{
    // Built afresh each time: the folder may be removed while the program runs.
    return ensureFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString FixedArchiveLocation::folder() const
{
    return ensureFolder(m_folder);
}
