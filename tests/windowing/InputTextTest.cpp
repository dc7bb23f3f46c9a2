/*
 * Tests how isTextInput, inputText, setInputText and clearInput treat a one-line box, a multi-line
 * box, an editable list, a list that cannot be edited, a label and no widget at all. Each kind is
 * typed into with QTest, then written and cleared by the program. The checks cover the text read
 * back with and without CR LF line breaks, and the changes the widget's own signal reports.
 */
#include "windowing/InputText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The no-break space U+00A0 is typed inside the name and must come back unchanged, so that no
// space gets normalised.
const QChar noBreak(0x00A0);

// An input of each kind that holds a text, counting the changes its own signal reports.
struct Input {
    std::unique_ptr<QWidget> widget;
    int changes = 0;
};

std::unique_ptr<Input> inputOf(const QByteArray& kind)
{
    auto input = std::make_unique<Input>();
    // The lambdas keep the Input's heap address, which stays the same when the unique_ptr is
    // returned, so the counts land in the object the test reads.
    Input* counted = input.get();
    if (kind == "line box") {
        auto* edit = new QLineEdit;
        QObject::connect(edit, &QLineEdit::textChanged, [counted] { ++counted->changes; });
        input->widget.reset(edit);
    } else if (kind == "multi-line box") {
        auto* plain = new QPlainTextEdit;
        QObject::connect(plain, &QPlainTextEdit::textChanged, [counted] { ++counted->changes; });
        input->widget.reset(plain);
    } else {
        auto* list = new QComboBox;
        list->setEditable(true);
        // Without a completer, typing "m" or "d" is not completed to an item. NoInsert keeps Enter
        // from adding the typed text as a third item, which the count of 2 checked later relies
        // on.
        list->setCompleter(nullptr);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->addItems({ QStringLiteral("uno"), QStringLiteral("due") });
        // No item is chosen and the edit text is emptied, so the list starts as empty as the other
        // kinds; the first check of each case relies on this.
        list->setCurrentIndex(-1);
        list->setEditText(QString());
        QObject::connect(list, &QComboBox::editTextChanged, [counted] { ++counted->changes; });
        input->widget.reset(list);
    }
    // Shown and focused, so the key clicks sent later reach the widget.
    input->widget->show();
    input->widget->setFocus();
    return input;
}

} // namespace

TEST(InputText, ReadsWritesAndClearsEachKindOfInputAsTheUserSeesIt)
{
    struct Case {
        QByteArray kind;
        QString typed; // "Mario" + no-break space + "Rossi", Enter, "Roma" typed: as LF
        QString typedStored; // the same as CR LF
        QString shownFromCrLf; // "Anna\r\nBianchi" written as CR LF, read as LF
    };
    const QString name = QStringLiteral("Mario") + noBreak + QStringLiteral("Rossi");
    // Only the multi-line box keeps the typed Return as a line break. The one-line kinds keep a
    // written CR LF as it is, so reading it back as LF changes nothing.
    const QList<Case> cases = {
        // A one-line input takes no line break from the keyboard, and keeps a written one as it is.
        { "line box", name + QStringLiteral("Roma"), name + QStringLiteral("Roma"), QStringLiteral("Anna\r\nBianchi") },
        { "multi-line box", name + QStringLiteral("\nRoma"), name + QStringLiteral("\r\nRoma"),
            QStringLiteral("Anna\nBianchi") },
        { "editable list", name + QStringLiteral("Roma"), name + QStringLiteral("Roma"),
            QStringLiteral("Anna\r\nBianchi") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.constData());
        const auto input = inputOf(c.kind);
        QWidget* widget = input->widget.get();
        EXPECT_TRUE(isTextInput(widget));
        EXPECT_EQ(inputText(widget), QString());

        QTest::keyClicks(widget, name);
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, QStringLiteral("Roma"));
        EXPECT_EQ(inputText(widget), c.typed);
        EXPECT_EQ(inputText(widget, LineBreaks::CrLf), c.typedStored);

        // The window's rules see what the program writes, and what it clears.
        input->changes = 0;
        // The counter was zeroed just before this, so 1 after the CR LF write and 2 after the LF
        // write means each program write is reported exactly once.
        setInputText(widget, QStringLiteral("Anna\r\nBianchi"), LineBreaks::CrLf);
        EXPECT_EQ(inputText(widget), c.shownFromCrLf);
        EXPECT_EQ(inputText(widget, LineBreaks::CrLf), QStringLiteral("Anna\r\nBianchi"));
        EXPECT_EQ(input->changes, 1);
        setInputText(widget, QStringLiteral("Luca\nVerdi"));
        EXPECT_EQ(inputText(widget), QStringLiteral("Luca\nVerdi"));
        EXPECT_EQ(input->changes, 2);

        input->changes = 0;
        clearInput(widget);
        EXPECT_EQ(inputText(widget), QString());
        EXPECT_EQ(input->changes, 1);

        // Clearing an editable list empties only its edit text, so the count of 2 and the index of
        // -1 set by inputOf must still hold.
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            // Only the edit text was written and emptied: the items and the choice stay.
            EXPECT_EQ(list->count(), 2);
            EXPECT_EQ(list->currentIndex(), -1);
        }
    }
}

TEST(InputText, ALineBoxCutsAWrittenTextToItsLimitAndCanUndoItsClearing)
{
    QLineEdit edit;
    // A limit of 5 cuts "Bianchi" to "Bianc". The write leaves nothing to undo, yet clearing
    // afterwards can be undone back to "Bianc".
    edit.setMaxLength(5);
    setInputText(&edit, QStringLiteral("Bianchi"));
    EXPECT_EQ(inputText(&edit), QStringLiteral("Bianc"));
    EXPECT_FALSE(edit.isUndoAvailable()); // a program write starts a new history

    clearInput(&edit);
    EXPECT_EQ(inputText(&edit), QString());
    edit.undo();
    EXPECT_EQ(inputText(&edit), QStringLiteral("Bianc"));
}

TEST(InputText, AListThatCannotBeEditedGivesItsChosenItemAndKeepsIt)
{
    QComboBox list;
    list.addItems({ QStringLiteral("uno"), QStringLiteral("due") });
    // For a list that cannot be edited, the text read is the chosen item's text. Writing "tre" or
    // clearing changes neither the choice nor the items.
    list.setCurrentIndex(1);
    EXPECT_TRUE(isTextInput(&list));
    EXPECT_EQ(inputText(&list), QStringLiteral("due"));
    setInputText(&list, QStringLiteral("tre"));
    clearInput(&list);
    EXPECT_EQ(inputText(&list), QStringLiteral("due"));
    EXPECT_EQ(list.count(), 2);
}

TEST(InputText, AControlThatHoldsNoTextIsLeftAlone)
{
    QLabel label(QStringLiteral("Cognome"));
    // A null pointer is passed along with the label: every call must return empty or do nothing,
    // without touching the label's text.
    for (QWidget* control : { static_cast<QWidget*>(&label), static_cast<QWidget*>(nullptr) }) {
        SCOPED_TRACE(control ? "label" : "none");
        EXPECT_FALSE(isTextInput(control));
        EXPECT_EQ(inputText(control), QString());
        setInputText(control, QStringLiteral("Rossi"));
        clearInput(control);
    }
    EXPECT_EQ(label.text(), QStringLiteral("Cognome"));
}
