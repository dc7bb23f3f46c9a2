/*
 * Checks the page printer's layout through RecordingPrinter, which keeps each printed text with
 * its position, page, tab, bold flag and text, and files them as one document per job once
 * endDocument is called. With the fixed metric, the expected numbers take a character at size n to
 * be n × 10 twips wide and a line to be n × 24 twips high. For example, at 12 points that gives
 * 120 and 288. The tests cover tab columns, line ends, wrapping at the right edge, page breaks,
 * recovery after a failed job and the text of printer error messages.
 */
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

namespace {

// Shared start of a job for most tests. After it, the tests expect text to begin at x 600, with y
// starting at 0.
void fixedSetUp(Printer& printer, double size)
{
    printer.setStartOfJob(1);
    printer.setLeftOffset(-600);
    printer.setFontName(QStringLiteral("Times New Roman"));
    printer.setFontSize(size);
}

} // namespace

// At 12 points a tab column n lands at 600 + (n − 1) × 120, so tab 1 coincides with the margin.
TEST(PagePrinter, FixedLinesStartAtTheMarginAndTabColumnsAreAbsolute)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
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
    EXPECT_EQ(doc[2].x, 600 + 4 * 120);
    // The label and the value of printTableRow are two entries at their own tab columns on one
    // line: "Rossi" at column 45 is 44 characters past the margin.
    EXPECT_EQ(doc[4].x, 600 + 44 * 120);
    EXPECT_EQ(doc[4].y, doc[3].y);
    // printTwoTexts puts "b" right after "a", one 120-twip character further on.
    EXPECT_EQ(doc[6].x, 600 + 120);
    EXPECT_EQ(doc[1].y - doc[0].y, 288);
}

TEST(PagePrinter, EmptyLinesAndCrLfMakeSpaceByTheCurrentSize)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    fixedSetUp(printer, 18);
    // The empty line still takes a full line height at 18 points, 432 twips, before the size drops
    // to 10.
    printer.printLine(QString());
    printer.setFontSize(10);
    // Each CRLF ends a line, so this one call yields "x" and two empty entries, each one 240 twips
    // high at 10 points.
    printer.printLine(QStringLiteral("x\r\n\r\n"));
    printer.printLine(QStringLiteral("y"));
    printer.endDocument();

    const QStringList texts = printer.lastTexts();
    EXPECT_EQ(texts, (QStringList { QString(), QStringLiteral("x"), QString(), QString(), QStringLiteral("y") }));
    const auto& doc = printer.documents().at(0);
    EXPECT_EQ(doc[1].y, 18 * 24);
    // 432 for the 18-point empty line, then three 240-twip lines for "x" and the two empty ones.
    EXPECT_EQ(doc[4].y, 18 * 24 + 3 * 240);
}

TEST(PagePrinter, NothingIsCutAtTheRightEdge)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    fixedSetUp(printer, 10); // 100 twips a character, 104 characters fit after the margin
    // 20 words in 139 characters. Starting at tab 10, x 1500, only 95 characters fit, so the text
    // has to split at a blank.
    const QString words = QString(QStringLiteral("parola ")).repeated(20).trimmed();
    printer.printAtTab(10, words);
    printer.endDocument();
    const auto& doc = printer.documents().at(0);
    ASSERT_EQ(doc.size(), 2);
    QString joined = doc[0].text + u' ' + doc[1].text;
    // The blank at the split point is dropped, so putting one back rebuilds the input exactly.
    EXPECT_EQ(joined, words);
    EXPECT_LE(doc[0].x + doc[0].text.size() * 100, RecordingPrinter::PrintableWidth);
    EXPECT_EQ(doc[1].x, 600);
    EXPECT_GT(doc[1].y, doc[0].y);
}

TEST(PagePrinter, ContinuesOnANewPageAtTheBottom)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    fixedSetUp(printer, 12);
    for (int i = 0; i < 60; ++i) {
        printer.printLine(QString::number(i));
    }
    printer.endDocument();
    const auto& doc = printer.documents().at(0);
    // Lines that fit whole in the printable height. Integer truncation means a partial line at the
    // bottom goes to the next page.
    const int perPage = int(RecordingPrinter::PrintableHeight / 288);
    EXPECT_EQ(doc[perPage - 1].page, 1);
    EXPECT_EQ(doc[perPage].page, 2);
    // A new page starts again at y 0.
    EXPECT_EQ(doc[perPage].y, 0);
}

TEST(PagePrinter, AFailedJobIsDiscardedAndTheNextStartsClean)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    fixedSetUp(printer, 16);
    printer.setBold(true);
    // The second print call of this job throws.
    printer.failAt(2);
    printer.printLine(QStringLiteral("titolo"));
    EXPECT_THROW(printer.printLine(QStringLiteral("resto")), PrinterError);
    // Nothing from the failed job is kept as a document.
    EXPECT_TRUE(printer.documents().isEmpty());

    // The new job does not inherit the failed job's bold, its left offset or its position, so the
    // text lands at 0,0.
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
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    fixedSetUp(printer, 10);
    printer.setLeftOffset(0);
    printer.setCurrentX(600);
    // Without a blank to split at, the word is cut where the line is full: 104 characters at x
    // 600, then the other 46 at the margin.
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

