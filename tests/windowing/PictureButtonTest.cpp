/*
 * Tests PictureButton, which takes the place of a picture control built from a twips ControlRow
 * and can be tied to a caption label, a closed-door picture, a CaptionBar and the tab order. The
 * fixture lays out pictures and captions on a bare panel and turns chosen pictures into buttons
 * with button() or door(). KeyboardWindow puts buttons beside two input boxes and drives Tab,
 * Shift+Tab and focus. Mouse, hover and key events go in through QTest or sendEvent, and
 * QSignalSpy counts clicked() as the command. Looping tests call SetUp() again so each case starts
 * from fresh widgets.
 */
#include "support/HeldKey.h"
#include "support/TestServices.h"
#include "support/TwoBoxWindow.h"

#include "windowing/PictureButton.h"

#include "windowing/ControlTable.h"
#include "windowing/QtServices.h"
#include "windowing/VernuboWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Passed to CaptionBar as its two colours: the tests expect the hovered caption red and every
// other caption black.
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

// An image row with the hand flag set, which the first test checks as a pointing-hand cursor once
// the picture becomes a button.
ControlRow picture(const QString& name, QRect twips, bool visible = true)
{
    return { .name = name, .kind = ControlKind::Image, .twips = twips, .visible = visible, .hand = true };
}

// A label row whose foreground is black, so a caption rests in the colour CaptionBar restores.
ControlRow caption(const QString& name, QRect twips, const QString& text)
{
    return { .name = name, .kind = ControlKind::Label, .twips = twips, .caption = text, .foreground = black };
}

// A button-less move at local (2, 2) with its matching global point, enough for hover tracking to
// see the pointer enter the widget.
void moveOver(QWidget* widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The caption colour is read from the WindowText role, which CaptionBar is expected to change.
QColor colourOf(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Each test gets a 400×300 shown panel and the Controls table built from its rows; buttons are
// made per test, so unchanged rows stay plain pictures.
class PictureButtonTest : public ::testing::Test {
protected:
    // Also called inside looped tests: assigning a new panel destroys the previous one and every
    // widget under it, and controls is rebuilt to match.
    void SetUp() override
    {
        panel = std::make_unique<QWidget>();
        panel->resize(400, 300);
        // picClose01 and picClose02 share one rectangle, with the second hidden, so the closed
        // door shows exactly where the open one stood.
        const ControlRow rows[] = {
            picture(QStringLiteral("picUno"), { 300, 300, 480, 480 }),
            caption(QStringLiteral("lblUno"), { 240, 780, 600, 195 }, QStringLiteral(" Uno ")),
            picture(QStringLiteral("picDue"), { 1200, 300, 480, 480 }),
            caption(QStringLiteral("lblDue"), { 1140, 780, 600, 195 }, QStringLiteral("Due")),
            picture(QStringLiteral("picClose01"), { 2100, 300, 480, 480 }),
            picture(QStringLiteral("picClose02"), { 2100, 300, 480, 480 }, false),
            caption(QStringLiteral("lblClose"), { 2040, 780, 600, 195 }, QStringLiteral("Chiudi")),
        };
        controls = buildControls(panel.get(), rows);
        panel->show();
    }

    PictureButton* button(
        const QString& name, PictureButton::ActsOn actsOn = PictureButton::ActsOn::Click, const QString& caption = {})
    {
        PictureButton* made = PictureButton::fromPicture(controls, name, actsOn);
        // Without a named caption the label is found by swapping the first three letters, so
        // "picUno" pairs with "lblUno".
        made->setCaption(controls.get<QLabel>(caption.isEmpty() ? QStringLiteral("lbl") + name.mid(3) : caption));
        return made;
    }

    PictureButton* door(bool clickCloses)
    {
        PictureButton* made
            = button(QStringLiteral("picClose01"), PictureButton::ActsOn::Click, QStringLiteral("lblClose"));
        // picClose02 becomes the shut picture; clickCloses is handed on and decides whether a
        // plain click on the open door closes.
        made->setClosedDoor(controls[QStringLiteral("picClose02")], clickCloses);
        return made;
    }

    std::unique_ptr<QWidget> panel;
    Controls controls;
};

} // namespace

TEST_F(PictureButtonTest, StandsWhereThePictureStoodUnderItsNameAsANamedButtonThatTabReaches)
{
    PictureButton* uno = button(QStringLiteral("picUno"));
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("picUno")), uno);
    EXPECT_EQ(controls[QStringLiteral("picUno")], uno);
    // At 15 twips per pixel the row {300, 300, 480, 480} becomes (20, 20, 32, 32).
    EXPECT_EQ(uno->geometry(), QRect(20, 20, 32, 32));
    EXPECT_EQ(uno->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(uno->focusPolicy(), Qt::TabFocus);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(uno);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    // The caption text " Uno " gives the accessible name "Uno" without its spaces.
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Uno"));
}

