#include "windowing/PasteGuard.h"

#include "GuardedBoxKinds.h"
#include "support/UserPaste.h"

#include "platform/Windows1252.h"
#include "windowing/AccessibleInterfaces.h"
#include "windowing/EnteredText.h"
#include "windowing/InputGuard.h"
#include "windowing/InputText.h"
#include "windowing/KeyRules.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A line box and an editable list, each with Qt's own limit or one of its own, their pastes
// guarded, counting beeps; a list's text starts with "ab" typed.
struct PasteGuardedBox {
    std::unique_ptr<QWidget> widget;
    int beeps = 0;

    QLineEdit* line() const { return lineBoxOf(widget.get()); }
};

std::unique_ptr<PasteGuardedBox> pasteGuardedBox(bool list, int limit)
{
    auto box = std::make_unique<PasteGuardedBox>();
    if (list) {
        auto* combo = new QComboBox;
        combo->setEditable(true);
        combo->setCompleter(nullptr);
        box->widget.reset(combo);
    } else {
        box->widget = std::make_unique<QLineEdit>();
    }
    if (limit > 0) {
        box->line()->setMaxLength(limit);
    }
    PasteGuardedBox* counted = box.get();
    guardPastes(box->widget.get(), [counted] { ++counted->beeps; });
    box->widget->show();
    box->widget->setFocus();
    QTest::keyClicks(box->widget.get(), QStringLiteral("ab"));
    return box;
}

const PasteWay ways[] = { PasteWay::Keys, PasteWay::Menu, PasteWay::Drop };

} // namespace

TEST(PasteGuard, APasteLongerThanTheBoxsLimitIsRefusedWholeWithABeep)
{
    for (const bool list : { false, true }) {
        for (const int limit : { 0, 6 }) { // 0: Qt's own 32,767 characters
            for (const PasteWay way : ways) {
                SCOPED_TRACE(std::string(list ? "editable list" : "line edit") + ", limit " + std::to_string(limit)
                    + ", " + nameOf(way));
                const auto box = pasteGuardedBox(list, limit);
                ASSERT_EQ(box->line()->text(), QStringLiteral("ab"));
                const qsizetype room = box->line()->maxLength() - 2;
                const int beep = refusalIsTold(way) ? 1 : 0;
                ASSERT_EQ(room, limit > 0 ? 4 : 32765);

                // One character too many: Qt would keep its head and drop the rest without a word.
                userPaste(box->widget.get(), QString(room + 1, u'x'), way);
                EXPECT_EQ(box->beeps, beep);
                EXPECT_EQ(box->line()->text(), QStringLiteral("ab"));

                // A megabyte, the same.
                userPaste(box->widget.get(), QString(1 << 20, u'x'), way);
                EXPECT_EQ(box->beeps, 2 * beep);
                EXPECT_EQ(box->line()->text(), QStringLiteral("ab"));

                // Exactly as much as the box holds goes in whole.
                userPaste(box->widget.get(), QString(room, u'y'), way);
                EXPECT_EQ(box->beeps, 2 * beep);
                EXPECT_EQ(box->line()->text().size(), box->line()->maxLength());
            }
        }
    }
}

TEST(PasteGuard, APastedTextThatReplacesTheSelectionNeedsOnlyTheRoomItLeaves)
{
    for (const bool list : { false, true }) {
        SCOPED_TRACE(list ? "editable list" : "line edit");
        const auto box = pasteGuardedBox(list, 6);
        box->line()->selectAll();
        userPaste(box->widget.get(), QStringLiteral("sei ch"), PasteWay::Keys);
        EXPECT_EQ(box->beeps, 0);
        EXPECT_EQ(box->line()->text(), QStringLiteral("sei ch"));
    }
}

