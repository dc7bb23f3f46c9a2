/*
 * Builds the expected printed pages of seven declarations as lists of lines, each with its text,
 * tab column, font size and bold flag, for tests to compare against what a window prints. Helper
 * functions append the parts every page shares: the title block with its legal basis, the rules,
 * the signature caption and the footnotes. FilledCase and BlankCase rows hold what differs per
 * window, and filledPage and blankPage lay a row out in one fixed order. valuesOf lays a case's
 * captions and free text over typedData, giving the inputs that should make that case's filled
 * page.
 */
#pragma once

// The expected printed pages of the seven personal-standing declarations, line by line: the
// common skeleton of each page kind is written out once, and every window's own lines come from
// one table of cases per page kind.

#include "declarations/forms/DeclarationForms.h"
#include "declarations/template/DeclarationPage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace expected {

// One recorded line: its text ("" for an empty line), its tab column (0: none) and its font.
struct Line {
    QString text;
    int tab = 0;
    // Empty lines carry a font as well; addEmpty gives them the size of the block they sit in.
    double size = 0;
    bool bold = false;
};
using Page = QList<Line>;

// Appends count empty lines in one font; a count of zero or less appends none.
inline void addEmpty(Page& page, int count, double size, bool bold = false)
{
    for (int i = 0; i < count; ++i) {
        page.append({ QString(), 0, size, bold });
    }
}

// Underscore rules: Rule105 closes the title block, Rule43 is the signature line and Rule27 opens
// the footnotes.
inline const QString Rule105 = QStringLiteral(
    "_________________________________________________________________________________________________________");
inline const QString Rule43 = QStringLiteral("___________________________________________");
inline const QString Rule27 = QStringLiteral("___________________________");

// Title lines are bold at the case's title size, each at its own tab; the three legal-basis lines
// follow, not bold, at size 10 and fixed tabs, the same on every page.
inline void addTitleAndLegalBasis(Page& page, const QList<TabLine>& title, double titleSize)
{
    for (const TabLine& line : title) {
        page.append({ line.text, line.tab, titleSize, true });
    }
    page.append({ QStringLiteral("art. 2, legge 4 gennaio 1968, n. 15"), 49, 10 });
    page.append({ QStringLiteral("come modificato dall'art. 3, comma 10, legge 15 maggio 1997, n. 127"), 31, 10 });
    page.append({ QStringLiteral("e dal d.p.r. 20 ottobre 1998, n. 403"), 48, 10 });
}

// Footnotes always open with Rule27 and the five lines of footnote ¹, all at size 10; a case's
// extra lines, such as a footnote ², follow in order.
inline void addFootnotes(Page& page, const QStringList& extra)
{
    page.append({ Rule27, 0, 10 });
    const QStringList lines {
        QStringLiteral(
            "¹ 1° comma, art. 26, legge 15/1968: \"Le dichiarazioni mendaci, la falsità negli atti e l'uso di "
            "atti falsi nei casi previsti dalla presente"),
        QStringLiteral("  legge sono puniti ai sensi del codice penale e delle leggi in materia\";"),
        QStringLiteral(
            "  3° comma, art. 11, d.p.r. 403/1998: \"Fermo restando quanto previsto dall'art. 26 della legge "
            "4 gennaio 1968, n. 15, qualora dal"),
        QStringLiteral("  controllo di cui al comma 1 emerga la non veridicità del contenuto della dichiarazione, il "
                       "dichiarante decade dai benefici"),
        QStringLiteral("  eventualmente conseguenti al provvedimento emanato sulla base della dichiarazione non "
                       "veritiera\"."),
    };
    // With an empty extra list, only the five standard lines follow the rule.
    for (const QString& line : lines + extra) {
        page.append({ line, 0, 10 });
    }
}

