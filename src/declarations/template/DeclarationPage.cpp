/*
 * Holds the shared texts of the printed pages and fills their patterns. The identity variants are
 * patterns built once from the input names, and the standard lines are the defaults a
 * DeclarationPage starts with. composeText turns any pattern into printed text by replacing each
 * "{name}" with the value read from the window. identityParagraph and the page printer both rely
 * on it.
 */
#include "declarations/template/DeclarationPage.h"

#include "declarations/index/ImportedInput.h"

namespace I = ImportedInput;

// The birth variant opens with the caption lblNasc, so its wording follows the chosen option; arg
// puts each input's name inside the braces, making it a placeholder for that input.
const QString IdentityBirthOnly = QStringLiteral("{lblNasc} {%1} il {%2}").arg(I::txtLuogoNasc, I::txtDataNasc);
const QString IdentityResidenceOnly = QStringLiteral("residente a {%1} ({%2}), CAP {%3}, in {%4} n. {%5}")
                                          .arg(I::txtCitta, I::txtProv, I::txtCAP, I::txtVia, I::txtNum);
// The full variant joins the two with ", e ", so the birth data stands before the residence, as in
// commonInputs.
const QString IdentityFull = IdentityBirthOnly + QStringLiteral(", e ") + IdentityResidenceOnly;

QString dots(int n)
{
    return QString(n, u'.');
}

QString underscores(int n)
{
    return QString(n, u'_');
}

QString blankPlaceAndDate()
{
    // The rules add up to 42 + 6 + 6 + 12 = 66 underscores. With the 16-character label, ", ", the
    // two slashes and " ." the line is 16 + 66 + 2 + 2 + 2 = 88 characters.
    return QStringLiteral("LUOGO E DATA:   ") + underscores(42) + QStringLiteral(", ") + underscores(6) + u'/'
        + underscores(6) + u'/' + underscores(12) + QStringLiteral(" .");
}

PageLines marginLines(const QStringList& texts, int gap)
{
    PageLines lines;
    for (const QString& text : texts) {
        // Each line sits at the margin (tab 0) in the size of its part of the page (size 0), and
        // the lines differ only in their text.
        lines.append({ text, 0, 0, gap });
    }
    return lines;
}

PageLines consentLines(const QString& subject, int firstGap, int secondGap)
{
    return {
        { subject + QStringLiteral(" autorizza il trattamento dei propri dati personali limitatamente a quanto"), 0, 0,
            firstGap },
        { QStringLiteral("previsto dalla legge 675/1996."), 0, 0, secondGap },
    };
}

PageLines placeAndDateLines(double size)
{
    // The place input and txtOggi share one pattern, so the place typed and the date the window
    // shows at printing come out as "place, date.".
    return { { QStringLiteral("{%1}, {txtOggi}.").arg(I::txtQua), 0, size, 2 } };
}

PageLines DeclarationPage::standardLegalBasis()
{
    // The number after each text is its tab column, so each of the three lines starts at its own
    // column.
    return {
        { QStringLiteral("art. 2, legge 4 gennaio 1968, n. 15"), 49 },
        { QStringLiteral("come modificato dall'art. 3, comma 10, legge 15 maggio 1997, n. 127"), 31 },
        { QStringLiteral("e dal d.p.r. 20 ottobre 1998, n. 403"), 48 },
    };
}

PageLines DeclarationPage::standardFootnote()
{
    // Gap 0 prints the five footnote lines one under the other. The two leading spaces of the
    // later lines match the width of "¹ " on the first.
    return marginLines(
        {
            QStringLiteral(
                "¹ 1° comma, art. 26, legge 15/1968: \"Le dichiarazioni mendaci, la falsità negli atti e l'uso "
                "di atti falsi nei casi previsti dalla presente"),
            QStringLiteral("  legge sono puniti ai sensi del codice penale e delle leggi in materia\";"),
            QStringLiteral("  3° comma, art. 11, d.p.r. 403/1998: \"Fermo restando quanto previsto dall'art. 26 della "
                           "legge 4 gennaio 1968, n. 15, qualora dal"),
            QStringLiteral(
                "  controllo di cui al comma 1 emerga la non veridicità del contenuto della dichiarazione, il "
                "dichiarante decade dai benefici"),
            QStringLiteral("  eventualmente conseguenti al provvedimento emanato sulla base della dichiarazione non "
                           "veritiera\"."),
        },
        0);
}

PageLines DeclarationPage::standardBlankIdentity()
{
    // The default parts give the neutral subject and birth wording, 31-dot name blanks, a 35-dot
    // place blank and the mark "¹".
    return dottedIdentityLines(BlankIdentityParts {});
}

PageLines dottedIdentityLines(const BlankIdentityParts& parts)
{
    const QString gap = QStringLiteral("   ");
    return marginLines({
        parts.subject + gap + dots(parts.nameDots) + gap + dots(parts.nameDots) + QStringLiteral(", ") + parts.birth
            + gap + dots(parts.placeDots),
        QStringLiteral("il ") + dots(7) + u'/' + dots(7) + u'/' + dots(12) + QStringLiteral(", e residente a") + gap
            + dots(45) + QStringLiteral(", prov. ") + dots(10) + QStringLiteral(", CAP ") + dots(12) + u',',
        QStringLiteral("in via/piazza") + gap + dots(55) + gap + QStringLiteral("n.  ") + dots(12)
            + QStringLiteral(", a conoscenza delle sanzioni"),
        QStringLiteral("previste dall'art. 26 della legge 15/1968 e dal 3° comma dell'art. 11 del d.p.r. 403/1998 in"),
        QStringLiteral("caso di dichiarazioni false") + parts.mark + u',',
    });
}

QString composeText(const QString& pattern, const FieldValues& values)
{
    QString result;
    // Reserves the pattern's length plus 64 characters, so the result only grows again when the
    // values add more than that.
    result.reserve(pattern.size() + 64);
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == u'{') {
            // A "{" with no "}" after it fails this test (indexOf gives -1) and is copied as a
            // plain character, like everything after it. Braces do not nest: in "{a{b}" the name
            // read is "a{b".
            const qsizetype close = pattern.indexOf(u'}', i + 1);
            if (close > i) {
                QString name = pattern.mid(i + 1, close - i - 1);
                // A leading "^" asks for capitals: "{^x}" with the value "abc" gives "ABC".
                const bool capitals = name.startsWith(u'^');
                if (capitals) {
                    name.remove(0, 1);
                }
                // A name missing from values, or empty braces "{}", gives an empty string, so the
                // placeholder disappears from the text.
                const QString value = values.value(name);
                result += capitals ? value.toUpper() : value;
                i = close + 1;
                continue;
            }
        }
        result += c;
        ++i;
    }
    return result;
}

QString identityParagraph(const DeclarationPage& page, const FieldValues& values)
{
    // The subject caption, the surname in capitals and the name are composed first, then the
    // page's identity variant. The sanctions clause is appended as written and is not composed, so
    // braces in it would print literally.
    return composeText(QStringLiteral("{lblIo} {^%1} {%2}, ").arg(I::txtCognome, I::txtNome), values)
        + composeText(page.identity, values) + page.sanctionsClause;
}
