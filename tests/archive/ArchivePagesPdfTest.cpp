/*
 * Prints the data sheet and a one-entry record list through QtPagePrinter to PDF files in a
 * temporary folder, then reads their text back. The data sheet is checked line by line with
 * layoutLines, which ignores spacing. The list is compared whole with pdfLines, rules and footer
 * included.
 */
#include "ArchivePageSamples.h"

#include "archive/RecordListPage.h"
#include "printing/QtPagePrinter.h"
#include "support/PdfText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The lines of a PDF in their printed layout, runs of blanks made one.
QStringList layoutLines(const QString& pdf)
{
    QStringList lines;
    // "-layout" keeps the text in its printed positions, and splitting on form feeds as well as
    // newlines separates the pages' lines.
    for (const QString& line :
        pdfText(pdf, { QStringLiteral("-layout") }).split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        // simplified trims and collapses runs of blanks, so "COGNOME:    ROSSI" becomes "COGNOME:
        // ROSSI", and lines of blanks alone are dropped.
        if (!line.simplified().isEmpty()) {
            lines.append(line.simplified());
        }
    }
    return lines;
}

} // namespace

TEST(ArchivePagesPdf, DataSheetAndListReadBackFromARealPage)
{
    QTemporaryDir dir;
    QtPagePrinter printer;
    const QString sheet = dir.filePath(QStringLiteral("scheda.pdf"));
    printer.setPdfOutput(sheet);
    composeDataSheet(printer, sampleTexts());
    const QStringList lines = layoutLines(sheet);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.at(0), QStringLiteral("Vernubo 3.0 - Scheda Dati Personali"));
    EXPECT_TRUE(lines.contains(QStringLiteral("COGNOME: ROSSI")));
    EXPECT_TRUE(lines.contains(QStringLiteral("INDIRIZZO DI RESIDENZA: Via Garibaldi N° 12")));
    EXPECT_TRUE(lines.contains(QStringLiteral("LUOGO DI NASCITA: ROMA - DATA DI NASCITA: 01/02/1960")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Moglie")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Figlio")));
    EXPECT_EQ(lines.last(), QStringLiteral("Scheda compilata con Vernubo 3.0 - Archivio Dati"));

    const QString list = dir.filePath(QStringLiteral("lista.pdf"));
    printer.setPdfOutput(list);
    // A fixed date and time make the footer exact: 9, 5, 7 prints as "09:05:07".
    composeRecordList(printer, { QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)") }, QDate(2026, 12, 12), QTime(9, 5, 7));
    EXPECT_EQ(pdfLines(list),
        QStringList({ QStringLiteral("Vernubo 3.0 - Lista Record"), QString(30, u'_'),
            QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)"), QString(30, u'_'), QStringLiteral("Totale Record: 1"),
            QString(30, u'_'), QStringLiteral("Scheda stampata in data 12/12/2026 alle ore 09:05:07.") }));
}
