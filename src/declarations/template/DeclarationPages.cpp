/*
 * Prints a declaration's two pages line by line on the printer. startJob opens each job. The
 * helpers then print the title and legal basis, the heading, the lines of the page, the signature
 * and the footnotes in order, setting size and bold as they go. printWrapped sets the left offset
 * to 0 for each word-wrapped paragraph and back to -600 after it. Each page closes its job with
 * endDocument.
 */
#include "declarations/template/DeclarationPages.h"

#include "declarations/template/WordWrap.h"
#include "printing/Printer.h"

namespace {

// Appended count times after a text, giving the empty lines that follow it on the same print call.
const QString LineBreak = QStringLiteral("\r\n");

QString withLineBreaks(const QString& text, int count)
{
    return text + LineBreak.repeated(count);
}

void emptyLines(Printer& printer, int count)
{
    for (int i = 0; i < count; ++i) {
        printer.printLine();
    }
}

// Size, bold and underline are set before the top gap, so the empty lines above the title take the
// title's size. Only the title is printed with bold forced; the legal basis is bold only where a
// line asks for it.
void printTitleAndLegalBasis(Printer& printer, const DeclarationPage& page, int topGap)
{
    printer.setFontSize(page.titleSize);
    printer.setBold(true);
    printer.setUnderline(false);
    emptyLines(printer, topGap);
    printLines(printer, page.titleLines, page.titleSize, {}, true);
    printLines(printer, page.legalBasis, 10, {});
}

void printHeading(Printer& printer, const QString& heading, int gap = 1)
{
    // Headings always print at 18 points from tab column 30, whatever size the page was using
    // before.
    printer.setFontSize(18);
    printer.printAtTab(30, withLineBreaks(heading, gap));
}

void printSignatureAndFootnotes(
    Printer& printer, const DeclarationPage& page, int signatureGap, const PageLines& extraFootnotes)
{
    // The signature rule is 43 underscores at tab 70 with its caption at tab 82, then a
    // 27-underscore rule above the footnotes, all in 10 points.
    printer.setFontSize(10);
    printer.printAtTab(70, underscores(43));
    printer.printAtTab(82, withLineBreaks(QStringLiteral("(firma per esteso e leggibile)"), signatureGap));
    printer.printLine(underscores(27));
    printLines(printer, page.footnotes, 10, {});
    printLines(printer, extraFootnotes, 10, {});
}

} // namespace

void startJob(Printer& printer)
{
    printer.setStartOfJob(1);
    setFixedLines(printer);
    printer.setFontName(QStringLiteral("Times New Roman"));
}

void setFixedLines(Printer& printer)
{
    printer.setLeftOffset(-600);
}

void printWrapped(Printer& printer, const QString& text)
{
    // The fixed-lines offset always comes back afterwards, so a fixed line that follows is not
    // left at offset 0.
    printer.setLeftOffset(0);
    PrintWrappedParagraph(printer, text);
    setFixedLines(printer);
}

void printLines(Printer& printer, const PageLines& lines, double size, const FieldValues& values, bool bold)
{
    for (const PageLine& line : lines) {
        // A line tied to a check box is skipped when the box's value is missing or empty. The
        // blank model passes no values, so every such line is left out there.
        if (!line.onlyWhen.isEmpty() && values.value(line.onlyWhen).isEmpty()) {
            continue;
        }
        // For example, a line with size 0 among the facts prints at 14, and one with size 12
        // prints at 12.
        printer.setFontSize(line.size > 0 ? line.size : size);
        printer.setBold(bold || line.bold);
        // Italic is off between lines, so only an italic line asks for it and turns it off again.
        if (line.italic) {
            printer.setItalic(true);
        }
        const QString text = composeText(line.text, values);
        // A wrapped paragraph's gap cannot ride on its text, so the gap is printed as separate
        // empty lines.
        if (line.wrapped) {
            printWrapped(printer, text);
            emptyLines(printer, line.gap);
        } else if (line.secondTab > 0) {
            // The breaks go after the second text, so both texts share one line and the gap
            // follows them.
            printer.printTableRow(
                line.tab, text, line.secondTab, withLineBreaks(composeText(line.secondText, values), line.gap));
        } else if (line.tab > 0) {
            printer.printAtTab(line.tab, withLineBreaks(text, line.gap));
        } else {
            printer.printLine(withLineBreaks(text, line.gap));
        }
        if (line.italic) {
            printer.setItalic(false);
        }
    }
}

void PrintFilledDeclaration(Printer& printer, const DeclarationPage& page, const FieldValues& values)
{
    // Composed before the first printer operation, as the text the window holds at this moment.
    const QString identity = identityParagraph(page, values);

    startJob(printer);
    printTitleAndLegalBasis(printer, page, page.filledTopGap);
    // The filled page leaves three empty lines after the rule; the blank model leaves two.
    printer.printLine(withLineBreaks(underscores(page.filledRuleLength), 3));

    // printWrapped sets no size, so the identity paragraph takes 14 points from here. Two empty
    // lines then part it from the heading.
    printer.setFontSize(14);
    printWrapped(printer, identity);
    emptyLines(printer, 2);

    printHeading(printer, page.filledHeading);
    printLines(printer, page.facts, 14, values);
    printLines(printer, page.filledConsent, 14, values);
    printLines(printer, page.filledPlaceAndDate, 14, values);
    printSignatureAndFootnotes(printer, page, page.filledSignatureGap, page.filledExtraFootnotes);
    printer.endDocument();
}

void PrintBlankModel(Printer& printer, const DeclarationPage& page)
{
    startJob(printer);
    printTitleAndLegalBasis(printer, page, page.blankTopGap);
    printer.printLine(withLineBreaks(underscores(page.blankRuleLength), 2));

    // With empty values, any placeholder in the model's lines prints as nothing, and every line
    // that has onlyWhen is left out.
    printLines(printer, page.blankIdentity, 14, {});
    printHeading(printer, page.blankHeading, page.blankHeadingGap);
    printLines(printer, page.blankFacts, 14, {});
    printLines(printer, page.blankConsent, 14, {});

    printer.setFontSize(10);
    // The model's place and date is the fixed 88-character line at tab 1, in 10 points, and not a
    // pattern.
    printer.printAtTab(1, withLineBreaks(blankPlaceAndDate(), page.blankPlaceAndDateGap));
    printSignatureAndFootnotes(printer, page, page.blankSignatureGap, page.blankExtraFootnotes);
    printer.endDocument();
}
