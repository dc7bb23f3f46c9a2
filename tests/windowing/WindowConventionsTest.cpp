/*
 * Drives the window layer through TestServices, whose window registry makes, finds and shows
 * windows by name, and through VernuboWindow built from a WindowSpec. Windows are checked for one
 * window per registered name, a return to the main window, dialog centring, and full-screen panels
 * that stay centred and restore to their design size. Controls are built on a window's panel from
 * rows of name, kind, rectangle in twips and optional caption and font. The tests then drive them
 * with QTest keys, mouse events and pastes, and check the events raised, focus, paste limits with
 * the beeps counted by the services' messages, fonts and accessible names.
 */
#include "support/TestServices.h"
#include "support/TwoBoxWindow.h"

#include "platform/Centring.h"
#include "platform/ProgramTitle.h"
#include "platform/Twips.h"
#include "windowing/ControlTable.h"
#include "windowing/InputText.h"
#include "windowing/Keys.h"
#include "windowing/MouseHandlers.h"

#include "support/UserPaste.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A dialog of 3000 by 1500 twips whose name is also its caption, with help topic 1013; the tests
// change its kind and sizes as they need.
WindowSpec dialogSpec(const QString& name)
{
    WindowSpec windowSpec;
    windowSpec.name = name;
    windowSpec.caption = name;
    windowSpec.kind = WindowKind::Dialog;
    windowSpec.helpTopic = 1013;
    windowSpec.size = QSize(3000, 1500);
    return windowSpec;
}

} // namespace

// Before first use the slot is empty. Use builds the window once and returns the same one after
// that, and show then builds nothing more, so the factory has run once. Show on a name never
// registered returns false.
TEST(WindowSlots, OneWindowPerClassCreatedAtFirstUseAndFreshAfterClose)
{
    TestServices t;
    // Counts the factory's calls, that is, how many windows the slot has built.
    int created = 0;
    t.windows.registerWindow(QStringLiteral("Elenco"), [&](Windows& windows) {
        ++created;
        return new VernuboWindow(windows, dialogSpec(QStringLiteral("Elenco")));
    });

    EXPECT_EQ(t.windows.find(QStringLiteral("Elenco")), nullptr);
    QWidget* first = t.windows.use(QStringLiteral("Elenco"));
    EXPECT_EQ(t.windows.use(QStringLiteral("Elenco")), first);
    EXPECT_TRUE(t.windows.show(QStringLiteral("Elenco")));
    EXPECT_EQ(created, 1);

    // Closing empties the slot, so find returns null until the next use builds a fresh window.
    first->close();
    EXPECT_EQ(t.windows.find(QStringLiteral("Elenco")), nullptr);
    QWidget* second = t.windows.use(QStringLiteral("Elenco"));
    EXPECT_EQ(created, 2);
    EXPECT_NE(second, nullptr);
    EXPECT_FALSE(t.windows.show(QStringLiteral("frmNonCostruita")));

    // A window of the class made outside the slot does not empty the slot when it closes.
    auto* stray = new VernuboWindow(t.windows, dialogSpec(QStringLiteral("Elenco")));
    // This window was built with new and not through use, so its closing leaves the slot holding
    // the second window.
    stray->close();
    EXPECT_EQ(t.windows.find(QStringLiteral("Elenco")), second);
}