// The data typed in every filled case; the captions and the free text come from the case.
inline FieldValues typedData()
{
    // Every filled case starts from these values; valuesOf lays the case's own values over them.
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

// One filled page per window: describe builds the window's description, captionsAndFreeText
// completes the typed data, and the other members are the lines and spacing filledPage expects.
struct FilledCase {
    const char* window;
    std::function<DeclarationDescription()> describe;
    FieldValues captionsAndFreeText; // lblIo, lblNasc, txtNome for a woman, txtCodFisc
    QList<TabLine> title;
    // The size of the title lines and of the two bold empty lines above them.
    double titleSize;
    QStringList identity; // the wrapped identity lines (the sheet is 24,000 twips wide: 160 characters)
    Page fact; // what follows "DICHIARA" and its empty line, up to the consent sentence
    // Empty lines between the signature caption and the footnotes; the table uses 9 or 6.
    int signatureGap;
};

// The shared end of the identity text, for cases whose first identity line breaks right after
// "dall'art."; frmVita puts "dall'art. " in front of it, because its line breaks before that word.
inline const QString SanctionsTail
    = QStringLiteral("26 della legge 15/1968 e dal 3° comma dell'art. 11 del d.p.r. 403/1998 in caso di dichiarazioni "
                     "false¹,");

// male and female are the lblIo captions; frmVita keeps the neutral caption of a form with no sex
// choice.
inline QList<FilledCase> filledCases()
{
    const QString male = QStringLiteral("Il sottoscritto");
    const QString female = QStringLiteral("La sottoscritta");
    // Female cases also override txtNome, so the printed name follows the caption. frmAssolvo's
    // free text in txtCodFisc starts with two spaces, has three spaces inside and a blank line;
    // the expected fact shows the leading spaces gone, the inner run as one space and the blank
    // line kept as an empty line. frmTutore's one long free text wraps into two fact lines.
    return {
        { "frmNascita", frmNascita,
            { { QStringLiteral("lblIo"), male }, { QStringLiteral("lblNasc"), QStringLiteral("di essere nato a") } },
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita"), 10 } }, 16,
            { QStringLiteral("Il sottoscritto ROSSI Mario, residente a Milano (MI), CAP 20100, in Via Verdi n. 3, a "
                             "conoscenza delle sanzioni previste dall'art. 26 della legge 15/1968 e dal"),
                QStringLiteral("3° comma dell'art. 11 del d.p.r. 403/1998 in caso di dichiarazioni false¹,") },
            { { QStringLiteral("di essere nato a Roma il 01/02/1930."), 0, 14 }, { QString(), 0, 14 } }, 9 },
        { "frmResidenz", frmResidenz,
            { { QStringLiteral("lblIo"), female }, { QStringLiteral("lblNasc"), QStringLiteral("nata a") },
                { QStringLiteral("txtNome"), QStringLiteral("Maria") } },
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di residenza"), 9 } }, 16,
            { QStringLiteral(
                  "La sottoscritta ROSSI Maria, nata a Roma il 01/02/1930, a conoscenza delle sanzioni previste "
                  "dall'art. 26 della legge 15/1968 e dal 3° comma dell'art. 11 del"),
                QStringLiteral("d.p.r. 403/1998 in caso di dichiarazioni false¹,") },
            { { QStringLiteral("di essere residente nel comune di Milano (MI), CAP 20100,"), 0, 14 },
                { QStringLiteral("al seguente indirizzo: Via Verdi n. 3."), 0, 14 }, { QString(), 0, 14 } },
            9 },
        { "frmVita", frmVita,
            { { QStringLiteral("lblIo"), QStringLiteral("Il/La sottoscritto/a") },
                { QStringLiteral("lblNasc"), QStringLiteral("nato/a a") } },
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di esistenza in vita"), 6 } }, 16,
            { QStringLiteral(
                  "Il/La sottoscritto/a ROSSI Mario, nato/a a Roma il 01/02/1930, e residente a Milano (MI), "
                  "CAP 20100, in Via Verdi n. 3, a conoscenza delle sanzioni previste"),
                QStringLiteral("dall'art. ") + SanctionsTail },
            { { QStringLiteral("la propria esistenza in vita."), 0, 14 }, { QString(), 0, 14 } }, 9 },
        { "frmPolitici", frmPolitici,
            { { QStringLiteral("lblIo"), male }, { QStringLiteral("lblNasc"), QStringLiteral("nato a") } },
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di godimento dei diritti politici"),
                5 } },
            14,
            { QStringLiteral(
                  "Il sottoscritto ROSSI Mario, nato a Roma il 01/02/1930, e residente a Milano (MI), CAP 20100, "
                  "in Via Verdi n. 3, a conoscenza delle sanzioni previste dall'art."),
                SanctionsTail },
            { { QStringLiteral("di godere dei diritti politici."), 0, 14 }, { QString(), 0, 14 } }, 9 },
        { "frmPenale", frmPenale,
            { { QStringLiteral("lblIo"), female }, { QStringLiteral("lblNasc"), QStringLiteral("nata a") },
                { QStringLiteral("txtNome"), QStringLiteral("Maria") } },
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di non aver riportato condanne penali"),
                2 } },
            14,
            { QStringLiteral(
                  "La sottoscritta ROSSI Maria, nata a Roma il 01/02/1930, e residente a Milano (MI), CAP 20100, "
                  "in Via Verdi n. 3, a conoscenza delle sanzioni previste dall'art."),
                SanctionsTail },
            { { QStringLiteral("di non aver riportato condanne penali."), 0, 14 }, { QString(), 0, 14 } }, 9 },
        { "frmAssolvo", frmAssolvo,
            { { QStringLiteral("lblIo"), male }, { QStringLiteral("lblNasc"), QStringLiteral("nato a") },
                { QStringLiteral("txtCodFisc"),
                    QStringLiteral("  di aver versato   i contributi\n\nper l'anno 2025.") } },
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di assolvimento"), 8 },
                { QStringLiteral("di specifici obblighi contributivi"), 22 } },
            16,
            { QStringLiteral(
                  "Il sottoscritto ROSSI Mario, nato a Roma il 01/02/1930, e residente a Milano (MI), CAP 20100, "
                  "in Via Verdi n. 3, a conoscenza delle sanzioni previste dall'art."),
                SanctionsTail },
            { { QStringLiteral("di aver versato i contributi"), 0, 14 }, { QString(), 0, 14 },
                { QStringLiteral("per l'anno 2025."), 0, 14 }, { QString(), 0, 14 } },
            6 },
        { "frmTutore", frmTutore,
            { { QStringLiteral("lblIo"), male }, { QStringLiteral("lblNasc"), QStringLiteral("nato a") },
                { QStringLiteral("txtCodFisc"),
                    QStringLiteral(
                        "di essere tutore del minore Bianchi Luca, nato a Torino il 05/06/2015, nominato con "
                        "provvedimento del giudice tutelare del tribunale di Milano in data 10/01/2020, n. "
                        "123/2020.") } },
            { { QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), 7 } }, 16,
            { QStringLiteral(
                  "Il sottoscritto ROSSI Mario, nato a Roma il 01/02/1930, e residente a Milano (MI), CAP 20100, "
                  "in Via Verdi n. 3, a conoscenza delle sanzioni previste dall'art."),
                SanctionsTail },
            { { QStringLiteral("di essere tutore del minore Bianchi Luca, nato a Torino il 05/06/2015, nominato con "
                               "provvedimento del giudice tutelare del tribunale di Milano in data"),
                  0, 14 },
                { QStringLiteral("10/01/2020, n. 123/2020."), 0, 14 }, { QString(), 0, 14 } },
            6 },
    };
}

