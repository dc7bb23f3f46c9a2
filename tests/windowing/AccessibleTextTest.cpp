#include "windowing/AccessibleInterfaces.h"
#include "windowing/TextBoundaries.h"

#include "support/EveryBoundary.h"
#include "support/QueryWatch.h"
#include "support/ScreenReaderEdits.h"

#include "windowing/InputText.h"
#include "windowing/ReadOnlyText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using Boundary = QAccessible::TextBoundaryType;

// The kinds of box whose text a screen reader reads: a line box, the text box of a list, a
// multi-line box, the help's page, and a list that cannot be typed into, whose text is its item.
enum class Kind { LineBox, ListTextBox, MultiLineBox, HelpPage, ChoiceList };
constexpr Kind everyKind[] = { Kind::LineBox, Kind::ListTextBox, Kind::MultiLineBox, Kind::HelpPage, Kind::ChoiceList };

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::LineBox:
        return "line box";
    case Kind::ListTextBox:
        return "text box of a list";
    case Kind::MultiLineBox:
        return "multi-line box";
    case Kind::HelpPage:
        return "help page";
    case Kind::ChoiceList:
        return "list that cannot be typed into";
    }
    return "";
}

bool isLineBox(Kind kind)
{
    return kind == Kind::LineBox || kind == Kind::ListTextBox;
}

// A shown box of that kind holding text, wide enough that no line wraps, with the caret at the end
// of the text as after typing. widget is what holds the focus; read is the object a screen reader
// reads the text of.
struct Box {
    std::unique_ptr<QWidget> widget;
    QObject* read = nullptr;
};

Box boxOf(Kind kind, const QString& text)
{
    Box box;
    switch (kind) {
    case Kind::LineBox: {
        auto* edit = new QLineEdit(text);
        box.widget.reset(edit);
        box.read = edit;
        break;
    }
    case Kind::ListTextBox: {
        auto* list = new QComboBox;
        list->setEditable(true);
        list->setEditText(text);
        box.widget.reset(list);
        box.read = list->lineEdit();
        break;
    }
    case Kind::MultiLineBox: {
        auto* plain = new QPlainTextEdit(text);
        plain->moveCursor(QTextCursor::End);
        box.widget.reset(plain);
        box.read = plain;
        break;
    }
    case Kind::HelpPage: {
        auto* page = new QTextBrowser;
        page->setPlainText(text);
        page->moveCursor(QTextCursor::End);
        box.widget.reset(page);
        box.read = page;
        break;
    }
    case Kind::ChoiceList: {
        auto* list = new QComboBox;
        list->addItem(text);
        box.widget.reset(list);
        box.read = list;
        break;
    }
    }
    box.widget->resize(600, 200);
    box.widget->show();
    return box;
}

const QString boxTexts[]
    = { QStringLiteral("ROSSI"), QStringLiteral("ROSSI MARIO"), QString(), QStringLiteral("ROSSI\nMARIO\nROMA"),
          QStringLiteral("ROSSI   "), QStringLiteral("13/12/2026"), QStringLiteral("Nascita - ROSSI MARIO.pdf") };

std::string describe(Kind kind, const QString& text, const char* query, Boundary boundary, int offset)
{
    return std::string(nameOf(kind)) + " holding \"" + text.toStdString() + "\": " + query + "("
        + std::to_string(offset) + ", boundary " + std::to_string(int(boundary)) + ")";
}

} // namespace