// Each case presses with the right button on the picture or its caption and releases either inside
// or 200 pixels up and left of the pressed widget; Click mode acts only on a release inside, while
// Release mode acts on any release.
TEST_F(PictureButtonTest, APressOnThePictureOrItsCaptionSinksThePictureOnePixelAndTheReleaseActsByTheWindowsRule)
{
    struct Case {
        const char* pressed;
        PictureButton::ActsOn actsOn;
        QPoint releasedAt;
        int commands;
    };
    const QPoint inside(3, 3);
    const QPoint outside(-200, -200);
    const Case cases[] = {
        { "picUno", PictureButton::ActsOn::Click, inside, 1 },
        { "lblUno", PictureButton::ActsOn::Click, inside, 1 },
        { "picUno", PictureButton::ActsOn::Click, outside, 0 },
        { "lblUno", PictureButton::ActsOn::Click, outside, 0 },
        { "picUno", PictureButton::ActsOn::Release, outside, 1 },
        { "lblUno", PictureButton::ActsOn::Release, outside, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pressed) + (c.actsOn == PictureButton::ActsOn::Click ? " click " : " release ")
            + std::to_string(c.releasedAt.x()));
        // Fresh widgets per case, so a press left over from one case cannot affect the next.
        SetUp();
        PictureButton* uno = button(QStringLiteral("picUno"), c.actsOn);
        QSignalSpy commands(uno, &QAbstractButton::clicked);
        QWidget* part = controls[QString::fromLatin1(c.pressed)];
        const QPoint rest = uno->pos();

        // Any mouse button presses.
        QTest::mousePress(part, Qt::RightButton, {}, inside);
        // The whole button sinks by one pixel on each axis while held, even when the press lands
        // on the caption.
        EXPECT_EQ(uno->pos(), rest + QPoint(1, 1));
        EXPECT_EQ(commands.count(), 0);
        QTest::mouseRelease(part, Qt::RightButton, {}, c.releasedAt);
        EXPECT_EQ(uno->pos(), rest);
        EXPECT_EQ(commands.count(), c.commands);
    }
}

TEST_F(PictureButtonTest, OneCaptionIsRedAtATimeTheOneUnderThePointer)
{
    CaptionBar bar(red, black);
    bar.add(button(QStringLiteral("picUno")));
    bar.add(button(QStringLiteral("picDue")));
    QWidget* uno = controls[QStringLiteral("lblUno")];
    QWidget* due = controls[QStringLiteral("lblDue")];

    moveOver(controls[QStringLiteral("picUno")]);
    EXPECT_EQ(colourOf(uno), red);
    EXPECT_EQ(colourOf(due), black);
    // The pointer moves straight onto the Due caption, so hovering a caption counts as hovering
    // its button and takes the red from Uno.
    moveOver(due);
    EXPECT_EQ(colourOf(uno), black);
    EXPECT_EQ(colourOf(due), red);
    bar.reset();
    EXPECT_EQ(colourOf(uno), black);
    EXPECT_EQ(colourOf(due), black);
}

