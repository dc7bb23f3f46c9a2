/*
 * Checks textStretch, which gives a screen reader the stretch of a box's text at, before or after
 * an offset for one kind of boundary. The first test runs a table of worked cases on the program's
 * texts. The second gives a ReadText the starts of the lines a wrapping box shows. The third
 * sweeps every text, boundary, offset and side, and checks that each answer lies inside the text,
 * that its Before and After answers touch it, and that stepping by At answers walks the text to
 * its end. Each query is turned into a description string, which goes to SCOPED_TRACE and to a
 * QueryWatch before textStretch is called.
 */
#include "windowing/TextBoundaries.h"

#include "support/EveryBoundary.h"
#include "support/QueryWatch.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest prints a TextStretch through this overload when an EXPECT_EQ on whole stretches fails, as
// in the wrapped-line test; { 6, 11, "MARIO" } prints as 6-11 "MARIO".
void PrintTo(const TextStretch& stretch, std::ostream* out)
{
    *out << stretch.start << "-" << stretch.end << " \"" << stretch.text.toStdString() << "\"";
}

namespace {

using Boundary = QAccessible::TextBoundaryType;
// The sweep asks every offset from each of these three sides in turn.
constexpr TextSide everySide[] = { TextSide::Before, TextSide::At, TextSide::After };

// Builds the trace and watch label for one query: ROSSI read at 5 by word gives "ROSSI" boundary,
// then the boundary's integer, then "at 5"; the boundary is printed only as its number.
std::string describe(const QString& text, int offset, Boundary boundary, TextSide side)
{
    // These names are indexed by the side's integer value, so they match only while Before, At and
    // After count 0, 1 and 2.
    const char* sides[] = { "before", "at", "after" };
    return "\"" + text.toStdString() + "\" boundary " + std::to_string(int(boundary)) + " " + sides[int(side)] + " "
        + std::to_string(offset);
}

// The texts a screen reader finds in the program's boxes.
const QString texts[] = { QStringLiteral("ROSSI"), QStringLiteral("ROSSI MARIO"), QString(),
    QStringLiteral("ROSSI\nMARIO\n"), QStringLiteral("Via Roma 1\n\nROMA"), QStringLiteral("ROSSI   "),
    QStringLiteral("13/12/2026"), QStringLiteral("Nascita - ROSSI MARIO.pdf"),
    QStringLiteral("Dichiaro il vero. Firmo oggi."), QStringLiteral("NICOLÒ") };

} // namespace

