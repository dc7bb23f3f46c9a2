#include "TaxCodeSheetSamples.h"

#include "platform/RecordingPrinter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Line {
    QString text;
    int line; // line number from 0, 288 twips each at 12 points
    double x; // twips from the printable area's left edge
    bool bold;
    bool italic;
    bool underline;
};

QList<Line> expectedLines(bool withSentence)
{
    const double margin = 600;
    const double width = 120; // a character at 12 points on the recording printer
    QList<Line> lines = {
        { u" "_s, 0, margin, true, true, false },
        { u"Vernubo 3.0 - Scheda Codice Fiscale"_s, 1, margin, true, true, false },
        { rule, 2, margin, true, true, false },
        { QString(), 3, margin, true, true, false },
    };
    const std::pair<QString, QString> fields[] = {
        { u"Cognome:"_s, u"   D'ANGELO"_s },
        { u"Nome:"_s, u"   NICOLÒ"_s },
        { u"Luogo di nascita:"_s, u"   SANT'AGATA DE' GOTI - PROV. BN"_s },
        { u"Data di nascita:"_s, u"   7/01/80"_s },
        { u"Sesso:"_s, u"   F"_s },
        { u"Codice Fiscale:"_s, u"   DNGNCL80A47I197X"_s },
    };
    int line = 4;
    for (const auto& [label, value] : fields) {
        lines.append({ label, line, margin, true, false, true });
        lines.append({ value, line, margin + label.size() * width, true, false, false });
        lines.append({ QString(), line + 1, margin, true, false, false });
        line += 2;
    }
    if (withSentence) {
        lines.append({ sampleSheet().sentence, line++, margin, true, false, false });
    }
    lines.append({ rule, line, margin, true, true, false });
    return lines;
}

void expectSheet(const RecordingPrinter::Document& page, const QList<Line>& lines)
{
    ASSERT_EQ(page.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("text " + std::to_string(i) + ": " + lines[i].text.toStdString());
        const RecordingPrinter::Text& printed = page[i];
        EXPECT_EQ(printed.text, lines[i].text);
        EXPECT_DOUBLE_EQ(printed.y, lines[i].line * 288.0);
        EXPECT_DOUBLE_EQ(printed.x, lines[i].x);
        EXPECT_EQ(printed.page, 1);
        EXPECT_EQ(printed.tab, 0);
        EXPECT_EQ(printed.fontName, u"Times New Roman"_s);
        EXPECT_DOUBLE_EQ(printed.size, 12);
        if (!lines[i].text.isEmpty()) {
            EXPECT_EQ(printed.bold, lines[i].bold);
            EXPECT_EQ(printed.italic, lines[i].italic);
            EXPECT_EQ(printed.underline, lines[i].underline);
        }
    }
}

} // namespace

TEST(TaxCodeSheet, PrintsEveryLineInItsPlaceAndStyle)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    PrintTaxCodeSheet(printer, sampleSheet());
    ASSERT_EQ(printer.documents().size(), 1);
    expectSheet(printer.documents().front(), expectedLines(true));
}

TEST(TaxCodeSheet, WithoutASentenceTheClosingRuleFollowsTheEmptyLine)
{
    for (const QString& sentence : { QString(), u"   "_s }) {
        RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
        TaxCodeSheet sheet = sampleSheet();
        sheet.sentence = sentence;
        PrintTaxCodeSheet(printer, sheet);
        ASSERT_EQ(printer.documents().size(), 1);
        expectSheet(printer.documents().front(), expectedLines(false));
    }
}

TEST(TaxCodeSheet, AFailingPrinterSendsNothing)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    printer.failAt(12);
    EXPECT_THROW(PrintTaxCodeSheet(printer, sampleSheet()), PrinterError);
    EXPECT_TRUE(printer.documents().isEmpty());
}
