#pragma once

#include "platform/MessageBoxes.h"

#include <QString>

// What an archive window must say: a message box, after the system beep when `beep` is set.
struct ArchiveNotice {
    QString text;
    MessageCode code = MessageCode::Ok;
    QString title;
    bool beep = false;

    MessageAnswer tell(MessageBoxes& messages) const;

    // The failures of the archive's windows: the beep, the exclamation icon and the title
    // "Vernubo 3.0 - Messaggio di Errore".
    static ArchiveNotice error(const QString& text);
    // Another program held the archive all through the wait: nothing was read or written.
    static ArchiveNotice archiveInUse();
};
