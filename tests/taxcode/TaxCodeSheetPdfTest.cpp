/*
 * Prints the sample sheet through the Qt page printer into a PDF file in a temporary folder, reads
 * its text back line by line and expects the ten lines of the sheet on a single page.
 */
#include "TaxCodeSheetSamples.h"

#include "printing/QtPagePrinter.h"
#include "support/PdfText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TaxCodeSheet, ReadsBackFromARealPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"scheda.pdf"_s);
    QtPagePrinter printer;
    printer.setPdfOutput(path);
    PrintTaxCodeSheet(printer, sampleSheet());
    // The names and the place come back upper-cased, the province "bn" as "BN", and the date
    // exactly as the sample typed it, "7/01/80".
    const QStringList expected = {
        u"Vernubo 3.0 - Scheda Codice Fiscale"_s,
        rule,
        u"Cognome: D'ANGELO"_s,
        u"Nome: NICOLÒ"_s,
        u"Luogo di nascita: SANT'AGATA DE' GOTI - PROV. BN"_s,
        u"Data di nascita: 7/01/80"_s,
        u"Sesso: F"_s,
        u"Codice Fiscale: DNGNCL80A47I197J"_s,
        sampleSheet().sentence,
        rule,
    };
    QStringList lines = pdfLines(path);
    // Blank runs are collapsed and trimmed so that only the words and their order are compared.
    for (QString& line : lines) {
        line = line.simplified();
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(pdfPages(path).size(), 1);
}
