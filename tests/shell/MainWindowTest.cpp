/*
 * Drives the main menu window through the ShellTest fixture with synthetic mouse moves, presses
 * and releases, then checks which controls are shown or hidden. The items table gives, for each
 * menu entry, its cover, its second hover target, the control whose visibility marks it lit, and
 * for small entries a caption whose filled background also marks it lit. highlighted() turns that
 * table into the list of lit entry names. Window lifetime is read through t.windows, where a null
 * find means the window is closed, and programEnds counts the program's ends. Tests that open the
 * main window more than once close it, reset programEnds and process events before the next round.
 */
#include "ShellTest.h"

#include "shell/frmVernubo.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace {

// One menu entry; the tests walk an array of these so each check runs on all seven entries.
struct Item {
    const char* name;
    QString cover;
    QString title; // the second control that takes the mouse for the item
    QString highlight; // outline, or hover picture of a small item
    // An empty caption marks a large entry, and highlighted() then looks only at the highlight
    // control.
    QString caption; // small items only
};

// Large entries come first with no caption; for the small ones the title and caption name the same
// label, so a hover over either lights that one control.
const Item items[] = {
    { "Normativa", u"cvrNorme"_s, u"imgNorme"_s, u"shpNorme"_s, {} },
    { "Archivio Dati", u"cvrArchivio"_s, u"imgArchivio"_s, u"shpArchivio"_s, {} },
    { "Modulistica", u"cvrModuli"_s, u"imgModuli"_s, u"shpModuli"_s, {} },
    { "Codice Fiscale", u"cvrWeb"_s, u"lblWeb"_s, u"imgWeb"_s, u"lblWeb"_s },
    { "Euro/Lire", u"cvrInfo"_s, u"lblInfo"_s, u"picInfoBlu"_s, u"lblInfo"_s },
    { "Guida", u"cvrGuida"_s, u"lblGuida"_s, u"picGuidaUp"_s, u"lblGuida"_s },
    { "Esci", u"cvrChiudi"_s, u"lblChiudi"_s, u"picChiudiUp"_s, u"lblChiudi"_s },
};

class MainWindowTest : public ShellTest {
protected:
    frmVernubo* openMain() { return open<frmVernubo>(u"frmVernubo"_s); }

    // Returns the lit entries' names in table order, so a single hovered entry gives a one-element
    // list and none gives an empty one; comparing whole lists catches a second entry left lit.
    static QStringList highlighted(const Controls& c)
    {
        QStringList names;
        for (const Item& item : items) {
            const bool lit
                = !c[item.highlight]->isHidden() || (!item.caption.isEmpty() && c[item.caption]->autoFillBackground());
            if (lit) {
                names << QString::fromLatin1(item.name);
            }
        }
        return names;
    }
};

} // namespace

TEST_F(MainWindowTest, HoverHighlightsOneItemAtATimeAndTheBackgroundClearsIt)
{
    frmVernubo* main = openMain();
    const Controls& c = main->controls();
    EXPECT_EQ(main->windowTitle(), u"Vernubo 3.0 - Zevorizudodezeroza Dazera"_s);
    // Nothing is lit before the pointer has moved.
    EXPECT_TRUE(highlighted(c).isEmpty());

    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        // The cover and the title must each light the entry, and each move must also clear
        // whatever entry was lit before, since the list must hold exactly one name.
        for (const QString& control : { item.cover, item.title }) {
            move(c[control]);
            EXPECT_EQ(highlighted(c), QStringList { QString::fromLatin1(item.name) });
        }
    }
    // A small item's highlight: hover picture on top, caption on red.
    EXPECT_TRUE(c[u"picChiudiBW"_s]->isHidden());
    // The loop ends on Esci, so its hover state is what is checked here: the black-and-white
    // picture hidden and the caption's window colour pure red.
    EXPECT_EQ(c[u"lblChiudi"_s]->palette().color(QPalette::Window), QColor(255, 0, 0));

    move(c[u"cvrNorme"_s]);
    // A move over the bare panel clears every highlight and brings the black-and-white picture
    // back; the next block checks the same for a move over the window itself.
    move(main->panel());
    EXPECT_TRUE(highlighted(c).isEmpty());
    EXPECT_FALSE(c[u"picChiudiBW"_s]->isHidden());

    move(c[u"lblGuida"_s]);
    move(main);
    EXPECT_TRUE(highlighted(c).isEmpty());
    EXPECT_FALSE(c[u"picGuidaBW"_s]->isHidden());
    // Clearing a small entry also turns off its caption's background fill.
    EXPECT_FALSE(c[u"lblGuida"_s]->autoFillBackground());
}