// The stretches a screen reader asks for where it reads a box's text: a word as Ctrl+Left and
// Ctrl+Right step, the line where the caret stands, the character before it, a sentence; at the
// end of the text, where the caret stands after typing, too.
TEST(TextBoundaries, EachStretchIsTheOneAScreenReaderAsksFor)
{
    // The caret field defaults to 0 and matters in the cases at offset -2, which read at the
    // caret: in ROSSI MARIO with the caret at 8, that is MARIO, from 6 to 11.
    struct Case {
        QString text;
        Boundary boundary;
        TextSide side;
        int offset;
        TextStretch expected;
        int caret = 0;
    };
    // Named once so the expected stretches can reuse them.
    const QString rossi = QStringLiteral("ROSSI");
    const QString rossiMario = QStringLiteral("ROSSI MARIO");
    const QString lines = QStringLiteral("ROSSI\nMARIO\n");
    const QString blanks = QStringLiteral("ROSSI   ");
    const QString date = QStringLiteral("13/12/2026");
    const QString file = QStringLiteral("Nascita - ROSSI MARIO.pdf");
    const QString sentences = QStringLiteral("Dichiaro il vero. Firmo oggi.");
    // An expected {} is the empty stretch given for offsets outside -2 to the length, such as 6
    // and -3 on ROSSI. Runs of blanks and punctuation are words of their own: ROSSI MARIO at 5
    // gives the blank from 5 to 6, and 13/12/2026 at 2 gives the slash. An offset inside a text
    // belongs to the stretch that starts there, but at the very end it belongs to the one that
    // ends there, so ROSSI at 5 is 0 to 5. A line keeps its newline: ROSSI\n is 0 to 6.
    const Case cases[] = {
        { rossi, QAccessible::WordBoundary, TextSide::At, 5, { 0, 5, rossi } },
        { rossi, QAccessible::WordBoundary, TextSide::At, -1, { 0, 5, rossi } },
        { rossi, QAccessible::WordBoundary, TextSide::At, -2, { 0, 5, rossi }, 5 },
        { rossi, QAccessible::WordBoundary, TextSide::At, 0, { 0, 5, rossi } },
        { rossi, QAccessible::WordBoundary, TextSide::Before, 5, { 0, 0, {} } },
        { rossi, QAccessible::WordBoundary, TextSide::After, 0, { 5, 5, {} } },
        { rossi, QAccessible::CharBoundary, TextSide::At, 5, { 5, 5, {} } },
        { rossi, QAccessible::CharBoundary, TextSide::Before, 5, { 4, 5, QStringLiteral("I") } },
        { rossi, QAccessible::CharBoundary, TextSide::At, 4, { 4, 5, QStringLiteral("I") } },
        { rossi, QAccessible::LineBoundary, TextSide::At, 5, { 0, 5, rossi } },
        { rossi, QAccessible::LineBoundary, TextSide::At, 4, { 0, 5, rossi } },
        { rossi, QAccessible::SentenceBoundary, TextSide::At, 5, { 0, 5, rossi } },
        { rossi, QAccessible::NoBoundary, TextSide::At, 3, { 0, 5, rossi } },
        { rossi, QAccessible::WordBoundary, TextSide::At, 6, {} },
        { rossi, QAccessible::WordBoundary, TextSide::At, -3, {} },
        { rossiMario, QAccessible::WordBoundary, TextSide::At, 3, { 0, 5, rossi } },
        { rossiMario, QAccessible::WordBoundary, TextSide::At, 5, { 5, 6, QStringLiteral(" ") } },
        { rossiMario, QAccessible::WordBoundary, TextSide::At, 6, { 6, 11, QStringLiteral("MARIO") } },
        { rossiMario, QAccessible::WordBoundary, TextSide::At, 11, { 6, 11, QStringLiteral("MARIO") } },
        { rossiMario, QAccessible::WordBoundary, TextSide::Before, 11, { 5, 6, QStringLiteral(" ") } },
        { rossiMario, QAccessible::WordBoundary, TextSide::Before, 6, { 5, 6, QStringLiteral(" ") } },
        { rossiMario, QAccessible::WordBoundary, TextSide::After, 0, { 5, 6, QStringLiteral(" ") } },
        { rossiMario, QAccessible::WordBoundary, TextSide::After, 5, { 6, 11, QStringLiteral("MARIO") } },
        { rossiMario, QAccessible::WordBoundary, TextSide::After, 11, { 11, 11, {} } },
        { rossiMario, QAccessible::WordBoundary, TextSide::At, -2, { 6, 11, QStringLiteral("MARIO") }, 8 },
        { rossiMario, QAccessible::LineBoundary, TextSide::At, 11, { 0, 11, rossiMario } },
        { rossiMario, QAccessible::LineBoundary, TextSide::Before, 11, { 0, 0, {} } },
        { rossiMario, QAccessible::LineBoundary, TextSide::After, 0, { 11, 11, {} } },
        { rossiMario, QAccessible::SentenceBoundary, TextSide::At, 11, { 0, 11, rossiMario } },
        { QString(), QAccessible::WordBoundary, TextSide::At, 0, { 0, 0, {} } },
        { QString(), QAccessible::CharBoundary, TextSide::At, 0, { 0, 0, {} } },
        { QString(), QAccessible::LineBoundary, TextSide::At, -1, { 0, 0, {} } },
        { QString(), QAccessible::LineBoundary, TextSide::Before, 0, { 0, 0, {} } },
        { QString(), QAccessible::LineBoundary, TextSide::After, 0, { 0, 0, {} } },
        { QString(), QAccessible::NoBoundary, TextSide::At, 0, { 0, 0, {} } },
        { QString(), QAccessible::WordBoundary, TextSide::At, 1, {} },
        { lines, QAccessible::LineBoundary, TextSide::At, 0, { 0, 6, QStringLiteral("ROSSI\n") } },
        { lines, QAccessible::LineBoundary, TextSide::At, 5, { 0, 6, QStringLiteral("ROSSI\n") } },
        { lines, QAccessible::LineBoundary, TextSide::At, 6, { 6, 12, QStringLiteral("MARIO\n") } },
        { lines, QAccessible::LineBoundary, TextSide::At, 12, { 12, 12, {} } },
        { lines, QAccessible::LineBoundary, TextSide::Before, 12, { 6, 12, QStringLiteral("MARIO\n") } },
        { lines, QAccessible::LineBoundary, TextSide::Before, 8, { 0, 6, QStringLiteral("ROSSI\n") } },
        { lines, QAccessible::LineBoundary, TextSide::After, 2, { 6, 12, QStringLiteral("MARIO\n") } },
        { lines, QAccessible::LineBoundary, TextSide::After, 8, { 12, 12, {} } },
        { lines, QAccessible::ParagraphBoundary, TextSide::At, 7, { 6, 12, QStringLiteral("MARIO\n") } },
        { lines, QAccessible::WordBoundary, TextSide::At, 5, { 5, 6, QStringLiteral("\n") } },
        { lines, QAccessible::WordBoundary, TextSide::At, 6, { 6, 11, QStringLiteral("MARIO") } },
        { QStringLiteral("Via Roma 1\n\nROMA"), QAccessible::LineBoundary, TextSide::At, 11,
            { 11, 12, QStringLiteral("\n") } },
        { QStringLiteral("Via Roma 1\n\nROMA"), QAccessible::LineBoundary, TextSide::After, 11,
            { 12, 16, QStringLiteral("ROMA") } },
        { blanks, QAccessible::WordBoundary, TextSide::At, 8, { 5, 8, QStringLiteral("   ") } },
        { blanks, QAccessible::WordBoundary, TextSide::At, 6, { 5, 8, QStringLiteral("   ") } },
        { blanks, QAccessible::WordBoundary, TextSide::Before, 8, { 0, 5, rossi } },
        { blanks, QAccessible::CharBoundary, TextSide::Before, 8, { 7, 8, QStringLiteral(" ") } },
        { blanks, QAccessible::LineBoundary, TextSide::At, 8, { 0, 8, blanks } },
        { date, QAccessible::WordBoundary, TextSide::At, 0, { 0, 2, QStringLiteral("13") } },
        { date, QAccessible::WordBoundary, TextSide::At, 2, { 2, 3, QStringLiteral("/") } },
        { date, QAccessible::WordBoundary, TextSide::At, 10, { 6, 10, QStringLiteral("2026") } },
        { date, QAccessible::WordBoundary, TextSide::Before, 10, { 5, 6, QStringLiteral("/") } },
        { date, QAccessible::CharBoundary, TextSide::Before, 10, { 9, 10, QStringLiteral("6") } },
        { date, QAccessible::LineBoundary, TextSide::At, 10, { 0, 10, date } },
        { file, QAccessible::WordBoundary, TextSide::At, 0, { 0, 7, QStringLiteral("Nascita") } },
        { file, QAccessible::WordBoundary, TextSide::At, 8, { 7, 10, QStringLiteral(" - ") } },
        { file, QAccessible::WordBoundary, TextSide::At, 25, { 22, 25, QStringLiteral("pdf") } },
        { file, QAccessible::WordBoundary, TextSide::Before, 25, { 21, 22, QStringLiteral(".") } },
        { file, QAccessible::LineBoundary, TextSide::At, 25, { 0, 25, file } },
        { file, QAccessible::SentenceBoundary, TextSide::At, 25, { 0, 25, file } },
        { sentences, QAccessible::SentenceBoundary, TextSide::At, 0, { 0, 18, QStringLiteral("Dichiaro il vero. ") } },
        { sentences, QAccessible::SentenceBoundary, TextSide::At, 29, { 18, 29, QStringLiteral("Firmo oggi.") } },
        { sentences, QAccessible::SentenceBoundary, TextSide::Before, 29,
            { 0, 18, QStringLiteral("Dichiaro il vero. ") } },
        { sentences, QAccessible::SentenceBoundary, TextSide::After, 3, { 18, 29, QStringLiteral("Firmo oggi.") } },
    };
    QueryWatch watch;
    for (const Case& c : cases) {
        const std::string query = describe(c.text, c.offset, c.boundary, c.side);
        SCOPED_TRACE(query);
        watch.asking(query);
        // The third ReadText member is left empty, so no shown line starts are given and lines
        // here end only at line breaks; the next test fills it.
        const TextStretch found = textStretch({ c.text, c.caret, {} }, c.offset, c.boundary, c.side);
        EXPECT_EQ(found.start, c.expected.start);
        EXPECT_EQ(found.end, c.expected.end);
        // The texts are compared as std::string so that gtest prints both when they differ.
        EXPECT_EQ(found.text.toStdString(), c.expected.text.toStdString());
    }
}