// A screen reader asks a box for the character, the word, the sentence, the line or the paragraph at,
// before and after any offset, the end of the text and the caret among them; Orca asks for the word
// at the caret on Ctrl+Left and Ctrl+Right. Every kind of box answers every such query at once, and
// with the stretch of its text that the program's cut of texts finds. A line box holding ROSSI, asked
// for the word at the end of its text, looped for good before.
TEST(AccessibleText, EveryKindOfBoxAnswersEveryTextQueryAtOnceAndRightly)
{
    installAccessibleInterfaces();
    QueryWatch watch;
    for (Kind kind : everyKind) {
        for (const QString& text : boxTexts) {
            if (isLineBox(kind) && text.contains(u'\n')) {
                continue; // a line box holds no line break
            }
            const Box box = boxOf(kind, text);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.read);
            ASSERT_NE(accessible, nullptr) << nameOf(kind);
            QAccessibleTextInterface* shown = accessible->textInterface();
            ASSERT_NE(shown, nullptr) << nameOf(kind);
            const int length = shown->characterCount();
            ASSERT_EQ(shown->text(0, length), text) << nameOf(kind);
            const ReadText read { text, shown->cursorPosition(), {} };
            for (Boundary boundary : everyBoundary) {
                for (int offset = -2; offset <= length + 1; ++offset) {
                    struct Query {
                        const char* name;
                        TextSide side;
                        QString (QAccessibleTextInterface::*ask)(int, Boundary, int*, int*) const;
                    };
                    for (const Query& q :
                        { Query { "textBeforeOffset", TextSide::Before, &QAccessibleTextInterface::textBeforeOffset },
                            Query { "textAtOffset", TextSide::At, &QAccessibleTextInterface::textAtOffset },
                            Query {
                                "textAfterOffset", TextSide::After, &QAccessibleTextInterface::textAfterOffset } }) {
                        const std::string query = describe(kind, text, q.name, boundary, offset);
                        SCOPED_TRACE(query);
                        watch.asking(query);
                        int start = -5;
                        int end = -5;
                        const QString answer = (shown->*q.ask)(offset, boundary, &start, &end);
                        const TextStretch expected = textStretch(read, offset, boundary, q.side);
                        EXPECT_EQ(start, expected.start);
                        EXPECT_EQ(end, expected.end);
                        EXPECT_EQ(answer.toStdString(), expected.text.toStdString());
                    }
                }
            }
        }
    }
}

// The word a screen reader says as Ctrl+Left and Ctrl+Right move the caret through a box, and the
// line it says where the caret stands at the end of a box, as the tester's box "cognome" holding
// ROSSI and the date of signing holding 13/12/2026.
TEST(AccessibleText, TheWordAndTheLineAtTheCaretAreWholeAtTheEndOfTheText)
{
    installAccessibleInterfaces();
    struct Case {
        Kind kind;
        QString text;
        Boundary boundary;
        int start;
        int end;
    };
    const Case cases[] = {
        { Kind::LineBox, QStringLiteral("ROSSI"), QAccessible::WordBoundary, 0, 5 },
        { Kind::LineBox, QStringLiteral("ROSSI"), QAccessible::LineBoundary, 0, 5 },
        { Kind::LineBox, QStringLiteral("13/12/2026"), QAccessible::WordBoundary, 6, 10 },
        { Kind::LineBox, QStringLiteral("13/12/2026"), QAccessible::LineBoundary, 0, 10 },
        { Kind::ListTextBox, QStringLiteral("ROSSI MARIO"), QAccessible::WordBoundary, 6, 11 },
        { Kind::MultiLineBox, QStringLiteral("ROSSI\nMARIO"), QAccessible::WordBoundary, 6, 11 },
        { Kind::MultiLineBox, QStringLiteral("ROSSI\nMARIO"), QAccessible::LineBoundary, 6, 11 },
        { Kind::ChoiceList, QStringLiteral("F"), QAccessible::WordBoundary, 0, 1 },
    };
    QueryWatch watch;
    for (const Case& c : cases) {
        const std::string query = describe(c.kind, c.text, "textAtOffset", c.boundary, -2);
        SCOPED_TRACE(query);
        const Box box = boxOf(c.kind, c.text);
        QAccessibleTextInterface* shown = QAccessible::queryAccessibleInterface(box.read)->textInterface();
        ASSERT_NE(shown, nullptr);
        for (int offset : { int(c.text.size()), -1, -2 }) {
            if (offset == -2 && c.kind == Kind::ChoiceList) {
                continue; // its caret stands at its start
            }
            watch.asking(query + " at " + std::to_string(offset));
            int start = -5;
            int end = -5;
            EXPECT_EQ(shown->textAtOffset(offset, c.boundary, &start, &end).toStdString(),
                c.text.mid(c.start, c.end - c.start).toStdString());
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(end, c.end);
        }
    }
}