TEST_F(MainWindowTest, APressedLargeItemStillActsWhenReleasedElsewhere)
{
    // The target window is registered so the release has a window to open.
    registerWorkingWindow(u"frmArchivio"_s);
    frmVernubo* main = openMain();
    const Controls& c = main->controls();
    move(c[u"cvrArchivio"_s]);
    press(c[u"cvrArchivio"_s]);
    // The press swaps the normal picture for the pressed one.
    EXPECT_FALSE(c[u"picArchivio02"_s]->isHidden());
    EXPECT_TRUE(c[u"picArchivio"_s]->isHidden());
    // The highlight rules leave the pressed picture alone.
    move(main->panel());
    EXPECT_FALSE(c[u"picArchivio02"_s]->isHidden());

    // The release lands far outside the cover yet still opens the window, restores the normal
    // picture and closes the main window.
    releaseElsewhere(c[u"cvrArchivio"_s]);
    EXPECT_TRUE(c[u"picArchivio02"_s]->isHidden());
    EXPECT_FALSE(c[u"picArchivio"_s]->isHidden());
    EXPECT_TRUE(isOpen(u"frmArchivio"_s));
    EXPECT_EQ(t.windows.find(u"frmVernubo"_s), nullptr);
}

TEST_F(MainWindowTest, SmallItemsShowTheirPressAndRestoreTheHoverPictureOnRelease)
{
    frmVernubo* main = openMain();
    const Controls& c = main->controls();
    move(c[u"lblGuida"_s]);
    press(c[u"lblGuida"_s]);
    EXPECT_FALSE(c[u"picGuidaDn"_s]->isHidden());
    EXPECT_TRUE(c[u"picGuidaUp"_s]->isHidden());
    releaseElsewhere(c[u"lblGuida"_s]);
    EXPECT_TRUE(c[u"picGuidaDn"_s]->isHidden());
    EXPECT_FALSE(c[u"picGuidaUp"_s]->isHidden());
    // The help record is read only after pending events are processed; one release gives exactly
    // one topic.
    QApplication::processEvents();
    EXPECT_EQ(t.help.topics(), QList<int> { 1001 });

    // Codice Fiscale: the press picture covers the grey one, and the release brings the grey one back
    // over the hover picture. A door to a window the program does not have does nothing.
    move(c[u"cvrWeb"_s]);
    press(c[u"cvrWeb"_s]);
    EXPECT_FALSE(c[u"imgWebCol"_s]->isHidden());
    EXPECT_TRUE(c[u"imgWebGrey"_s]->isHidden());
    // The item is highlighted already: a move over it while it is held changes nothing.
    move(c[u"lblWeb"_s]);
    EXPECT_FALSE(c[u"imgWebCol"_s]->isHidden());
    EXPECT_TRUE(c[u"lblWeb"_s]->autoFillBackground());
    releaseElsewhere(c[u"cvrWeb"_s]);
    EXPECT_TRUE(c[u"imgWebCol"_s]->isHidden());
    EXPECT_FALSE(c[u"imgWebGrey"_s]->isHidden());
    // The release opens nothing here, so the main window stays open.
    EXPECT_TRUE(isOpen(u"frmVernubo"_s));
}

