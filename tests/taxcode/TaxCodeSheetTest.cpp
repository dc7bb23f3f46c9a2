#include "taxcode/TaxCodeSheet.h"
#include "common/PageListing.h"
#include "common/PdfText.h"
#include "platform/QtPagePrinter.h"
#include "platform/RecordingPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TaxCodeSheet sampleSheet()
{
    return { .surname = u"d'Angelo"_s,
        .name = u"Nicolò"_s,
        .municipality = u"Sant'Agata de' Goti"_s,
        .province = u"bn"_s,
        .day = u"7"_s,
        .month = u"01"_s,
        .year = u"80"_s,
        .sex = u"F"_s,
        .code = u"DNGNCL80A47I197X"_s,
        .sentence = u"Il CAP del Comune di nascita è 82019 mentre il suo prefisso telefonico è 0823."_s };
}

const QString rule = QString(69, u'_');

listing::Listing sheetListing(const QString& file)
{
    return listing::read(QStringLiteral(LISTINGS_DIR "/") + file);
}

} // namespace

TEST(TaxCodeSheet, PrintsAsItsListing)
{
    RecordingPrinter printer;
    PrintTaxCodeSheet(printer, sampleSheet());
    ASSERT_EQ(printer.documents().size(), 1);
    EXPECT_TRUE(listing::matches(printer.documents().front(), sheetListing(u"sheet.txt"_s)));
    EXPECT_TRUE(listing::printedInRows(printer.documents().front()));
}

TEST(TaxCodeSheet, WithoutASentenceTheClosingRuleFollowsTheEmptyLine)
{
    for (const QString& sentence : { QString(), u"   "_s }) {
        RecordingPrinter printer;
        TaxCodeSheet sheet = sampleSheet();
        sheet.sentence = sentence;
        PrintTaxCodeSheet(printer, sheet);
        ASSERT_EQ(printer.documents().size(), 1);
        EXPECT_TRUE(listing::matches(printer.documents().front(), sheetListing(u"sheet-nosentence.txt"_s)));
    }
}

TEST(TaxCodeSheet, AFailingPrinterSendsNothing)
{
    RecordingPrinter printer;
    printer.failAt(12);
    EXPECT_THROW(PrintTaxCodeSheet(printer, sampleSheet()), PrinterError);
    EXPECT_TRUE(printer.documents().isEmpty());
}

TEST(TaxCodeSheet, ReadsBackFromARealPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"scheda.pdf"_s);
    QtPagePrinter printer;
    printer.setPdfOutput(path);
    PrintTaxCodeSheet(printer, sampleSheet());
    const QStringList expected = {
        u"Vernubo 3.0 - Scheda Codice Fiscale"_s,
        rule,
        u"Cognome: D'ANGELO"_s,
        u"Nome: NICOLÒ"_s,
        u"Luogo di nascita: SANT'AGATA DE' GOTI - PROV. BN"_s,
        u"Data di nascita: 7/01/80"_s,
        u"Sesso: F"_s,
        u"Codice Fiscale: DNGNCL80A47I197X"_s,
        sampleSheet().sentence,
        rule,
    };
    QStringList lines = pdfLines(path);
    for (QString& line : lines) {
        line = line.simplified();
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(pdfPages(path).size(), 1);
}
