/*
 * Filters text that arrives whole for a box: textIn reads text from pasted or dropped data, and
 * enteredText keeps only what a key could have typed. It folds line breaks and tabs to what the
 * box's kind allows and drops other control characters; the widget overload picks that kind from
 * the widget's class.
 */
#include "windowing/EnteredText.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

std::optional<QString> textIn(const QMimeData* data)
{
    if (!data || !data->hasText()) {
        return std::nullopt;
    }
    return data->text();
}

QString enteredText(const QString& text, BoxLines lines)
{
    const QChar lineBreak = lines == BoxLines::One ? u' ' : u'\n';
    QString entered;
    entered.reserve(text.size());
    // Reads one UTF-16 unit at a time, so characters outside the basic plane pass through as their
    // two surrogates, both above 0x9F.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            // CR LF counts as one break: the LF is skipped, so "a\r\nb" in a line box gives "a b",
            // not "a  b".
            if (c == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n') {
                ++at;
            }
            entered += lineBreak;
        } else if (c == u'\t') {
            entered += lines == BoxLines::ManyWithTabs ? u'\t' : u' ';
        } else if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F)) {
            entered += QChar(c);
        }
    }
    return entered;
}

QString enteredText(const QWidget* box, const QString& text)
{
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box)) {
        // Tab types a tab only when tabChangesFocus is off, so only then are tabs kept.
        return enteredText(text, plain->tabChangesFocus() ? BoxLines::Many : BoxLines::ManyWithTabs);
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(box)) {
        return enteredText(text, rich->tabChangesFocus() ? BoxLines::Many : BoxLines::ManyWithTabs);
    }
    // Any other widget, a line edit or an editable list included, is handled as a one-line box.
    return enteredText(text, BoxLines::One);
}