// A screen reader reads a box's text in the runs of its attributes, joining those of one language: a
// line box, which has no attributes, tells its whole text as one run, so that its last character is
// read too ("ROSS" was said for ROSSI, "13/12/202" for the date of signing); a multi-line box keeps
// Qt's own runs, which hold its characters.
TEST(AccessibleText, TheRunsOfAttributesHoldEveryCharacterOfTheText)
{
    installAccessibleInterfaces();
    for (Kind kind : everyKind) {
        for (const QString& text : { QStringLiteral("ROSSI"), QStringLiteral("13/12/2026") }) {
            SCOPED_TRACE(std::string(nameOf(kind)) + " holding " + text.toStdString());
            const Box box = boxOf(kind, text);
            QAccessibleTextInterface* shown = QAccessible::queryAccessibleInterface(box.read)->textInterface();
            ASSERT_NE(shown, nullptr);
            // As Orca walks them: from each run's end to the next, up to the end of the text.
            int read = 0;
            for (int offset = 0; offset < text.size();) {
                int start = -5;
                int end = -5;
                shown->attributes(offset, &start, &end);
                ASSERT_LE(start, offset);
                ASSERT_GT(end, offset) << "the run at " << offset << " holds no character";
                read = end;
                offset = end;
            }
            EXPECT_EQ(read, text.size());
            if (isLineBox(kind) || kind == Kind::ChoiceList) {
                int start = -5;
                int end = -5;
                EXPECT_EQ(shown->attributes(2, &start, &end), QString());
                EXPECT_EQ(start, 0);
                EXPECT_EQ(end, text.size());
            }
        }
    }
}

namespace {

// The states, flag by flag.
quint64 described(QAccessible::State state)
{
    static_assert(sizeof(state) == sizeof(quint64));
    quint64 flags = 0;
    std::memcpy(&flags, &state, sizeof(flags));
    return flags;
}

// All that a screen reader reads of a box, but for the stretches of its text and its runs of
// attributes; places on the screen are taken from the box's own corner.
QString everythingElse(QObject* read, QWidget* shown)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(read);
    const QPoint corner = shown->mapToGlobal(QPoint(0, 0));
    QString told;
    QDebug said(&told);
    said << a->role() << a->text(QAccessible::Name) << a->text(QAccessible::Description) << a->text(QAccessible::Value)
         << a->text(QAccessible::Help) << a->text(QAccessible::Accelerator) << described(a->state())
         << a->rect().translated(-corner) << a->childCount() << (a->parent() != nullptr) << a->relations().size();
    for (QAccessible::InterfaceType type :
        { QAccessible::TextInterface, QAccessible::ValueInterface, QAccessible::ActionInterface }) {
        said << (a->interface_cast(type) != nullptr);
    }
    if (QAccessibleActionInterface* actions = a->actionInterface()) {
        said << actions->actionNames();
    }
    QAccessibleTextInterface* text = a->textInterface();
    said << text->characterCount() << text->text(0, text->characterCount()) << text->cursorPosition()
         << text->selectionCount();
    int start = -5;
    int end = -5;
    text->selection(0, &start, &end);
    said << start << end;
    for (int offset = -1; offset <= text->characterCount(); ++offset) {
        const QRect place = text->characterRect(offset);
        said << place.translated(place.isNull() ? QPoint() : -corner);
        said << text->offsetAtPoint(corner + QPoint(offset * 7, 8));
    }
    return told;
}

} // namespace

