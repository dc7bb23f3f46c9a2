/*
 * Builds the criminal record declaration from one set of sentences, used three ways: as navy
 * labels on the sheet, joined around the typed city on the filled page, and as dotted lines on the
 * blank model.
 */
#include "declarations/index/ImportedInput.h"
#include "declarations/notoriety/NotorietyForm.h"
#include "declarations/template/DeclarationForms.h"

// The criminal record office: one line names the city of the Procura, and the statement around it
// is one wrapped paragraph on the filled page, three fixed lines on the blank model.
DeclarationDescription frmGiudizio()
{
    // Every label here is bold 8.25 MS Sans Serif in navy.
    const auto label = [](const char* name, const QString& text, const QRect& twips) {
        ControlRow row { QString::fromLatin1(name), ControlKind::Label, twips, text };
        row.font = FontSpec { QStringLiteral("MS Sans Serif"), 8.25, true };
        row.foreground = sheet::Navy;
        return row;
    };
    // The city box takes the name ImportedInput::txtCodFisc, so its text fills typedCity's
    // placeholder.
    ControlRow city { ImportedInput::txtCodFisc, ControlKind::TextBox, QRect(6000, 4320, 1815, 315) };
    city.font = FontSpec { QStringLiteral("Times New Roman"), 12, false };
    city.background = Qt::white;
    const QString recordOffice = QStringLiteral("che nel casellario giudiziale presso la Procura della Repubblica di");
    const QString nothingRecorded
        = QStringLiteral("al proprio nominativo non risultano iscritte condanne penali o altri provvedimenti che");
    const QString incapacity
        = QStringLiteral("comportino l'incapacità di contrattare con la pubblica amministrazione.");
    const QString typedCity = QStringLiteral("{%1}").arg(ImportedInput::txtCodFisc);

    // The filled line joins the three sentences with single spaces around the city; the blank
    // model ends the first with two spaces and 39 dots.
    return notorietyDeclaration({
        .banner = QStringLiteral("titolo-giudizio.svg"),
        .body = {
            label("Label42", recordOffice, { 240, 4500, 5610, 195 }),
            city,
            label("Label44", QStringLiteral("- ").repeated(14) + u'-', { 6000, 4560, 1755, 195 }),
            label("Label43", nothingRecorded, { 240, 4800, 7200, 195 }),
            label("Label45", incapacity, { 240, 5100, 6000, 195 }),
        },
        .facts = { { recordOffice + u' ' + typedCity + u' ' + nothingRecorded + u' ' + incapacity, 0, 0, 1, true } },
        .blankFacts = marginLines({ recordOffice + QStringLiteral("  ") + dots(39), nothingRecorded, incapacity }),
    });
}
