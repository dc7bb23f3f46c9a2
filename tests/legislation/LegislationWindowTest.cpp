// Mouse events go through the window system, as the user's do: the widget under the pointer gets
// them, presses grab the mouse and what a control does not take climbs to its parent.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/ReadByKeys.h"
#include "support/TestServices.h"
#include "support/ToldWords.h"

#include "legislation/LegislationWindow.h"
#include "legislation/LegislationWindows.h"
#include "legislation/RegulationTexts.h"
#include "windowing/Pictures.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

// Readable failures for texts and lists of names.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The confirmation a successful copy must report. The failure test checks that its message differs
// from it.
const QString copied = u"Il testo corrente è stato copiato negli Appunti con successo."_s;

// A main window to come back to.
class MainWindowStandIn : public VernuboWindow {
public:
    // Registered as frmVernubo so the viewer has a main window to return to when it closes.
    explicit MainWindowStandIn(Windows& windows)
        : VernuboWindow(windows, windowSpec())
    {
    }

private:
    // Its help topic, 1001, is the one F1 is expected to open from the viewer too.
    static WindowSpec windowSpec()
    {
        WindowSpec windowSpec;
        windowSpec.name = u"frmVernubo"_s;
        windowSpec.caption = u"Vernubo 3.0"_s;
        windowSpec.kind = WindowKind::Dialog;
        windowSpec.helpTopic = 1001;
        windowSpec.size = QSize(3000, 2000);
        return windowSpec;
    }
};

class LegislationWindowTest : public ::testing::Test {
protected:
    // Both windows must be registered before open() can show frmGuida by name.
    void SetUp() override
    {
        registerLegislationWindows(t.windows);
        t.windows.registerMainWindow(u"frmVernubo"_s, [](Windows& owner) { return new MainWindowStandIn(owner); });
        open();
    }

