/*
 * Assembles the printed parts every notoriety declaration shares. A default DeclarationPage gets
 * the notoriety title, legal basis, marks "¹²³", gaps and footnotes. The office page is printed as
 * its own job from a fixed list of lines that reads nothing from any window. The footnotes join
 * two marginLines blocks at margin 0 around the standard sanctions footnote.
 */
#include "declarations/notoriety/NotorietyPage.h"

#include "declarations/template/DeclarationPages.h"
#include "printing/Printer.h"

PageLines notorietyFootnotes()
{
    // The sanctions footnote is the certification declarations' own, here under the mark "²".
    PageLines sanctions = DeclarationPage::standardFootnote();
    // Only the first character of the first line is swapped, so the footnote keeps its wording
    // under the new mark.
    sanctions.first().text.replace(0, 1, QStringLiteral("²"));
    // The order ¹, ², ³ follows the marks in the title, the sanctions clause and "DICHIARA³".
    return marginLines({ QStringLiteral("¹ Quando la dichiarazione sostitutiva dell'atto di notorietà è contenuta "
                                        "nell'istanza ovvero è contestuale o collegata o richiamata"),
                           QStringLiteral(" dalla stessa, non deve essere autenticata se presentata o inviata "
                                          "unitamente a fotocopia di documento di riconoscimento.") },
               0)
        + sanctions
        + marginLines(
            {
                QStringLiteral("³ La dichiarazione deve essere resa al pubblico ufficiale e deve riguardare stati, "
                               "qualità personali o fatti giuridicamente rilevanti"),
                QStringLiteral(" che sono a diretta conoscenza dell'interessato; la dichiarazione, resa sempre "
                               "nell'interesse del dichiarante, può riguardare anche"),
                QStringLiteral(" stati, fatti e qualità personali relativi ad altri soggetti di cui egli abbia "
                               "diretta conoscenza. Inoltre, tale dichiarazione può riguardare"),
                QStringLiteral(" anche la conoscenza del fatto che la copia di una pubblicazione è conforme "
                               "all'originale."),
            },
            0);
}

DeclarationPage notorietyPage()
{
    DeclarationPage page;
    page.titleLines = { { QStringLiteral("DICHIARAZIONE SOSTITUTIVA DELL'ATTO DI NOTORIETA'¹"), 3 } };
    page.legalBasis = {
        { QStringLiteral("art. 4, legge 4 gennaio 1968, n. 15"), 49 },
        { QStringLiteral("come modificato dal d.p.r. 20 ottobre 1998, n. 403"), 40 },
    };
    page.footnotes = notorietyFootnotes();

    page.identity = IdentityFull;
    // This edits the clause a default DeclarationPage holds; if that text lacks "false¹," it stays
    // as it is.
    page.sanctionsClause.replace(QStringLiteral("false¹,"), QStringLiteral("false²,"));
    page.filledHeading = QStringLiteral("DICHIARA³");
    page.filledSignatureGap = 3;

    BlankIdentityParts identity;
    identity.mark = QStringLiteral("²");
    page.blankIdentity = dottedIdentityLines(identity);
    page.blankHeading = QStringLiteral("DICHIARA³");
    page.blankPlaceAndDateGap = 3;
    page.blankSignatureGap = 1;
    return page;
}

PageLines dottedBodyLines(int count)
{
    // Gives count − 1 lines of 143 full stops, then one of 141 and " .", also 143 characters. A
    // count of 3 gives two full lines and the closing one.
    PageLines lines = marginLines(QStringList(count - 1, dots(143)), 0);
    lines.append({ dots(141) + QStringLiteral(" ."), 0, 0, 1 });
    return lines;
}

namespace {

PageLines officeSpaceLines()
{
    // One rule shared by the three lines the official fills in.
    const QString signatureRule = underscores(43);
    return {
        { QString(), 0, 16, 0, false, true },
        { QStringLiteral("SPAZIO RISERVATO ALL'UFFICIO RICEVENTE"), 0, 16, 2, false, true },
        { QStringLiteral("- ").repeated(80) + u'-', 0, 10 },
        { QStringLiteral("(intestazione dell'Ufficio)"), 0, 10, 2 },
        { QStringLiteral("Ai sensi dell'art. 20 della legge 4 gennaio 1968, n. 15, attesto che il dichiarante"), 0, 14,
            1 },
        { QStringLiteral("Sig./Sig.ra ") + dots(121), 0, 14, 1 },
        { QStringLiteral("identificato/a a mezzo di ") + dots(98), 0, 14, 1 },
        { QStringLiteral("ha reso e sottoscritto in mia presenza la presente dichiarazione."), 0, 14, 3 },
        { blankPlaceAndDate(), 1, 10, 2 },
        { QStringLiteral("(Marca da bollo da lire 20.000 annullata con timbro di Ufficio)¹"), 1, 10, 3 },
        { QStringLiteral("IL FUNZIONARIO"), 70, 10, 2 },
        { signatureRule, 70, 10 },
        { QStringLiteral("(qualifica)"), 70, 10, 2 },
        { signatureRule, 70, 10 },
        { QStringLiteral("(cognome e nome)"), 70, 10, 2 },
        { signatureRule, 70, 10 },
        { QStringLiteral("(firma per esteso)"), 70, 10, 2 },
        { underscores(27), 0, 10 },
        { QStringLiteral("¹ Per gli atti esenti da imposta di bollo, indicare gli estremi della esenzione e apporre "
                         "il timbro dell'Ufficio."),
            0, 10 },
    };
}

} // namespace

void PrintOfficeSpace(Printer& printer)
{
    // Underline is turned off after the job starts and before any line prints. The job is ended
    // here, so nothing more can be added to it once the call returns.
    startJob(printer);
    printer.setUnderline(false);
    printLines(printer, officeSpaceLines(), 10, {});
    printer.endDocument();
}