// Every box tells a screen reader all else as Qt's own interface does: its name, role, states,
// value, caret, selection, the places of its characters and the runs of a multi-line box's
// attributes; editing through a screen reader and selecting change it as they change Qt's, and it
// tells its changes as Qt's does; only a text that is only read (the help's page) offers no editing,
// where Qt's edits it. Qt's own are those made before the program's are installed, which only a
// process that has not installed them yet can make: the test is meant to run alone, in a process of
// its own, as CTest runs each test. Run after other tests in one process of windowing_tests, it finds
// the program's interfaces installed, has no interface of Qt's to hold them to, and skips.
TEST(AccessibleText, EveryBoxTellsAllElseAsQtsOwnInterfaceDoes)
{
    const QString text = QStringLiteral("ROSSI MARIO");
    std::vector<Box> qts;
    for (Kind kind : everyKind) {
        qts.push_back(boxOf(kind, text));
        QAccessible::queryAccessibleInterface(qts.back().read);
    }
    // Qt's interface for a line box is a widget's; the program's wraps it. Where an earlier test of the
    // same run installed the program's, Qt's own are not to be had (CTest runs each test alone).
    if (!dynamic_cast<QAccessibleWidget*>(QAccessible::queryAccessibleInterface(qts[0].read))) {
        GTEST_SKIP() << "the program's interfaces were installed before this test: Qt's own are not to be had";
    }
    installAccessibleInterfaces();
    {
        // Qt's own line box tells its text as runs that hold no character; the program's tells one.
        QAccessibleTextInterface* own = QAccessible::queryAccessibleInterface(qts[0].read)->textInterface();
        int start = -5;
        int end = -5;
        own->attributes(2, &start, &end);
        EXPECT_EQ(start, end)
            << "Qt's own line box now tells its text as runs of attributes that hold its characters: this Qt may "
               "read a text as the program does, and the program's text interface (ProgramText in "
               "src/windowing/AccessibleInterfaces.cpp) may no longer be needed for reading; its comment says "
               "which tests tell";
    }
    std::vector<QAccessible::Event> told;
    static std::vector<QAccessible::Event>* heard = nullptr;
    heard = &told;
    QAccessible::setActive(true);
    const auto before = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (heard) {
            heard->push_back(event->type());
        }
    });
    for (size_t i = 0; i < std::size(everyKind); ++i) {
        const Kind kind = everyKind[i];
        if (kind == Kind::ChoiceList) {
            continue; // its interface is the program's already
        }
        SCOPED_TRACE(nameOf(kind));
        const Box ours = boxOf(kind, text);
        const Box& theirs = qts[i];
        theirs.widget->move(ours.widget->pos());
        EXPECT_EQ(everythingElse(ours.read, ours.widget.get()).toStdString(),
            everythingElse(theirs.read, theirs.widget.get()).toStdString());

        QAccessibleInterface* mine = QAccessible::queryAccessibleInterface(ours.read);
        QAccessibleInterface* own = QAccessible::queryAccessibleInterface(theirs.read);
        const bool editable = !onlyRead(ours.widget.get());
        EXPECT_EQ(mine->editableTextInterface() != nullptr, editable);
        EXPECT_NE(own->editableTextInterface(), nullptr);
        if (!isLineBox(kind)) {
            for (int offset = 0; offset < text.size(); ++offset) {
                int myStart = -5;
                int myEnd = -5;
                int ownStart = -5;
                int ownEnd = -5;
                EXPECT_EQ(mine->textInterface()->attributes(offset, &myStart, &myEnd),
                    own->textInterface()->attributes(offset, &ownStart, &ownEnd));
                EXPECT_EQ(myStart, ownStart);
                EXPECT_EQ(myEnd, ownEnd);
            }
        }
        std::vector<std::vector<QAccessible::Event>> events;
        for (QAccessibleInterface* box : { mine, own }) {
            told.clear();
            box->textInterface()->setSelection(0, 1, 4);
            if (editable) {
                box->editableTextInterface()->insertText(0, QStringLiteral("DE "));
                box->editableTextInterface()->deleteText(0, 1);
            }
            events.push_back(told);
        }
        EXPECT_EQ(events[0], events[1]);
        EXPECT_EQ(everythingElse(ours.read, ours.widget.get()).toStdString(),
            everythingElse(theirs.read, theirs.widget.get()).toStdString());
    }
    heard = nullptr;
    QAccessible::installUpdateHandler(before);
    QAccessible::setActive(false);
}

