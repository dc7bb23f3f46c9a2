#include "platform/ArchiveLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

QString absolute(const QString& path)
{
    return path.isEmpty() ? QString() : QDir(path).absolutePath();
}

// The archive folder holds the persons' private data: when the program makes it, it is the user's
// alone (0700), whatever the umask. A folder that is there keeps its mode, and a missing parent is
// made as `mkdir -p` makes it, for it is shared with other programs.
QString ensureFolder(const QString& path)
{
    if (path.isEmpty()) {
        return {};
    }
    if (QFileInfo(path).isDir()) {
        return path;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return {};
    }
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), S_IRWXU) != 0) {
        // Another program may have made it meanwhile.
        return errno == EEXIST && QFileInfo(path).isDir() ? path : QString();
    }
    // The umask can only take bits away, and an unusual one takes the owner's own: given back
    // through the folder just made, never through a name that may have changed since.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fchmod(descriptor, S_IRWXU);
        ::close(descriptor);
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
