#include "declarations/template/DeclarationPages.h"

#include "declarations/template/WordWrap.h"
#include "platform/Printer.h"

namespace {

const QString LineBreak = QStringLiteral("\r\n");

QString withLineBreaks(const QString& text, int count)
{
    return text + LineBreak.repeated(count);
}

void startJob(Printer& printer, const DeclarationPage& page)
{
    printer.setStartOfJob(1);
    setFixedLines(printer);
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(page.titleSize);
    printer.setBold(true);
    printer.setUnderline(false);
}

void printTitleAndLegalBasis(Printer& printer, const DeclarationPage& page)
{
    for (const TabLine& line : page.titleLines) {
        printer.printAtTab(line.tab, line.text);
    }
    printer.setFontSize(10);
    printer.setBold(false);
    for (const TabLine& line : page.legalBasis) {
        printer.printAtTab(line.tab, line.text);
    }
}

void printSignatureAndFootnotes(
    Printer& printer, const DeclarationPage& page, int signatureGap, const QStringList& extraFootnoteLines)
{
    printer.printAtTab(70, underscores(43));
    printer.printAtTab(82, withLineBreaks(QStringLiteral("(firma per esteso e leggibile)"), signatureGap));
    printer.printLine(underscores(27));
    for (const QString& line : page.footnoteLines) {
        printer.printLine(line);
    }
    for (const QString& line : extraFootnoteLines) {
        printer.printLine(line);
    }
}

const QString ConsentFirst
    = QStringLiteral(" autorizza il trattamento dei propri dati personali limitatamente a quanto");
const QString ConsentSecond = QStringLiteral("previsto dalla legge 675/1996.");

} // namespace

void setFixedLines(Printer& printer)
{
    printer.setScaleMode(1);
    printer.setLeftOffset(-600);
}

void printWrapped(Printer& printer, const QString& text)
{
    printer.setScaleMode(0);
    printer.setLeftOffset(0);
    PrintWrappedParagraph(printer, text);
    setFixedLines(printer);
}

void PrintFilledDeclaration(Printer& printer, const DeclarationPage& page, const FieldValues& values)
{
    // Composed before the first printer operation, as the text the window holds at this moment.
    const QString identity = identityParagraph(page, values);

    startJob(printer, page);
    printer.printLine();
    printer.printLine();
    printTitleAndLegalBasis(printer, page);
    printer.printLine(withLineBreaks(underscores(page.filledRuleLength), 3));

    printer.setScaleMode(0);
    printer.setLeftOffset(0);
    printer.setFontSize(14);
    PrintWrappedParagraph(printer, identity);
    setFixedLines(printer);
    printer.printLine();
    printer.printLine();

    printer.setFontSize(18);
    printer.printAtTab(30, withLineBreaks(page.filledHeading, 1));
    printer.setFontSize(14);
    for (qsizetype i = 0; i < page.facts.size(); ++i) {
        const FactItem& fact = page.facts.at(i);
        const bool last = i == page.facts.size() - 1;
        const QString text = composeText(fact.pattern, values);
        if (fact.wrapped) {
            printWrapped(printer, text);
            if (last) {
                printer.printLine();
            }
        } else {
            if (fact.size > 0) {
                printer.setFontSize(fact.size);
            }
            // The last plain line carries the line break that leaves one empty line after the fact.
            const QString line = last ? withLineBreaks(text, 1) : text;
            if (fact.tab > 0) {
                printer.printAtTab(fact.tab, line);
            } else {
                printer.printLine(line);
            }
            if (fact.size > 0) {
                printer.setFontSize(14);
            }
        }
    }

    printer.printLine(values.value(QStringLiteral("lblIo")) + ConsentFirst);
    printer.printLine(withLineBreaks(ConsentSecond, 2));
    printer.printLine(withLineBreaks(composeText(QStringLiteral("{txtQua}, {txtOggi}."), values), 2));
    printer.setFontSize(10);
    printSignatureAndFootnotes(printer, page, page.filledSignatureGap, page.filledExtraFootnoteLines);
    printer.endDocument();
}

void PrintBlankModel(Printer& printer, const DeclarationPage& page)
{
    startJob(printer, page);
    printer.printLine();
    printTitleAndLegalBasis(printer, page);
    printer.printLine(withLineBreaks(underscores(page.blankRuleLength), 2));

    printer.setFontSize(14);
    for (const QString& line : page.blankIdentityLines) {
        printer.printLine(withLineBreaks(line, 1));
    }
    printer.setFontSize(18);
    printer.printAtTab(30, withLineBreaks(page.blankHeading, 1));
    printer.setFontSize(14);
    for (const QString& line : page.blankFactLines) {
        printer.printLine(withLineBreaks(line, 1));
    }
    printer.printLine(withLineBreaks(page.blankConsentSubject + ConsentFirst, 1));
    printer.printLine(withLineBreaks(ConsentSecond, 2));

    printer.setFontSize(10);
    const QString placeAndDate = QStringLiteral("LUOGO E DATA:   ") + underscores(42) + QStringLiteral(", ")
        + underscores(6) + u'/' + underscores(6) + u'/' + underscores(12) + QStringLiteral(" .");
    printer.printAtTab(1, withLineBreaks(placeAndDate, page.blankPlaceAndDateGap));
    printSignatureAndFootnotes(printer, page, page.blankSignatureGap, page.blankExtraFootnoteLines);
    printer.endDocument();
}