// The lines of a box that wraps its text are the lines it shows, each up to the next one's start.
TEST(TextBoundaries, TheLinesOfAWrappedTextAreTheLinesShown)
{
    // ROSSI MARIO\nROMA with the caret at 0, shown as three lines starting at 0, 6 and 12: the box
    // wraps after "ROSSI " and breaks again at the newline.
    const ReadText wrapped { QStringLiteral("ROSSI MARIO\nROMA"), 0, { 0, 6, 12 } };
    struct Case {
        int offset;
        TextSide side;
        TextStretch expected;
    };
    // Offset 8 lies in the line from 6 to 12, so Before gives 0 to 6 and After gives 12 to 16;
    // offset 13 lies in the last line, so After gives the empty stretch at 16.
    const Case cases[] = {
        { 0, TextSide::At, { 0, 6, QStringLiteral("ROSSI ") } },
        { 5, TextSide::At, { 0, 6, QStringLiteral("ROSSI ") } },
        { 6, TextSide::At, { 6, 12, QStringLiteral("MARIO\n") } },
        { 16, TextSide::At, { 12, 16, QStringLiteral("ROMA") } },
        { 8, TextSide::Before, { 0, 6, QStringLiteral("ROSSI ") } },
        { 8, TextSide::After, { 12, 16, QStringLiteral("ROMA") } },
        { 13, TextSide::After, { 16, 16, {} } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(textStretch(wrapped, c.offset, QAccessible::LineBoundary, c.side), c.expected);
    }
    // A paragraph is still the text between line breaks.
    EXPECT_EQ(textStretch(wrapped, 2, QAccessible::ParagraphBoundary),
        (TextStretch { 0, 12, QStringLiteral("ROSSI MARIO\n") }));
}

// Whatever the text, the kind of stretch and the offset, the answer comes at once and is a stretch
// of the text that holds the offset; the stretches before and after it are its neighbours, and
// stepping from one stretch to the next walks the whole text to its end.
TEST(TextBoundaries, EveryQueryAtEveryOffsetAnswersAStretchOfTheTextHoldingIt)
{
    QueryWatch watch;
    for (const QString& text : texts) {
        const int length = int(text.size());
        for (Boundary boundary : everyBoundary) {
            // Offsets run from -3 to one past the length, one step beyond each end of the range -2
            // to the length that has answers: for ROSSI that is -3 to 6.
            for (int offset = -3; offset <= length + 1; ++offset) {
                for (TextSide side : everySide) {
                    const std::string query = describe(text, offset, boundary, side);
                    SCOPED_TRACE(query);
                    watch.asking(query);
                    // The caret stands at the end of the text, so offset -2 has a place to read
                    // from in every text, the empty one included.
                    const TextStretch found = textStretch({ text, length, {} }, offset, boundary, side);
                    if (offset < -2 || offset > length) {
                        EXPECT_EQ(found, TextStretch());
                        continue;
                    }
                    // An ASSERT ends the whole test at the first stretch outside the text, before
                    // its text is compared.
                    ASSERT_LE(0, found.start);
                    ASSERT_LE(found.start, found.end);
                    ASSERT_LE(found.end, length);
                    EXPECT_EQ(found.text, text.mid(found.start, found.end - found.start));
                }
                // The neighbour checks use real positions only, 0 to the length; the negative
                // offsets stand for places, not positions.
                if (offset < 0 || offset > length) {
                    continue;
                }
                const std::string query = describe(text, offset, boundary, TextSide::At);
                SCOPED_TRACE(query);
                const ReadText read { text, 0, {} };
                // Asked without a side, and checked below as the stretch at the offset.
                const TextStretch at = textStretch(read, offset, boundary);
                // The stretch holds the offset: it starts at or before it and ends after it,
                // except at the end of the text, where it may end right at the length, as ROSSI at
                // 5 gives 0 to 5.
                EXPECT_LE(at.start, offset);
                EXPECT_TRUE(offset < at.end || at.end == length);
                // The stretch before ends where this one starts, and the one after starts where it
                // ends: ROSSI MARIO read by word at 3 gives 0 to 5, so After must start at 5, with
                // the blank from 5 to 6.
                EXPECT_EQ(textStretch(read, offset, boundary, TextSide::Before).end, at.start);
                EXPECT_EQ(textStretch(read, offset, boundary, TextSide::After).start, at.end);
            }
            // From the start, each stretch's end is the next one's start, up to the end of the text.
            int walked = 0;
            // The step cap of length plus one rounds stops a stretch that fails to advance from
            // looping forever, though the ASSERT_GT below stops it first. The empty text takes no
            // step and ends with walked at 0, its length. ROSSI MARIO by word walks 0, 5, 6, 11.
            for (int steps = 0; walked < length && steps <= length; ++steps) {
                const TextStretch next = textStretch({ text, 0, {} }, walked, boundary);
                ASSERT_EQ(next.start, walked) << describe(text, walked, boundary, TextSide::At);
                ASSERT_GT(next.end, walked) << describe(text, walked, boundary, TextSide::At);
                walked = next.end;
            }
            EXPECT_EQ(walked, length);
        }
    }
}