// A pasted text holding a character a key rule refuses is refused whole, the rule saying why once, at
// that character; a drag the rule refuses is refused as it moves, silently, and never dropped. What
// the program writes is no paste, and a key typed is judged as the key.
TEST(PasteGuard, AKeyRuleRefusesAPasteWholeAndSaysWhyOnce)
{
    for (const bool list : { false, true }) {
        for (const PasteWay way : ways) {
            SCOPED_TRACE(std::string(list ? "editable list" : "line edit") + ", " + nameOf(way));
            const auto box = pasteGuardedBox(list, 0);
            // What the rule said, each time it said why it refuses.
            QList<int> said;
            onKeyPress(box->widget.get(), [&said](int code) -> KeyAnswer {
                if (code != '#') {
                    return code;
                }
                return { 0, [&said, code] { said.append(code); } };
            });
            userPaste(box->widget.get(), QStringLiteral("cd # e#f"), way);
            EXPECT_EQ(box->line()->text(), QStringLiteral("ab"));
            userPaste(box->widget.get(), QStringLiteral("cd"), way);
            EXPECT_EQ(box->line()->text().size(), 4);
            const QList<int> told = refusalIsTold(way) ? QList<int> { '#' } : QList<int> {};
            EXPECT_EQ(said, told);
            EXPECT_EQ(box->beeps, 0); // the rule says why itself

            box->line()->setText(QStringLiteral("#"));
            QTest::keyClicks(box->line(), QStringLiteral("x#"));
            EXPECT_EQ(box->line()->text(), QStringLiteral("#x"));
            EXPECT_EQ(said, told + QList<int> { '#' });
        }
    }
}

TEST(PasteGuard, AMultiLineBoxRefusesAPasteOrAKeyPastItsLimitWithABeepAndTakesWhatFits)
{
    const QString words = QStringLiteral("di aver versato i contributi dovuti ").repeated(2000);
    for (const int limit : { 0, 6 }) { // 0: the multi-line box's own 65,535 characters
        for (const PasteWay way : { PasteWay::Keys, PasteWay::CtrlV, PasteWay::Menu, PasteWay::Drop }) {
            SCOPED_TRACE("limit " + std::to_string(limit) + ", " + nameOf(way));
            QPlainTextEdit box;
            box.setTabChangesFocus(true);
            int beeps = 0;
            guardPastes(&box, [&beeps] { ++beeps; });
            if (limit > 0) {
                setLengthLimit(&box, limit);
            }
            box.show();
            box.setFocus();
            QTest::keyClicks(&box, QStringLiteral("ab"));
            const qsizetype room = (limit > 0 ? limit : multiLineBoxLimit) - 2;
            const int beep = refusalIsTold(way) ? 1 : 0;

            // One character too many, and a megabyte: refused whole, laid out never.
            userPaste(&box, words.left(room + 1), way);
            EXPECT_EQ(beeps, beep);
            EXPECT_EQ(typedText(&box), QStringLiteral("ab"));
            userPaste(&box, words.repeated(15), way);
            EXPECT_EQ(beeps, 2 * beep);
            EXPECT_EQ(typedText(&box), QStringLiteral("ab"));

            // Exactly as much as the box holds goes in whole, a line break counting one.
            const QString fitting = words.left(room - 1) + u'\n';
            userPaste(&box, fitting, way);
            EXPECT_EQ(beeps, 2 * beep);
            EXPECT_EQ(typedText(&box).size(), room + 2);

            // Full, it takes no typed character nor line break; over a selection it does.
            const QString full = typedText(&box);
            QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(&box, Qt::Key_Z);
            QTest::keyClick(&box, Qt::Key_Return);
            EXPECT_EQ(beeps, 2 * beep + 2);
            EXPECT_EQ(typedText(&box), full);
            QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(&box, Qt::Key_Z);
            EXPECT_EQ(beeps, 2 * beep + 2);
            EXPECT_EQ(typedText(&box), full.chopped(1) + u'z');
            QTest::keyClick(&box, Qt::Key_Backspace);
            QTest::keyClick(&box, Qt::Key_Return);
            EXPECT_EQ(typedText(&box), full.chopped(1) + u'\n');
            EXPECT_EQ(beeps, 2 * beep + 2);
        }
    }
}

