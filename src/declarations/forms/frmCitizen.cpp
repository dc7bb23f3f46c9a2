#include "declarations/forms/TypedLineForm.h"
#include "declarations/index/ImportedInput.h"
#include "declarations/template/DeclarationForms.h"

// Citizenship: the municipality whose records attest it follows the gendered sentence on one line,
// and its mark "²" is explained on both pages.
DeclarationDescription frmCitizen()
{
    const QString title = QStringLiteral("Dichiarazione sostitutiva della certificazione di cittadinanza");
    DeclarationDescription form = typedLineDeclaration({
        .fixed = {
            .title = title,
            .titleBox = { 420, 120, 6285, 285 },
            .titleTab = 7,
            .fact = QStringLiteral("di essere cittadino/a italiano/a secondo le risultanze del comune di"),
            .factBox = { 240, 4800, 5745, 195 },
            .legalBasisTop = 480,
        },
        .inputBox = { 6060, 4680, 1815, 315 },
        .blankMark = QStringLiteral("²"),
        .guideDashes = 15,
    });
    form.optionGroups.first().captions.append(
        { QStringLiteral("Label14"), QStringLiteral("di essere cittadino italiano secondo le risultanze del comune di"),
            QStringLiteral("di essere cittadina italiana secondo le risultanze del comune di") });

    DeclarationPage& page = form.page;
    // One fixed line as typed: a municipality wider than the page goes on at the next line.
    page.facts = { { QStringLiteral("{Label14}² {%1}.").arg(ImportedInput::txtCodFisc), 0, 0, 1 } };
    page.filledSignatureGap = 8;
    page.blankSignatureGap = 6;
    page.filledExtraFootnotes = marginLines(
        {
            QStringLiteral("² Per i residenti all'estero, se nati in Italia, indicare il comune di nascita; se nati "
                           "all'estero, precisare a quale titolo siano cittadini"),
            QStringLiteral("  italiani."),
        },
        0);
    page.blankExtraFootnotes = page.filledExtraFootnotes;
    return form;
}
