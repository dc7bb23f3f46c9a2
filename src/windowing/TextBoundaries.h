#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

// A stretch of a text that a screen reader asks for: the characters from start up to end. An offset
// that is not in the text gives start = end = -1 and no characters.
struct TextStretch {
    int start = -1;
    int end = -1;
    QString text;

    friend bool operator==(const TextStretch&, const TextStretch&) = default;
};

// Which stretch a screen reader asks for: the one at an offset, the one before it or the one after it.
enum class TextSide { Before, At, After };

// A text as a screen reader reads it: its characters, where the caret stands, and where the lines it
// is shown in start (each offset of a line's first character, in order). A text that is not laid out
// in lines of its own leaves lineStarts empty: its lines start at its start and after each line break.
struct ReadText {
    QString text;
    int caret = 0;
    QList<int> lineStarts;
};

// The stretch of the given kind at, before or after offset, as a screen reader asks for it: the
// offset -1 stands for the end of the text and -2 for the caret.
//
// A text is cut into characters (as a user sees them), words and the blanks or signs between them,
// sentences, lines and paragraphs (each up to and with its line break); the stretches of one kind
// follow one another without gap from the start of the text to its end, and the one at an offset
// holds the character at that offset. At the end of the text, where there is no character, the
// stretch of a character is empty and that of a word, a sentence, a line or a paragraph is the last
// one (an empty line after a final line break). Before the first stretch and after the last one there
// is an empty stretch at the start and at the end of the text. With no boundary the stretch at an
// offset is the whole text.
//
// Every answer is found in a number of steps bounded by the length of the text.
TextStretch textStretch(
    const ReadText& read, int offset, QAccessible::TextBoundaryType boundary, TextSide side = TextSide::At);
