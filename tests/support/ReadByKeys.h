#pragma once

// A text that is only read, read as a user without a mouse reads it (src/windowing/ReadOnlyText.h):
// the keys that move the caret move it, and a screen reader's caret with it; nothing typed, pasted or
// cut changes the text, nor any editing of a screen reader; the focus frame shows while the text has
// the focus, and only then.

#include "ScreenReaderEdits.h"
#include "UserPaste.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

// The caret and the line at it, as a screen reader asks them of the text.
struct ReadCaret {
    int offset = 0;
    QString line;
};

inline ReadCaret caretOf(QWidget* text)
{
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(text)->textInterface();
    int start = 0;
    int end = 0;
    const int offset = read->cursorPosition();
    return { offset, read->textAtOffset(offset, QAccessible::LineBoundary, &start, &end) };
}

// The word a screen reader reads at an offset.
inline QString wordAt(QWidget* text, int offset)
{
    int start = 0;
    int end = 0;
    return QAccessible::queryAccessibleInterface(text)->textInterface()->textAtOffset(
        offset, QAccessible::WordBoundary, &start, &end);
}

inline QString accessibleText(QWidget* text)
{
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(text)->textInterface();
    return read->text(0, read->characterCount());
}

// Reads `text`, which has the focus and shows more than one line of several words, by keys.
inline void expectReadByKeys(QWidget* text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->textInterface(), nullptr);
    ASSERT_TRUE(text->hasFocus());
    const QString whole = accessibleText(text);

    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    const ReadCaret top = caretOf(text);
    ASSERT_EQ(top.offset, 0);

    // Down goes to the next line, which a screen reader reads, and on past an empty line.
    QTest::keyClick(text, Qt::Key_Down);
    ReadCaret below = caretOf(text);
    EXPECT_GT(below.offset, top.offset);
    EXPECT_NE(below.line, top.line);
    for (int lines = 0; below.line.trimmed().isEmpty() && lines < 5; ++lines) {
        QTest::keyClick(text, Qt::Key_Down);
        below = caretOf(text);
    }
    ASSERT_FALSE(below.line.trimmed().isEmpty());

    // Ctrl+Right to the next word, Ctrl+Left back to this one.
    QTest::keyClick(text, Qt::Key_Right, Qt::ControlModifier);
    const ReadCaret word = caretOf(text);
    EXPECT_GT(word.offset, below.offset);
    EXPECT_FALSE(wordAt(text, word.offset).trimmed().isEmpty()) << word.offset;
    EXPECT_EQ(word.line, below.line);
    QTest::keyClick(text, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(caretOf(text).offset, below.offset);

    // End to the end of the line, Ctrl+End to the end of the text, Page Up towards its start.
    QTest::keyClick(text, Qt::Key_End);
    const ReadCaret lineEnd = caretOf(text);
    EXPECT_GT(lineEnd.offset, below.offset);
    EXPECT_EQ(lineEnd.line, below.line);
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(caretOf(text).offset, whole.size());
    QTest::keyClick(text, Qt::Key_PageUp);
    EXPECT_LT(caretOf(text).offset, whole.size());

    // Nothing a user types, pastes or cuts changes it.
    QTest::keyClicks(text, QStringLiteral("abc"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Delete);
    for (PasteWay way : { PasteWay::Keys, PasteWay::CtrlV }) {
        userPaste(text, QStringLiteral("incollato"), way);
    }
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(accessibleText(text), whole);

    // Nor does a screen reader's: the text offers it no editing, and what comes all the same (Qt's
    // bridge then sets the value) is refused.
    EXPECT_EQ(accessible->editableTextInterface(), nullptr);
    QApplication::clipboard()->setText(QStringLiteral("incollato"));
    for (const ScreenReaderEdit edit : everyScreenReaderEdit) {
        SCOPED_TRACE(nameOf(edit));
        screenReaderEdit(accessible, edit, 0, 5, QStringLiteral("ZZZ"));
        EXPECT_EQ(accessibleText(text), whole);
    }
}

// The focus frame over `framed` shows while `taker` has the focus and goes with the focus.
inline void expectFocusShown(QWidget* taker, QWidget* framed)
{
    taker->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(taker->hasFocus());
    auto* frame = framed->findChild<QWidget*>(QStringLiteral("focusFrame"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisibleTo(framed));
    EXPECT_EQ(frame->geometry(), framed->rect());
    EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));

    taker->clearFocus();
    QApplication::processEvents();
    EXPECT_FALSE(frame->isVisibleTo(framed));
    taker->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(frame->isVisibleTo(framed));
}