// A text that is only read (a line box or a list's text made read-only, a multi-line box read by keys,
// the help's page) takes no edit from a screen reader, whichever call it makes: it offers no editing,
// and what Qt's bridge then sends through its value is refused, so that the text stays whole. The same
// box that can be edited takes every call but the value of a multi-line box, which Qt's own ignores.
TEST(AccessibleText, ATextOnlyReadTakesNoEditByAnyCallOfAScreenReader)
{
    installAccessibleInterfaces();
    const QString text = QStringLiteral("ROSSI MARIO");
    for (Kind kind : everyKind) {
        for (const bool readOnly : { true, false }) {
            if (kind == Kind::ChoiceList || (kind == Kind::HelpPage && !readOnly)) {
                continue; // no text to edit; a help page that can be edited
            }
            for (const ScreenReaderEdit edit : everyScreenReaderEdit) {
                SCOPED_TRACE(std::string(readOnly ? "read-only " : "editable ") + nameOf(kind) + ", " + nameOf(edit));
                const Box box = boxOf(kind, text);
                if (auto* line = qobject_cast<QLineEdit*>(box.read); line && readOnly) {
                    line->setReadOnly(true);
                } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box.read); plain && readOnly) {
                    readByKeys(plain);
                }
                QApplication::clipboard()->setText(QStringLiteral("ZZZ"));
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.read);
                EXPECT_EQ(accessible->editableTextInterface() == nullptr, readOnly);
                screenReaderEdit(accessible, edit, 0, 5, QStringLiteral("ZZZ"));
                const QString now = wholeTextOf(accessible);
                if (readOnly) {
                    EXPECT_EQ(now, text);
                } else if (kind != Kind::MultiLineBox || edit != ScreenReaderEdit::SetValue) {
                    EXPECT_NE(now, text);
                }
            }
        }
    }
}

// A multi-line box that wraps its text reads it by the lines it shows, as the Up and Down keys walk
// them: the line at an offset starts where the caret goes on Home, and the next one starts where it
// ends.
TEST(AccessibleText, AMultiLineBoxReadsTheLinesItShows)
{
    installAccessibleInterfaces();
    const QString text = QStringLiteral("ROSSI MARIO nato a ROMA il 01/02/1960\nresidente in Via Garibaldi 12/a");
    QPlainTextEdit box(text);
    box.resize(box.fontMetrics().horizontalAdvance(QStringLiteral("ROSSI MARIO nato")) + 40, 300);
    box.show();
    QAccessibleTextInterface* shown = QAccessible::queryAccessibleInterface(&box)->textInterface();
    ASSERT_NE(shown, nullptr);
    int lines = 0;
    for (int offset = 0; offset <= text.size(); ++offset) {
        SCOPED_TRACE(offset);
        QTextCursor caret(box.document());
        caret.setPosition(offset);
        caret.movePosition(QTextCursor::StartOfLine);
        int start = -5;
        int end = -5;
        shown->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(start, caret.position());
        lines += start == offset ? 1 : 0;
        if (end < text.size()) {
            caret.setPosition(end);
            caret.movePosition(QTextCursor::StartOfLine);
            EXPECT_EQ(caret.position(), end);
        }
    }
    EXPECT_GE(lines, 4); // the box wraps both paragraphs
}
