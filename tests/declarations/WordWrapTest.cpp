/*
 * Tests the paragraph printer, which splits text into pieces at line breaks, collapses runs of
 * blanks and wraps words at the printable width, and tests PopFirstWord, which takes one word off
 * a line. A fixed-metric recording printer makes every character 100 twips wide at 10 points, so
 * line lengths can be stated as character counts. wrap prints one paragraph as a finished job and
 * returns the recorded document; textsOf reduces that document to its strings for comparison.
 */
#include "declarations/template/WordWrap.h"
#include "support/RecordingPrinter.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// At 10 points the recording printer's characters are 100 twips wide: with the 11,000-twip
// printable width a wrapped line holds 95 characters (600 twips in, 900 short of the edge).
constexpr int LineCharacters = 95;

RecordingPrinter::Document wrap(const QString& text)
{
    // The fixed metric gives the uniform 100-twip characters that LineCharacters assumes.
    RecordingPrinter printer { RecordingPrinter::Metric::Fixed };
    printer.setStartOfJob(1);
    printer.setFontSize(10);
    // With a zero left offset, the 600 twips at which each line starts comes from the paragraph
    // printer alone.
    printer.setLeftOffset(0);
    PrintWrappedParagraph(printer, text);
    // Ending the document makes it available through documents().
    printer.endDocument();
    return printer.documents().last();
}

QStringList textsOf(const RecordingPrinter::Document& document)
{
    QStringList texts;
    for (const RecordingPrinter::Text& text : document) {
        texts.append(text.text);
    }
    return texts;
}

} // namespace

// Leading blanks go, the word runs to the next blank, and the rest is trimmed at both ends. Only
// the space counts as a blank, as the tab and no-break space row shows.
TEST(PopFirstWord, TakesOffOneWordAndTrimsOnlyBlanks)
{
    struct Row {
        const char* name;
        QString line;
        QString word;
        QString rest;
    };
    const Row rows[] = {
        { "blanks around and between", QStringLiteral("   uno    due  tre  "), QStringLiteral("uno"),
            QStringLiteral("due  tre") },
        { "one word", QStringLiteral("uno"), QStringLiteral("uno"), QString() },
        { "empty", QString(), QString(), QString() },
        { "blanks only", QStringLiteral("    "), QString(), QString() },
        { "tab and no-break space belong to the word", QStringLiteral("a\tb\u00A0c d"), QStringLiteral("a\tb\u00A0c"),
            QStringLiteral("d") },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString line = row.line;
        EXPECT_EQ(PopFirstWord(line), row.word);
        EXPECT_EQ(line, row.rest);
    }
}

TEST(PrintWrappedParagraph, PrintsEachPieceOnItsOwnLinesWithSingleBlanks)
{
    // 47 + 1 + 47 = 95 characters, exactly LineCharacters; the second string has one more b,
    // giving 96.
    const QString fits = QString(47, u'a') + u' ' + QString(47, u'b'); // exactly 95 characters
    const QString passes = QString(47, u'a') + u' ' + QString(48, u'b'); // 96 characters
    struct Row {
        const char* name;
        QString text;
        QStringList lines;
    };
    const Row rows[] = {
        { "line feeds", QStringLiteral("uno\n\ndue"), { QStringLiteral("uno"), QString(), QStringLiteral("due") } },
        { "CR LF pairs", QStringLiteral("uno\r\n\r\ndue"),
            { QStringLiteral("uno"), QString(), QStringLiteral("due") } },
        { "runs of blanks", QStringLiteral("   uno     due   "), { QStringLiteral("uno due") } },
        { "a piece of blanks only", QStringLiteral("uno\n    \ndue"),
            { QStringLiteral("uno"), QString(), QStringLiteral("due") } },
        { "empty text", QString(), { QString() } },
        { "trailing CR LF adds no empty line", QStringLiteral("uno due\r\n"), { QStringLiteral("uno due") } },
        { "a lone CR stays inside its word", QStringLiteral("uno\rdue tre"), { QStringLiteral("uno\rdue tre") } },
        { "exact fit stays on one line", fits, { fits } },
        { "one character more breaks before the last word", passes, { QString(47, u'a'), QString(48, u'b') } },
        { "the last word that does not fit starts the next line", QString(91, u'x') + QStringLiteral(" fine"),
            { QString(91, u'x'), QStringLiteral("fine") } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RecordingPrinter::Document document = wrap(row.text);
        EXPECT_EQ(textsOf(document), row.lines);
        for (const RecordingPrinter::Text& line : document) {
            if (!line.text.isEmpty()) {
                // Every non-empty line starts 600 twips in, and its width of 100 twips per
                // character ends at least 900 twips short of the printable width.
                EXPECT_EQ(line.x, 600);
                EXPECT_LE(line.x + line.text.size() * 100, RecordingPrinter::PrintableWidth - 900);
            }
        }
    }
}

TEST(PrintWrappedParagraph, AnOverWideWordStandsAloneAndIsNeverCutOff)
{
    // 120 characters at 100 twips make 12,000 twips, wider than the whole 11,000-twip printable
    // width, so the word must spread over more than one line.
    const QString wide(120, u'x');
    const RecordingPrinter::Document document = wrap(QStringLiteral("prima ") + wide + QStringLiteral(" dopo"));
    // The word stands alone, after the line before it and before the next word's line; what passes
    // the printable area's right edge goes on on the next line instead of being lost.
    const QStringList texts = textsOf(document);
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.first(), QStringLiteral("prima"));
    EXPECT_EQ(texts.last(), QStringLiteral("dopo"));
    // Joining the middle lines must give back the word whole.
    EXPECT_EQ(texts.mid(1, texts.size() - 2).join(QString()), wide);
}

TEST(PrintWrappedParagraph, PrintsEveryPieceOfALongText)
{
    // 150 pieces and more than 32,767 characters: every line and every word reaches the paper.
    QStringList pieces;
    // Each piece is "riga N " followed by 35 "parola " words, about 250 characters, so 150 pieces
    // pass the 32,767 mark.
    for (int i = 1; i <= 150; ++i) {
        pieces.append(QStringLiteral("riga %1 ").arg(i) + QStringLiteral("parola ").repeated(35));
    }
    const QString text = pieces.join(QStringLiteral("\r\n"));
    ASSERT_GT(text.size(), 32767);

    const RecordingPrinter::Document document = wrap(text);
    QStringList printedWords;
    int pieceStarts = 0;
    for (const RecordingPrinter::Text& line : document) {
        // Collecting the words of every line allows a comparison with the source split on any
        // whitespace, so a lost or repeated word shows.
        printedWords += line.text.split(u' ', Qt::SkipEmptyParts);
        if (line.text.startsWith(QStringLiteral("riga "))) {
            ++pieceStarts;
        }
        EXPECT_LE(line.text.size(), LineCharacters);
    }
    EXPECT_EQ(pieceStarts, 150);
    EXPECT_EQ(printedWords, text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
    // The final line holds words of the last piece, so the text was not cut short.
    EXPECT_TRUE(document.last().text.startsWith(QStringLiteral("parola")));
}
