/*
 * Prints one person's data sheet: a title in bold italic Times between rules, then the upper
 * fields as lines of one to four labelled values, then the lower fields each as an underlined
 * label over its text, and a closing credit. Printer font settings carry over, so each section
 * sets only what it changes.
 */
#include "archive/DataSheetPage.h"

#include "platform/ProgramTitle.h"
#include "printing/Printer.h"

#include <vector>

namespace {

// Sixty-nine underscores, printed under the title and again above the credit line.
const QString rule = QString(69, u'_');

// A label literal and the field whose text is printed after it.
struct Datum {
    const char16_t* label;
    RubricaRecord::Field field;
};

void titleFont(Printer& printer)
{
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(12);
    printer.setBold(true);
    printer.setItalic(true);
}

// Prints the underlined label, then three spaces and the text, with no line end, so more data can
// follow on the same line.
void printDatum(Printer& printer, const Datum& datum, const PersonTexts& texts)
{
    printer.setUnderline(true);
    printer.printWithoutLineEnd(QString::fromUtf16(datum.label));
    printer.setUnderline(false);
    printer.printWithoutLineEnd(QStringLiteral("   ") + texts[datum.field]);
}

} // namespace

void composeDataSheet(Printer& printer, const PersonTexts& texts)
{
    using F = RubricaRecord;
    printer.setStartOfJob(1);
    printer.setLeftOffset(-600);

    titleFont(printer);
    printer.printLine(QStringLiteral(" "));
    printer.printLine(programTitle(QStringLiteral("Scheda Dati Personali")));
    printer.printLine(rule);
    printer.printLine();

    // The body keeps the bold of the title.
    printer.setFontName(QStringLiteral("MS Sans Serif"));
    printer.setFontSize(8);
    printer.setItalic(false);

    // Each inner vector is one printed line; its entries are joined by a dash separator.
    const std::vector<std::vector<Datum>> upper = {
        { { u"COGNOME:", F::Cognome } },
        { { u"NOME:", F::Nome } },
        { { u"LUOGO DI NASCITA:", F::LuogoNasc }, { u"DATA DI NASCITA:", F::DataNasc } },
        { { u"INDIRIZZO DI RESIDENZA:", F::Indirizzo } },
        { { u"CITTA':", F::Citta }, { u"PROV.:", F::Prov }, { u"CAP:", F::CodPostale }, { u"STATO:", F::Stato } },
        { { u"CODICE FISCALE:", F::CodFisc } },
        { { u"PARTITA IVA:", F::IVA } },
        { { u"TEL. CASA:", F::TelCasa }, { u"TEL. UFFICIO:", F::TelUff } },
        { { u"FAX:", F::Fax }, { u"TEL. CELLULARE:", F::Cello } },
        { { u"E-MAIL:", F::EMail }, { u"PAGINA WEB:", F::Web } },
    };
    for (const auto& line : upper) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) {
                printer.printWithoutLineEnd(QStringLiteral("        -        "));
            }
            printDatum(printer, line[i], texts);
        }
        // The house number goes on the address line, after the address, instead of being a datum
        // of its own.
        if (line.front().field == F::Indirizzo) {
            printer.printWithoutLineEnd(QStringLiteral("        N° ") + texts[F::Num]);
        }
        // The first line end closes the line and the second leaves a blank line.
        printer.printLine();
        printer.printLine();
    }

    const std::vector<Datum> lower = {
        { u"STATO CIVILE:", F::Civile },
        { u"STATO DI FAMIGLIA:", F::Famiglia },
        { u"TITOLO DI STUDIO:", F::Studio },
        { u"OBBLIGHI DI LEVA:", F::Leva },
        { u"ALBI O ELENCHI DI ISCRIZIONE:", F::Albo },
        { u"ASSOCIAZIONI O FORMAZIONI SOCIALI:", F::Associa },
        { u"CATEGORIA DI PENSIONE:", F::Pensione },
    };
    for (std::size_t i = 0; i < lower.size(); ++i) {
        printer.setUnderline(true);
        printer.printLine(QString::fromUtf16(lower[i].label));
        printer.setUnderline(false);
        printer.printLine(texts[lower[i].field]);
        // A blank line separates the lower entries, but none follows the last, so the closing rule
        // comes right after it.
        if (i + 1 < lower.size()) {
            printer.printLine();
        }
    }

    // Restores the title font for the closing rule and credit.
    titleFont(printer);
    printer.printLine(rule);
    printer.printLine(QStringLiteral("Scheda compilata con ") + programTitle(QStringLiteral("Archivio Dati")));
    printer.endDocument();
}
