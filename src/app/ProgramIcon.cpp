#include "app/ProgramIcon.h"

QIcon programIcon()
{
    QIcon icon;
    for (const int size : { VERNUBO_WINDOW_ICON_SIZES }) {
        icon.addFile(QStringLiteral(":/drawn/icon/vernubo-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
