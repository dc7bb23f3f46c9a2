/*
 * RecordingPrinter keeps each printed text with its position, page, tab and bold instead of
 * printing, so the tests read back where the page printer put things. fixedSetUp gives most cases
 * the same start: a new job, scale mode 1 and a left offset of -600, after which lines are
 * expected to start at x 600.
 */
#include "platform/RecordingPrinter.h"

#include <gtest/gtest.h>

namespace {

void fixedSetUp(Printer& printer, double size)
{
    printer.setStartOfJob(1);
    printer.setScaleMode(1);
    printer.setLeftOffset(-600);
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(size);
}

} // namespace

TEST(PagePrinter, FixedLinesStartAtTheMarginAndTabColumnsAreAbsolute)
{
    RecordingPrinter printer;
    fixedSetUp(printer, 12);
    printer.printLine(QStringLiteral("uno"));
    printer.printAtTab(1, QStringLiteral("due"));
    printer.printAtTab(5, QStringLiteral("tre"));
    printer.printTableRow(5, QStringLiteral("Cognome:"), 45, QStringLiteral("Rossi"));
    printer.printTwoTexts(QStringLiteral("a"), QStringLiteral("b"));
    printer.endDocument();

    const auto& doc = printer.documents().at(0);
    ASSERT_EQ(doc.size(), 7);
    EXPECT_EQ(doc[0].x, 600);
    EXPECT_EQ(doc[1].x, 600);
    EXPECT_EQ(doc[1].tab, 1);
    // Tab columns are 120 apart and counted from 1 at the margin: column 5 is 4 steps in, column
    // 45 is 44.
    EXPECT_EQ(doc[2].x, 600 + 4 * 120);
    EXPECT_EQ(doc[4].x, 600 + 44 * 120);
    // A table row keeps both its texts on one line.
    EXPECT_EQ(doc[4].y, doc[3].y);
    EXPECT_EQ(doc[6].x, 600 + 120);
    // The line height at size 12 is 12 times 24, that is 288.
    EXPECT_EQ(doc[1].y - doc[0].y, 288);
}

TEST(PagePrinter, EmptyLinesAndCrLfMakeSpaceByTheCurrentSize)
{
    RecordingPrinter printer;
    fixedSetUp(printer, 18);
    printer.printLine(QString());
    printer.setFontSize(10);
    printer.printLine(QStringLiteral("x\r\n\r\n"));
    printer.printLine(QStringLiteral("y"));
    printer.endDocument();

    const QStringList texts = printer.lastTexts();
    EXPECT_EQ(texts, (QStringList { QString(), QStringLiteral("x"), QString(), QString(), QStringLiteral("y") }));
    const auto& doc = printer.documents().at(0);
    // The empty line at size 18 advances 432; at size 10, x, the two empty lines its CR LF pairs
    // make, and y are 240 apart, so y lies three steps below x.
    EXPECT_EQ(doc[1].y, 18 * 24);
    EXPECT_EQ(doc[4].y, 18 * 24 + 3 * 240);
}

TEST(PagePrinter, NothingIsCutAtTheRightEdge)
{
    RecordingPrinter printer;
    fixedSetUp(printer, 10); // 100 twips a character, 104 characters fit after the margin
    const QString words = QString(QStringLiteral("parola ")).repeated(20).trimmed();
    printer.printAtTab(10, words);
    printer.endDocument();
    const auto& doc = printer.documents().at(0);
    ASSERT_EQ(doc.size(), 2);
    QString joined = doc[0].text + u' ' + doc[1].text;
    EXPECT_EQ(joined, words);
    // The first part ends within the printable width; the rest goes on at the margin below, split
    // where a space was.
    EXPECT_LE(doc[0].x + doc[0].text.size() * 100, RecordingPrinter::PrintableWidth);
    EXPECT_EQ(doc[1].x, 600);
    EXPECT_GT(doc[1].y, doc[0].y);
}

TEST(PagePrinter, ContinuesOnANewPageAtTheBottom)
{
    RecordingPrinter printer;
    fixedSetUp(printer, 12);
    for (int i = 0; i < 60; ++i) {
        printer.printLine(QString::number(i));
    }
    printer.endDocument();
    const auto& doc = printer.documents().at(0);
    // As many whole 288-high lines as fit make page 1; the next one starts page 2 at the top.
    const int perPage = int(RecordingPrinter::PrintableHeight / 288);
    EXPECT_EQ(doc[perPage - 1].page, 1);
    EXPECT_EQ(doc[perPage].page, 2);
    EXPECT_EQ(doc[perPage].y, 0);
}

TEST(PagePrinter, AFailedJobIsDiscardedAndTheNextStartsClean)
{
    RecordingPrinter printer;
    fixedSetUp(printer, 16);
    printer.setBold(true);
    // The second output fails: the job is thrown away, and the next job is expected back to plain
    // text at x 0, keeping neither bold nor the offset.
    printer.failAt(2);
    printer.printLine(QStringLiteral("titolo"));
    EXPECT_THROW(printer.printLine(QStringLiteral("resto")), PrinterError);
    EXPECT_TRUE(printer.documents().isEmpty());

    printer.setStartOfJob(1);
    printer.printLine(QStringLiteral("nuovo"));
    printer.endDocument();
    ASSERT_EQ(printer.documents().size(), 1);
    const auto& doc = printer.documents().at(0);
    ASSERT_EQ(doc.size(), 1);
    EXPECT_FALSE(doc[0].bold);
    EXPECT_EQ(doc[0].x, 0);
    EXPECT_EQ(doc[0].y, 0);
}

TEST(PagePrinter, AnOverWideWordInTheWrappedSetUpGoesOnAtTheMargin)
{
    RecordingPrinter printer;
    fixedSetUp(printer, 10);
    printer.setScaleMode(0);
    printer.setLeftOffset(0);
    printer.setCurrentX(600);
    // In this set-up the word is cut after 104 characters and the rest also starts at 600.
    const QString word(150, u'x'); // 15,000 twips: wider than the page
    printer.printLine(word);
    printer.endDocument();
    const auto& doc = printer.documents().at(0);
    ASSERT_EQ(doc.size(), 2);
    EXPECT_EQ(doc[0].x, 600);
    EXPECT_EQ(doc[0].text.size(), 104);
    EXPECT_EQ(doc[1].x, 600);
    EXPECT_EQ(doc[0].text + doc[1].text, word);
}