TEST_F(MainWindowTest, DoorsOpenTheirWindowAndTheMainWindowComesBackFreshWhenItCloses)
{
    struct Door {
        const char* name;
        QString control;
        QString window;
    };
    // One door for each entry that opens a window, reached through either its cover or its title.
    const Door doors[] = {
        { "Normativa", u"imgNorme"_s, u"frmGuida"_s },
        { "Archivio Dati", u"cvrArchivio"_s, u"frmArchivio"_s },
        { "Codice Fiscale", u"lblWeb"_s, u"frmBrimol"_s },
        { "Euro/Lire", u"cvrInfo"_s, u"frmEuro"_s },
    };
    for (const Door& door : doors) {
        // All targets are registered up front because each round builds a new main window through
        // the same registry.
        registerWorkingWindow(door.window);
    }
    for (const Door& door : doors) {
        SCOPED_TRACE(door.name);
        frmVernubo* main = openMain();
        stoppedTimer(main);
        // The catalogue is shown first so the later check proves the returning window does not
        // keep it.
        main->ShowCatalogue();
        move(main->controls()[door.control]);
        click(main->controls()[door.control]);
        EXPECT_EQ(t.windows.find(u"frmVernubo"_s), nullptr);
        ASSERT_TRUE(isOpen(door.window));
        EXPECT_EQ(programEnds, 0);

        // Closing the target brings up a new main window object with the catalogue hidden, nothing
        // lit, lblTieni at 0 and its timer running, and the program does not end.
        t.windows.find(door.window)->close();
        auto* back = t.windows.find<frmVernubo>(u"frmVernubo"_s);
        ASSERT_NE(back, nullptr);
        EXPECT_NE(back, main);
        EXPECT_TRUE(back->isVisible());
        EXPECT_TRUE(back->controls()[u"frmLista"_s]->isHidden());
        EXPECT_TRUE(highlighted(back->controls()).isEmpty());
        EXPECT_EQ(back->controls().get<QLabel>(u"lblTieni"_s)->text(), u"0"_s);
        EXPECT_TRUE(back->findChild<QTimer*>(u"Timer1"_s)->isActive());
        EXPECT_EQ(programEnds, 0);
        // Closing the main window counts an end, so the counter is reset before the next round.
        back->close();
        programEnds = 0;
        QApplication::processEvents();
    }
}

TEST_F(MainWindowTest, ADoorMarksTheMainWindowShowsItsTargetAndOnlyThenCloses)
{
    struct Seen {
        bool mainOpen = false;
        QString mark;
    };
    Seen seen;
    const auto watchDoor = [&](const QString& name) {
        // The factory runs when the door asks for the window, so it records the main window's
        // state at that moment; a visible window marked Show proves the main window closes only
        // after the target is built.
        t.windows.registerWindow(name, [&seen, name](Windows& windows) {
            if (auto* main = windows.find<frmVernubo>(u"frmVernubo"_s)) {
                seen.mainOpen = main->isVisible();
                seen.mark = main->controls().get<QLabel>(u"lblNewForm"_s)->text();
            }
            WindowSpec windowSpec;
            windowSpec.name = name;
            windowSpec.size = QSize(3000, 2000);
            windowSpec.returnsToMain = true;
            return new VernuboWindow(windows, windowSpec);
        });
    };
    watchDoor(u"frmEuro"_s);
    watchDoor(u"frmVita"_s);

    struct Door {
        const char* name;
        std::function<void(frmVernubo&)> take;
        QString window;
    };
    const Door doors[] = {
        { "Euro/Lire item", [](frmVernubo& main) { click(main.controls()[u"lblInfo"_s]); }, u"frmEuro"_s },
        { "catalogue entry",
            [](frmVernubo& main) {
                main.ShowCatalogue();
                // Row 10 of the catalogue list is chosen before the open call, and with it the
                // open leads to frmVita.
                main.controls().get<QListWidget>(u"lstCert"_s)->setCurrentRow(10);
                main.OpenChosenDeclaration();
            },
            u"frmVita"_s },
    };
    for (const Door& door : doors) {
        SCOPED_TRACE(door.name);
        // The record is cleared each round so one door's results cannot satisfy the next.
        seen = {};
        frmVernubo* main = openMain();
        stoppedTimer(main);
        door.take(*main);
        EXPECT_TRUE(seen.mainOpen);
        EXPECT_EQ(seen.mark, u"Show"_s);
        EXPECT_TRUE(isOpen(door.window));
        EXPECT_EQ(t.windows.find(u"frmVernubo"_s), nullptr);
        EXPECT_EQ(programEnds, 0);
        t.windows.find(door.window)->close();
        // The main window reopened by the target's close is closed too, and then the end count is
        // reset.
        t.windows.find(u"frmVernubo"_s)->close();
        programEnds = 0;
        QApplication::processEvents();
    }
}

