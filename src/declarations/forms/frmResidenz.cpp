/*
 * Builds the residence declaration as the sheet's rows from top to bottom, followed by the printed
 * page. Birth place and date belong to the identity, ahead of the sanctions. The residence city,
 * province, CAP, street and number come after the heading as the declared fact, spread over rows
 * at 3780 and 4440. The filled page's facts name those inputs in braces. The blank model reuses
 * the first standard identity line and adds its own.
 */
#include "declarations/template/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

// The residence certificate: the identity names the birth, and the residence is the declared fact
// under "DICHIARA".
DeclarationDescription frmResidenz()
{
    using namespace sheet;
    DeclarationDescription form;
    // The same client size that frmPenale and frmPolitici set.
    form.clientSize = { 9495, 6450 };

    form.sheet = { title(
        QStringLiteral("Dichiarazione sostitutiva della certificazione di residenza"), QRect(720, 120, 5655, 345)) };
    form.sheet += legalBasis(480);
    form.sheet += nameRow(1260);
    form.sheet << words(QStringLiteral("lblNasc"), QStringLiteral("nato/a a"), 240, 1920);
    form.sheet += input(ImportedInput::txtLuogoNasc, 1200, 1920, 3255);
    form.sheet << words(QStringLiteral("Label17"), QStringLiteral("il"), 4800, 1920);
    form.sheet += input(ImportedInput::txtDataNasc, 5040, 1920, 1695);
    form.sheet << mark(QStringLiteral("Label18"), QStringLiteral(","), 6720, 1920) << sanctions(2760) << heading(3360)
               << words(QStringLiteral("lblRisiedi"), QStringLiteral("di essere residente nel comune di"), 240, 3780);
    // The city field is placed after the long caption, at 3300, so the province in brackets ends
    // near 7560.
    form.sheet += input(ImportedInput::txtCitta, 3300, 3780, 3135);
    form.sheet << mark(QStringLiteral("Label8"), QStringLiteral("("), 6720, 3780);
    form.sheet += input(ImportedInput::txtProv, 6840, 3780, 615);
    form.sheet << mark(QStringLiteral("Label10"), QStringLiteral(")"), 7380, 3780)
               << mark(QStringLiteral("Label33"), QStringLiteral(","), 7560, 3780)
               << words(QStringLiteral("Label7"), QStringLiteral("CAP"), 240, 4440);
    form.sheet += input(ImportedInput::txtCAP, 660, 4440, 855);
    form.sheet << mark(QStringLiteral("Label9"), QStringLiteral(","), 1500, 4440)
               << words(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), 1680, 4440);
    form.sheet += input(ImportedInput::txtVia, 3540, 4440, 3255);
    form.sheet << words(QStringLiteral("Label11"), QStringLiteral("n."), 6900, 4440);
    form.sheet += input(ImportedInput::txtNum, 7140, 4440, 495);
    form.sheet << mark(QStringLiteral("Label1"), QStringLiteral("."), 7680, 4440);
    form.sheet += signing();

    DeclarationPage& page = form.page;
    page.titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione di residenza"), 9 } };
    page.identity = IdentityBirthOnly;
    // Each brace names an input of the sheet. The address spans two lines, and the first line ends
    // with a comma to continue the sentence.
    page.facts = {
        { QStringLiteral("di essere residente nel comune di {%1} ({%2}), CAP {%3},")
                .arg(ImportedInput::txtCitta, ImportedInput::txtProv, ImportedInput::txtCAP) },
        { QStringLiteral("al seguente indirizzo: {%1} n. {%2}.").arg(ImportedInput::txtVia, ImportedInput::txtNum), 0,
            0, 1 },
    };
    // mid(0, 1) keeps only the first standard blank line. The next line supplies the birth date
    // and runs on directly into the sanctions sentence.
    page.blankIdentity = DeclarationPage::standardBlankIdentity().mid(0, 1);
    page.blankIdentity += marginLines({
        QStringLiteral("il ") + dots(7) + u'/' + dots(7) + u'/' + dots(12)
            + QStringLiteral(", a conoscenza delle sanzioni previste dall'art. 26 della legge 15/1968 e"),
        QStringLiteral("dal 3° comma dell'art. 11 del d.p.r. 403/1998 in caso di dichiarazioni false¹,"),
    });
    // Dotted runs for the city, province and CAP, then the street and house number, matching the
    // two filled lines.
    page.blankFacts = marginLines({
        QStringLiteral("di essere residente nel comune di ") + dots(47) + QStringLiteral("  prov. ") + dots(10)
            + QStringLiteral(", CAP ") + dots(12) + u',',
        QStringLiteral("al seguente indirizzo: ") + dots(56) + QStringLiteral(", n. ") + dots(10)
            + QStringLiteral(" ."),
    });
    return form;
}
