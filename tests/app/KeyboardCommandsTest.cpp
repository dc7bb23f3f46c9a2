/*
 * Drives windows of the program by key presses on test doubles and checks their keyboard
 * behaviour: the order Tab and Shift+Tab take through controls and picture buttons, Space, Return
 * and Enter running a command once, doors closing their window back to the main one, and a held
 * key opening just one window. The fixture registers every window with an end-of-program callback
 * that it counts, opens a window and makes it active, and sends each key to whatever widget has
 * the focus, processing events after it. Each case reads the result through the focus widget's
 * object name, the help double's topics, the window registry and the count of program ends.
 */
#include "support/HeldKey.h"
#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "windowing/PictureButton.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct KeyboardCommandsTest : ::testing::Test {
    TestServices t;
    // Counts calls of the callback given to registerAllWindows; the tests expect zero, so closing
    // a window by a door or Avvia must not end the program.
    int programEnds = 0;

    KeyboardCommandsTest()
    {
        registerAllWindows(t.windows, [this] { ++programEnds; });
    }

    // Shows and activates the window and lets events run, so the focus has settled inside it
    // before the first key; returns null when the registry has no such window.
    QWidget* open(const QString& name)
    {
        t.windows.show(name);
        QWidget* window = t.windows.find(name);
        if (window) {
            QApplication::setActiveWindow(window);
            QApplication::processEvents();
        }
        return window;
    }

    bool isOpen(const QString& name) const
    {
        QWidget* window = t.windows.find(name);
        return window && window->isVisible();
    }

    // Compares by object name, so a focused widget without one reads the same as no focus at all.
    static QString focused()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // Each focused command, and only it, shows its focus frame.
    static void expectFrameOnFocusOnly(QWidget* window)
    {
        // A button with no focus frame counts as not showing one, so a focused button without a
        // frame fails as well.
        for (const PictureButton* button : window->findChildren<PictureButton*>()) {
            const bool shown = button->focusFrame() && button->focusFrame()->isVisible();
            EXPECT_EQ(shown, button->hasFocus()) << button->objectName().toStdString();
        }
    }

    // Events are processed after each key so focus moves, window closes and opened windows are in
    // place before the next read.
    static void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
        QApplication::processEvents();
    }
};

} // namespace

