#include "declarations/index/ImportedInput.h"
#include "declarations/notoriety/NotorietyForm.h"
#include "declarations/notoriety/NotorietyPage.h"
#include "declarations/template/DeclarationForms.h"

namespace {

// Both pages print the statement in two lines broken after "presente", whatever the sheet shows.
PageLines conformity(int gap)
{
    return {
        { QStringLiteral(
            "che la copia del documento, pubblicazione o titolo sotto indicato ed allegato alla presente") },
        { QStringLiteral("dichiarazione è conforme all'originale:"), 0, 0, gap },
    };
}

} // namespace

// The copy of a document conforms to its original: the statement, then the document described
// freely.
DeclarationDescription frmConforme()
{
    ControlRow statement { QStringLiteral("Label42"), ControlKind::Label, QRect(240, 4200, 7455, 495),
        QStringLiteral("che la copia del documento, pubblicazione o titolo sotto indicato ed allegato alla presente "
                       "dichiarazione è conforme all'originale:") };
    statement.font = FontSpec { QStringLiteral("MS Sans Serif"), 8.25, true };
    statement.foreground = sheet::Navy;
    statement.background = Qt::white;

    DeclarationDescription form = notorietyDeclaration({
        .banner = QStringLiteral("titolo-conforme.svg"),
        .sanctionsTop = 3480,
        .headingBox = { 3420, 3900, 1245, 285 },
        .body = { statement, sheet::freeText({}, { 240, 4740, 7515, 585 }) },
        .facts = conformity(1) + PageLines { { QStringLiteral("{%1}").arg(ImportedInput::txtCodFisc), 0, 0, 1, true } },
        .blankFacts = conformity(0) + dottedBodyLines(5),
    });
    // Here the sanctions sentence has a taller box than in the other notoriety windows.
    sheet::rowNamed(form.sheet, QStringLiteral("Label21")).twips.setHeight(495);
    return form;
}
