#pragma once

#include "support/TestServices.h"

#include <QStringList>

// The windows of fixed size: the dialogs and the modal lists.
inline const QStringList& fixedSizeWindows()
{
    static const QStringList names { QStringLiteral("frmBrimol"), QStringLiteral("frmEuro"), QStringLiteral("Autore"),
        QStringLiteral("frmInfoVNB"), QStringLiteral("Elenco"), QStringLiteral("FindCity"),
        QStringLiteral("FindCode") };
    return names;
}

// Opens the window as the program does (a modal list as the tests' modal runner shows it) and finds it.
inline QWidget* showFixedSizeWindow(TestServices& t, const QString& name)
{
    t.windows.showModal(name);
    return t.windows.find(name);
}