// insert replaces a key already in typedData, so a case's txtNome overrides the typed one, while
// keys found only in the case, such as lblIo, are added.
inline FieldValues valuesOf(const FilledCase& c)
{
    FieldValues values = typedData();
    for (auto it = c.captionsAndFreeText.cbegin(); it != c.captionsAndFreeText.cend(); ++it) {
        values.insert(it.key(), it.value());
    }
    return values;
}

inline Page filledPage(const FilledCase& c)
{
    Page page;
    // Two bold empty lines at the title size open a filled page, one more than a blank page has.
    addEmpty(page, 2, c.titleSize, true);
    addTitleAndLegalBasis(page, c.title, c.titleSize);
    page.append({ Rule105, 0, 10 });
    addEmpty(page, 3, 10);
    for (const QString& line : c.identity) {
        page.append({ line, 0, 14 });
    }
    addEmpty(page, 2, 14);
    // DICHIARA is at tab 30, size 18, with one empty line at the same size under it; the case's
    // fact follows and supplies its own trailing empty line.
    page.append({ QStringLiteral("DICHIARA"), 30, 18 });
    addEmpty(page, 1, 18);
    page += c.fact;
    // The consent sentence starts with the case's lblIo caption, so it reads "La sottoscritta
    // autorizza …" for a female case.
    page.append({ c.captionsAndFreeText.value(QStringLiteral("lblIo"))
            + QStringLiteral(" autorizza il trattamento dei propri dati personali limitatamente a quanto"),
        0, 14 });
    page.append({ QStringLiteral("previsto dalla legge 675/1996."), 0, 14 });
    addEmpty(page, 2, 14);
    // The place and date are typedData's txtQua and txtOggi, joined by a comma and closed by a
    // full stop.
    page.append({ QStringLiteral("Milano, 12/12/2026."), 0, 14 });
    addEmpty(page, 2, 14);
    // The signature rule is at tab 70 and its caption at tab 82, both at size 10.
    page.append({ Rule43, 70, 10 });
    page.append({ QStringLiteral("(firma per esteso e leggibile)"), 82, 10 });
    addEmpty(page, c.signatureGap, 10);
    addFootnotes(page, {});
    return page;
}

