/*
 * Holds the printed sheet to stored listings through the recording printer. It covers three cases:
 * the sample sheet, a sheet whose sentence is empty or only blanks, and a printer that fails
 * during the job. Listings are read from the LISTINGS_DIR folder by file name, and each test
 * checks that exactly one document was recorded before it compares the document. The
 * check-character assertion keeps the listing tied to a code the calculator can actually produce.
 */
#include "TaxCodeSheetSamples.h"
#include "support/PageListing.h"
#include "support/RecordingPrinter.h"
#include "taxcode/CheckCharacter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

listing::Listing sheetListing(const QString& file)
{
    // LISTINGS_DIR is a string literal joined to "/" at compile time, so the file name is appended
    // to a complete folder path.
    return listing::read(QStringLiteral(LISTINGS_DIR "/") + file);
}

} // namespace

TEST(TaxCodeSheet, PrintsAsItsListing)
{
    // The sample's code is one the calculator could have computed: its check letter holds.
    ASSERT_EQ(checkResult(sampleSheet().code), u"Esatto");
    RecordingPrinter printer;
    PrintTaxCodeSheet(printer, sampleSheet());
    ASSERT_EQ(printer.documents().size(), 1);
    EXPECT_TRUE(listing::matches(printer.documents().front(), sheetListing(u"sheet.txt"_s)));
    // Besides the text, the recorded document must lay its lines out in rows.
    EXPECT_TRUE(listing::printedInRows(printer.documents().front()));
}

TEST(TaxCodeSheet, WithoutASentenceTheClosingRuleFollowsTheEmptyLine)
{
    // A null sentence and one of blanks alone must give the same listing, so blank-only text
    // counts as no sentence.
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
    // The printer fails partway through the sheet; the error surfaces as PrinterError and no
    // partial document is recorded.
    printer.failAt(12);
    EXPECT_THROW(PrintTaxCodeSheet(printer, sampleSheet()), PrinterError);
    EXPECT_TRUE(printer.documents().isEmpty());
}
