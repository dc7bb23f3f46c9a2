#pragma once

#include <QString>

#include <optional>

class QMimeData;
class QWidget;

// The text that pasting or dropping the data would put in a box; none when there are no data (a
// clipboard nothing owns) or the data hold no text (an image).
std::optional<QString> textIn(const QMimeData* data);

// How a box takes the line breaks and tabs of a text that comes in whole.
enum class BoxLines {
    One, // a line box, or an editable list's text
    Many, // a multi-line box whose Tab key moves the focus
    ManyWithTabs, // a multi-line box whose Tab key types a tab
};

// What of a text that comes in whole (pasted, dropped, put in by a screen reader or an input method)
// goes into a box, as no key could have typed the rest: in a line box a line break (CR LF, LF, CR,
// U+2028 and U+2029, each counting one) and a tab each become one blank, so that a terminal's line
// or a spreadsheet's cells keep their words apart; in a multi-line box a line break stays, as LF,
// and a tab stays only where the Tab key types one (else it is a blank); any other control
// character (C0, DEL, C1) is left out. The box's own rules and limit then judge what is left.
QString enteredText(const QString& text, BoxLines lines);

// enteredText for the box the text goes into: a line box, an editable list or a multi-line box.
QString enteredText(const QWidget* box, const QString& text);
