/*
 * The program name and version alone for an empty subject, else joined to it by " - ".
 */
#include "platform/ProgramTitle.h"

QString programTitle(const QString& subject)
{
    const QString program = QStringLiteral("Vernubo " VERNUBO_VERSION);
    if (subject.isEmpty()) {
        return program;
    }
    return program + QStringLiteral(" - ") + subject;
}