// A press on the open door or its caption swaps it for the shut picture at once, but the close
// command waits for the next move over the shut picture.
TEST_F(PictureButtonTest, APressedDoorShutsAndClosesAtTheNextMoveOrAtTheCaptionsRelease)
{
    for (const char* pressed : { "picClose01", "lblClose" }) {
        SCOPED_TRACE(pressed);
        SetUp();
        PictureButton* open = door(false);
        QWidget* shut = controls[QStringLiteral("picClose02")];
        QSignalSpy closes(open, &QAbstractButton::clicked);

        QTest::mousePress(controls[QString::fromLatin1(pressed)], Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(open->isHidden());
        EXPECT_FALSE(shut->isHidden());
        EXPECT_TRUE(open->doorShut());
        // No one-pixel sink here: the open and shut pictures keep one position.
        EXPECT_EQ(open->pos(), shut->pos()); // a door does not sink
        EXPECT_EQ(closes.count(), 0);
        moveOver(shut);
        EXPECT_EQ(closes.count(), 1);
    }

    // A middle-button press and release on the caption, with the release far outside it, still
    // closes once, with no move in between.
    SetUp();
    PictureButton* open = door(false);
    QSignalSpy closes(open, &QAbstractButton::clicked);
    QWidget* caption = controls[QStringLiteral("lblClose")];
    QTest::mousePress(caption, Qt::MiddleButton, {}, QPoint(3, 3));
    QTest::mouseRelease(caption, Qt::MiddleButton, {}, QPoint(-200, -200));
    EXPECT_EQ(closes.count(), 1);
}

// Press and release both land on the open door; a close is counted only when door() was given
// true.
TEST_F(PictureButtonTest, AClickOnTheOpenDoorClosesOnlyWhereTheWindowSaysSo)
{
    for (const bool clickCloses : { false, true }) {
        SCOPED_TRACE(clickCloses);
        SetUp();
        PictureButton* open = door(clickCloses);
        QSignalSpy closes(open, &QAbstractButton::clicked);
        QTest::mousePress(open, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(open, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(closes.count(), clickCloses ? 1 : 0);
    }
}

namespace {

// A window with two boxes and three picture buttons, the first with its caption under it, as the
// windows build theirs.
struct KeyboardWindow : TwoBoxWindow {
    // Buttons in construction order Tre, Due, Uno, so last() is the one with a caption.
    QList<PictureButton*> buttons;

    // The pictures are listed out of reading order (Tre sits below the other two), so a tab order
    // that follows reading order cannot come from creation order.
    explicit KeyboardWindow(bool withInputs = true)
        : TwoBoxWindow(
            {
                picture(QStringLiteral("picTre"), { 300, 1500, 480, 480 }),
                picture(QStringLiteral("picDue"), { 1200, 300, 480, 480 }),
                picture(QStringLiteral("picUno"), { 300, 300, 480, 480 }),
                caption(QStringLiteral("lblUno"), { 240, 780, 600, 195 }, QStringLiteral(" Uno ")),
            },
            withInputs)
    {
        for (const char* name : { "picTre", "picDue", "picUno" }) {
            buttons.append(PictureButton::fromPicture(controls, QString::fromLatin1(name)));
        }
        buttons.last()->setCaption(controls.get<QLabel>(QStringLiteral("lblUno")));
    }

    // Empty when no widget has focus.
    QString focused() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // Where Tab, or Shift+Tab, leads from each step, starting from the focus.
    QStringList walk(int steps, bool back = false) const
    {
        // Includes the starting focus, so the list holds steps + 1 names and a full cycle starts
        // and ends on the same name.
        QStringList walked { focused() };
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                back ? Qt::ShiftModifier : Qt::NoModifier);
            walked << focused();
        }
        return walked;
    }
};

// focusFrame() may be null, which counts as not showing.
bool frameShows(const PictureButton* button)
{
    return button->focusFrame() && button->focusFrame()->isVisible();
}

} // namespace

// By default the buttons come after the two boxes in reading order: top row left to right (Uno,
// Due), then Tre below; a named command order puts Tre first and leaves the rest in reading order.
TEST_F(PictureButtonTest, TabReachesTheButtonsAfterTheWindowsControlsInReadingOrderOrInTheOrderItNames)
{
    struct Case {
        const char* stated; // the commands the window names first, or none
        QStringList walk;
    };
    const Case cases[] = {
        { "", { "txtDue", "picUno", "picDue", "picTre", "txtUno", "txtDue" } },
        { "picTre", { "txtDue", "picTre", "picUno", "picDue", "txtUno", "txtDue" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stated);
        KeyboardWindow k;
        // An empty string leaves the window's command order unset.
        if (*c.stated) {
            k.window.setCommandOrder({ k.controls[QString::fromLatin1(c.stated)] });
        }
        k.show();
        EXPECT_EQ(k.focused(), QStringLiteral("txtUno")); // the window still opens on its first box
        k.controls[QStringLiteral("txtDue")]->setFocus();
        const QStringList forward = k.walk(5);
        EXPECT_EQ(forward, c.walk);
        // The cycle has five stops from txtDue back to txtDue, so Shift+Tab must visit the same
        // names reversed.
        QStringList backward = c.walk;
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(k.walk(5, true), backward);
    }
}

TEST_F(PictureButtonTest, AWindowWithoutInputsOpensOnItsFirstCommand)
{
    KeyboardWindow k(false);
    k.show();
    EXPECT_EQ(k.focused(), QStringLiteral("picUno"));
    // With no boxes focus opens on picUno, the first in reading order, and Tab cycles through all
    // three buttons back to it.
    EXPECT_EQ(k.walk(3), QStringList({ "picUno", "picDue", "picTre", "picUno" }));
}

TEST_F(PictureButtonTest, TheFocusFrameSurroundsThePictureAndItsCaptionOnlyWhileFocusedApartFromTheHoverMark)
{
    KeyboardWindow k;
    CaptionBar bar(red, black);
    bar.add(k.buttons.last());
    k.show();
    QWidget* uno = k.controls[QStringLiteral("picUno")];
    QWidget* unoCaption = k.controls[QStringLiteral("lblUno")];
    for (PictureButton* button : k.buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The buttons are focused in the order Tre, Due, Uno, so Uno stays focused after the loop
        // and its frame is checked again under hover.
        button->setFocus(Qt::TabFocusReason);
        for (const PictureButton* other : k.buttons) {
            EXPECT_EQ(frameShows(other), other == button) << other->objectName().toStdString();
        }
        const QRect frame = button->focusFrame()->geometry();
        EXPECT_TRUE(frame.contains(button->geometry()));
        EXPECT_FALSE(frame.intersects(k.controls[QStringLiteral("txtUno")]->geometry()));
        // Only Uno has a caption, so only its frame must also enclose the label.
        if (button == uno) {
            EXPECT_TRUE(frame.contains(unoCaption->geometry()));
        }
        // The frame takes no mouse, and the focus is no hover: the caption keeps the mouse's colour.
        EXPECT_TRUE(button->focusFrame()->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(colourOf(unoCaption), black);
    }
    // Hover and focus are independent: the caption turns red while Uno's frame stays shown.
    moveOver(uno);
    EXPECT_EQ(colourOf(unoCaption), red);
    EXPECT_TRUE(frameShows(k.buttons.last()));
    bar.reset();
    EXPECT_EQ(colourOf(unoCaption), black);

    // Moving focus to an input box must hide every frame.
    k.controls[QStringLiteral("txtUno")]->setFocus();
    for (const PictureButton* button : k.buttons) {
        EXPECT_FALSE(frameShows(button));
    }
}

// Each key must press on key-down, ignore auto-repeat, act on key-up, ignore a key-up with no
// matching key-down, and cancel when focus leaves mid-press.
TEST_F(PictureButtonTest, SpaceAndEnterPressAsAClickDoesOnce)
{
    for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        KeyboardWindow k;
        k.show();
        PictureButton* uno = k.buttons.last();
        QSignalSpy commands(uno, &QAbstractButton::clicked);
        const QPoint rest = uno->pos();
        uno->setFocus(Qt::TabFocusReason);

        QTest::keyPress(uno, key);
        EXPECT_EQ(uno->pos(), rest + QPoint(1, 1)); // the press look, as under the mouse
        EXPECT_EQ(commands.count(), 0);
        // A held key repeats: the button is not pressed again.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(uno, &repeat);
        QTest::keyRelease(uno, key);
        EXPECT_EQ(uno->pos(), rest);
        EXPECT_EQ(commands.count(), 1);

        // A release whose press went to another control (an Enter that moved the focus here)
        // presses nothing.
        QTest::keyRelease(uno, key);
        EXPECT_EQ(commands.count(), 1);
        // The focus leaving while the key is held puts the button back up without acting.
        QTest::keyPress(uno, key);
        // Focus moves away while the key is down; the sink is undone at once and the later release
        // does nothing.
        k.controls[QStringLiteral("txtUno")]->setFocus();
        EXPECT_EQ(uno->pos(), rest);
        QTest::keyRelease(uno, key);
        EXPECT_EQ(commands.count(), 1);
    }
}

// Unlike the mouse, a key press on a door closes immediately, whether or not clicks close, and the
// release adds no second close.
TEST_F(PictureButtonTest, ADoorPressedByKeyShutsAndClosesAtOnce)
{
    for (const bool clickCloses : { false, true }) {
        SCOPED_TRACE(clickCloses);
        SetUp();
        PictureButton* open = door(clickCloses);
        QSignalSpy closes(open, &QAbstractButton::clicked);
        QTest::keyPress(open, Qt::Key_Space);
        EXPECT_EQ(closes.count(), 1);
        EXPECT_TRUE(open->doorShut());
        EXPECT_FALSE(controls[QStringLiteral("picClose02")]->isHidden());
        QTest::keyRelease(open, Qt::Key_Space);
        EXPECT_EQ(closes.count(), 1);
    }
}

// A key held on a button, as X sends it (a press, a release and a press of one time for every
// repeat, which Qt marks as repeats only at times, and the release), runs its command once, and the
// message box the command opens takes none of the key's repeats nor its release: it waits until a
// key is pressed while it shows.
TEST_F(PictureButtonTest, AHeldKeyPressesOnceAndTheBoxItOpensTakesNoneOfItsRepeats)
{
    // Every mix of door or plain command, activation key and repeat marking from HeldKey::markings
    // runs in a fresh KeyboardWindow.
    for (const bool isDoor : { false, true }) {
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space }) {
            for (const HeldKey::Marking& marking : HeldKey::markings) {
                SCOPED_TRACE(std::string(isDoor ? "door, " : "command, ") + QKeySequence(key).toString().toStdString()
                    + ", " + marking.name);
                KeyboardWindow k;
                PictureButton* button = k.buttons.last();
                if (isDoor) {
                    // A door acts at the press: the box shows while the key is still down.
                    auto* shut = new QLabel(k.window.panel());
                    shut->hide();
                    // One-argument form; the shut label starts hidden on the window's panel like
                    // the fixture's closed door.
                    button->setClosedDoor(shut);
                }
                HeldKey held(key, 20, marking.marked);
                int commands = 0;
                int boxesStillWaiting = 0;
                QList<MessageAnswer> answers;
                // The command opens a modal yes/no box and records its answer; exec() runs a
                // nested event loop, so the rest of the held key's events arrive while the box is
                // open.
                QObject::connect(button, &QAbstractButton::clicked, button, [&] {
                    ++commands;
                    const auto box = makeMessageBox(QStringLiteral("Domanda?"), MessageCode::YesNoQuestion,
                        QStringLiteral("Vernubo 3.0"), button->window());
                    QMessageBox* waiting = box.get();
                    // Runs inside the box's loop, tied to the box so it is dropped if the box is
                    // destroyed first; it resumes the held key, then checks that the box is still
                    // waiting before tapping the key once to answer it.
                    QTimer::singleShot(0, waiting, [&, waiting] {
                        held.goOn();
                        if (waiting->isVisible()) {
                            ++boxesStillWaiting;
                            // A key pressed while the box shows answers it.
                            HeldKey::tap(key);
                        }
                        // If the tap did not close the box, Escape closes it so exec() returns;
                        // the answer is then not Yes and the expectation below fails instead of
                        // hanging.
                        if (waiting->isVisible()) {
                            waiting->escapeButton()->click();
                        }
                    });
                    box->exec();
                    answers << answerOf(*box, MessageCode::YesNoQuestion);
                });
                k.show();
                button->setFocus(Qt::TabFocusReason);
                // Starts the held key on the focused button; processEvents() then delivers the
                // queued events, during which the command and its box run.
                held.goOn();
                QApplication::processEvents();

                EXPECT_TRUE(held.done());
                EXPECT_EQ(commands, 1);
                EXPECT_EQ(boxesStillWaiting, 1);
                // Exactly one command, one box still open after the held key ended, and that box
                // answered Yes by the single tap.
                EXPECT_EQ(answers, QList<MessageAnswer> { MessageAnswer::Yes });
            }
        }
    }
}