namespace {

// A line box, an editable list and a multi-line box, each empty, their pastes guarded with a limit of
// thirty characters, counting beeps.
std::unique_ptr<PasteGuardedBox> emptyGuardedBox(const char* kind)
{
    auto box = std::make_unique<PasteGuardedBox>();
    const QByteArray name(kind);
    if (name == "line edit") {
        box->widget = std::make_unique<QLineEdit>();
    } else if (name == "multi-line box") {
        auto* plain = new QPlainTextEdit;
        plain->setTabChangesFocus(true);
        box->widget.reset(plain);
    } else {
        auto* combo = new QComboBox;
        combo->setEditable(true);
        combo->setCompleter(nullptr);
        box->widget.reset(combo);
    }
    PasteGuardedBox* counted = box.get();
    guardPastes(box->widget.get(), [counted] { ++counted->beeps; });
    setLengthLimit(box->widget.get(), 30);
    box->widget->show();
    box->widget->setFocus();
    return box;
}

// A text as a failure shows it: a long one by its head and its length.
std::string shortened(const QString& text)
{
    return text.size() > 60 ? text.left(60).toStdString() + "... (" + std::to_string(text.size()) + " characters)"
                            : text.toStdString();
}

} // namespace

// What a box takes of a text that comes in whole, by itself: the line breaks of every system, each
// counting one, the tab, the other control characters of C0, DEL and C1.
TEST(PasteGuard, ALineBoxTakesABlankForALineBreakOrATabAndLeavesOutEveryOtherControlCharacter)
{
    struct Case {
        QString given;
        QString line;
        QString multiLine;
        QString multiLineWithTabs;
    };
    const Case cases[] = {
        { QStringLiteral("a\r\nb\nc\rd") + QChar(0x2028) + u'e' + QChar(0x2029) + u'f', QStringLiteral("a b c d e f"),
            QStringLiteral("a\nb\nc\nd\ne\nf"), QStringLiteral("a\nb\nc\nd\ne\nf") },
        { QStringLiteral("\r\n\r\n"), QStringLiteral("  "), QStringLiteral("\n\n"), QStringLiteral("\n\n") },
        { QStringLiteral("\n\r"), QStringLiteral("  "), QStringLiteral("\n\n"), QStringLiteral("\n\n") },
        { QStringLiteral("ROSSI\tMARIO"), QStringLiteral("ROSSI MARIO"), QStringLiteral("ROSSI MARIO"),
            QStringLiteral("ROSSI\tMARIO") },
        { QString(QChar(0)) + QStringLiteral("\x01\x07\x1b[31m\x1f\x7f") + QChar(0x80) + QChar(0x85) + QChar(0x9f)
                + QChar(0xa0) + QStringLiteral("àé€"),
            QStringLiteral("[31m") + QChar(0xa0) + QStringLiteral("àé€"),
            QStringLiteral("[31m") + QChar(0xa0) + QStringLiteral("àé€"),
            QStringLiteral("[31m") + QChar(0xa0) + QStringLiteral("àé€") },
        { QStringLiteral(" ROSSI "), QStringLiteral(" ROSSI "), QStringLiteral(" ROSSI "), QStringLiteral(" ROSSI ") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(enteredText(c.given, BoxLines::One), c.line);
        EXPECT_EQ(enteredText(c.given, BoxLines::Many), c.multiLine);
        EXPECT_EQ(enteredText(c.given, BoxLines::ManyWithTabs), c.multiLineWithTabs);
    }
}

// A terminal's coloured line, a spreadsheet's cells, lines from another program, a tab: pasted with
// the keys or the menu, dropped, put in by a screen reader (at the caret, as the whole text, as the
// value), a line box takes a blank for each line break and tab and no other control character, a
// multi-line box keeps its line breaks; the limit judges what goes in, so that no road takes a box
// past it.
TEST(PasteGuard, EveryRoadPutsInOnlyWhatTheBoxTakesAndNothingPastItsLimit)
{
    installAccessibleInterfaces();
    struct Case {
        const char* what;
        QString given;
        QString line; // what a line box and a list then hold
        QString multiLine;
        int beeps;
    };
    const QString terminal = QStringLiteral("AB") + QChar(0) + QStringLiteral("CD\x01\x07\x1b[31mE\tF\r\nG\x7fH");
    const QString lines = QStringLiteral("uno\r\ndue\ntre\rquattro") + QChar(0x2028) + QStringLiteral("cinque")
        + QChar(0x2029) + QStringLiteral("sei");
    const Case cases[] = {
        { "control characters", terminal, QStringLiteral("ABCD[31mE F GH"), QStringLiteral("ABCD[31mE F\nGH"), 0 },
        { "line breaks, as many characters as the limit once each counts one", lines,
            QStringLiteral("uno due tre quattro cinque sei"), QStringLiteral("uno\ndue\ntre\nquattro\ncinque\nsei"),
            0 },
        { "a tab", QStringLiteral("ROSSI\tMARIO"), QStringLiteral("ROSSI MARIO"), QStringLiteral("ROSSI MARIO"), 0 },
        { "one character past the limit", QString(31, u'x'), QString(), QString(), 1 },
        { "past the limit with its control characters, within it without",
            QString(28, u'x') + QStringLiteral("\r\ny\x01"), QString(28, u'x') + QStringLiteral(" y"),
            QString(28, u'x') + QStringLiteral("\ny"), 0 },
        { "seventy thousand characters", QString(70000, u'x'), QString(), QString(), 1 },
    };
    for (const char* kind : kinds) {
        for (const Case& c : cases) {
            for (const PasteWay way : everyPasteWay) {
                if (!canPaste(way)) {
                    continue;
                }
                SCOPED_TRACE(std::string(kind) + ", " + c.what + ", " + nameOf(way));
                const auto box = emptyGuardedBox(kind);
                userPaste(box->widget.get(), c.given, way);
                EXPECT_EQ(shortened(inputText(box->widget.get())),
                    shortened(qobject_cast<QPlainTextEdit*>(box->widget.get()) ? c.multiLine : c.line));
                EXPECT_EQ(box->beeps, refusalIsTold(way) ? c.beeps : 0);
            }
        }
    }
}

// A key carries no control character into a box: the box's own rule, kept as it is.
TEST(PasteGuard, ATypedKeyCarriesNoControlCharacterIntoABox)
{
    const QString typed[] = { QString(QChar(0)), QStringLiteral("\x01"), QStringLiteral("\x07"), QStringLiteral("\x1b"),
        QStringLiteral("\x7f"), QString(QChar(0x85)), QString(QChar(0x9b)) };
    for (const char* kind : kinds) {
        for (const QString& text : typed) {
            SCOPED_TRACE(std::string(kind) + ", character " + std::to_string(text.at(0).unicode()));
            const auto box = emptyGuardedBox(kind);
            QWidget* into = lineBoxOf(box->widget.get()) ? lineBoxOf(box->widget.get()) : box->widget.get();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(into, &press);
            EXPECT_EQ(inputText(box->widget.get()), QString());
        }
    }
}

// Ctrl+Z after a paste or a drop takes back the paste alone, the typing before it staying, whether
// the box cleaned the text first or took it as it was copied; undo and redo then go on alike in both, typing
// after the paste included.
TEST(PasteGuard, UndoTakesBackACleanedPasteAsItTakesBackAnyOther)
{
    for (const char* kind : kinds) {
        for (const PasteWay way :
            { PasteWay::Keys, PasteWay::CtrlV, PasteWay::Menu, PasteWay::MiddleClick, PasteWay::Drop }) {
            if (!canPaste(way)) {
                continue;
            }
            SCOPED_TRACE(std::string(kind) + ", " + nameOf(way));
            QStringList steps[2];
            const QString copied[] = { QStringLiteral("due"), QStringLiteral("d\x01ue") };
            for (int cleaned = 0; cleaned < 2; ++cleaned) {
                const auto box = emptyGuardedBox(kind);
                QWidget* typing = lineBoxOf(box->widget.get()) ? lineBoxOf(box->widget.get()) : box->widget.get();
                QTest::keyClicks(typing, QStringLiteral("uno "));
                userPaste(box->widget.get(), copied[cleaned], way);
                steps[cleaned] << inputText(box->widget.get());
                undo(typing);
                steps[cleaned] << inputText(box->widget.get());
                QTest::keyClick(typing, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                steps[cleaned] << inputText(box->widget.get());
                QTest::keyClicks(typing, QStringLiteral(" tre"));
                for (int undone = 0; undone < 3; ++undone) {
                    undo(typing);
                    steps[cleaned] << inputText(box->widget.get());
                }
            }
            EXPECT_EQ(steps[0].mid(0, 3),
                QStringList({ QStringLiteral("uno due"), QStringLiteral("uno "), QStringLiteral("uno due") }));
            EXPECT_EQ(steps[1], steps[0]);
        }
    }
}

// A box that cannot be edited takes nothing from a screen reader, as it takes nothing typed or
// pasted.
TEST(PasteGuard, AScreenReaderPutsNothingInABoxThatCannotBeEdited)
{
    installAccessibleInterfaces();
    for (const char* kind : { "line edit", "multi-line box" }) {
        for (const PasteWay way :
            { PasteWay::ScreenReaderInsert, PasteWay::ScreenReaderReplace, PasteWay::ScreenReaderValue }) {
            SCOPED_TRACE(std::string(kind) + ", " + nameOf(way));
            const auto box = emptyGuardedBox(kind);
            setInputText(box->widget.get(), QStringLiteral("ROSSI"));
            if (auto* plain = qobject_cast<QPlainTextEdit*>(box->widget.get())) {
                plain->setReadOnly(true);
            } else {
                box->line()->setReadOnly(true);
            }
            userPaste(box->widget.get(), QStringLiteral("MARIO"), way);
            EXPECT_EQ(inputText(box->widget.get()), QStringLiteral("ROSSI"));
        }
    }
}

namespace {

// A box of each kind guarded as the archive guards its fields: its own rule, the code page and a
// width of eight characters, judging its whole text, its pastes and drops a limit of thirty characters
// and a key rule that drops "#", each refusal beeping (the key rule's stands for its message); "xy"
// typed into it.
std::unique_ptr<PasteGuardedBox> droppedOnBox(const char* kind)
{
    auto box = emptyGuardedBox(kind);
    PasteGuardedBox* counted = box.get();
    guardInput(
        box->widget.get(), [](const QString& text) { return windows1252::canHold(text) && text.size() <= 8; },
        [counted] { ++counted->beeps; });
    onKeyPress(box->widget.get(), [counted](int code) -> KeyAnswer {
        if (code == '#') {
            return { 0, [counted] { ++counted->beeps; } };
        }
        return code;
    });
    QWidget* typing = lineBoxOf(box->widget.get()) ? lineBoxOf(box->widget.get()) : box->widget.get();
    QTest::keyClicks(typing, QStringLiteral("xy"));
    return box;
}

// A text dragged onto a box of droppedOnBox, and what the box then holds after the "xy" typed; none
// where the box refuses it.
struct DroppedText {
    const char* what;
    QString dragged;
    QString cleaned;
};

const DroppedText droppedTexts[] = {
    { "a text the box takes", QStringLiteral("AB"), QStringLiteral("xyAB") },
    { "a text the box takes once cleaned", QStringLiteral("A\tB\x01"), QStringLiteral("xyA B") },
    { "a character outside Windows-1252", QStringLiteral("A") + QChar(0x15D) + u'B', QString() },
    { "a text past the box's length", QString(29, u'z'), QString() },
    { "a text past the width the box's own rule keeps to", QStringLiteral("ABCDEFG"), QString() },
    { "a character the box's key rule refuses", QStringLiteral("A#B"), QString() },
};

} // namespace

// A text dragged from another program, copied or moved: the program that began the drag is told
// that the drop was taken only where the box took it, so that a move source never deletes a text the
// box refused, which is refused as the drag moves over the box and so never dropped, silently; Ctrl+Z
// then takes back the drop alone, the typing before it staying.
TEST(PasteGuard, ADropIsToldTakenOnlyWhereTheBoxTookItAndUndoTakesBackTheDropAlone)
{
    for (const char* kind : kinds) {
        for (const Qt::DropAction action : { Qt::CopyAction, Qt::MoveAction }) {
            for (const DroppedText& c : droppedTexts) {
                SCOPED_TRACE(
                    std::string(kind) + ", " + (action == Qt::CopyAction ? "copied" : "moved") + ", " + c.what);
                const auto box = droppedOnBox(kind);
                const bool taken = !c.cleaned.isNull();
                const DropAnswer answer = dropOn(box->widget.get(), textData(c.dragged), action);
                EXPECT_EQ(answer.taken, taken);
                EXPECT_EQ(answer.action, taken ? action : Qt::IgnoreAction);
                EXPECT_EQ(inputText(box->widget.get()), taken ? c.cleaned : QStringLiteral("xy"));
                EXPECT_EQ(box->beeps, 0);

                QWidget* typing = lineBoxOf(box->widget.get()) ? lineBoxOf(box->widget.get()) : box->widget.get();
                undo(typing);
                EXPECT_EQ(inputText(box->widget.get()), taken ? QStringLiteral("xy") : QString());
            }
        }
    }
}

namespace {

// Counts the changes of a box's text that anything watching the box sees.
std::unique_ptr<QSignalSpy> changesOf(QWidget* box)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        return std::make_unique<QSignalSpy>(plain, &QPlainTextEdit::textChanged);
    }
    if (auto* list = qobject_cast<QComboBox*>(box)) {
        return std::make_unique<QSignalSpy>(list, &QComboBox::editTextChanged);
    }
    return std::make_unique<QSignalSpy>(qobject_cast<QLineEdit*>(box), &QLineEdit::textChanged);
}

} // namespace