    // Making the window active and waiting for it to be exposed lets window-system mouse moves and
    // key presses reach it. Tests that close the viewer call this again, and window then points at
    // the new one.
    void open()
    {
        ASSERT_TRUE(t.windows.show(u"frmGuida"_s));
        window = t.windows.find<LegislationWindow>(u"frmGuida"_s);
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // A missing child records a failure that names it, and the function then returns null.
    QWidget* w(const QString& name) const
    {
        QWidget* found = window->findChild<QWidget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // qobject_cast gives null if the child found is not a QLabel.
    QLabel* label(const QString& name) const { return qobject_cast<QLabel*>(w(name)); }
    QPlainTextEdit* text() const { return qobject_cast<QPlainTextEdit*>(w(u"txtExpla"_s)); }
    QWidget* panel() const { return w(u"Picture1"_s); }

    // Mouse actions at a control's centre, or at a point of it.
    static void move(QWidget* widget, QPoint at = {})
    {
        // A null point, which is (0, 0), means the centre, so the top-left corner can't be
        // targeted through these helpers.
        QTest::mouseMove(widget, at.isNull() ? widget->rect().center() : at);
    }
    static void press(QWidget* widget) { QTest::mousePress(widget, Qt::LeftButton, {}, widget->rect().center()); }
    static void release(QWidget* widget, QPoint at = {})
    {
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
    static void click(QWidget* widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    // A point of the panel's background, away from every control.
    QPoint background() const { return QPoint(5, 200); }

    // The chapter labels mark hovering by underlining their font. This returns the underlined ones
    // in a fixed order.
    QStringList underlined() const
    {
        QStringList names;
        for (const QString& name : { u"lblCapo4"_s, u"lblDpr"_s, u"lblMia"_s, u"lblCir"_s }) {
            if (label(name)->font().underline()) {
                names << name;
            }
        }
        return names;
    }

    // Each topic has a Pieno and a Vuoto picture, and exactly one of the two must be visible. A
    // visible Pieno counts as selected.
    QStringList selectedTopics() const
    {
        QStringList names;
        for (const QString& topic : { u"Chi"_s, u"Cosa"_s, u"Dove"_s, u"Quando"_s }) {
            const bool selected = w(u"img"_s + topic + u"Pieno"_s)->isVisible();
            EXPECT_NE(selected, w(u"img"_s + topic + u"Vuoto"_s)->isVisible()) << topic.toStdString();
            if (selected) {
                names << topic;
            }
        }
        return names;
    }

    // The hover highlight of the close label shows as its background fill being turned on.
    bool chiudiHighlighted() const { return label(u"lblChiudi"_s)->autoFillBackground(); }

    // A closed viewer is one the registry no longer finds by name.
    bool closed() const { return t.windows.find(u"frmGuida"_s) == nullptr; }

    // The thin border of a pressed copy button shows on its light tile.
    bool printBorder() const { return w(u"imgPrint"_s)->grab().toImage().pixelColor(0, 0) == QColor(Qt::black); }

    TestServices t;
    // Reassigned by open() and by the copy test, so it always refers to the viewer currently under
    // test.
    LegislationWindow* window = nullptr;
};

} // namespace

TEST_F(LegislationWindowTest, OpensWithTheChapterListAndNothingShown)
{
    EXPECT_EQ(window->windowTitle(), u"Vernubo 3.0 - Normativa sull'Autocertificazione"_s);
    EXPECT_TRUE(window->isMaximized());
    for (const QString& name : { u"Image1"_s, u"imgBreve"_s, u"imgTitle01"_s, u"imgTitolo"_s, u"lblCapo4"_s,
             u"lblDpr"_s, u"lblMia"_s, u"lblCir"_s, u"imgRec01a"_s, u"imgRec04a"_s, u"cvr02"_s, u"imgChi"_s,
             u"imgCosa"_s, u"imgDove"_s, u"imgQuando"_s, u"lblChiudi"_s, u"imgOpen"_s, u"Line1"_s, u"Line10"_s }) {
        // Everything on this list is visible at opening, while the text box, copy button, shut
        // door and lit diamonds below start hidden.
        EXPECT_TRUE(w(name)->isVisible()) << name.toStdString();
    }
    for (const QString& name : { u"txtExpla"_s, u"imgPrint"_s, u"imgClosed"_s, u"imgRec01b"_s, u"imgRec04b"_s }) {
        EXPECT_FALSE(w(name)->isVisible()) << name.toStdString();
    }
    EXPECT_TRUE(selectedTopics().isEmpty());
    EXPECT_TRUE(underlined().isEmpty());
    EXPECT_TRUE(text()->toPlainText().isEmpty());
    EXPECT_FALSE(chiudiHighlighted());
    EXPECT_EQ(
        label(u"lblMia"_s)->text(), u"Capo III - Attestazioni di soggetti privati e certificati non sostituibili."_s);
    EXPECT_EQ(label(u"lblChiudi"_s)->text(), u" Chiudi "_s);
    EXPECT_EQ(w(u"imgPrint"_s)->toolTip(), u" Copia negli Appunti "_s);
    // The box is white on black; its scroll bar keeps the system's colours.
    const QPalette bar = text()->verticalScrollBar()->palette();
    EXPECT_EQ(bar.color(QPalette::Button), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(bar.color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(text()->palette().color(QPalette::Base), QColor(Qt::black));
}

TEST_F(LegislationWindowTest, HoverUnderlinesOneChapterAndThePanelClearsIt)
{
    // Over lblDpr, then over cvr02: the cover of the lblMia row underlines lblMia, and each hover
    // replaces the previous underline.
    move(label(u"lblDpr"_s));
    EXPECT_EQ(underlined(), QStringList { u"lblDpr"_s });
    move(w(u"cvr02"_s));
    EXPECT_EQ(underlined(), QStringList { u"lblMia"_s });
    move(label(u"lblCir"_s));
    EXPECT_EQ(underlined(), QStringList { u"lblCir"_s });
    // Moves over pictures without a handler of their own change nothing.
    move(w(u"imgBreve"_s));
    move(w(u"imgChi"_s));
    EXPECT_EQ(underlined(), QStringList { u"lblCir"_s });
    // Only the panel's own background clears the underline.
    move(panel(), background());
    EXPECT_TRUE(underlined().isEmpty());
}

TEST_F(LegislationWindowTest, TheTitlePictureClearsEveryUnderlineButCapoI)
{
    move(label(u"lblCapo4"_s));
    move(w(u"imgTitolo"_s));
    // Moving over imgTitolo after lblCapo4 keeps its underline, but after lblMia it clears it.
    EXPECT_EQ(underlined(), QStringList { u"lblCapo4"_s });
    move(label(u"lblMia"_s));
    move(w(u"imgTitolo"_s));
    EXPECT_TRUE(underlined().isEmpty());
}

TEST_F(LegislationWindowTest, PressingAChapterLightsItAndTheReleaseShowsItWherever)
{
    QLabel* capoIII = label(u"lblMia"_s);
    // While a row is held, its title turns red and its diamond, imgRec02b for this row, is lit,
    // while the text box stays hidden.
    press(w(u"cvr02"_s));
    EXPECT_EQ(capoIII->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(w(u"imgRec02b"_s)->isVisible());
    EXPECT_FALSE(text()->isVisible());

    // Dragged away over the window and released there: the cover still gets the release.
    move(w(u"imgTitolo"_s));
    // The release point is far outside cvr02. The press grabbed the mouse, though, so the cover
    // still gets the release and shows chapter III. The expected text has CR LF turned into LF, as
    // the box holds it.
    release(w(u"cvr02"_s), QPoint(400, -200));
    EXPECT_EQ(capoIII->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_FALSE(w(u"imgRec02b"_s)->isVisible());
    EXPECT_TRUE(text()->isVisible());
    EXPECT_TRUE(w(u"imgPrint"_s)->isVisible());
    EXPECT_EQ(
        text()->toPlainText(), RegulationTexts::chapterText(RegulationChapter::CapoIII).replace(u"\r\n"_s, u"\n"_s));
}

// The title and the cover of a row answer alike, to any mouse button: held, the title is red and the
// diamond lit; released far away, the row goes out and its chapter shows. A double click on a title
// leaves its row out too, with its chapter shown.
TEST_F(LegislationWindowTest, EachPartOfAChapterRowAnswersAnyButtonAndADoubleClick)
{
    // Each row gives the control pressed, the button used, the title and diamond of its row, and
    // the chapter it must show.
    const struct {
        QString pressed;
        Qt::MouseButton button;
        QString title;
        QString diamond;
        RegulationChapter chapter;
    } rows[] = {
        { u"lblDpr"_s, Qt::RightButton, u"lblDpr"_s, u"imgRec01b"_s, RegulationChapter::CapoII },
        { u"cvr04"_s, Qt::MiddleButton, u"lblCapo4"_s, u"imgRec04b"_s, RegulationChapter::CapoI },
        { u"lblCir"_s, Qt::LeftButton, u"lblCir"_s, u"imgRec03b"_s, RegulationChapter::CapoIV },
    };
    // Ends with a clearing click, so the double click and the next row each start with nothing
    // shown. A failed ASSERT here ends only the lambda.
    const auto expectShownAndOut = [this](const QString& title, const QString& diamond, RegulationChapter chapter) {
        EXPECT_EQ(label(title)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        EXPECT_FALSE(w(diamond)->isVisible());
        ASSERT_TRUE(text()->isVisible());
        EXPECT_EQ(text()->toPlainText(), RegulationTexts::chapterText(chapter).replace(u"\r\n"_s, u"\n"_s));
        click(panel(), background());
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pressed.toStdString());
        QWidget* pressed = w(row.pressed);
        QTest::mousePress(pressed, row.button, {}, pressed->rect().center());
        EXPECT_EQ(label(row.title)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_TRUE(w(row.diamond)->isVisible());
        EXPECT_FALSE(text()->isVisible());
        move(w(u"imgTitolo"_s));
        // Released at a point far from the pressed control, with the same button that pressed it.
        QTest::mouseRelease(pressed, row.button, {}, QPoint(-300, 400));
        expectShownAndOut(row.title, row.diamond, row.chapter);

        // The double click on the title follows the clearing click, so it must show the chapter
        // again on its own.
        QTest::mouseDClick(label(row.title), Qt::LeftButton, {}, label(row.title)->rect().center());
        expectShownAndOut(row.title, row.diamond, row.chapter);
    }
}

TEST_F(LegislationWindowTest, EachChapterLabelShowsItsChapterOnce)
{
    const struct {
        QString label;
        RegulationChapter chapter;
    } rows[] = {
        { u"lblCapo4"_s, RegulationChapter::CapoI },
        { u"lblDpr"_s, RegulationChapter::CapoII },
        { u"lblMia"_s, RegulationChapter::CapoIII },
        { u"lblCir"_s, RegulationChapter::CapoIV },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label.toStdString());
        click(label(row.label));
        ASSERT_TRUE(text()->isVisible());
        const QString shown = text()->toPlainText();
        EXPECT_EQ(shown, RegulationTexts::chapterText(row.chapter).replace(u"\r\n"_s, u"\n"_s));
        // One empty line between paragraphs in the box too.
        EXPECT_EQ(text()->document()->blockCount(), 2 * RegulationTexts::chapterParagraphs(row.chapter).size() - 1);
        EXPECT_EQ(label(row.label)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        // The clearing click must hide the box before the next label is tried.
        click(panel(), background());
        EXPECT_FALSE(text()->isVisible());
    }
}

TEST_F(LegislationWindowTest, AScreenReaderHearsTheHeadingOfTheChapterOrTopicShown)
{
    const struct {
        QString command;
        QString heading;
    } rows[] = {
        { u"lblCir"_s, u"CAPO IV. DISPOSIZIONI FINALI"_s },
        { u"lblCapo4"_s, u"CAPO I. DISPOSIZIONI IN MATERIA DI DICHIARAZIONI SOSTITUTIVE"_s },
        { u"imgChi"_s, u"CHI HA DIRITTO ALL'AUTOCERTIFICAZIONE"_s },
        { u"imgCosa"_s, u"CHE COSA SI PUO' DICHIARARE"_s },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command.toStdString());
        click(w(row.command));
        // lastWordsToldIn reports what was last announced to a screen reader for the window. The
        // heading also opens the shown text, followed by a line break.
        EXPECT_EQ(lastWordsToldIn(window), row.heading);
        EXPECT_TRUE(text()->toPlainText().startsWith(row.heading + u"\n"_s));
        // The clearing click shows nothing, and tells nothing.
        const size_t told = wordsToldIn(window).size();
        click(panel(), background());
        EXPECT_EQ(wordsToldIn(window).size(), told);
    }
}

// A blind user reads the chapter or topic shown by keys, line by line and word by word, as a screen
// reader follows the caret; the text stays as the program wrote it, and shows when it has the focus.
TEST_F(LegislationWindowTest, TheTextShownIsReadByKeysAndShowsItsFocus)
{
    for (const QString& command : { u"lblCir"_s, u"imgChi"_s }) {
        SCOPED_TRACE(command.toStdString());
        click(w(command));
        ASSERT_TRUE(text()->isVisible());
        text()->setFocus();
        expectReadByKeys(text());
        EXPECT_TRUE(text()->isReadOnly());
        expectFocusShown(text(), text());
    }
    // After the loop the box holds the Chi topic, the last one shown.
    EXPECT_EQ(text()->toPlainText(), RegulationTexts::topicText(GuidanceTopic::Chi).replace(u"\r\n"_s, u"\n"_s));
}

TEST_F(LegislationWindowTest, TopicsSelectTheirPictureAndShowTheirText)
{
    click(w(u"imgChi"_s));
    EXPECT_EQ(selectedTopics(), QStringList { u"Chi"_s });
    EXPECT_EQ(text()->toPlainText(), RegulationTexts::topicText(GuidanceTopic::Chi).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_TRUE(w(u"imgPrint"_s)->isVisible());

    // Clicking a topic's Vuoto picture selects it just as its word picture does.
    click(w(u"imgCosaVuoto"_s));
    EXPECT_EQ(selectedTopics(), QStringList { u"Cosa"_s });
    EXPECT_TRUE(text()->toPlainText().startsWith(u"CHE COSA SI PUO' DICHIARARE\n\n"_s));

    // The selected picture answers nothing; the word picture shows the text again.
    text()->setPlainText(u"altro"_s);
    click(w(u"imgCosaPieno"_s));
    EXPECT_EQ(text()->toPlainText(), u"altro"_s);
    click(w(u"imgCosa"_s));
    EXPECT_TRUE(text()->toPlainText().startsWith(u"CHE COSA SI PUO' DICHIARARE"_s));
    EXPECT_EQ(selectedTopics(), QStringList { u"Cosa"_s });

    click(w(u"imgQuando"_s));
    // Selecting Dove after Quando leaves Dove as the only selected topic.
    click(w(u"imgDoveVuoto"_s));
    EXPECT_EQ(selectedTopics(), QStringList { u"Dove"_s });
}

TEST_F(LegislationWindowTest, TheClearingClickEmptiesTheDisplayFromPanelWindowOrEmblem)
{
    const auto show = [this] {
        click(w(u"imgQuando"_s));
        ASSERT_TRUE(text()->isVisible());
    };
    const auto expectCleared = [this] {
        EXPECT_FALSE(text()->isVisible());
        EXPECT_TRUE(text()->toPlainText().isEmpty());
        EXPECT_FALSE(w(u"imgPrint"_s)->isVisible());
        EXPECT_TRUE(selectedTopics().isEmpty());
        EXPECT_TRUE(label(u"lblDpr"_s)->isVisible());
    };
    show();
    // A second clearing click, with nothing shown, leaves the same empty state.
    click(panel(), background());
    expectCleared();
    click(panel(), background());
    expectCleared();

    show();
    click(w(u"Image1"_s));
    expectCleared();

    show();
    // A point 3 pixels above and to the left of the panel. The ASSERT makes sure it falls inside
    // the window.
    const QPoint outside = panel()->geometry().topLeft() - QPoint(3, 3);
    ASSERT_GE(outside.x(), 0);
    click(window, outside);
    expectCleared();

    // A click on a heading is no clearing click: the heading swallows it.
    click(w(u"imgBreve"_s));
    show();
    click(w(u"imgBreve"_s));
    EXPECT_TRUE(text()->isVisible());
}

TEST_F(LegislationWindowTest, CloseLabelHoverComesAndGoesWithTheRightControls)
{
    move(label(u"lblChiudi"_s));
    EXPECT_TRUE(chiudiHighlighted());
    // Pictures and the chapter list leave the highlight alone.
    for (const QString& name : { u"imgChi"_s, u"lblDpr"_s, u"Image1"_s }) {
        move(w(name));
        EXPECT_TRUE(chiudiHighlighted()) << name.toStdString();
    }
    move(panel(), background());
    EXPECT_FALSE(chiudiHighlighted());

    // imgOpen also lights the close label, and imgTitolo turns it off.
    move(w(u"imgOpen"_s));
    EXPECT_TRUE(chiudiHighlighted());
    move(w(u"imgTitolo"_s));
    EXPECT_FALSE(chiudiHighlighted());

    move(label(u"lblChiudi"_s));
    move(window, panel()->geometry().topLeft() - QPoint(3, 3));
    EXPECT_FALSE(chiudiHighlighted());

    click(w(u"imgDove"_s));
    move(w(u"imgOpen"_s));
    // Even with text shown after an imgOpen hover, moving into the box's viewport clears the
    // highlight without closing the viewer.
    move(text()->viewport());
    EXPECT_FALSE(chiudiHighlighted());
    EXPECT_FALSE(closed());
}

TEST_F(LegislationWindowTest, PressOnChiudiClosesAtTheFirstMoveOrAtTheRelease)
{
    // Released without moving.
    press(label(u"lblChiudi"_s));
    EXPECT_FALSE(closed());
    EXPECT_TRUE(w(u"imgClosed"_s)->isVisible());
    release(label(u"lblChiudi"_s));
    EXPECT_TRUE(closed());
    QWidget* main = t.windows.find(u"frmVernubo"_s);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());

    // Moved while held.
    main->close();
    open();
    QLabel* chiudi = label(u"lblChiudi"_s);
    press(chiudi);
    // A press followed by a move closes the viewer at once, before any release.
    QTest::mouseMove(chiudi, QPoint(3, 3));
    EXPECT_TRUE(closed());
    // The button comes up over the main window, the viewer being gone.
    QWidget* back = t.windows.find(u"frmVernubo"_s);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    // The release goes to the main window, so the press started on the viewer is ended before
    // later mouse events.
    QTest::mouseRelease(back, Qt::LeftButton);
}

TEST_F(LegislationWindowTest, TheShutDoorClosesAtTheNextMoveThatTestsIt)
{
    const struct {
        const char* where;
        std::function<void()> move;
    } closers[] = {
        { "closed door", [this] { move(w(u"imgClosed"_s)); } },
        { "Chiudi", [this] { move(label(u"lblChiudi"_s)); } },
        { "panel", [this] { move(panel(), background()); } },
        { "title picture", [this] { move(w(u"imgTitolo"_s)); } },
        { "window outside the panel", [this] { move(window, panel()->geometry().topLeft() - QPoint(3, 3)); } },
        { "text box",
            [this] {
                click(w(u"imgChi"_s));
                move(text()->viewport());
            } },
    };
    for (const auto& closer : closers) {
        SCOPED_TRACE(closer.where);
        // A click on imgOpen shuts the door: imgClosed replaces it.
        click(w(u"imgOpen"_s));
        EXPECT_TRUE(w(u"imgClosed"_s)->isVisible());
        EXPECT_FALSE(w(u"imgOpen"_s)->isVisible());
        // Controls that do not test the door leave the window open.
        move(w(u"imgDove"_s));
        move(label(u"lblMia"_s));
        move(w(u"Image1"_s));
        EXPECT_FALSE(closed());
        closer.move();
        EXPECT_TRUE(closed());
        // The main window is closed and the viewer reopened, so each closer starts from a new
        // viewer with its door open.
        t.windows.find(u"frmVernubo"_s)->close();
        open();
    }
}

TEST_F(LegislationWindowTest, TheFrameCloseBoxReturnsToMainAndTheNextOpeningStartsAfresh)
{
    click(w(u"imgCosa"_s));
    // Closing from the frame while a topic is shown must still return to the main window.
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(closed());
    ASSERT_NE(t.windows.find(u"frmVernubo"_s), nullptr);
    EXPECT_TRUE(t.windows.find(u"frmVernubo"_s)->isVisible());

    open();
    // The reopened viewer keeps nothing from before: no text, no selected topic, and the door
    // open.
    EXPECT_FALSE(text()->isVisible());
    EXPECT_TRUE(selectedTopics().isEmpty());
    EXPECT_TRUE(w(u"imgOpen"_s)->isVisible());
}

TEST_F(LegislationWindowTest, CopyPutsTheStoredTextWithItsLineBreaksOnTheClipboard)
{
    // A window of its own, whose message boxes look at the copy button as they come up.
    ScriptedMessageBoxes messages;
    // Services built around ScriptedMessageBoxes, so a callback runs at the moment each message
    // box comes up. The rest are shared with the fixture.
    Services services { messages, t.help, t.clipboard, t.browser, t.printer, t.saveDialog, t.archive,
        [] { return QDate(2026, 12, 12); } };
    Windows windows(services);
    registerLegislationWindows(windows);
    // The fixture's viewer is closed, so only the viewer from this local registry is on screen.
    window->close();
    ASSERT_TRUE(windows.show(u"frmGuida"_s));
    window = windows.find<LegislationWindow>(u"frmGuida"_s);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    bool borderAtMessage = true;
    // Records whether the copy button still shows its pressed border when the message appears,
    // then gives the scripted answer.
    messages.showWith([&](const ScriptedMessageBoxes::Asked&, MessageAnswer scripted) {
        borderAtMessage = printBorder();
        return scripted;
    });

    click(label(u"lblMia"_s));
    QWidget* print = w(u"imgPrint"_s);
    press(print);
    EXPECT_TRUE(printBorder());
    // Released away from the button, the copy still happens because of the mouse grab. The border
    // is gone before the confirmation shows, so borderAtMessage ends up false.
    release(print, QPoint(-300, -300));
    EXPECT_FALSE(printBorder());
    EXPECT_FALSE(borderAtMessage);

    // The text exactly as shown, line breaks as CR LF, the missing paragraphs in their marked form.
    const QString capoIII
        = u"CAPO III. ATTESTAZIONI DI SOGGETTI PRIVATI E CERTIFICATI NON SOSTITUIBILI CON ALTRI STRUMENTI "
          u"DI CERTEZZA\r\n\r\n"
          u"Art. 10. Certificati non sostituibili.\r\n\r\n"
          u"1. I certificati medici, sanitari, veterinari, di origine, [...] [Sintesi: i certificati "
          u"medici, sanitari, veterinari, di origine, di conformità CE, di marchi e di brevetti non "
          u"possono essere sostituiti da altro documento, salvo diverse disposizioni della normativa di "
          u"settore.]\r\n\r\n"
          u"2. Tutti i certificati medici e sanitari richiesti dalle [...] [Sintesi: per l'attività "
          u"sportiva scolastica non agonistica un solo certificato di idoneità del medico di famiglia, "
          u"valido per l'intero anno scolastico, sostituisce tutti i certificati medici e sanitari.]"_s;
    // The clipboard must get the chapter with CR LF line breaks, unlike the LF the box shows.
    EXPECT_EQ(t.clipboard.text(), capoIII);
    ASSERT_EQ(messages.asked().size(), 1);
    EXPECT_EQ(messages.asked().at(0).text, copied);
    EXPECT_EQ(messages.asked().at(0).code, MessageCode::OkInformation);
    EXPECT_EQ(messages.asked().at(0).title, u"Vernubo 3.0"_s);

    click(w(u"imgDove"_s));
    click(print);
    EXPECT_EQ(t.clipboard.text(), RegulationTexts::topicText(GuidanceTopic::Dove));
    // The Dove topic goes to the clipboard with three blank-line breaks between its paragraphs.
    EXPECT_EQ(t.clipboard.text().count(u"\r\n\r\n"_s), 3);

    // The callback captures locals by reference. It is removed, and the local windows closed,
    // before those locals go out of scope.
    messages.showWith(nullptr);
    windows.closeAll();
    QApplication::processEvents();
}

TEST_F(LegislationWindowTest, ACopyThatDidNotArriveIsReportedAsAFailure)
{
    click(w(u"imgChi"_s));
    // The test clipboard is set to fail, so the copy is reported as not done.
    t.clipboard.setFailing(true);
    click(w(u"imgPrint"_s));
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_NE(t.messages.asked().at(0).text, copied);
    EXPECT_TRUE(t.messages.asked().at(0).text.startsWith(u"Impossibile copiare negli Appunti."_s));
    EXPECT_EQ(t.messages.asked().at(0).code, MessageCode::OkExclamation);
    // Nothing may be left on the clipboard after a failed copy.
    EXPECT_TRUE(t.clipboard.text().isEmpty());
}

TEST_F(LegislationWindowTest, F1OpensTheMainWindowsHelpTopic)
{
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(t.help.topics(), QList<int> { 1001 });
    click(w(u"imgDove"_s));
    // F1 in the text box records the same main-window topic again, so each press adds one entry.
    QTest::keyClick(text(), Qt::Key_F1);
    EXPECT_EQ(t.help.topics(), (QList<int> { 1001, 1001 }));
}

TEST_F(LegislationWindowTest, ThePanelStaysCentredEvenFarBeyondSixteenBitOffsets)
{
    window->showNormal();
    for (const QSize size : { QSize(700, 500), QSize(5400, 4800) }) {
        window->resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(size.width());
        ASSERT_EQ(window->size(), size);
        const QRect placed = panel()->geometry();
        // right() is left + width - 1, so width - right() - 1 is the right margin. For example, a
        // 700-wide window with a 640-wide panel at left 30 gives right() = 669 and a margin of 30.
        // The two margins may differ by 1.
        EXPECT_LE(std::abs(placed.left() - (size.width() - placed.right() - 1)), 1);
        EXPECT_LE(std::abs(placed.top() - (size.height() - placed.bottom() - 1)), 1);
    }
}

TEST_F(LegislationWindowTest, EveryPictureIsACleanSvgOfItsControlsSize)
{
    // Static so that a captureless lambda, which converts to QtMessageHandler, can reach it. It is
    // cleared because it outlives each run.
    static QStringList complaints;
    complaints.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { complaints << message; });
    const QList<PictureBox*> pictures = window->findChildren<PictureBox*>();
    // The viewer is expected to hold exactly 27 picture boxes.
    EXPECT_EQ(pictures.size(), 27);
    for (const PictureBox* picture : pictures) {
        SCOPED_TRACE(picture->objectName().toStdString());
        QSvgRenderer svg(picture->picture());
        EXPECT_TRUE(svg.isValid());
        // A picture is drawn at one pixel a unit, the size its control was laid out for.
        EXPECT_EQ(svg.defaultSize(), picture->size());
    }
    // The previous handler is put back before the check, so only warnings raised while rendering
    // these pictures are counted.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join(u'\n').toStdString();
}
