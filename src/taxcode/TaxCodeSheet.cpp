#include "taxcode/TaxCodeSheet.h"

#include "platform/BlankTrim.h"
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
    printer.printLine(QStringLiteral("Vernubo 3.0 - Scheda Codice Fiscale"));
    printer.printLine(rule + crLf);

    printer.setFontSize(12);
    printer.setItalic(false);
    printer.setFontName(fontName);
    const std::pair<QString, QString> fields[] = {
        { QStringLiteral("Cognome:"), sheet.surname.toUpper() },
        { QStringLiteral("Nome:"), sheet.name.toUpper() },
        { QStringLiteral("Luogo di nascita:"),
            sheet.municipality.toUpper() + QStringLiteral(" - PROV. ") + sheet.province.toUpper() },
        { QStringLiteral("Data di nascita:"), sheet.day + u'/' + sheet.month + u'/' + sheet.year },
        { QStringLiteral("Sesso:"), sheet.sex },
        { QStringLiteral("Codice Fiscale:"), sheet.code },
    };
    for (const auto& [label, value] : fields) {
        printer.setUnderline(true);
        printer.printWithoutLineEnd(label);
        printer.setUnderline(false);
        printer.printLine(QStringLiteral("   ") + value + crLf);
    }

    if (!isBlank(sheet.sentence)) {
        printer.printLine(sheet.sentence);
    }
    titleFont(printer);
    printer.printLine(rule);
    printer.endDocument();
}
