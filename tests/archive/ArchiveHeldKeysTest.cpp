// Keys held down on the archive window's commands as an X server sends them (each repeat a release
// and a press of one time, which Qt marks as a repeat only at times), with real modal boxes: a
// command runs once, and its boxes take only the keys pressed while they show.

#include "ArchiveWindowFixture.h"

#include "support/HeldKey.h"
#include "support/ModalBoxes.h"

#include <QMessageBox>

namespace {

const Qt::Key pressKeys[] = { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space };

std::string nameOf(Qt::Key key, const HeldKey::Marking& marking)
{
    return QKeySequence(key).toString().toStdString() + ", " + marking.name;
}

struct ArchiveHeldKeysTest : ArchiveWindowTest {
    ModalBoxes boxes { t.messages };

    qsizetype asked(const QString& text) const
    {
        return std::count_if(t.messages.asked().cbegin(), t.messages.asked().cend(),
            [&text](const ScriptedMessageBoxes::Asked& a) { return a.text == text; });
    }

    // The archive window active, with the keyboard's focus on one of its commands.
    void focusCommand(const char* name)
    {
        QApplication::setActiveWindow(window);
        control(name)->setFocus(Qt::TabFocusReason);
    }

    // Whether a message box is open and waiting for its answer.
    static bool boxWaiting()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && box->isVisible();
    }
};

// Counts the times a window of that name is shown.
struct ShowCounter : QObject {
    explicit ShowCounter(QString name)
        : name(std::move(name))
    {
        QApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()
            && watched->objectName() == name) {
            ++shown;
        }
        return false;
    }
    QString name;
    int shown = 0;
};

const QString appendedNotice = QStringLiteral("Il Record N.  8 è stato inserito in archivio.");

} // namespace

// "Elimina" or "Salva" held down runs once: the box it opens stays, unanswered by the key's repeats
// and its release, until it is answered, and nothing more is deleted or saved.
TEST_F(ArchiveHeldKeysTest, ACommandHeldDownRunsOnceAndItsBoxTakesNoneOfTheKeysRepeats)
{
    struct Command {
        const char* name;
        const char* control;
        std::function<void(ArchiveHeldKeysTest&)> prepare;
        QString asked;
        int recordsWhileAsked;
        int recordsAfterwards;
        qsizetype firstKept; // the first of the stored records still there, in their order
        int messages; // all the boxes shown
    };
    const Command commands[] = {
        { "Elimina", "imgVuoto", [](ArchiveHeldKeysTest& f) { f.window->showFirstRecord(); }, deletionQuestion, 7, 6, 1,
            2 },
        { "Salva", "imgSalva",
            [](ArchiveHeldKeysTest& f) {
                f.window->clearForNewRecord();
                f.window->setControlText(RubricaRecord::Cognome, QStringLiteral("NUOVO"));
            },
            appendedNotice, 8, 8, 0, 1 },
    };
    for (const Command& command : commands) {
        for (const Qt::Key key : pressKeys) {
            for (const HeldKey::Marking& marking : HeldKey::markings) {
                SCOPED_TRACE(std::string(command.name) + ", " + nameOf(key, marking));
                SetUp();
                t.messages.clear();
                const QList<RubricaRecord> records = numbered(7);
                store(records);
                command.prepare(*this);
                focusCommand(command.control);
                HeldKey held(key, 20, marking.marked);
                bool waitedUnanswered = false;
                boxes.whileWaiting([&] {
                    held.goOn();
                    waitedUnanswered = boxWaiting() && t.messages.asked().size() == 1
                        && readAllOf(edb()).size() == command.recordsWhileAsked * RubricaRecord::Size;
                });
                t.messages.answer(MessageAnswer::Yes);
                held.goOn();
                QApplication::processEvents();

                EXPECT_TRUE(held.done());
                EXPECT_TRUE(waitedUnanswered);
                EXPECT_EQ(asked(command.asked), 1);
                EXPECT_EQ(t.messages.asked().size(), command.messages);
                EXPECT_EQ(readAllOf(edb()).size(), command.recordsAfterwards * RubricaRecord::Size);
                EXPECT_TRUE(readAllOf(edb()).startsWith(bytesOf(records.mid(command.firstKept))));
            }
        }
    }
}

// A key that went down before the question opened (held in a box while "Elimina" is clicked) answers
// it neither by its repeats nor by its release: the question waits, and only the record it names
// goes once it is answered.
TEST_F(ArchiveHeldKeysTest, AKeyPressedBeforeTheQuestionOpenedAnswersItNeitherByItsRepeatsNorByItsRelease)
{
    for (const Qt::Key key : pressKeys) {
        for (const HeldKey::Marking& marking : HeldKey::markings) {
            SCOPED_TRACE(nameOf(key, marking));
            SetUp();
            t.messages.clear();
            const QList<RubricaRecord> records = numbered(3);
            store(records);
            window->showFirstRecord();
            QApplication::setActiveWindow(window);
            control("txtNome")->setFocus();
            HeldKey held(key, 20, marking.marked);
            held.goOn(1); // the press, into the box
            bool waitedUnanswered = false;
            boxes.whileWaiting([&] {
                held.goOn();
                waitedUnanswered = boxWaiting() && readAllOf(edb()) == bytesOf(records);
            });
            t.messages.answer(MessageAnswer::Yes);
            QTest::mouseClick(control("imgVuoto"), Qt::LeftButton);
            QApplication::processEvents();

            EXPECT_TRUE(held.done());
            EXPECT_TRUE(waitedUnanswered);
            EXPECT_EQ(asked(deletionQuestion), 1);
            EXPECT_EQ(readAllOf(edb()), bytesOf(records.mid(1)));
        }
    }
}

// Enter held on a person of the record list that "Trova" opened, in the list or in its type-ahead
// box, opens the person once: the list closes, and the key's repeats and release press nothing in
// the archive window beneath, whose "Trova" has the focus again.
TEST_F(ArchiveHeldKeysTest, EnterHeldInTheRecordListOpensThePersonOnceAndPressesNothingBeneath)
{
    boxes.runModalLists(t.windows);
    for (const char* held : { "List1", "Text1" }) {
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
            for (const HeldKey::Marking& marking : HeldKey::markings) {
                SCOPED_TRACE(std::string(held) + ", " + nameOf(key, marking));
                SetUp();
                t.messages.clear();
                store(numbered(3));
                focusCommand("imgTrova");
                ShowCounter lists(QStringLiteral("Elenco"));
                HeldKey enter(key, 20, marking.marked);
                boxes.whileWaiting([&] {
                    auto* list = t.windows.find<RecordListWindow>(QStringLiteral("Elenco"));
                    ASSERT_NE(list, nullptr);
                    list->list1()->setCurrentRow(1);
                    list->findChild<QWidget*>(QString::fromLatin1(held))->setFocus();
                    enter.goOn();
                });
                HeldKey::tap(Qt::Key_Space); // "Trova"
                QApplication::processEvents();

                EXPECT_TRUE(enter.done());
                EXPECT_EQ(lists.shown, 1);
                EXPECT_EQ(window->marker(), QStringLiteral(" 2"));
                EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME2"));
                EXPECT_TRUE(t.messages.asked().isEmpty());
            }
        }
    }
}