// One blank page per window: identity and fact are the dotted lines left for filling by hand,
// heading replaces DICHIARA where it carries a footnote mark (frmTutore), and extraFootnote adds
// lines after footnote ¹.
struct BlankCase {
    const char* window;
    std::function<DeclarationDescription()> describe;
    QList<TabLine> title;
    double titleSize;
    QStringList identity;
    QString heading;
    QStringList fact;
    int signatureGap;
    QStringList extraFootnote;
};

// The dotted identity shared by five blank cases; frmResidenz reuses only its first line and
// frmNascita has its own.
inline const QStringList StandardIdentity {
    QStringLiteral("Il/La sottoscritto/a   ...............................   ..............................., nato/a "
                   "a   ..................................."),
    QStringLiteral("il ......./......./............, e residente a   ............................................., "
                   "prov. .........., CAP ............,"),
    QStringLiteral("in via/piazza   .......................................................   n.  ............, a "
                   "conoscenza delle sanzioni"),
    QStringLiteral("previste dall'art. 26 della legge 15/1968 e dal 3° comma dell'art. 11 del d.p.r. 403/1998 in"),
    QStringLiteral("caso di dichiarazioni false¹,"),
};

// signatureGap is 7 except for frmAssolvo and frmTutore, at 4, whose facts span two or three
// dotted lines and add a footnote ².
inline QList<BlankCase> blankCases()
{
    const QString dichiara = QStringLiteral("DICHIARA");
    return {
        { "frmNascita", frmNascita,
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita"), 10 } }, 16,
            { QStringLiteral("Il/La sottoscritto/a   .............................................   "
                             ".............................................,  residente a"),
                QStringLiteral(
                    "(città) ......................................................................................."
                    ",  prov. ..........,  CAP ...............,"),
                QStringLiteral(
                    "in via/piazza   ..........................................................................."
                    "................   n.  ...............,"),
                QStringLiteral("a conoscenza delle sanzioni previste dall'art. 26 della legge 15/1968 e dal 3° comma "
                               "dell'art. 11"),
                QStringLiteral("del d.p.r. 403/1998 in caso di dichiarazioni false¹,") },
            dichiara,
            { QStringLiteral(
                "di essere nato/a a ....................................................., prov. .........., "
                " il  ....../....../............ .") },
            7, {} },
        { "frmResidenz", frmResidenz,
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di residenza"), 9 } }, 16,
            { StandardIdentity.first(),
                QStringLiteral(
                    "il ......./......./............, a conoscenza delle sanzioni previste dall'art. 26 della "
                    "legge 15/1968 e"),
                QStringLiteral("dal 3° comma dell'art. 11 del d.p.r. 403/1998 in caso di dichiarazioni false¹,") },
            dichiara,
            { QStringLiteral("di essere residente nel comune di ...............................................  prov. "
                             ".........., CAP ............,"),
                QStringLiteral("al seguente indirizzo: ........................................................, n. "
                               ".......... .") },
            7, {} },
        { "frmVita", frmVita,
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di esistenza in vita"), 6 } }, 16,
            StandardIdentity, dichiara, { QStringLiteral("la propria esistenza in vita.") }, 7, {} },
        { "frmPolitici", frmPolitici,
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di godimento dei diritti politici"),
                5 } },
            14, StandardIdentity, dichiara, { QStringLiteral("di godere dei diritti politici.") }, 7, {} },
        { "frmPenale", frmPenale,
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di non aver riportato condanne penali"),
                2 } },
            14, StandardIdentity, dichiara, { QStringLiteral("di non aver riportato condanne penali.") }, 7, {} },
        { "frmAssolvo", frmAssolvo,
            { { QStringLiteral("Dichiarazione sostitutiva della certificazione di assolvimento"), 8 },
                { QStringLiteral("di specifici obblighi contributivi"), 22 } },
            16, StandardIdentity, dichiara,
            { QStringLiteral(
                  "di aver assolto² ..........................................................................."
                  "..........................................."),
                QStringLiteral(
                    "..............................................................................................."
                    ".............................................. .") },
            4,
            { QStringLiteral("² Dichiarare l'assolvimento di specifici obblighi contributivi con l'indicazione "
                             "dell'ammontare corrisposto.") } },
        { "frmTutore", frmTutore, { { QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), 7 } }, 16,
            StandardIdentity, QStringLiteral("DICHIARA²"),
            { QStringLiteral(
                  "..............................................................................................."
                  "................................................"),
                QStringLiteral(
                    "..............................................................................................."
                    "................................................"),
                QStringLiteral(
                    "..............................................................................................."
                    ".............................................. .") },
            4,
            { QStringLiteral(
                "² Indicare la qualità di legale rappresentante di persone fisiche o giuridiche, di tutore, "
                "di curatore e simili.") } },
    };
}