// From the control Tab leaves last today, Tab walks every picture button of the window in order and
// comes back to the control the window opens on; Shift+Tab walks back the same way.
TEST_F(KeyboardCommandsTest, TabWalksEveryCommandOfEveryWindowAfterItsControlsAndShiftTabWalksBack)
{
    struct Row {
        const char* window;
        const char* last; // the control before the commands; empty where the window has none
        QStringList commands;
        const char* first; // the control after them; empty: the first command again
    };
    const Row rows[] = {
        { "frmVernubo3", "", { "cvrBtn", "cvrGuida", "cvrEsci", "cvrInfo" }, "" },
        { "frmVernubo", "", { "cvrNorme", "cvrArchivio", "cvrModuli", "cvrWeb", "cvrInfo", "cvrGuida", "cvrChiudi" },
            "" },
        { "frmInfoVNB", "cmdChiudi", { "lblSitoWeb" }, "cmdChiudi" },
        { "frmNascita", "optMaschio", { "picDati", "picStampa", "picVuota", "picGuida", "picClose01" }, "txtCognome" },
        { "frmNotorio", "optMaschio", { "picDati", "picStampa", "picVuota", "picGuida", "picClose01", "imgFuoco" },
            "txtCognome" },
        { "frmCommerci", "optMaschio",
            { "picDati", "picStampa", "picVuota", "picGuida", "picClose01", "imgFuoco", "imgGoUp" }, "txtCognome" },
        { "frmArchivio", "txtWeb",
            { "lblCallFatti", "imgGuida", "imgNuovo", "imgSalva", "imgStampa", "imgTrova", "imgVuoto", "imgOpen",
                "imgIndietro", "imgAvanti" },
            "txtCognome" },
        { "Elenco", "Text1", { "picCasa", "picUfficio", "picFax", "picCello", "Picture2", "Picture1" }, "List1" },
        { "FindCity", "Text1", { "Picture2", "Picture1" }, "List1" },
        { "FindCode", "Text1", { "Picture2", "Picture1" }, "List1" },
        { "frmBrimol", "cmdChiudi", { "imgGuida", "imgImport", "imgNuovo", "imgCopia" }, "txtCognome" },
        { "frmEuro", "cmdChiudi",
            { "imgNewEuro", "imgCopyEuro", "imgNewLire", "imgCopyLire", "imgGuida", "imgInfoEur" }, "Text2" },
        { "frmGuida", "",
            { "imgChi", "imgDove", "imgQuando", "imgCosa", "cvr04", "cvr01", "cvr02", "cvr03", "imgOpen" }, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        QWidget* window = open(QString::fromLatin1(row.window));
        ASSERT_NE(window, nullptr);
        QStringList expected;
        // A given last control is focused with the Tab reason, as if Tab had reached it, and heads
        // the expected walk.
        if (*row.last) {
            window->findChild<QWidget*>(QString::fromLatin1(row.last))->setFocus(Qt::TabFocusReason);
            expected << QString::fromLatin1(row.last);
        } else {
            // A window without inputs opens on its first command.
            EXPECT_EQ(focused(), row.commands.first());
        }
        expected << row.commands;
        // For frmInfoVNB the expectation is cmdChiudi, lblSitoWeb, cmdChiudi: three names, so the
        // loop below presses Tab twice; for frmVernubo3 it is cvrBtn, the three other commands,
        // then cvrBtn again, four Tabs.
        expected << (*row.first ? QString::fromLatin1(row.first) : row.commands.first());

        // The walk starts from the current focus and adds one name per Tab, so it has exactly as
        // many names as the expectation.
        QStringList walked { focused() };
        for (qsizetype i = 1; i < expected.size(); ++i) {
            key(Qt::Key_Tab);
            walked << focused();
            expectFrameOnFocusOnly(window);
        }
        EXPECT_EQ(walked, expected);
        // Shift+Tab starts where the forward walk ended; because that walk ends on the control it
        // began at, the reversed list is the expected way back.
        QStringList back { focused() };
        for (qsizetype i = 1; i < expected.size(); ++i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            back << focused();
        }
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(back, expected);
        // Each row closes its window so the next row opens a fresh one with its own first focus.
        window->close();
        QApplication::processEvents();
    }
}

// "Guida" by key opens the help once for Space and once for Enter, in every window that has one.
TEST_F(KeyboardCommandsTest, SpaceAndEnterRunACommandOnce)
{
    const std::pair<const char*, const char*> guides[] = {
        { "frmVernubo3", "cvrGuida" },
        { "frmVernubo", "cvrGuida" },
        { "frmNascita", "picGuida" },
        { "frmArchivio", "imgGuida" },
        { "frmBrimol", "imgGuida" },
        { "frmEuro", "imgGuida" },
    };
    for (const auto& [name, guide] : guides) {
        SCOPED_TRACE(name);
        QWidget* window = open(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr);
        window->findChild<QWidget*>(QString::fromLatin1(guide))->setFocus(Qt::TabFocusReason);
        // Every key goes to the widget focused after the previous one, so the guide button must
        // keep the focus after opening help.
        for (const Qt::Key pressed : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
            // Taking the count before each key makes each key add exactly one topic; a command run
            // on both press and release would add two.
            const qsizetype before = t.help.topics().size();
            key(pressed);
            EXPECT_EQ(t.help.topics().size(), before + 1);
        }
        window->close();
        QApplication::processEvents();
    }
}

TEST_F(KeyboardCommandsTest, ADoorPressedByKeyClosesItsWindowAndShowsTheMainWindowAgain)
{
    const std::pair<const char*, const char*> doors[] = {
        { "frmNascita", "picClose01" },
        { "frmNotorio", "picClose01" },
        { "frmArchivio", "imgOpen" },
        { "frmGuida", "imgOpen" },
    };
    for (const auto& [name, door] : doors) {
        for (const Qt::Key pressed : { Qt::Key_Space, Qt::Key_Return }) {
            SCOPED_TRACE(std::string(name) + (pressed == Qt::Key_Space ? " Space" : " Enter"));
            QWidget* window = open(QString::fromLatin1(name));
            ASSERT_NE(window, nullptr);
            window->findChild<QWidget*>(QString::fromLatin1(door))->setFocus(Qt::TabFocusReason);
            // The pressed door must remove the window from the registry, not only hide it, for
            // find to return null.
            key(pressed);
            EXPECT_EQ(t.windows.find(QString::fromLatin1(name)), nullptr);
            EXPECT_TRUE(isOpen(QStringLiteral("frmVernubo")));
            // Hiding the main window again means the next door's isOpen check shows only what that
            // door did.
            t.windows.find(QStringLiteral("frmVernubo"))->hide();
        }
    }
    EXPECT_EQ(programEnds, 0);
}

TEST_F(KeyboardCommandsTest, TheStartScreenOpensOnAvviaWhichEnterPresses)
{
    open(QStringLiteral("frmVernubo3"));
    // The start screen must open with the focus on cvrBtn, so Return presses Avvia with no Tab
    // first.
    EXPECT_EQ(focused(), QStringLiteral("cvrBtn"));
    key(Qt::Key_Return);
    EXPECT_TRUE(isOpen(QStringLiteral("frmVernubo")));
    EXPECT_EQ(t.windows.find(QStringLiteral("frmVernubo3")), nullptr);
    EXPECT_EQ(programEnds, 0);
}

// Tab from the window's opening focus reaches the boxes of the archive's page of facts before its bar,
// as it does those of the first page, and the regulation viewer's text before the commands under it.
TEST_F(KeyboardCommandsTest, TheBoxesOfAPageAndTheViewersTextComeBeforeTheCommands)
{
    struct Row {
        const char* window;
        const char* turn; // the command Tab leads to and Space presses first; empty: none
        QStringList walked; // the focus, then where each Tab takes it
    };
    const Row rows[] = {
        { "frmArchivio", "",
            { "txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtIndirizzo", "txtNum", "txtCitta", "txtProv",
                "txtCAP", "txtStato", "txtCodFisc", "txtIVA", "txtTelCasa", "txtTelUff", "txtFax", "txtCello",
                "txtEMail", "txtWeb", "lblCallFatti", "imgGuida" } },
        { "frmArchivio", "lblCallFatti",
            { "lblCallAnagrafe", "txtCivile", "txtFamiglia", "txtStudio", "txtLeva", "txtAlbo", "txtAssocia",
                "txtPensione", "imgGuida" } },
        { "frmGuida", "imgChi",
            { "imgChi", "imgDove", "imgQuando", "imgCosa", "txtExpla", "imgOpen", "imgPrint", "imgChi" } },
        { "frmGuida", "cvr01", { "txtExpla", "imgOpen", "imgPrint", "imgChi" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.window) + " " + row.turn);
        QWidget* window = open(QString::fromLatin1(row.window));
        ASSERT_NE(window, nullptr);
        if (*row.turn) {
            // Up to 100 Tabs look for the turning command; the bound ends the loop when the
            // command is not in the chain, and the assertion below then fails.
            for (int step = 0; step < 100 && focused() != QLatin1String(row.turn); ++step) {
                key(Qt::Key_Tab);
            }
            ASSERT_EQ(focused(), QString::fromLatin1(row.turn));
            // Space presses the command, for example lblCallFatti turning the archive to its page
            // of facts, and the walk starts from where the focus lands after it.
            key(Qt::Key_Space);
        }
        QStringList walked { focused() };
        // Tab is pressed until the walk is as long as the expected list, so a chain that strays
        // shows up as different names, not as a shorter list.
        while (walked.size() < row.walked.size()) {
            key(Qt::Key_Tab);
            walked << focused();
        }
        // Comparing joined strings prints both chains whole when they differ.
        EXPECT_EQ(walked.join(u' ').toStdString(), row.walked.join(u' ').toStdString());
        window->close();
        QApplication::processEvents();
    }
}

// A key held on "Avvia" or on a door, as X sends it (its repeats a release and a press of one time,
// which Qt marks as repeats only at times), opens one window, whose focused command ("Normativa" in
// the main window) takes none of the key's repeats nor its release.
TEST_F(KeyboardCommandsTest, AKeyHeldOnAvviaOrADoorOpensOneWindowAndPressesNothingInIt)
{
    struct Door {
        const char* window;
        const char* door;
    };
    const Door doors[] = {
        { "frmVernubo3", "cvrBtn" },
        { "frmArchivio", "imgOpen" },
        { "frmNascita", "picClose01" },
        { "frmGuida", "imgOpen" },
    };
    for (const Door& door : doors) {
        for (const Qt::Key pressed : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space }) {
            // Each marking HeldKey offers is tried, named by its first element in the trace and
            // passed on as the second.
            for (const auto& [marking, marked] : HeldKey::markings) {
                SCOPED_TRACE(
                    std::string(door.window) + ", " + QKeySequence(pressed).toString().toStdString() + ", " + marking);
                QWidget* window = open(QString::fromLatin1(door.window));
                ASSERT_NE(window, nullptr);
                window->findChild<QWidget*>(QString::fromLatin1(door.door))->setFocus(Qt::TabFocusReason);
                const qsizetype topics = t.help.topics().size();
                // HeldKey sends the held key, repeats and release included, to the focused door.
                HeldKey(pressed, 20, marked).goOn();
                QApplication::processEvents();

                EXPECT_EQ(t.windows.find(QString::fromLatin1(door.window)), nullptr);
                EXPECT_TRUE(isOpen(QStringLiteral("frmVernubo")));
                QStringList shown;
                // Collects every visible top-level window; it must be the main window alone, so
                // the repeats opened nothing more.
                for (const QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->isVisible()) {
                        shown << top->objectName();
                    }
                }
                EXPECT_EQ(shown, QStringList { QStringLiteral("frmVernubo") });
                // An unchanged topic count shows that the command focused in the new window took
                // none of the repeats nor the release.
                EXPECT_EQ(t.help.topics().size(), topics);
                EXPECT_EQ(programEnds, 0);
                // Every top-level window is hidden so the next combination starts with nothing
                // shown.
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    top->hide();
                }
                QApplication::processEvents();
            }
        }
    }
}
