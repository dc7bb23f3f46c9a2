/*
 * Tests that guardInput, set on each kind of box in kinds, refuses any text holding the letter
 * omega and brings back the last accepted text. The tests type, paste or set that letter, then
 * check the text, the refusal count and the undo history. guardedBox builds a fresh, shown,
 * focused box for each kind. Keys go to typedInto. GuardedBox::text reads the box the way each
 * kind holds its text.
 */
#include "windowing/InputGuard.h"

#include "GuardedBoxKinds.h"

#include "windowing/InputText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A box of each kind the guard works on, guarded against the letter omega, counting refusals.
struct GuardedBox {
    std::unique_ptr<QWidget> widget;
    QWidget* typedInto = nullptr; // where keys go: the box itself, or a list's text
    // Raised by the guard's refusal callback, once for each refused change.
    int refusals = 0;

    // The line edit and the editable list both keep their text in a QLineEdit (typedInto). Only
    // the multi-line box is read through typedText.
    QString text() const
    {
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget.get())) {
            return typedText(plain);
        }
        return qobject_cast<QLineEdit*>(typedInto)->text();
    }
};

std::unique_ptr<GuardedBox> guardedBox(const char* kind)
{
    auto box = std::make_unique<GuardedBox>();
    const QByteArray name(kind);
    if (name == "line edit") {
        box->widget = std::make_unique<QLineEdit>();
        box->typedInto = box->widget.get();
    } else if (name == "multi-line box") {
        auto* plain = new QPlainTextEdit;
        plain->setTabChangesFocus(true);
        box->widget.reset(plain);
        box->typedInto = plain;
    } else {
        auto* list = new QComboBox;
        list->setEditable(true);
        // With no completer, typed letters are not completed to "uno" or "due". With index -1, the
        // list's text starts empty, so undo can reach nothing.
        list->setCompleter(nullptr);
        list->addItems({ QStringLiteral("uno"), QStringLiteral("due") });
        list->setCurrentIndex(-1);
        box->widget.reset(list);
        box->typedInto = list->lineEdit();
    }
    // The box lives on the heap, so this pointer stays valid after the unique_ptr is returned. The
    // callback can count into it for as long as the box lives.
    GuardedBox* counted = box.get();
    // A text is accepted only when it holds no U+03A9. Each refused text runs the counter.
    guardInput(
        box->widget.get(), [](const QString& text) { return !text.contains(QChar(0x3A9)); },
        [counted] { ++counted->refusals; });
    box->widget->show();
    box->typedInto->setFocus();
    return box;
}

// Only a press is sent, with an unknown key but the text Ω. The box inserts that text as typed
// input, which the guard then sees.
void typeRefused(QWidget* into)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ω"));
    QApplication::sendEvent(into, &press);
}

void paste(QWidget* into)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(into)) {
        plain->paste();
    } else {
        qobject_cast<QLineEdit*>(into)->paste();
    }
}

} // namespace

TEST(InputGuard, ARefusedCharacterLeavesTheUndoHistory)
{
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const auto box = guardedBox(kind);
        const QString typed = QStringLiteral("uno due");
        QTest::keyClicks(box->typedInto, typed);
        ASSERT_EQ(box->text(), typed);
        typeRefused(box->typedInto);
        EXPECT_EQ(box->refusals, 1);
        EXPECT_EQ(box->text(), typed);

        // Ctrl+Z steps back through what was typed, each step to an earlier text, down to nothing.
        QString before = typed;
        // The cap of 10 steps bounds the loop even if undo stops shrinking the text. "uno due"
        // needs at most 7 steps.
        for (int step = 0; step < 10 && !before.isEmpty(); ++step) {
            undo(box->typedInto);
            const QString now = box->text();
            EXPECT_LT(now.size(), before.size()) << now.toStdString();
            EXPECT_TRUE(typed.startsWith(now)) << now.toStdString();
            before = now;
        }
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(box->refusals, 1);
    }
}

TEST(InputGuard, ARefusedPasteLeavesTheBoxAsItWasAndItsHistoryToo)
{
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const auto box = guardedBox(kind);
        // Two steps of the history: "due", then "uno " typed before it.
        QTest::keyClicks(box->typedInto, QStringLiteral("due"));
        // Typing "uno " at the start after "due" makes two steps of history. Undo then gives "due"
        // first, then nothing.
        QTest::keyClick(box->typedInto, Qt::Key_Home);
        QTest::keyClicks(box->typedInto, QStringLiteral("uno "));
        ASSERT_EQ(box->text(), QStringLiteral("uno due"));

        // Over a selection, so that the refused paste both removes and inserts.
        QTest::keyClick(box->typedInto, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box->typedInto, Qt::Key_Left, Qt::ShiftModifier);
        QApplication::clipboard()->setText(QStringLiteral("tre Ω quattro"));
        paste(box->typedInto);
        EXPECT_EQ(box->refusals, 1);
        EXPECT_EQ(box->text(), QStringLiteral("uno due"));

        // Nothing of the refused paste is left to redo.
        QTest::keyClick(box->typedInto, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(box->typedInto, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(box->text(), QStringLiteral("uno due"));

        undo(box->typedInto);
        EXPECT_EQ(box->text(), QStringLiteral("due"));
        undo(box->typedInto);
        EXPECT_EQ(box->text(), QString());
    }
}

TEST(InputGuard, ARefusedTextWrittenByTheProgramGoesBackToTheAcceptedOne)
{
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const auto box = guardedBox(kind);
        QTest::keyClicks(box->typedInto, QStringLiteral("uno"));
        // Each kind's whole text is replaced from code rather than typed. The guard must restore
        // "uno", which was typed before.
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box->widget.get())) {
            plain->setPlainText(QStringLiteral("Ω"));
        } else {
            qobject_cast<QLineEdit*>(box->typedInto)->setText(QStringLiteral("Ω"));
        }
        EXPECT_EQ(box->refusals, 1);
        EXPECT_EQ(box->text(), QStringLiteral("uno"));
    }
}