// Unlike the filled page: one bold empty line on top, two after the rule, an empty line after
// every identity and fact line, a neutral consent caption, and a dotted place-and-date line.
inline Page blankPage(const BlankCase& c)
{
    Page page;
    addEmpty(page, 1, c.titleSize, true);
    addTitleAndLegalBasis(page, c.title, c.titleSize);
    page.append({ Rule105, 0, 10 });
    addEmpty(page, 2, 10);
    for (const QString& line : c.identity) {
        page.append({ line, 0, 14 });
        // Each identity line is followed by an empty line at size 14, so the five lines of
        // StandardIdentity take ten page lines.
        addEmpty(page, 1, 14);
    }
    page.append({ c.heading, 30, 18 });
    addEmpty(page, 1, 18);
    for (const QString& line : c.fact) {
        page.append({ line, 0, 14 });
        addEmpty(page, 1, 14);
    }
    page.append(
        { QStringLiteral("Il/La sottoscritto/a autorizza il trattamento dei propri dati personali limitatamente "
                         "a quanto"),
            0, 14 });
    addEmpty(page, 1, 14);
    page.append({ QStringLiteral("previsto dalla legge 675/1996."), 0, 14 });
    addEmpty(page, 2, 14);
    // Place and date are left as blanks to fill by hand, at tab 1, size 10, followed by four empty
    // lines before the signature rule.
    page.append(
        { QStringLiteral("LUOGO E DATA:   __________________________________________, ______/______/____________ ."), 1,
            10 });
    addEmpty(page, 4, 10);
    page.append({ Rule43, 70, 10 });
    page.append({ QStringLiteral("(firma per esteso e leggibile)"), 82, 10 });
    addEmpty(page, c.signatureGap, 10);
    addFootnotes(page, c.extraFootnote);
    return page;
}

} // namespace expected
