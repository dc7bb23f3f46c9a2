#include "windowing/TextBoundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool endsALine(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

bool endsAParagraph(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator;
}

// Where the stretches start that a finder of Qt cuts a text into: where a character, a word or the
// run between two words, or a sentence starts. A word's stretch ends where the next one starts, so
// a finder's break that starts or ends no word (between two blanks) is passed over.
QList<int> finderStarts(const QString& text, QTextBoundaryFinder::BoundaryType type)
{
    QList<int> starts { 0 };
    QTextBoundaryFinder finder(type, text);
    // Each step moves forward, and the last one reaches the end or no boundary at all.
    for (qsizetype at = finder.toNextBoundary(), before = 0; at > before && at < text.size();
         before = at, at = finder.toNextBoundary()) {
        if (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) {
            starts << int(at);
        }
    }
    return starts;
}

// Where the stretches start that end after a break: the start, and after each break.
QList<int> startsAfterBreaks(const QString& text, bool (*isBreak)(QChar))
{
    QList<int> starts { 0 };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (isBreak(text.at(at))) {
            starts << int(at + 1);
        }
    }
    return starts;
}

// The lines as the text is shown: the starts given, put in order, within the text and from its start.
QList<int> shownLineStarts(const ReadText& read)
{
    if (read.lineStarts.isEmpty()) {
        return startsAfterBreaks(read.text, endsALine);
    }
    QList<int> starts { 0 };
    for (int start : read.lineStarts) {
        if (start > starts.last() && start <= read.text.size()) {
            starts << start;
        }
    }
    return starts;
}

QList<int> stretchStarts(const ReadText& read, QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return finderStarts(read.text, QTextBoundaryFinder::Grapheme);
    case QAccessible::WordBoundary:
        return finderStarts(read.text, QTextBoundaryFinder::Word);
    case QAccessible::SentenceBoundary:
        return finderStarts(read.text, QTextBoundaryFinder::Sentence);
    case QAccessible::LineBoundary:
        return shownLineStarts(read);
    case QAccessible::ParagraphBoundary:
        return startsAfterBreaks(read.text, endsAParagraph);
    case QAccessible::NoBoundary:
        break;
    }
    return { 0 };
}

TextStretch stretchBetween(const QString& text, int start, int end)
{
    return { start, end, text.mid(start, end - start) };
}

} // namespace

TextStretch textStretch(const ReadText& read, int offset, QAccessible::TextBoundaryType boundary, TextSide side)
{
    const int length = int(read.text.size());
    if (offset == -1) {
        offset = length;
    } else if (offset == -2) {
        offset = std::clamp(read.caret, 0, length);
    }
    if (offset < 0 || offset > length) {
        return {};
    }
    const TextStretch atStart = stretchBetween(read.text, 0, 0);
    const TextStretch atEnd = stretchBetween(read.text, length, length);

    const QList<int> starts = stretchStarts(read, boundary);
    // The stretch numbered i runs from its start to the next one's, the last one to the end.
    auto stretch = [&](qsizetype i) {
        if (i < 0) {
            return atStart;
        }
        if (i >= starts.size()) {
            return atEnd;
        }
        return stretchBetween(read.text, starts.at(i), i + 1 < starts.size() ? starts.at(i + 1) : length);
    };
    // The stretch holding the offset; at the end of the text, the last one, save for a character:
    // there is none at the end, and it is after the last.
    qsizetype at = std::upper_bound(starts.cbegin(), starts.cend(), offset) - starts.cbegin() - 1;
    if (boundary == QAccessible::CharBoundary && offset == length && length > 0) {
        at = starts.size();
    }
    switch (side) {
    case TextSide::Before:
        return stretch(at - 1);
    case TextSide::At:
        return boundary == QAccessible::NoBoundary ? stretchBetween(read.text, 0, length) : stretch(at);
    case TextSide::After:
        return boundary == QAccessible::NoBoundary ? atEnd : stretch(at + 1);
    }
    return {};
}
