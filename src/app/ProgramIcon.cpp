/*
 * Builds the window icon from prebuilt pixel images, one pixmap per configured size.
 */
#include "app/ProgramIcon.h"

#include "platform/DrawnPictures.h"

#include <QPixmap>

QIcon programIcon()
{
    QIcon icon;
    for (const int size : { VERNUBO_WINDOW_ICON_SIZES }) {
        icon.addPixmap(QPixmap::fromImage(drawn::read(QStringLiteral(":/drawn/icon/vernubo-%1.argb").arg(size))));
    }
    return icon;
}
