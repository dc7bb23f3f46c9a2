// Windows that lay a page or a text over some of their controls: the controls under it are out of the
// keyboard's reach while it shows, and Tab stops again once it has gone.

#include "support/FocusKeys.h"
#include "support/TestServices.h"
#include "support/UserClick.h"

#include "app/AllWindows.h"
#include "windowing/InputText.h"
#include "windowing/PictureButton.h"

#include <QApplication>
#include <QHash>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString nameOf(const QWidget* widget)
{
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

// The names of the widgets, sorted: a chain as a set, wherever it was entered.
QStringList namesOf(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets) {
        names << nameOf(widget);
    }
    names.sort();
    return names;
}

// The widgets Tab (or Shift+Tab) stops at, from the focus once round the window's chain.
QList<QWidget*> chainFromFocus(Qt::Key key = Qt::Key_Tab, const std::function<void(QWidget*)>& atEach = {})
{
    QWidget* start = focused();
    QList<QWidget*> walked;
    for (int step = 0; step < 200 && focused(); ++step) {
        if (step > 0 && focused() == start) {
            break;
        }
        walked.append(focused());
        if (atEach) {
            atEach(focused());
        }
        QTest::keyClick(focused(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
    }
    return walked;
}

// What a user sees at the middle of the control: the cover, or something on it, where the cover lies
// over the control.
bool isUnder(const QWidget* cover, QWidget* control)
{
    QWidget* window = control->window();
    QWidget* there = window->childAt(control->mapTo(window, control->rect().center()));
    return control != cover && !cover->isAncestorOf(control) && there && (there == cover || cover->isAncestorOf(there));
}

// The focus frame of a picture button drawn across the cover: the frames of the cover's own buttons lie
// on it, as they should.
QStringList framesOver(const QWidget* cover)
{
    QWidget* window = cover->window();
    const QRect covered(cover->mapTo(window, QPoint(0, 0)), cover->size());
    QStringList over;
    for (const PictureButton* button : window->findChildren<PictureButton*>()) {
        const QWidget* frame = button->focusFrame();
        if (frame && frame->isVisible() && !cover->isAncestorOf(frame)
            && covered.intersects(QRect(frame->mapTo(window, QPoint(0, 0)), frame->size()))) {
            over << button->objectName();
        }
    }
    return over;
}

// A window turned by the keyboard to show its cover: the command is reached by Tab from the window's
// opening focus and pressed by the key.
struct CoveredState {
    const char* window;
    const char* state;
    const char* command; // the control that shows the cover
    Qt::Key key;
    const char* cover;
    const char* focusAfter; // where the focus is once the cover shows
    // Takes the cover away again, as a user does.
    std::function<void(QWidget* window)> uncover;
};

std::function<void(QWidget*)> byKey(const char* command)
{
    return [command](QWidget*) {
        ASSERT_TRUE(tabTo(QString::fromLatin1(command)));
        press(Qt::Key_Space);
    };
}

// The office side, the second page, the text of the regulation viewer and the main window's catalogue.
QList<CoveredState> coveredStates()
{
    QList<CoveredState> states;
    for (const char* notoriety : { "frmNotorio", "frmConforme", "frmGiudizio", "frmCommerci" }) {
        states.append(
            { notoriety, "on the office's side", "imgFuoco", Qt::Key_Space, "picRetro", "Image3", byKey("Image3") });
    }
    // The regulation viewer's text goes at a click on the panel around it.
    const auto clearingClick = [](QWidget* viewer) {
        userClick(viewer->findChild<QWidget*>(QStringLiteral("Picture1")));
        QApplication::processEvents();
    };
    states += {
        { "frmCommerci", "on its second page", "imgGoUp", Qt::Key_Space, "picDue", "txtNumIsc", byKey("imgTorna") },
        { "frmGuida", "with a chapter shown", "cvr01", Qt::Key_Space, "txtExpla", "txtExpla", clearingClick },
        { "frmGuida", "with the last chapter shown", "cvr03", Qt::Key_Return, "txtExpla", "txtExpla", clearingClick },
        { "frmGuida", "with a topic shown", "imgQuando", Qt::Key_Space, "txtExpla", "imgQuando", clearingClick },
        { "frmVernubo", "with its catalogue", "cvrModuli", Qt::Key_Return, "frmLista", "lstCert", byKey("Image1") },
    };
    return states;
}

struct CoveredControlsTest : ::testing::Test {
    TestServices t;

    CoveredControlsTest()
    {
        registerAllWindows(t.windows, [] {});
    }

    QWidget* open(const char* name)
    {
        t.windows.show(QString::fromLatin1(name));
        QWidget* window = t.windows.find(QString::fromLatin1(name));
        if (window) {
            QApplication::setActiveWindow(window);
            QApplication::processEvents();
        }
        return window;
    }

    // Opens the window and shows its cover by keys; the cover, or nullptr.
    QWidget* openCovered(const CoveredState& state)
    {
        QWidget* window = open(state.window);
        if (!window || !tabTo(QString::fromLatin1(state.command))) {
            return nullptr;
        }
        QTest::keyClick(focused(), state.key);
        QApplication::processEvents();
        QWidget* cover = window->findChild<QWidget*>(QString::fromLatin1(state.cover));
        return cover && cover->isVisible() ? cover : nullptr;
    }

    void closeAll()
    {
        t.windows.closeAll();
        QApplication::processEvents();
    }
};

} // namespace

// While the cover shows, Tab and Shift+Tab go round the window's chain without stopping at a control
// under it, and no focus frame is drawn across it. The control whose press showed the cover, where
// the cover lies over it, hands the focus to the first control of what now shows.
TEST_F(CoveredControlsTest, TabAndShiftTabPassByWhatACoverHides)
{
    for (const CoveredState& state : coveredStates()) {
        SCOPED_TRACE(std::string(state.window) + ", " + state.state);
        QWidget* cover = openCovered(state);
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(nameOf(focused()).toStdString(), state.focusAfter);
        EXPECT_EQ(framesOver(cover).join(", ").toStdString(), "");
        for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
            SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
            QStringList under;
            QStringList frames;
            const QList<QWidget*> chain = chainFromFocus(key, [&](QWidget* focus) {
                if (isUnder(cover, focus)) {
                    under << nameOf(focus);
                }
                frames << framesOver(cover);
            });
            EXPECT_GT(chain.size(), 1);
            EXPECT_EQ(under.join(", ").toStdString(), "");
            EXPECT_EQ(frames.join(", ").toStdString(), "");
            EXPECT_EQ(nameOf(focused()).toStdString(), state.focusAfter);
        }
        closeAll();
    }
}

