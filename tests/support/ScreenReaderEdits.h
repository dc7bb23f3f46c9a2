#pragma once

// The editing a screen reader asks of a text over AT-SPI (its EditableText calls), made on the text's
// accessible interface as Qt 6.4's bridge to AT-SPI makes it (atspiadaptor.cpp): through the text's
// editing where it offers one, else through its value, its whole text with the change made in it.
// The bridge answers every such call true, whatever became of it; a screen reader's library asks
// whether the text offers editing before it sends one, and makes no call where it offers none.

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QString>

enum class ScreenReaderEdit {
    InsertText, // at an offset
    DeleteText, // a stretch
    CutText, // a stretch, onto the clipboard
    PasteText, // the clipboard's text, at an offset
    ReplaceText, // a stretch, by the editing's own call
    SetTextContents, // the whole text
    SetValue, // the whole text, as the value
};

constexpr ScreenReaderEdit everyScreenReaderEdit[] = { ScreenReaderEdit::InsertText, ScreenReaderEdit::DeleteText,
    ScreenReaderEdit::CutText, ScreenReaderEdit::PasteText, ScreenReaderEdit::ReplaceText,
    ScreenReaderEdit::SetTextContents, ScreenReaderEdit::SetValue };

inline const char* nameOf(ScreenReaderEdit edit)
{
    switch (edit) {
    case ScreenReaderEdit::InsertText:
        return "insertText";
    case ScreenReaderEdit::DeleteText:
        return "deleteText";
    case ScreenReaderEdit::CutText:
        return "cutText";
    case ScreenReaderEdit::PasteText:
        return "pasteText";
    case ScreenReaderEdit::ReplaceText:
        return "replaceText";
    case ScreenReaderEdit::SetTextContents:
        return "setTextContents";
    case ScreenReaderEdit::SetValue:
        return "setting the value";
    }
    return "";
}

// The whole text of an accessible text.
inline QString wholeTextOf(QAccessibleInterface* text)
{
    QAccessibleTextInterface* read = text->textInterface();
    return read ? read->text(0, read->characterCount()) : text->text(QAccessible::Value);
}

// Makes the edit on the stretch from start to end (an insertion or a paste at start) with the given
// text (the pasted one is the clipboard's), as Qt's bridge does.
inline void screenReaderEdit(
    QAccessibleInterface* text, ScreenReaderEdit edit, int start, int end, const QString& given = QString())
{
    QAccessibleEditableTextInterface* editing = text->editableTextInterface();
    // Where the text offers no editing, the bridge sets its value to the whole text changed.
    const auto throughValue = [text](int from, int to, const QString& put) {
        QString whole = wholeTextOf(text);
        whole.replace(from, to - from, put);
        text->setText(QAccessible::Value, whole);
    };
    switch (edit) {
    case ScreenReaderEdit::PasteText:
    case ScreenReaderEdit::InsertText: {
        const QString put = edit == ScreenReaderEdit::PasteText ? QGuiApplication::clipboard()->text() : given;
        if (editing) {
            editing->insertText(start, put);
        } else {
            throughValue(start, start, put);
        }
        break;
    }
    case ScreenReaderEdit::CutText:
    case ScreenReaderEdit::DeleteText: {
        const QString taken = wholeTextOf(text).mid(start, end - start);
        if (editing) {
            editing->deleteText(start, end);
        } else {
            throughValue(start, end, QString());
        }
        if (edit == ScreenReaderEdit::CutText) {
            QGuiApplication::clipboard()->setText(taken);
        }
        break;
    }
    case ScreenReaderEdit::ReplaceText:
        if (editing) {
            editing->replaceText(start, end, given);
        } else {
            throughValue(start, end, given);
        }
        break;
    case ScreenReaderEdit::SetTextContents:
        if (editing) {
            editing->replaceText(0, int(wholeTextOf(text).size()), given);
        } else {
            text->setText(QAccessible::Value, given);
        }
        break;
    case ScreenReaderEdit::SetValue:
        text->setText(QAccessible::Value, given);
        break;
    }
}
