/*
 * Prints the tax-code sheet as a single job: a bold italic title between two ruled lines, then one
 * underlined label per field followed by its value, then the computed sentence when there is one.
 * titleFont is applied again before the closing rule, so both rules print in the title font.
 */
#include "taxcode/TaxCodeSheet.h"

#include "platform/BlankTrim.h"
#include "platform/ProgramTitle.h"
#include "printing/Printer.h"

namespace {

const QString fontName = QStringLiteral("Times New Roman");
const QString crLf = QStringLiteral("\r\n");

void titleFont(Printer& printer)
{
    printer.setFontName(fontName);
    printer.setFontSize(12);
    printer.setItalic(true);
    printer.setBold(true);
}

} // namespace

void PrintTaxCodeSheet(Printer& printer, const TaxCodeSheet& sheet)
{
    const QString rule(69, u'_');
    printer.setStartOfJob(1);
    printer.setLeftOffset(-600);
    titleFont(printer);
    printer.printLine(QStringLiteral(" "));
    printer.printLine(programTitle(QStringLiteral("Scheda Codice Fiscale")));
    printer.printLine(rule + crLf);

    printer.setFontSize(12);
    printer.setItalic(false);
    printer.setFontName(fontName);
    const TaxCodeInputs& person = sheet.person;
    // Names are printed in upper case, and the date is joined with slashes: "07", "03" and "1980"
    // print as "07/03/1980".
    const std::pair<QString, QString> fields[] = {
        { QStringLiteral("Cognome:"), person.surname.toUpper() },
        { QStringLiteral("Nome:"), person.name.toUpper() },
        { QStringLiteral("Luogo di nascita:"),
            person.municipality.toUpper() + QStringLiteral(" - PROV. ") + person.province.toUpper() },
        { QStringLiteral("Data di nascita:"), person.day + u'/' + person.month + u'/' + person.year },
        { QStringLiteral("Sesso:"), person.sex },
        { QStringLiteral("Codice Fiscale:"), sheet.code },
    };
    // Each label is printed underlined without ending the line, and its value follows on the same
    // line after three spaces, with the underline off.
    for (const auto& [label, value] : fields) {
        printer.setUnderline(true);
        printer.printWithoutLineEnd(label);
        printer.setUnderline(false);
        printer.printLine(QStringLiteral("   ") + value + crLf);
    }

    // With no sentence, nothing is printed here, not even an empty line.
    if (!isBlank(sheet.sentence)) {
        printer.printLine(sheet.sentence);
    }
    titleFont(printer);
    printer.printLine(rule);
    printer.endDocument();
}