// The rule a box keeps its whole text to (guardInput: the code page, as a window's) judges what would
// come in before it goes in, by every road (a key, an input method, a paste, a drop, a screen reader):
// a text it refuses never goes in, so that nothing watching the box sees it change (a window that
// withdraws a result on show, a screen reader told of the text inserted), and the box beeps once,
// where the road is told a refusal.
TEST(PasteGuard, ATextTheBoxsOwnRuleRefusesNeverGoesInByAnyRoad)
{
    installAccessibleInterfaces();
    const QString refused = QStringLiteral("A") + QChar(0x15D);
    struct Road {
        std::string name;
        bool told;
        std::function<void(QWidget* box)> put;
    };
    std::vector<Road> roads = {
        { "typed", true,
            [](QWidget* box) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x15D)));
                QApplication::sendEvent(lineBoxOf(box) ? lineBoxOf(box) : box, &press);
            } },
        { "an input method's text", true,
            [refused](QWidget* box) {
                QInputMethodEvent committed;
                committed.setCommitString(refused);
                QApplication::sendEvent(box, &committed);
            } },
    };
    for (const PasteWay way : everyPasteWay) {
        if (canPaste(way)) {
            roads.push_back(
                { nameOf(way), refusalIsTold(way), [way, refused](QWidget* box) { userPaste(box, refused, way); } });
        }
    }
    for (const char* kind : kinds) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(kind) + ", " + road.name);
            const auto box = droppedOnBox(kind);
            const std::unique_ptr<QSignalSpy> changes = changesOf(box->widget.get());
            road.put(box->widget.get());
            EXPECT_EQ(inputText(box->widget.get()), QStringLiteral("xy"));
            EXPECT_EQ(changes->count(), 0);
            EXPECT_EQ(box->beeps, road.told ? 1 : 0);
        }
    }
}