TEST(PagePrinter, ALineMovesDownByTheFontInForceWhenItEnds)
{
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    fixedSetUp(printer, 18);
    printer.printWithoutLineEnd(QStringLiteral("Grande "));
    printer.setFontSize(10);
    printer.printLine(QStringLiteral("piccolo"));
    printer.printLine(QStringLiteral("sotto"));
    printer.endDocument();
    const auto& doc = printer.documents().at(0);
    ASSERT_EQ(doc.size(), 3);
    EXPECT_EQ(doc[1].y, 0);
    // "Grande " is 7 characters at 18 points, 180 twips each, and the 10-point text carries on at
    // that x on the same line.
    EXPECT_EQ(doc[1].x, 600 + 7 * 180);
    // The line advance uses the 10-point size in force when the line ends, not the 18-point size
    // that started it.
    EXPECT_EQ(doc[2].y, 10 * 24);
}

// 10 points: 100 twips a character; after the 600-twip margin 104 characters fit on a line.
TEST(PagePrinter, WhatWouldPassTheRightEdgeGoesOnAtTheMargin)
{
    // Each case prints a first text without a line end, then a second text either at a tab or as a
    // line. The printed entries are grouped back into lines by y.
    struct Case {
        const char* what;
        QString first; // printed without a line end at the margin
        int tab; // tab column of the second text, 0 for none
        QString second;
        QStringList lines; // the texts on paper, line by line
    };
    const QString a100(100, u'a');
    const QString b10(10, u'b');
    const Case cases[] = {
        { "exactly fits", QString(100, u'a'), 0, QStringLiteral("bbbb"), { a100 + QStringLiteral("bbbb") } },
        { "a word without blanks moves whole", a100, 0, b10, { a100, b10 } },
        { "one character moves too", a100 + QStringLiteral("bbbb"), 0, QStringLiteral("c"),
            { a100 + QStringLiteral("bbbb"), QStringLiteral("c") } },
        { "split at the last blank that fits", a100, 0, QStringLiteral("bb cc dd"),
            { a100 + QStringLiteral("bb"), QStringLiteral("cc dd") } },
        { "trailing blanks past the edge show nothing", a100, 0, QStringLiteral("bbbb      "),
            { a100 + QStringLiteral("bbbb      ") } },
        { "a tab column past the edge", QString(), 120, QStringLiteral("valore"),
            { QString(), QStringLiteral("valore") } },
    };
    for (const Case& c : cases) {
        RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
        fixedSetUp(printer, 10);
        if (!c.first.isEmpty()) {
            printer.printWithoutLineEnd(c.first);
        }
        if (c.tab > 0) {
            printer.printAtTab(c.tab, c.second);
        } else {
            printer.printLine(c.second);
        }
        printer.endDocument();
        QStringList lines;
        // -1 is below any y, so the first entry always opens a line.
        double lastY = -1;
        for (const auto& text : printer.documents().at(0)) {
            if (text.y != lastY) {
                lines.append(QString());
                lastY = text.y;
            }
            lines.last() += text.text;
            // The width check ignores blanks, so trailing blanks past the edge, as in the fifth
            // case, are allowed.
            EXPECT_LE(text.x + text.text.trimmed().size() * 100, RecordingPrinter::PrintableWidth) << c.what;
            // Every entry below the first line must start at the 600-twip margin.
            if (text.y > 0) {
                EXPECT_EQ(text.x, 600) << c.what;
            }
        }
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

TEST(PrinterError, AWindowsMessageGivesTheCauseWhenThereIsOneElseItsAdvice)
{
    const QString message = QStringLiteral("Impossibile stampare.");
    const QString advice = QStringLiteral("La stampante potrebbe non essere configurata correttamente.");
    const QString cause = QStringLiteral("La libreria di stampa libcups.so.2 non è installata.");
    const PrinterError withCause("library missing", cause);
    const PrinterError withoutCause("queue refused the job");
    const std::runtime_error other("anything else");
    struct Row {
        const char* name;
        const std::exception& failure;
        QString advice;
        QString expected;
    };
    // A PrinterError's cause wins over the advice. Without a cause, the advice is used, and
    // failing that the message stands alone. Any other exception is treated like a printer error
    // without a cause. Extra text always follows a blank line, two CRLFs.
    const Row rows[] = {
        { "cause, advice", withCause, advice, message + QStringLiteral("\r\n\r\n") + cause },
        { "cause, no advice", withCause, QString(), message + QStringLiteral("\r\n\r\n") + cause },
        { "no cause, advice", withoutCause, advice, message + QStringLiteral("\r\n\r\n") + advice },
        { "no cause, no advice", withoutCause, QString(), message },
        { "not a printer error", other, advice, message + QStringLiteral("\r\n\r\n") + advice },
    };
    for (const Row& row : rows) {
        // Names the row in any failure from this loop.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(printerErrorText(message, row.advice, row.failure), row.expected);
    }
}
