#include "archive/DataSheetPage.h"
#include "archive/RecordListPage.h"

#include "ArchivePageSamples.h"
#include "support/PageListing.h"
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

namespace {

// The pages as paper measures them, line by line against their listings in pages/.
listing::Listing pageListing(const char* file)
{
    return listing::read(QStringLiteral(LISTINGS_DIR "/") + QLatin1String(file));
}

} // namespace

TEST(DataSheetPage, PrintsAsItsListing)
{
    RecordingPrinter printer;
    composeDataSheet(printer, sampleTexts());
    ASSERT_EQ(printer.documents().size(), 1);
    EXPECT_TRUE(listing::matches(printer.documents().first(), pageListing("datasheet.txt")));
    EXPECT_TRUE(listing::printedInRows(printer.documents().first()));
}

TEST(RecordListPage, PrintsAsItsListing)
{
    QStringList many;
    for (int i = 1; i <= 300; ++i) {
        many.append(QStringLiteral("PERSONA%1  -  (Rec. %1)").arg(i));
    }
    const struct {
        const char* listing;
        QStringList entries;
        QTime time;
    } cases[] = {
        { "recordlist.txt",
            { QStringLiteral("BIANCHI ANNA - MILANO (Rec. 3)"), QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)") },
            QTime(9, 5, 7) },
        { "recordlist-empty.txt", {}, QTime(23, 59, 59) },
        // An entry wider than the page goes on at the margin of the next line.
        { "recordlist-wide.txt",
            { QStringLiteral("SANTAMBROGIO DELLA GHERARDESCA MARIA GIOVANNA ANTONIETTA LUCA - SAN GIOVANNI IN "
                             "PERSICETO (Rec. 12)") },
            QTime(9, 5, 7) },
        // A long list runs on over more pages without repeating the title.
        { "recordlist-long.txt", many, QTime(10, 0, 0) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listing);
        RecordingPrinter printer;
        composeRecordList(printer, c.entries, QDate(2026, 12, 12), c.time);
        ASSERT_EQ(printer.documents().size(), 1);
        const listing::Listing expected = pageListing(c.listing);
        EXPECT_TRUE(listing::matches(printer.documents().first(), expected));
        EXPECT_TRUE(listing::printedInRows(printer.documents().first()));
    }
}
