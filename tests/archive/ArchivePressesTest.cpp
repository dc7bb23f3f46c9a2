// The archive window's commands pressed as a screen reader, voice control or switch access press
// them (the controls' accessible actions), with real modal boxes and lists: a press obeys the
// window's modality as a click does.

#include "ArchiveWindowFixture.h"

#include "support/AccessiblePress.h"
#include "support/ModalBoxes.h"

namespace {

struct ArchivePressesTest : ArchiveWindowTest {
    ModalBoxes boxes { t.messages };

    void pressControl(const char* name) { press(control(name)); }
    void pressMenuItem(const char* name) { pressItem(window->findChild<QAction*>(QString::fromLatin1(name))); }

    qsizetype asked(const QString& text) const
    {
        return std::count_if(t.messages.asked().cbegin(), t.messages.asked().cend(),
            [&text](const ScriptedMessageBoxes::Asked& a) { return a.text == text; });
    }
};

} // namespace

// "Elimina" pressed twice, the presses arriving together or the second while the question waits:
// one question, and its "Sì" deletes the record it named and no other.
TEST_F(ArchivePressesTest, EliminaPressedTwiceAsksOnceAndDeletesOnlyTheNamedRecord)
{
    struct Case {
        const char* name;
        std::function<void(ArchivePressesTest&)> first; // before any event runs
        std::function<void(ArchivePressesTest&)> whileAsked;
    };
    const Case cases[] = {
        { "together", [](ArchivePressesTest& f) { f.pressControl("imgVuoto"), f.pressControl("imgVuoto"); }, {} },
        { "while the question waits", [](ArchivePressesTest& f) { f.pressControl("imgVuoto"); },
            [](ArchivePressesTest& f) { f.pressControl("imgVuoto"); } },
        { "the menu's Elimina while the question waits", [](ArchivePressesTest& f) { f.pressControl("imgVuoto"); },
            [](ArchivePressesTest& f) { f.pressMenuItem("mnuElimina"); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.clear();
        const QList<RubricaRecord> records = numbered(3);
        store(records);
        window->showFirstRecord();
        t.messages.answer(MessageAnswer::Yes);
        if (c.whileAsked) {
            boxes.whileWaiting([this, &c] { c.whileAsked(*this); });
        }
        c.first(*this);
        QApplication::processEvents();

        EXPECT_EQ(asked(deletionQuestion), 1);
        EXPECT_EQ(readAllOf(edb()), bytesOf({ records[1], records[2] }));
        EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME2"));
    }
}

// "Elimina" or "Salva" pressed together with the window's close, or the close asked for while the
// command's box waits: the window stays until the box is answered, the command ends in it, and the
// window closes afterwards as usual.
TEST_F(ArchivePressesTest, AWindowStaysWhileItsCommandWaitsOnABox)
{
    struct Command {
        const char* name;
        std::function<void(ArchivePressesTest&)> prepare;
        const char* control;
        QString asked;
    };
    struct Closer {
        const char* name;
        std::function<void(ArchivePressesTest&)> close;
        bool together; // pressed with the command, before either runs
    };
    const Command commands[] = {
        { "Elimina", [](ArchivePressesTest& f) { f.window->showFirstRecord(); }, "imgVuoto", deletionQuestion },
        { "Salva",
            [](ArchivePressesTest& f) {
                f.window->clearForNewRecord();
                f.window->setControlText(RubricaRecord::Cognome, QStringLiteral("NUOVO"));
            },
            "imgSalva", QString() },
    };
    const Closer closers[] = {
        { "the door pressed together", [](ArchivePressesTest& f) { f.pressControl("imgOpen"); }, true },
        { "the door pressed while the box waits", [](ArchivePressesTest& f) { f.pressControl("imgOpen"); }, false },
        { "the menu's Chiudi while the box waits", [](ArchivePressesTest& f) { f.pressMenuItem("mnuChiudi"); }, false },
        { "the window manager's close while the box waits", [](ArchivePressesTest& f) { f.window->close(); }, false },
    };
    for (const Command& command : commands) {
        for (const Closer& closer : closers) {
            SCOPED_TRACE(std::string(command.name) + ", " + closer.name);
            SetUp();
            t.messages.clear();
            const QList<RubricaRecord> records = numbered(3);
            store(records);
            command.prepare(*this);
            t.messages.answer(MessageAnswer::Yes);
            bool stoodWhileWaiting = false;
            boxes.whileWaiting([this, &closer, &stoodWhileWaiting] {
                if (!closer.together) {
                    closer.close(*this);
                }
                QApplication::processEvents();
                stoodWhileWaiting = window && window->isVisible();
            });
            pressControl(command.control);
            if (closer.together) {
                closer.close(*this);
            }
            QApplication::processEvents();

            ASSERT_TRUE(window);
            EXPECT_TRUE(stoodWhileWaiting);
            EXPECT_TRUE(window->isVisible());
            if (!command.asked.isEmpty()) {
                EXPECT_EQ(asked(command.asked), 1);
                EXPECT_EQ(readAllOf(edb()), bytesOf({ records[1], records[2] }));
            } else {
                EXPECT_EQ(readAllOf(edb()).size(), 4 * RubricaRecord::Size);
                EXPECT_EQ(window->marker(), QStringLiteral(" 4"));
            }
            // Once the box is answered the door closes the window.
            pressControl("imgOpen");
            QApplication::processEvents();
            EXPECT_FALSE(window && window->isVisible());
        }
    }
}

// While the record list waits, modal, the archive window's own commands are refused as a click on
// them is, and none runs once the list has closed.
TEST_F(ArchivePressesTest, APressOfTheArchivesCommandsWhileItsRecordListWaitsIsRefused)
{
    const QList<RubricaRecord> records = numbered(3);
    store(records);
    window->showFirstRecord();
    boxes.runModalLists(t.windows);
    bool listOpen = false;
    boxes.whileWaiting([this, &listOpen] {
        listOpen = t.windows.find(QStringLiteral("Elenco")) != nullptr;
        t.messages.answer(MessageAnswer::Yes);
        pressControl("imgVuoto");
        pressControl("imgNuovo");
        pressMenuItem("mnuElimina");
        pressControl("imgOpen");
    });
    pressControl("imgTrova");
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_TRUE(listOpen);
    EXPECT_TRUE(t.messages.asked().isEmpty());
    EXPECT_EQ(readAllOf(edb()), bytesOf(records));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME1"));
}
