#include "platform/Help.h"

QString helpFilePath(const QString& programFolder)
{
    QString path = programFolder;
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    return path + QStringLiteral("Vernubo.html");
}