// A letter typed after each Tab, once round the chain, lands only in boxes that show.
TEST_F(CoveredControlsTest, TypingAfterTabLandsOnlyInABoxThatShows)
{
    for (const CoveredState& state : coveredStates()) {
        SCOPED_TRACE(std::string(state.window) + ", " + state.state);
        QWidget* cover = openCovered(state);
        ASSERT_NE(cover, nullptr);
        QHash<QWidget*, QString> hidden;
        for (QWidget* input : cover->window()->findChildren<QWidget*>()) {
            if (isTextInput(input) && input->isVisible() && isUnder(cover, input)) {
                hidden.insert(input, inputText(input));
            }
        }
        chainFromFocus(Qt::Key_Tab, [](QWidget* focus) { QTest::keyClicks(focus, QStringLiteral("x")); });
        for (auto it = hidden.cbegin(); it != hidden.cend(); ++it) {
            EXPECT_EQ(inputText(it.key()).toStdString(), it.value().toStdString())
                << it.key()->objectName().toStdString();
        }
        closeAll();
    }
}

// Once the cover has gone, Tab stops at every control it lay over again: the chain is the one the
// window opened with.
TEST_F(CoveredControlsTest, OnceTheCoverGoesItsControlsAreTabStopsAgain)
{
    for (const CoveredState& state : coveredStates()) {
        SCOPED_TRACE(std::string(state.window) + ", " + state.state);
        QWidget* window = open(state.window);
        ASSERT_NE(window, nullptr);
        const QStringList opening = namesOf(chainFromFocus());
        closeAll();

        QWidget* cover = openCovered(state);
        ASSERT_NE(cover, nullptr);
        window = cover->window();
        state.uncover(window);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(cover->isVisible());
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(namesOf(chainFromFocus()).join(", ").toStdString(), opening.join(", ").toStdString());
        closeAll();
    }
}
