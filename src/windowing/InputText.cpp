/*
 * Reads, writes and clears the text of line edits, multi-line boxes and combo boxes through one
 * set of functions, each choosing its branch by qobject_cast on the widget's type. A combo box is
 * reached through its own currentText and setEditText, except in onlyRead, which asks its line
 * edit. A multi-line box's text is taken raw from its document and converted to CR LF only where a
 * caller asks for it.
 */
#include "windowing/InputText.h"

#include "platform/BlankTrim.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

bool isTextInput(const QWidget* input)
{
    return qobject_cast<const QLineEdit*>(input) || qobject_cast<const QPlainTextEdit*>(input)
        || qobject_cast<const QComboBox*>(input);
}

bool onlyRead(const QWidget* box)
{
    // A combo box's read-only state is its line edit's. A list that cannot be edited has none, so
    // every cast below fails and it counts as not only read.
    if (const auto* list = qobject_cast<const QComboBox*>(box)) {
        box = list->lineEdit();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        return line->isReadOnly();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box)) {
        return plain->isReadOnly();
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(box)) {
        return rich->isReadOnly();
    }
    return false;
}

QString inputText(const QWidget* input, LineBreaks breaks)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(input)) {
        return edit->text();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(input)) {
        // toCrLf runs after typedText has turned every separator into LF, so it sees a single kind
        // of break.
        return breaks == LineBreaks::CrLf ? toCrLf(typedText(plain)) : typedText(plain);
    }
    if (const auto* list = qobject_cast<const QComboBox*>(input)) {
        return list->currentText();
    }
    return QString();
}

void setInputText(QWidget* input, const QString& text, LineBreaks breaks)
{
    if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        edit->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
        plain->setPlainText(breaks == LineBreaks::CrLf ? fromCrLf(text) : text);
    } else if (auto* list = qobject_cast<QComboBox*>(input)) {
        list->setEditText(text);
    }
}

void clearInput(QWidget* input)
{
    if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        edit->clear();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
        plain->clear();
    } else if (auto* list = qobject_cast<QComboBox*>(input)) {
        // Not clear(), which would also take the list's items away.
        list->setEditText(QString());
    }
}

QString typedText(const QPlainTextEdit* plain)
{
    // toRawText leaves a paragraph separator between blocks and a line separator at soft breaks;
    // both become LF, so blocks "a" and "b" read as "a\nb".
    return plain->document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}
