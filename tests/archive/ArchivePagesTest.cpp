#include "archive/DataSheetPage.h"
#include "archive/RecordListPage.h"

#include "common/PageListing.h"
#include "common/PdfText.h"
#include "platform/QtPagePrinter.h"
#include "platform/RecordingPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

PersonTexts sampleTexts()
{
    PersonTexts texts;
    texts[RubricaRecord::Cognome] = QStringLiteral("ROSSI");
    texts[RubricaRecord::Nome] = QStringLiteral("  MARIO");
    texts[RubricaRecord::LuogoNasc] = QStringLiteral("ROMA");
    texts[RubricaRecord::DataNasc] = QStringLiteral("01/02/1960");
    texts[RubricaRecord::Indirizzo] = QStringLiteral("Via Garibaldi");
    texts[RubricaRecord::Num] = QStringLiteral("12");
    texts[RubricaRecord::Citta] = QStringLiteral("ROMA");
    texts[RubricaRecord::Prov] = QStringLiteral("RM");
    texts[RubricaRecord::CodPostale] = QStringLiteral("00184");
    texts[RubricaRecord::Web] = QStringLiteral("www.example.it");
    texts[RubricaRecord::Famiglia] = QStringLiteral("Moglie\r\nFiglio");
    texts[RubricaRecord::Pensione] = QStringLiteral("Vecchiaia");
    return texts;
}

// The lines of a PDF in their printed layout, runs of blanks made one.
QStringList layoutLines(const QString& pdf)
{
    QStringList lines;
    for (const QString& line :
        pdfText(pdf, { QStringLiteral("-layout") }).split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        if (!line.simplified().isEmpty()) {
            lines.append(line.simplified());
        }
    }
    return lines;
}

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
    composeRecordList(printer, { QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)") }, QDate(2026, 12, 12), QTime(9, 5, 7));
    EXPECT_EQ(pdfLines(list),
        QStringList({ QStringLiteral("Vernubo 3.0 - Lista Record"), QString(30, u'_'),
            QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)"), QString(30, u'_'), QStringLiteral("Totale Record: 1"),
            QString(30, u'_'), QStringLiteral("Scheda stampata in data 12/12/2026 alle ore 09:05:07.") }));
}
