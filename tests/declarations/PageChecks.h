#pragma once

#include "declarations/template/DeclarationForms.h"
#include "declarations/template/DeclarationPage.h"
#include "support/PageListing.h"
#include "support/RecordingPrinter.h"

// A printed document as its listing, for comparing two prints of one page.
inline QString dump(const RecordingPrinter::Document& document)
{
    return listing::written(listing::linesOf(document));
}

// What the print command says when a required input is empty.
inline const QString IncompleteText
    = QStringLiteral("Per stampare l'autocertificazione è necessario riempire il modello in tutte le sue parti.\r\n\r\n"
                     "Premere Annulla se si desidera completare l'inserimento dei dati.\r\n\r\n"
                     "Premere OK per stampare un modello in bianco da compilare manualmente.");

namespace expected {

// A person whose data fill every common input.
inline FieldValues typedData()
{
    return {
        { QStringLiteral("txtCognome"), QStringLiteral("Rossi") },
        { QStringLiteral("txtNome"), QStringLiteral("Mario") },
        { QStringLiteral("txtLuogoNasc"), QStringLiteral("Roma") },
        { QStringLiteral("txtDataNasc"), QStringLiteral("01/02/1930") },
        { QStringLiteral("txtCitta"), QStringLiteral("Milano") },
        { QStringLiteral("txtProv"), QStringLiteral("MI") },
        { QStringLiteral("txtCAP"), QStringLiteral("20100") },
        { QStringLiteral("txtVia"), QStringLiteral("Via Verdi") },
        { QStringLiteral("txtNum"), QStringLiteral("3") },
        { QStringLiteral("txtQua"), QStringLiteral("Milano") },
        { QStringLiteral("txtOggi"), QStringLiteral("12/12/2026") },
    };
}

} // namespace expected
