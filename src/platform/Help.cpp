#include "platform/Help.h"

#include <QDir>
#include <QFileInfo>

QString helpFilePath(const QString& programFolder)
{
    QString path = programFolder;
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    return path + QStringLiteral("Vernubo.html");
}

QString findHelpFile(const QString& programFolder)
{
    const QString beside = helpFilePath(programFolder);
    if (QFileInfo::exists(beside)) {
        return beside;
    }
    // The install rules put the program in bin/ and its data in share/vernubo/ under one prefix.
    return helpFilePath(QDir::cleanPath(programFolder + u'/' + QStringLiteral(VERNUBO_DATA_FROM_PROGRAM)));
}