TEST_F(MainWindowTest, DoorToAWindowTheProgramDoesNotHaveLeavesTheMainWindowAndItsEnd)
{
    frmVernubo* main = openMain();
    const Controls& c = main->controls();
    // With no frmGuida registered by this test, the click opens nothing and the mark stays empty;
    // the single end comes from the explicit close.
    click(c[u"cvrNorme"_s]);
    EXPECT_TRUE(isOpen(u"frmVernubo"_s));
    EXPECT_TRUE(c.get<QLabel>(u"lblNewForm"_s)->text().isEmpty());
    main->close();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(MainWindowTest, EsciAndTheCloseControlEndTheProgram)
{
    frmVernubo* main = openMain();
    move(main->controls()[u"cvrChiudi"_s]);
    press(main->controls()[u"cvrChiudi"_s]);
    EXPECT_FALSE(main->controls()[u"picChiudiDn"_s]->isHidden());
    // Like the large entries, Esci acts on a release far outside its cover.
    releaseElsewhere(main->controls()[u"cvrChiudi"_s]);
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(t.windows.find(u"frmVernubo"_s), nullptr);

    // Closing a fresh main window with its close control is a second, separate end.
    openMain()->close();
    EXPECT_EQ(programEnds, 2);
}

TEST_F(MainWindowTest, DecreeReferenceBlinksSixTimesAndStopsOnTheNormalPicture)
{
    frmVernubo* main = openMain();
    auto* timer = main->findChild<QTimer*>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // Ticks are driven by hand below; the running timer only shows the blink starts on open.
    EXPECT_EQ(timer->interval(), 300);

    const Controls& c = main->controls();
    const auto outlinedShown = [&] {
        // Exactly one of the two pictures is shown at every step; the lambda reports whether it is
        // the outlined one.
        EXPECT_NE(c[u"imgDpr01"_s]->isHidden(), c[u"imgDpr02"_s]->isHidden());
        return !c[u"imgDpr02"_s]->isHidden();
    };
    EXPECT_FALSE(outlinedShown());
    for (int tick = 1; tick <= 6; ++tick) {
        SCOPED_TRACE(tick);
        main->BlinkDprImages();
        // Odd ticks show the outlined picture and even ticks the normal one, and lblTieni counts
        // ticks, so after tick 6 the normal picture is back.
        EXPECT_EQ(outlinedShown(), tick % 2 == 1);
        EXPECT_EQ(c.get<QLabel>(u"lblTieni"_s)->text(), QString::number(tick));
        EXPECT_TRUE(timer->isActive());
    }
    // The seventh tick stops the timer and leaves the normal picture.
    main->BlinkDprImages();
    EXPECT_FALSE(outlinedShown());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(MainWindowTest, ClicksOnTheTitleTheDecreeOrTheBackgroundCloseTheCatalogue)
{
    frmVernubo* main = openMain();
    stoppedTimer(main);
    const Controls& c = main->controls();
    for (QWidget* target : { c[u"imgFoglio"_s], c[u"imgDpr01"_s], main->panel(), static_cast<QWidget*>(main) }) {
        SCOPED_TRACE(target->objectName().toStdString());
        main->ShowCatalogue();
        ASSERT_FALSE(c[u"frmLista"_s]->isHidden());
        click(target);
        EXPECT_TRUE(c[u"frmLista"_s]->isHidden());
        // A second click on an already hidden catalogue keeps it hidden, so clicks close it rather
        // than toggle it.
        click(target);
        EXPECT_TRUE(c[u"frmLista"_s]->isHidden());
    }
    // A move over the title changes nothing.
    main->ShowCatalogue();
    move(c[u"imgFoglio"_s]);
    EXPECT_FALSE(c[u"frmLista"_s]->isHidden());
}

// Each item is one Tab stop, its cover; a click on it leaves the focus where it was.
TEST_F(MainWindowTest, EachMenuItemIsOneTabStopThatAClickDoesNotFocus)
{
    frmVernubo* main = openMain();
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        // Only the cover takes focus, and only by Tab, so each entry is one stop and a mouse click
        // does not move the focus.
        EXPECT_EQ(main->controls()[item.cover]->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(main->controls()[item.title]->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(MainWindowTest, TheMainWindowLivesOnceAndIsFreshAfterItCloses)
{
    frmVernubo* main = openMain();
    main->ShowCatalogue();
    // Opening again while the window is open returns the same object with its state kept,
    // including the shown catalogue.
    EXPECT_EQ(openMain(), main);
    EXPECT_FALSE(main->controls()[u"frmLista"_s]->isHidden());
    // Counts visible top-level widgets named frmVernubo, so a second copy would show up as 2.
    const auto liveMainWindows = [] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            count += window->objectName() == u"frmVernubo"_s && window->isVisible();
        }
        return count;
    };
    EXPECT_EQ(liveMainWindows(), 1);

    main->close();
    // After a close, opening builds a new object with the catalogue hidden.
    frmVernubo* next = openMain();
    EXPECT_NE(next, main);
    EXPECT_TRUE(next->controls()[u"frmLista"_s]->isHidden());
    EXPECT_EQ(liveMainWindows(), 1);
}

TEST_F(MainWindowTest, EveryItemTakesThePointerAtItsPlaceAndTheCatalogueLiesOverTheLargeOnes)
{
    frmVernubo* main = openMain();
    stoppedTimer(main);
    const Controls& c = main->controls();
    // Asks which child the window reports at the control's centre, so a control covered by a
    // sibling fails the check.
    const auto under = [&](QWidget* control) { return main->childAt(control->mapTo(main, control->rect().center())); };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(under(c[item.cover]), c[item.cover]);
        EXPECT_EQ(under(c[item.title]), c[item.title]);
    }
    main->ShowCatalogue();
    for (const QString& name : { u"imgNorme"_s, u"cvrArchivio"_s, u"imgModuli"_s }) {
        // With the catalogue shown, the centres of the three large entries land on the catalogue
        // or one of its children.
        EXPECT_TRUE(c[u"frmLista"_s]->isAncestorOf(under(c[name])) || under(c[name]) == c[u"frmLista"_s]);
    }
    // Image1 and lblCroce still take the pointer with the catalogue shown.
    EXPECT_EQ(under(c[u"Image1"_s]), c[u"Image1"_s]);
    EXPECT_EQ(under(c[u"lblCroce"_s]), c[u"lblCroce"_s]);
    // The small items stay usable beside the catalogue.
    for (const Item& item : items) {
        if (!item.caption.isEmpty()) {
            EXPECT_EQ(under(c[item.cover]), c[item.cover]) << item.name;
        }
    }
}
