/*
 * Builds and shows the archive windows' message boxes: tell() beeps first when asked and returns
 * the box's answer, and error() sets the exclamation icon, the error title and the beep.
 */
#include "archive/ArchiveNotice.h"

#include "platform/ProgramTitle.h"

MessageAnswer ArchiveNotice::tell(MessageBoxes& messages) const
{
    if (beep) {
        messages.beep();
    }
    return messages.show(text, code, title);
}

ArchiveNotice ArchiveNotice::error(const QString& text)
{
    return { text, MessageCode::OkExclamation, programTitle(QStringLiteral("Messaggio di Errore")), true };
}

ArchiveNotice ArchiveNotice::archiveInUse()
{
    return error(QStringLiteral("L'archivio è in uso da parte di un altro programma.\r\n\r\n"
                                "Ripetere l'operazione tra qualche istante."));
}