// The main window is registered but never used or shown here; closing frmEuro, whose spec has
// returnsToMain set, is what must bring it up visible.
TEST(WindowSlots, AWindowOpenedThroughADoorReturnsToTheMainWindow)
{
    TestServices t;
    t.windows.registerMainWindow(QStringLiteral("frmVernubo"),
        [](Windows& windows) { return new VernuboWindow(windows, dialogSpec(QStringLiteral("frmVernubo"))); });
    t.windows.registerWindow(QStringLiteral("frmEuro"), [](Windows& windows) {
        WindowSpec windowSpec = dialogSpec(QStringLiteral("frmEuro"));
        windowSpec.returnsToMain = true;
        return new VernuboWindow(windows, windowSpec);
    });
    t.windows.show(QStringLiteral("frmEuro"));
    t.windows.find(QStringLiteral("frmEuro"))->close();
    QWidget* main = t.windows.find(QStringLiteral("frmVernubo"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
}

// A left press on the cover released away at (500, 500) gives down and up but no click; a right
// press released close by ends with a click.
TEST(PictureButtons, AReleaseAwayFromTheButtonStillActs)
{
    TestServices t;
    VernuboWindow window(t.windows, dialogSpec(QStringLiteral("prova")));
    Controls controls = buildControls(window.panel(),
        {
            { QStringLiteral("cvrBtn"), ControlKind::Cover, QRect(150, 150, 1500, 600) },
        });
    QStringList events;
    onMouse(controls[QStringLiteral("cvrBtn")],
        {
            .down = [&] { events << QStringLiteral("down"); },
            .up = [&] { events << QStringLiteral("up"); },
            .click = [&] { events << QStringLiteral("click"); },
        });
    window.show();
    QWidget* cover = controls[QStringLiteral("cvrBtn")];
    QTest::mousePress(cover, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(cover, Qt::LeftButton, {}, QPoint(500, 500));
    EXPECT_EQ(events, (QStringList { QStringLiteral("down"), QStringLiteral("up") }));
    QTest::mousePress(cover, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(cover, Qt::RightButton, {}, QPoint(6, 6));
    EXPECT_EQ(events.last(), QStringLiteral("click"));

    // Through the window, as the pointer really goes: the release over the bare window still
    // reaches the cover that took the press, and the window sees none of it.
    events.clear();
    // The filter counts the presses and releases that reach the window itself, and returns false
    // so that every event still goes on to its target.
    int windowPresses = 0;
    struct PressCounter : QObject {
        int& presses;
        explicit PressCounter(int& p)
            : presses(p)
        {
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
                ++presses;
            }
            return false;
        }
    } counter(windowPresses);
    window.installEventFilter(&counter);
    // The press lands on the cover, mapped into window coordinates, and the release lands just
    // inside the window's bottom-right corner, off the cover. Both go through the window handle,
    // so Qt picks the receiving widget as it does for a real pointer, and the release goes to the
    // widget that took the press.
    const QPoint onCover = cover->mapTo(&window, QPoint(5, 5));
    const QPoint away(window.width() - 2, window.height() - 2);
    ASSERT_NE(window.windowHandle(), nullptr);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, onCover);
    QTest::mouseMove(window.windowHandle(), away);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, away);
    // Removed before the counts are checked, so no later event reaches the filter.
    window.removeEventFilter(&counter);
    EXPECT_EQ(events, (QStringList { QStringLiteral("down"), QStringLiteral("up") }));
    EXPECT_EQ(windowPresses, 0);
}

TEST(Keys, EnterMovesToTheNextFieldAndCodesFollowTheKeyRules)
{
    TwoBoxWindow form;
    QLineEdit* first = form.first();
    QLineEdit* second = form.second();
    // Return in the first box moves focus to the second, and the second turns typed letters into
    // capitals while keeping the digits.
    enterMovesOn(first);
    capitalsOnly(second);
    form.show();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    // Lets the focus change be delivered before it is checked.
    QApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClicks(second, QStringLiteral("mi1"));
    EXPECT_EQ(second->text(), QStringLiteral("MI1"));
}

TEST(MessageTitles, FollowTheTitleRule)
{
    EXPECT_EQ(programTitle(), QStringLiteral("Vernubo 3.0"));
    EXPECT_EQ(programTitle(QStringLiteral("Dati insufficienti")), QStringLiteral("Vernubo 3.0 - Dati insufficienti"));
    // The numeric value of this code is pinned as well as its answers.
    EXPECT_EQ(int(MessageCode::OkCancelInformation), 65);
    EXPECT_EQ(defaultAnswer(MessageCode::YesNoQuestion), MessageAnswer::Yes);
}

TEST(WindowKinds, ADialogCentresItselfOnlyInTheNormalState)
{
    TestServices t;
    VernuboWindow dialog(t.windows, dialogSpec(QStringLiteral("prova")));
    dialog.showWindow();
    const QRect screen = dialog.screen()->geometry();
    // The expected origin is worked in twips from the screen's size and the dialog's 3000 by 1500,
    // then turned into pixels and added to the screen's top-left corner.
    const QPoint origin = centredDialogOrigin(
        QSize(twips::fromPixels(screen.width()), twips::fromPixels(screen.height())), QSize(3000, 1500));
    EXPECT_EQ(dialog.pos(), screen.topLeft() + QPoint(twips::toPixels(origin.x()), twips::toPixels(origin.y())));
    dialog.close();

    VernuboWindow maximized(t.windows, dialogSpec(QStringLiteral("altra")));
    // A maximized dialog is not moved: it keeps the (7, 9) it was given.
    maximized.move(7, 9);
    maximized.setWindowState(Qt::WindowMaximized);
    maximized.showWindow();
    EXPECT_EQ(maximized.pos(), QPoint(7, 9));
    maximized.close();
}

TEST(WindowKinds, AFullScreenWindowKeepsItsPanelCentredEvenWhenSmaller)
{
    TestServices t;
    WindowSpec settings = dialogSpec(QStringLiteral("pieno"));
    settings.kind = WindowKind::FullScreen;
    settings.size = QSize(9375, 6315);
    VernuboWindow window(t.windows, settings);
    window.show();
    window.resize(1280, 960);
    QApplication::processEvents();
    // At 1280 by 960 pixels the interior is 19200 by 14400 twips (each times 15), and the panel
    // sits at half the space left on each side, turned into pixels.
    EXPECT_EQ(window.panel()->pos(),
        QPoint(twips::toPixels(int(halfOf(19200 - 9375))), twips::toPixels(int(halfOf(14400 - 6315)))));
    // A window smaller than the panel still centres it, so the panel's origin goes negative on
    // both axes instead of being pinned at 0.
    window.resize(400, 300);
    QApplication::processEvents();
    EXPECT_LT(window.panel()->x(), 0);
    EXPECT_LT(window.panel()->y(), 0);
}

TEST(WindowKinds, AFullScreenWindowRestoresToItsDesignSize)
{
    TestServices t;
    struct Row {
        const char* name;
        QSize restoredSize;
        QSize pixels;
    };
    // With a restored size of 9435 by 6450 twips the window comes back at 629 by 430 pixels.
    // Without one it comes back at the panel's own 9000 by 6000 twips, or 600 by 400 pixels.
    for (const Row& row :
        { Row { "declaration", QSize(9435, 6450), QSize(629, 430) }, Row { "panel only", QSize(), QSize(600, 400) } }) {
        SCOPED_TRACE(row.name);
        WindowSpec settings = dialogSpec(QStringLiteral("pieno"));
        settings.kind = WindowKind::FullScreen;
        settings.size = QSize(9000, 6000);
        settings.restoredSize = row.restoredSize;
        VernuboWindow window(t.windows, settings);
        window.showWindow();
        QApplication::processEvents();
        ASSERT_TRUE(window.isMaximized());
        const QSize maximized = window.size();
        EXPECT_GT(maximized.width(), row.pixels.width());

        window.setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        EXPECT_EQ(window.size(), row.pixels);
        // The panel stays centred in the restored window: for 629 by 430 it sits at (14, 15).
        EXPECT_EQ(window.panel()->pos(), QPoint((row.pixels.width() - 600) / 2, (row.pixels.height() - 400) / 2));

        window.showMaximized();
        QApplication::processEvents();
        EXPECT_EQ(window.size(), maximized);

        // A size the user gave the window is what it is restored to next time.
        window.showNormal();
        // A size set by the user while the window is normal wins over the design size the next
        // time it is restored.
        window.resize(700, 500);
        window.showMaximized();
        QApplication::processEvents();
        window.showNormal();
        QApplication::processEvents();
        EXPECT_EQ(window.size(), QSize(700, 500));
        window.close();
    }
}

TEST(PictureButtons, AControlWithoutAHandlerKeepsMovesFromThePanel)
{
    TestServices t;
    VernuboWindow window(t.windows, dialogSpec(QStringLiteral("prova")));
    Controls controls = buildControls(window.panel(),
        {
            { QStringLiteral("lblTesto"), ControlKind::Label, QRect(0, 0, 1500, 300), QStringLiteral("testo") },
            { QStringLiteral("Shape1"), ControlKind::Shape, QRect(0, 600, 1500, 300) },
        });
    int panelMoves = 0;
    struct Counter : QObject {
        int& moves;
        explicit Counter(int& m)
            : moves(m)
        {
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseMove) {
                ++moves;
            }
            return false;
        }
    };
    // The filter counts the mouse moves that reach the window.
    Counter counter(panelMoves);
    window.installEventFilter(&counter);
    window.show();
    QWidget* label = controls[QStringLiteral("lblTesto")];
    label->setMouseTracking(true);
    QMouseEvent overLabel(QEvent::MouseMove, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    // A move sent straight to the label, with tracking on, must not propagate to the window: the
    // filter counts none. The shape, unlike the label, lets mouse events pass through to what lies
    // under it.
    QApplication::sendEvent(label, &overLabel);
    EXPECT_EQ(panelMoves, 0);
    EXPECT_TRUE(controls[QStringLiteral("Shape1")]->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(ControlTable, AControlWithoutAFontOfItsOwnTakesItsWindowsWholeFont)
{
    TestServices t;
    VernuboWindow window(t.windows, dialogSpec(QStringLiteral("prova")));
    window.setFont(makeFont({ QStringLiteral("MS Sans Serif"), 8.25, true }, window.font()));
    // lblFinestra has no font and takes the window's whole font, bold included. lblGrande gives
    // only a size, 12, and keeps the window's family and bold. lblPropria names its own family and
    // size and is not bold.
    const ControlRow rows[] = {
        { QStringLiteral("lblFinestra"), ControlKind::Label, QRect(0, 0, 1500, 300) },
        { QStringLiteral("lblGrande"), ControlKind::Label, QRect(0, 300, 1500, 300), {}, {}, { {}, 12 } },
        { QStringLiteral("lblPropria"), ControlKind::Label, QRect(0, 600, 1500, 300), {}, {},
            { QStringLiteral("Times New Roman"), 12 } },
    };
    const Controls controls = buildControls(window.panel(), rows);
    struct Expected {
        const char* name;
        const char* family;
        double points;
        bool bold;
    };
    for (const Expected& e :
        { Expected { "lblFinestra", "MS Sans Serif", 8.25, true }, Expected { "lblGrande", "MS Sans Serif", 12, true },
            Expected { "lblPropria", "Times New Roman", 12, false } }) {
        SCOPED_TRACE(e.name);
        const QFont font = controls[QString::fromLatin1(e.name)]->font();
        EXPECT_EQ(font.family(), QString::fromLatin1(e.family));
        EXPECT_DOUBLE_EQ(font.pointSizeF(), e.points);
        EXPECT_EQ(font.bold(), e.bold);
    }
}

TEST(ControlTable, ATextBoxShowsTheBeginningOfADesignTextLongerThanItself)
{
    TestServices t;
    VernuboWindow window(t.windows, dialogSpec(QStringLiteral("prova")));
    const ControlRow rows[] = {
        { QStringLiteral("txtDataAtto"), ControlKind::TextBox, QRect(0, 0, 1500, 300),
            QStringLiteral("(indicare la data e il notaio che ha redatto l'atto costitutivo)") },
    };
    const Controls controls = buildControls(window.panel(), rows);
    window.show();
    auto* box = qobject_cast<QLineEdit*>(controls[QStringLiteral("txtDataAtto")]);
    ASSERT_NE(box, nullptr);
    // QLineEdit's setText leaves the cursor at the end, which would show the tail of a text longer
    // than the box; the cursor must be at 0 after show, so the beginning shows.
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST(ControlTable, EveryBoxRefusesAPasteTooLongForItWithTheWindowsBeep)
{
    TestServices t;
    VernuboWindow window(t.windows, dialogSpec(QStringLiteral("prova")));
    const ControlRow rows[] = {
        { QStringLiteral("txtRiga"), ControlKind::TextBox, QRect(0, 0, 1500, 300) },
        { QStringLiteral("txtElenco"), ControlKind::ComboBox, QRect(0, 300, 1500, 300) },
        { QStringLiteral("txtTesto"), ControlKind::MultiLineTextBox, QRect(0, 600, 1500, 600) },
    };
    const Controls controls = buildControls(window.panel(), rows);
    window.show();
    // 1 << 20 characters, far beyond the 32767 a one-line box or a combo box's line holds.
    const QString megabyte(1 << 20, u'x');
    for (const char* name : { "txtRiga", "txtElenco" }) {
        SCOPED_TRACE(name);
        QWidget* input = controls[QString::fromLatin1(name)];
        QLineEdit* line = lineBoxOf(input);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->maxLength(), 32767);
        // Clears the beep count left by the box before, so each box must beep exactly once.
        t.messages.clear();
        userPaste(input, megabyte, PasteWay::Menu);
        EXPECT_EQ(line->text(), QString());
        EXPECT_EQ(t.messages.beeps(), 1);
    }
    // The multi-line box holds 65,535 characters: a megabyte does not go in, nor a character more
    // than the box holds once it is full.
    auto* body = qobject_cast<QPlainTextEdit*>(controls[QStringLiteral("txtTesto")]);
    t.messages.clear();
    userPaste(body, megabyte, PasteWay::Keys);
    EXPECT_EQ(typedText(body), QString());
    EXPECT_EQ(t.messages.beeps(), 1);
    // The phrase is 36 characters long, so 2000 copies make 72000, cut to exactly the 65535 the
    // box holds.
    const QString full = QStringLiteral("di aver versato i contributi dovuti ").repeated(2000).left(65535);
    userPaste(body, full, PasteWay::Menu);
    EXPECT_EQ(typedText(body), full);
    // Typing into the full box neither changes it nor goes unanswered: it gives the second beep.
    QTest::keyClick(body, Qt::Key_A);
    EXPECT_EQ(typedText(body), full);
    EXPECT_EQ(t.messages.beeps(), 2);
}

TEST(ControlTable, AMultiLineBoxLaysOutAPastedRunWithoutABlankOnce)
{
    TestServices t;
    VernuboWindow window(t.windows, dialogSpec(QStringLiteral("prova")));
    const ControlRow rows[] = {
        { QStringLiteral("txtTesto"), ControlKind::MultiLineTextBox, QRect(0, 0, 3000, 1200) },
    };
    const Controls controls = buildControls(window.panel(), rows);
    window.show();
    auto* body = qobject_cast<QPlainTextEdit*>(controls[QStringLiteral("txtTesto")]);
    // 20000 characters with no blank, so there is no word break to wrap at.
    const QString unbroken(20000, u'x');

    // Each time the layout has gone through the text, it asks for a repaint: while the text is in,
    // that happens once, not a second time when the box changes how it wraps.
    int layoutsOfTheText = 0;
    QObject::connect(body->document()->documentLayout(), &QAbstractTextDocumentLayout::update, body,
        [&] { layoutsOfTheText += body->document()->characterCount() > unbroken.size() ? 1 : 0; });
    for (const PasteWay way : { PasteWay::Keys, PasteWay::Menu }) {
        SCOPED_TRACE(nameOf(way));
        body->clear();
        layoutsOfTheText = 0;
        QApplication::clipboard()->setText(unbroken);
        body->setFocus();
        if (way == PasteWay::Keys) {
            // Shift+Insert is the paste key; the menu way calls paste directly.
            QTest::keyClick(body, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            body->paste();
        }
        // After the paste the count is 20001, the text plus the separator.
        ASSERT_EQ(body->document()->characterCount() - 1, unbroken.size());
        // A run with no blank can only wrap anywhere, and the box must already be in that mode
        // when the single layout is counted.
        EXPECT_EQ(body->wordWrapMode(), QTextOption::WrapAnywhere);
        EXPECT_EQ(layoutsOfTheText, 1);
    }
}

TEST(Keys, EnterPressesOnlyTheFocusedCommandButton)
{
    TestServices t;
    VernuboWindow window(t.windows, dialogSpec(QStringLiteral("prova")));
    Controls controls = buildControls(window.panel(),
        {
            { QStringLiteral("txtUno"), ControlKind::TextBox, QRect(0, 0, 1500, 300) },
            { QStringLiteral("cmdChiudi"), ControlKind::CommandButton, QRect(0, 300, 1500, 300),
                QStringLiteral("Chiudi") },
        });
    int clicks = 0;
    QObject::connect(controls.get<QPushButton>(QStringLiteral("cmdChiudi")), &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    // Return in the text box clicks nothing, even with a command button on the panel; Return on
    // the focused button clicks it once.
    QTest::keyClick(controls[QStringLiteral("txtUno")], Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    QTest::keyClick(controls[QStringLiteral("cmdChiudi")], Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST(WindowKinds, AMenuBarIsNotPartOfTheInteriorThePanelIsCentredIn)
{
    TestServices t;
    WindowSpec settings = dialogSpec(QStringLiteral("pieno"));
    settings.kind = WindowKind::FullScreen;
    settings.size = QSize(9000, 6000);
    VernuboWindow window(t.windows, settings);
    auto* bar = new QWidget(&window);
    bar->setFixedHeight(20);
    window.setMenuBar(bar);
    window.show();
    window.resize(1000, 620);
    QApplication::processEvents();
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 1000, 20));
    // The 20-pixel bar spans the top, and the panel of 9000 by 6000 twips, or 600 by 400 pixels as
    // the restore test shows, is centred in the 1000 by 600 below the bar: (1000 - 600) / 2 = 200
    // across, and 20 + (600 - 400) / 2 = 120 down.
    EXPECT_EQ(window.panel()->pos(), QPoint(200, 20 + 100));
}

// A screen reader says a caption's words, not its mnemonic mark or closing colon; the caption on
// the screen stays as it is, and one with a mark does not become a buddy, which would hide the mark.
TEST(ControlTable, AnInputIsNamedAfterItsCaptionWithoutMarks)
{
    TestServices t;
    VernuboWindow window(t.windows, dialogSpec(QStringLiteral("prova")));
    // Each label sits left of its box on the same row. In "Via && n&umero:" the doubled ampersand
    // is a literal one and "&u" marks the mnemonic, so the spoken name is "Via & numero".
    const ControlRow rows[] = {
        { QStringLiteral("lblNome"), ControlKind::Label, QRect(0, 0, 900, 240), QStringLiteral("Nome:") },
        { QStringLiteral("txtNome"), ControlKind::TextBox, QRect(960, 0, 1500, 300) },
        { QStringLiteral("lblVia"), ControlKind::Label, QRect(0, 600, 900, 240), QStringLiteral("Via && n&umero:") },
        { QStringLiteral("txtVia"), ControlKind::TextBox, QRect(960, 600, 1500, 300) },
    };
    const Controls controls = buildControls(window.panel(), rows);
    const auto* name = controls.get<QLabel>(QStringLiteral("lblNome"));
    const auto* street = controls.get<QLabel>(QStringLiteral("lblVia"));
    EXPECT_EQ(controls[QStringLiteral("txtNome")]->accessibleName(), QStringLiteral("Nome"));
    EXPECT_EQ(controls[QStringLiteral("txtVia")]->accessibleName(), QStringLiteral("Via & numero"));
    EXPECT_EQ(name->text(), QStringLiteral("Nome:"));
    EXPECT_EQ(street->text(), QStringLiteral("Via && n&umero:"));
    EXPECT_EQ(name->buddy(), controls[QStringLiteral("txtNome")]);
    // Only the caption without a mnemonic mark becomes its box's buddy; the label with the mark
    // has none.
    EXPECT_EQ(street->buddy(), nullptr);
}