namespace {

// The box's answer to a drag, as the window system passes it on to the program the drag began in.
DropAnswer answerOf(const QDropEvent& event)
{
    return { event.isAccepted(), event.isAccepted() ? event.dropAction() : Qt::IgnoreAction };
}

} // namespace

// A text dragged over a box is judged as it enters and at every move as its drop would be (the limit,
// the key rules, the box's own rule on the text it would then hold), and refused there, so that the
// pointer shows the refusal and the program it is dragged from hears of it before any drop; all of
// it silently, however often the pointer moves. A drop is judged again, and refused as a paste is,
// saying why; a text the box takes goes in at the drop.
TEST(PasteGuard, ADraggedTextIsJudgedSilentlyAtEveryMoveAsItsDropWouldBe)
{
    for (const char* kind : kinds) {
        for (const Qt::DropAction action : { Qt::CopyAction, Qt::MoveAction }) {
            for (const DroppedText& c : droppedTexts) {
                SCOPED_TRACE(
                    std::string(kind) + ", " + (action == Qt::CopyAction ? "copied" : "moved") + ", " + c.what);
                const auto box = droppedOnBox(kind);
                QWidget* surface = surfaceOf(box->widget.get());
                const bool taken = !c.cleaned.isNull();
                const DropAnswer told = taken ? DropAnswer { true, action } : DropAnswer {};
                const std::unique_ptr<QMimeData> data(textData(c.dragged)());

                // In at the left edge, then along the box, as a hand moves the pointer.
                QDragEnterEvent enter(QPoint(1, surface->height() / 2), action, data.get(), Qt::LeftButton, {});
                QApplication::sendEvent(surface, &enter);
                EXPECT_EQ(answerOf(enter).action, told.action);
                for (int step = 1; step <= 5; ++step) {
                    const QPoint at(surface->width() * step / 6, surface->height() / 2);
                    QDragMoveEvent move(at, action, data.get(), Qt::LeftButton, {});
                    QApplication::sendEvent(surface, &move);
                    const DropAnswer answer = answerOf(move);
                    EXPECT_EQ(answer.taken, told.taken) << "move " << step;
                    EXPECT_EQ(answer.action, told.action) << "move " << step;
                }
                EXPECT_EQ(box->beeps, 0);
                EXPECT_EQ(inputText(box->widget.get()), QStringLiteral("xy"));

                QDragLeaveEvent leave;
                QApplication::sendEvent(surface, &leave);

                // Judged again at the drop: a drag taken as it moved whose text is then another.
                const std::unique_ptr<QMimeData> changing(textData(QStringLiteral("AB"))());
                QDragEnterEvent again(surface->rect().center(), action, changing.get(), Qt::LeftButton, {});
                QApplication::sendEvent(surface, &again);
                ASSERT_TRUE(again.isAccepted());
                changing->setText(c.dragged);
                QDropEvent drop(surface->rect().center(), action, changing.get(), Qt::LeftButton, {});
                QApplication::sendEvent(surface, &drop);
                const DropAnswer dropped = answerOf(drop);
                EXPECT_EQ(dropped.taken, told.taken);
                EXPECT_EQ(dropped.action, told.action);
                EXPECT_EQ(inputText(box->widget.get()), taken ? c.cleaned : QStringLiteral("xy"));
                EXPECT_EQ(box->beeps, taken ? 0 : 1);
            }
        }
    }
}

