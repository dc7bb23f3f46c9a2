/*
 * Registers one process-wide Qt font substitution: MS Sans Serif to Liberation Sans.
 */
#include "platform/FontSubstitutions.h"

#include <QFont>

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
