#include "declarations/index/ImportedInput.h"
#include "declarations/template/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

namespace {

// An input of the child's block with its dashed guide line, named as the sheet names it.
QList<ControlRow> childInput(const QString& name, const QString& guide, int x, int top, int width)
{
    QList<ControlRow> rows = sheet::input(name, x, top, width);
    rows[1].name = guide;
    return rows;
}

// The child's sex: "M" and "F" either side of an arrow pointing at the child's line, in a picture
// box of their own so that they choose apart from the declarant's sex.
OptionGroup childOptions()
{
    OptionGroup child;
    child.masculine = QStringLiteral("FM");
    child.feminine = QStringLiteral("FF");
    child.captions = {
        { QStringLiteral("Label14"), QStringLiteral("che il figlio di nome"), QStringLiteral("che la figlia di nome") },
        { QStringLiteral("lblNato"), QStringLiteral("è nato a"), QStringLiteral("è nata a") },
    };
    // The consent names the child too: "del/la" closes its first line and "figlio/a" opens the
    // second until the child's sex is chosen.
    child.words = {
        { QStringLiteral("childInConsent"), QStringLiteral("del/la"), QStringLiteral("del figlio"),
            QStringLiteral("della figlia") },
        { QStringLiteral("childOnSecondLine"), QStringLiteral("figlio/a "), QString(), QString() },
    };
    child.focuses = ImportedInput::txtCodFisc;
    child.enterMovesOn = false;

    child.rows = OptionGroup::arrowBox(child.masculine, child.feminine,
        { .box = QRect(240, 3960, 1500, 480),
            .background = Qt::white,
            .arrowLeft = 510,
            .masculine = QRect(60, 120, 420, 240),
            .feminine = QRect(1020, 120, 420, 240),
            .spokenBox = QStringLiteral("sesso del figlio o della figlia"),
            .spokenMasculine = QStringLiteral("M, figlio"),
            .spokenFeminine = QStringLiteral("F, figlia") });
    return child;
}

} // namespace

// The birth of the declarant's child: the child's name, sex, place and date of birth under
// "DICHIARA", and a consent that names the child as well.
DeclarationDescription frmFiglio()
{
    using namespace sheet;
    DeclarationDescription form;
    form.optionGroups.append(childOptions());
    form.addOwnInputs({ ImportedInput::txtCodFisc, QStringLiteral("txtNato"), QStringLiteral("txtData") });
    form.tabOrder << QStringLiteral("FF") << QStringLiteral("FM") << QStringLiteral("optFemmina")
                  << QStringLiteral("optMaschio");

    const QString title = QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita del figlio");
    form.sheet = { sheet::title(title, QRect(420, 120, 6285, 285)) };
    form.sheet += legalBasis(480);
    form.sheet += identityBlock({ .birthTop = 1800, .residenceTop = 2400, .addressTop = 3000 });
    form.sheet << sanctions(3600) << heading(4080, 2040, 3975)
               << words(QStringLiteral("Label14"), QStringLiteral("che il/la figlio/a di nome"), 240, 4500);
    form.sheet += childInput(ImportedInput::txtCodFisc, QStringLiteral("Label34"), 3060, 4500, 4635);
    form.sheet << words(QStringLiteral("lblNato"), QStringLiteral("è nato/a a"), 240, 4950);
    form.sheet += childInput(QStringLiteral("txtNato"), QStringLiteral("Label41"), 1380, 4950, 3255);
    form.sheet << words(QStringLiteral("Label39"), QStringLiteral("il"), 4800, 4950);
    QList<ControlRow> date = childInput(QStringLiteral("txtData"), QStringLiteral("Label40"), 5040, 4950, 1695);
    date[1].caption += u'.';
    // Its caption "il" says too little, and the declarant has a date of birth too.
    date[0].accessibleName = QStringLiteral("data di nascita del figlio o della figlia");
    form.sheet += date;
    form.sheet += signing();

    DeclarationPage& page = form.page;
    page.titleLines = { { title, 6 } };
    page.identity = IdentityFull;
    page.facts = { { QStringLiteral("{Label14} {%1} {lblNato} {txtNato} il {txtData}.").arg(ImportedInput::txtCodFisc),
        0, 0, 1, true } };
    const QString consent = QStringLiteral(" autorizza il trattamento dei propri dati personali e di quelli ");
    const QString law = QStringLiteral("limitatamente a quanto previsto dalla legge 675/1996.");
    page.filledConsent = {
        { QStringLiteral("{lblIo}") + consent + QStringLiteral("{childInConsent}"), 0, 0, 0 },
        { QStringLiteral("{childOnSecondLine}") + law, 0, 0, 2 },
    };
    page.filledSignatureGap = 7;

    page.blankFacts = marginLines({
        QStringLiteral("che il/la figlio/a di nome ") + dots(106),
        QStringLiteral("è nato/a a ") + dots(96) + QStringLiteral(" il ") + dots(7) + u'/' + dots(7) + u'/' + dots(12)
            + QStringLiteral(" ."),
    });
    page.blankConsent = {
        { QStringLiteral("Il/La sottoscritto/a") + consent + QStringLiteral("del/la"), 0, 0, 1 },
        { QStringLiteral("figlio/a ") + law, 0, 0, 2 },
    };
    page.blankSignatureGap = 7;
    return form;
}
