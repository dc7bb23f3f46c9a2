#include "support/HeldKey.h"
#include "support/TestServices.h"
#include "support/TwoBoxWindow.h"
#include "support/UserPaste.h"

#include "windowing/ControlTable.h"
#include "windowing/KeyRules.h"
#include "windowing/Keys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the Enter presses that reach a widget.
struct EnterCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
            ++count;
        }
        return false;
    }
};

WindowSpec formWindow()
{
    WindowSpec windowSpec;
    windowSpec.name = QStringLiteral("prova");
    windowSpec.caption = QStringLiteral("prova");
    windowSpec.helpTopic = 1013;
    windowSpec.size = QSize(3000, 1500);
    return windowSpec;
}

} // namespace

TEST(Keys, CodesOfTheKeysTheRulesSee)
{
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int code;
    };
    const Case cases[] = {
        { "Ctrl+A", Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), 1 },
        { "Ctrl+V", Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"), 22 },
        { "Ctrl+Shift+X", Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x18"), 24 },
        { "Backspace", Qt::Key_Backspace, {}, QStringLiteral("\x08"), 8 },
        { "Return", Qt::Key_Return, {}, QStringLiteral("\r"), 13 },
        { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 13 },
        { "Escape", Qt::Key_Escape, {}, QStringLiteral("\x1b"), 27 },
        { "letter", Qt::Key_A, {}, QStringLiteral("a"), 97 },
        { "accented letter", Qt::Key_Agrave, {}, QStringLiteral("à"), 0xE0 },
        { "euro sign", 0x20ac, {}, QStringLiteral("€"), 0x80 },
        { "outside Windows-1252", 0, {}, QStringLiteral("Ω"), 256 + 0x3A9 },
        { "Tab", Qt::Key_Tab, {}, QStringLiteral("\t"), 0 },
        { "Delete", Qt::Key_Delete, {}, QStringLiteral("\x7f"), 0 },
        { "Delete without text", Qt::Key_Delete, {}, QString(), 0 },
        { "arrow", Qt::Key_Left, {}, QString(), 0 },
        { "Home", Qt::Key_Home, {}, QString(), 0 },
        { "F2", Qt::Key_F2, {}, QString(), 0 },
        { "Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, QString(), 0 },
        { "Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, QString(), 0 },
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(keyCodeOf(event), c.code) << c.what;
    }
}

TEST(Keys, ARuleDropsOrReplacesCharactersAndLetsOtherKeysPass)
{
    TestServices t;
    VernuboWindow window(t.windows, formWindow());
    Controls controls
        = buildControls(window.panel(), { { QStringLiteral("txtUno"), ControlKind::TextBox, QRect(0, 0, 1500, 300) } });
    auto* edit = controls.get<QLineEdit>(QStringLiteral("txtUno"));
    QList<int> seen;
    onKeyPress(edit, [&](int code) {
        seen << code;
        if (code == 'x') {
            return 0;
        }
        return code == 'e' ? 0xE8 : code; // è
    });
    window.show();
    QTest::keyClicks(edit, QStringLiteral("exa"));
    EXPECT_EQ(edit->text(), QStringLiteral("èa"));
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    EXPECT_EQ(seen, (QList<int> { 'e', 'x', 'a' }));
}

TEST(Keys, EnterIsNotConsumedAndTheFocusMovesAfterIt)
{
    TwoBoxWindow form;
    QLineEdit* first = form.first();
    QLineEdit* second = form.second();
    enterMovesOn(first);
    bool focusKeptDuringEnter = false;
    int returns = 0;
    QObject::connect(first, &QLineEdit::returnPressed, [&] {
        ++returns;
        focusKeptDuringEnter = first->hasFocus();
    });
    form.show();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(focusKeptDuringEnter);
    QApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
}

TEST(Keys, AnEditableListsTextRunsItsRulesOnceForEveryKey)
{
    TestServices t;
    VernuboWindow window(t.windows, formWindow());
    Controls controls = buildControls(window.panel(),
        {
            { QStringLiteral("txtProv"), ControlKind::ComboBox, QRect(0, 0, 1500, 300) },
            { QStringLiteral("txtDue"), ControlKind::TextBox, QRect(0, 300, 1500, 300) },
        });
    auto* combo = controls.get<QComboBox>(QStringLiteral("txtProv"));
    auto* second = controls.get<QLineEdit>(QStringLiteral("txtDue"));
    combo->addItems({ QStringLiteral("MI"), QStringLiteral("RM") });
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    enterMovesOn(combo);
    capitalsOnly(combo);
    QList<int> seen;
    onKeyPress(combo, [&](int code) {
        seen << code;
        return code == '1' ? 0 : code;
    });
    int returns = 0;
    QObject::connect(combo->lineEdit(), &QLineEdit::returnPressed, [&] { ++returns; });
    EnterCounter atWindow;
    window.installEventFilter(&atWindow);
    window.show();
    QApplication::setActiveWindow(&window);
    combo->setFocus();
    QTest::keyClicks(combo, QStringLiteral("m1i"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("MI"));
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(atWindow.count, 1); // the list's parents see the Enter once, as after a text box
    EXPECT_EQ(seen, (QList<int> { 'm', '1', 'i', 13 }));
    QApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
    window.removeEventFilter(&atWindow);
    EXPECT_EQ(combo->count(), 2); // Enter adds nothing to the list
    EXPECT_EQ(combo->currentText(), QStringLiteral("MI"));
}

TEST(Keys, TheKeysThatPasteReachNoKeyRuleAndPasteAsShiftInsertDoes)
{
    TestServices t;
    VernuboWindow window(t.windows, formWindow());
    Controls controls = buildControls(
        window.panel(), { { QStringLiteral("txtAnno"), ControlKind::TextBox, QRect(0, 0, 1500, 300) } });
    auto* year = controls.get<QLineEdit>(QStringLiteral("txtAnno"));
    year->setMaxLength(4);
    QList<int> judged;
    onKeyPress(year, [&judged](int code) {
        judged << code;
        return code >= '0' && code <= '9' ? code : 0;
    });
    window.show();
    QApplication::setActiveWindow(&window);
    for (const PasteWay way : { PasteWay::Keys, PasteWay::CtrlV }) {
        SCOPED_TRACE(nameOf(way));
        year->clear();
        userPaste(year, QStringLiteral("1980"), way);
        EXPECT_EQ(year->text(), QStringLiteral("1980"));
        // The paste checks still judge it: longer than the box, it is refused whole with a beep.
        const int beeps = t.messages.beeps();
        year->clear();
        userPaste(year, QStringLiteral("19805"), way);
        EXPECT_EQ(year->text(), QString());
        EXPECT_EQ(t.messages.beeps(), beeps + 1);
    }
    // The rule judges the characters that were pasted, as if typed (of a text too long for the box, up
    // to the first character past its limit), never the control character 22 that X gives Ctrl+V.
    const QList<int> pasted { '1', '9', '8', '0', '1', '9', '8', '0', '5' };
    EXPECT_EQ(judged, pasted + pasted);
    // Copying and cutting stay keys the rule judges.
    judged.clear();
    QTest::sendKeyEvent(QTest::Press, year, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    EXPECT_EQ(judged, QList<int> { 3 });
}

// A text that comes in whole passes the box's key rules as its characters would, typed one by one: a
// character a rule drops refuses the whole text, at its first such character; a character a rule
// types as another passes as it is, and the rules installed before it do not see it, as they do not
// see its key.
TEST(Keys, ATextThatComesInWholeIsJudgedByTheKeyRulesAsItsCharactersTyped)
{
    struct Case {
        QString text;
        bool passes;
        QList<int> firstSaw; // what the rule installed first saw
        QList<int> lastSaw; // what the rule installed last, which sees a key first, saw
    };
    const Case cases[] = {
        { QStringLiteral("ab"), true, { 'a', 'b' }, { 'a', 'b' } },
        { QStringLiteral("a1b2"), false, { 'a' }, { 'a', '1' } },
        { QStringLiteral("x1"), false, {}, { 'x', '1' } }, // x types as X, unseen by the first rule
        { QStringLiteral("a9"), false, { 'a', '9' }, { 'a', '9' } },
        { QString(), true, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QLineEdit box;
        QList<int> firstSaw;
        QList<int> lastSaw;
        onKeyPress(&box, [&firstSaw](int code) {
            firstSaw << code;
            return code == '9' ? 0 : code;
        });
        onKeyPress(&box, [&lastSaw](int code) {
            lastSaw << code;
            if (code == '1') {
                return 0;
            }
            return code == 'x' ? int('X') : code;
        });
        EXPECT_EQ(typedByKeyRules(&box, c.text), c.passes);
        EXPECT_EQ(firstSaw, c.firstSaw);
        EXPECT_EQ(lastSaw, c.lastSaw);
        EXPECT_EQ(box.text(), QString());
    }
}

TEST(Keys, EnterOpensWhatADoubleClickOpensAndEscapeClosesTheWindow)
{
    TestServices t;
    VernuboWindow window(t.windows, formWindow());
    Controls controls = buildControls(window.panel(),
        {
            { QStringLiteral("List1"), ControlKind::ListBox, QRect(0, 0, 1500, 900) },
            { QStringLiteral("Text1"), ControlKind::TextBox, QRect(0, 900, 1500, 300) },
        });
    auto* list = controls.get<QListWidget>(QStringLiteral("List1"));
    auto* text = controls.get<QLineEdit>(QStringLiteral("Text1"));
    int opened = 0;
    enterOpens(list, [&opened] { ++opened; });
    enterOpens(text, [&opened] { ++opened; });
    EnterCounter atWindow;
    window.installEventFilter(&atWindow);
    int returns = 0;
    QObject::connect(text, &QLineEdit::returnPressed, [&returns] { ++returns; });
    window.show();
    QApplication::setActiveWindow(&window);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(atWindow.count, 0); // the Enter goes no further
    // A held Enter opens once; Enter with Ctrl or Alt is no Enter that opens.
    QTest::keyEvent(QTest::Press, text, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(text, &repeated);
    QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(opened, 4);
    window.removeEventFilter(&atWindow);

    escapeCloses(&window);
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Enter held in a list or in its type-ahead box, as X sends it (its repeats a release and a press
// of one time, which Qt marks as repeats only at times), opens the entry once; Enter typed twice
// opens it twice, however fast.
TEST(Keys, EnterHeldInAListOrItsTypeAheadBoxOpensTheEntryOnce)
{
    for (const char* held : { "List1", "Text1" }) {
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
            for (const HeldKey::Marking& marking : HeldKey::markings) {
                SCOPED_TRACE(
                    std::string(held) + ", " + QKeySequence(key).toString().toStdString() + ", " + marking.name);
                TestServices t;
                VernuboWindow window(t.windows, formWindow());
                Controls controls = buildControls(window.panel(),
                    {
                        { QStringLiteral("List1"), ControlKind::ListBox, QRect(0, 0, 1500, 900) },
                        { QStringLiteral("Text1"), ControlKind::TextBox, QRect(0, 900, 1500, 300) },
                    });
                int opened = 0;
                enterOpens(controls[QStringLiteral("List1")], [&opened] { ++opened; });
                enterOpens(controls[QStringLiteral("Text1")], [&opened] { ++opened; });
                window.show();
                QApplication::setActiveWindow(&window);
                controls[QString::fromLatin1(held)]->setFocus();

                HeldKey(key, 20, marking.marked).goOn();
                EXPECT_EQ(opened, 1);
                // Typed twice by a program, as fast as X can give the keys, it opens twice.
                HeldKey::typeTwiceAtOnce(key);
                EXPECT_EQ(opened, 3);
            }
        }
    }
}