// The key rules judge a text dragged over a box without a word, and a typed key or a pasted text as
// they always did: what a rule's answer does besides (its message, what the key does) is done for what
// comes in and never for what is only judged, whatever the rule, which does not hear which it is.
TEST(PasteGuard, KeyRulesSayWhyForATypedKeyOrAPasteAndNothingForADrag)
{
    QLineEdit box;
    QList<int> asked;
    QList<int> said;
    onKeyPress(&box, [&asked, &said](int code) -> KeyAnswer {
        asked.append(code);
        return { code == '#' ? 0 : code, [&said, code] { said.append(code); } };
    });
    EXPECT_FALSE(typedByKeyRules(&box, QStringLiteral("a#b#"), RuleUse::Judging));
    EXPECT_EQ(asked, QList<int>({ 'a', '#' }));
    EXPECT_EQ(said, QList<int>());
    asked.clear();
    EXPECT_FALSE(typedByKeyRules(&box, QStringLiteral("a#b#")));
    EXPECT_EQ(asked, QList<int>({ 'a', '#' }));
    EXPECT_EQ(said, QList<int>({ 'a', '#' }));
    said.clear();
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("a#"));
    EXPECT_EQ(said, QList<int>({ 'a', '#' }));
    EXPECT_EQ(box.text(), QStringLiteral("a"));
}
