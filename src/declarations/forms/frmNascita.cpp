/*
 * Builds the birth declaration in two parts: the on-screen sheet, listed row by row from top to
 * bottom, and then the printed page's title, identity and facts. The sheet names the residence
 * before the birth, and the tab order follows the same sequence. The sex options carry the two
 * wordings of "di essere nato a". On the filled page, the birth moves out of the identity and
 * becomes the declared fact. The blank model writes out its own identity lines.
 */
#include "declarations/template/DeclarationForms.h"
#include "declarations/template/SheetRows.h"

// The birth certificate: the identity names the residence, and the place and date of birth are the
// declared fact under "DICHIARA".
DeclarationDescription frmNascita()
{
    using namespace sheet;
    DeclarationDescription form;
    // A single option group whose masculine and feminine captions are the two wordings of the
    // birth sentence.
    form.optionGroups = { sexOptions(QStringLiteral("di essere nato a"), QStringLiteral("di essere nata a")) };
    // The sheet names the residence before the birth data, and Enter walks it so.
    form.tabOrder = residenceFirstInputs();

    form.sheet = { title(
        QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita"), QRect(900, 120, 5415, 345)) };
    form.sheet += legalBasis(480);
    form.sheet += nameRow(1200);
    // The residence line: rows that share the top value 1860 sit side by side, ordered by their
    // left edge.
    form.sheet << words(QStringLiteral("lblRisiedi"), QStringLiteral("residente a"), 240, 1860);
    form.sheet += input(ImportedInput::txtCitta, 1380, 1860, 3135);
    form.sheet << mark(QStringLiteral("Label8"), QStringLiteral("("), 4740, 1860);
    form.sheet += input(ImportedInput::txtProv, 4860, 1860, 615);
    form.sheet << mark(QStringLiteral("Label10"), QStringLiteral(")"), 5490, 1860)
               << mark(QStringLiteral("Label33"), QStringLiteral(","), 5640, 1860)
               << words(QStringLiteral("Label7"), QStringLiteral("CAP"), 6000, 1860);
    form.sheet += input(ImportedInput::txtCAP, 6480, 1860, 975);
    form.sheet << mark(QStringLiteral("Label9"), QStringLiteral(","), 7470, 1860)
               << words(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), 240, 2520);
    form.sheet += input(ImportedInput::txtVia, 2220, 2520, 3255);
    form.sheet << words(QStringLiteral("Label11"), QStringLiteral("n."), 5820, 2520);
    form.sheet += input(ImportedInput::txtNum, 6120, 2520, 615);
    // The sanctions sentence and the heading come after the address, so the birth fact begins
    // below them at 4380.
    form.sheet << mark(QStringLiteral("Label1"), QStringLiteral(","), 6750, 2520) << sanctions(3360) << heading(3900)
               << words(QStringLiteral("lblNasc"), QStringLiteral("di essere nato/a a"), 240, 4380);
    form.sheet += input(ImportedInput::txtLuogoNasc, 1980, 4380, 3255);
    form.sheet << words(QStringLiteral("Label17"), QStringLiteral("il"), 5640, 4380);
    form.sheet += input(ImportedInput::txtDataNasc, 5940, 4380, 1695);
    form.sheet << mark(QStringLiteral("Label18"), QStringLiteral("."), 7680, 4380);
    form.sheet += signing(2355);

    DeclarationPage& page = form.page;
    page.titleLines = { { QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita"), 10 } };
    // With a residence-only identity, the birth is printed just once, in the facts line below.
    page.identity = IdentityResidenceOnly;
    // The birth in the words an identity gives it, closed as a sentence.
    page.facts = { { IdentityBirthOnly + u'.', 0, 0, 1 } };
    // The blank identity is spelled out in full: name, city with province and CAP, street with
    // number, and then the sanctions sentence ending in footnote mark ¹.
    page.blankIdentity = marginLines({
        QStringLiteral("Il/La sottoscritto/a   ") + dots(45) + QStringLiteral("   ") + dots(45)
            + QStringLiteral(",  residente a"),
        QStringLiteral("(città) ") + dots(87) + QStringLiteral(",  prov. ") + dots(10) + QStringLiteral(",  CAP ")
            + dots(15) + u',',
        QStringLiteral("in via/piazza   ") + dots(91) + QStringLiteral("   n.  ") + dots(15) + u',',
        QStringLiteral(
            "a conoscenza delle sanzioni previste dall'art. 26 della legge 15/1968 e dal 3° comma dell'art. 11"),
        QStringLiteral("del d.p.r. 403/1998 in caso di dichiarazioni false¹,"),
    });
    // The place and province get dotted runs, and the date is split day/month/year with 6, 6 and
    // 12 dots.
    page.blankFacts = marginLines({ QStringLiteral("di essere nato/a a ") + dots(53) + QStringLiteral(", prov. ")
        + dots(10) + QStringLiteral(",  il  ") + dots(6) + u'/' + dots(6) + u'/' + dots(12) + QStringLiteral(" .") });
    return form;
}
