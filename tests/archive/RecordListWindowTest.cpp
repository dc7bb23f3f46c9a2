/*
 * Drives the record list window opened from the archive window through the shared
 * ArchiveWindowTest fixture. Each test fills the archive with store(), calls showRecordList and
 * finds the new window by its name "Elenco". It then acts on it with clicks, pointer moves and
 * typed text, and checks what the archive window shows afterwards through its marker, title and
 * fields. QPointer guards watch for the list deleting itself after it opens a record or is closed.
 * The later cases cover printing, a record removed after the fill, an unreadable archive and an
 * archive locked by another holder.
 */
#include "ArchiveWindowFixture.h"

#include "archive/RecordListWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

// The record list opened from the archive window.
using RecordListWindowTest = ArchiveWindowTest;

TEST_F(RecordListWindowTest, TheRecordListOpensAListedRecordInTheWindow)
{
    RubricaRecord rossi = person(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("ROMA"));
    rossi.setField(RubricaRecord::TelCasa, QStringLiteral("06 1"));
    RubricaRecord noName = person({}, QStringLiteral("SENZA"));
    noName.setField(RubricaRecord::TelCasa, QStringLiteral("02 2"));
    // noName has no surname, so the names list shows only two of the three records.
    store({ rossi, noName, person(QStringLiteral("BIANCHI"), QStringLiteral("ANNA"), QStringLiteral("MILANO")) });
    window->showRecordList();
    auto* list = t.windows.find<RecordListWindow>(QStringLiteral("Elenco"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Vernubo 3.0 - Trova Record"));
    ASSERT_EQ(list->list1()->count(), 2);
    EXPECT_EQ(list->list1()->item(0)->text(), QStringLiteral("BIANCHI ANNA - MILANO (Rec. 3)"));

    // With no row selected, opening does nothing and the list stays up.
    list->openSelectedEntry(); // nothing selected
    EXPECT_FALSE(list->isHidden());
    // Typing a prefix that matches a line shows the "lblClick" hint, and double-clicking it opens
    // the matched record.
    list->text1()->setText(QStringLiteral("ro"));
    QWidget* hint = list->findChild<QWidget*>(QStringLiteral("lblClick"));
    EXPECT_FALSE(hint->isHidden());
    // The window deletes itself after opening a record, so a QPointer is needed to observe it.
    // processEvents lets the pending deletion run.
    QPointer<RecordListWindow> guard(list);
    QTest::mouseDClick(hint, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(window->marker(), QStringLiteral(" 1"));
    // The archive window's title puts the name before the surname.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Record selezionato: MARIO ROSSI"));
    EXPECT_EQ(text("txtTelCasa"), QStringLiteral("06 1"));

    // The phone lists, their frames and the record without a surname.
    window->showRecordList();
    list = t.windows.find<RecordListWindow>(QStringLiteral("Elenco"));
    QWidget* fax = list->findChild<QWidget*>(QStringLiteral("picFax"));
    // Hovering an icon shows its frame, and moving over the list hides it again.
    moveOver(fax);
    EXPECT_FALSE(list->findChild<QWidget*>(QStringLiteral("Shape3"))->isHidden());
    moveOver(list->list1()->viewport());
    EXPECT_TRUE(list->findChild<QWidget*>(QStringLiteral("Shape3"))->isHidden());
    // After choosing the home list, its frame is drawn red and stays visible when the pointer
    // crosses the window background.
    QTest::mouseClick(fax, Qt::LeftButton);
    QTest::mouseClick(list->findChild<QWidget*>(QStringLiteral("picCasa")), Qt::LeftButton);
    EXPECT_TRUE(list->findChild<QWidget*>(QStringLiteral("Shape3"))->isHidden());
    QWidget* homeFrame = list->findChild<QWidget*>(QStringLiteral("Shape1"));
    EXPECT_EQ(homeFrame->grab().toImage().pixelColor(0, 0), QColor(255, 0, 0));
    moveOver(list, QPoint(2, 2)); // the background hides no chosen frame
    EXPECT_FALSE(homeFrame->isHidden());
    EXPECT_EQ(list->focusWidget(), list->text1());
    EXPECT_EQ(list->list1()->count(), 2);
    // The record without a surname is listed here, and its line starts with the space left by the
    // empty surname.
    EXPECT_EQ(list->list1()->item(0)->text(), QStringLiteral(" SENZA - Tel. Casa: 02 2"));
    EXPECT_FALSE(list->findChild<QWidget*>(QStringLiteral("Shape1"))->isHidden());
    moveOver(fax);
    EXPECT_TRUE(list->findChild<QWidget*>(QStringLiteral("Shape3"))->isHidden());
    list->list1()->setCurrentRow(0);
    list->openSelectedEntry();
    EXPECT_EQ(window->marker(), QStringLiteral(" 2"));
    // The empty surname leaves a trailing space in the title.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Record selezionato: SENZA "));

    // The chosen person has gone from the file since the list was filled: the reading failure is
    // reported, the list stays open and the archive window keeps what it shows.
    window->showRecordList();
    list = t.windows.find<RecordListWindow>(QStringLiteral("Elenco"));
    // "bianchi" selects record 3, and the store below rewrites the file with only two records, so
    // that record no longer exists when it is opened.
    list->text1()->setText(QStringLiteral("bianchi"));
    store({ rossi, noName });
    const int beeps = t.messages.beeps();
    list->openSelectedEntry();
    // The failure produces one beep and an error box with the exclamation style. The list stays
    // open with its selection, and the archive window keeps record 2.
    EXPECT_EQ(t.messages.beeps(), beeps + 1);
    EXPECT_EQ(lastMessage(), QStringLiteral("Impossibile aprire l'archivio."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
    EXPECT_EQ(t.messages.asked().last().code, MessageCode::OkExclamation);
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->selectedEntry(), QStringLiteral("BIANCHI ANNA - MILANO (Rec. 3)"));
    EXPECT_EQ(window->marker(), QStringLiteral(" 2"));
    list->close();

    // An archive that cannot be read any more.
    window->showRecordList();
    list = t.windows.find<RecordListWindow>(QStringLiteral("Elenco"));
    list->list1()->setCurrentRow(0);
    // The archive folder is removed and a plain file is written under the test folder, so the
    // archive can no longer be opened.
    QDir(t.archive.folder()).removeRecursively();
    writeFile(t.folder.filePath(QStringLiteral("data")), "occupato");
    list->openSelectedEntry();
    EXPECT_EQ(lastMessage(), QStringLiteral("Impossibile aprire l'archivio."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(window->marker(), QStringLiteral(" 2"));
}

TEST_F(RecordListWindowTest, RecordListButtonsAndPointerFeedback)
{
    store({ person(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("ROMA")) });
    const auto openList = [this] {
        window->showRecordList();
        return QPointer<RecordListWindow>(t.windows.find<RecordListWindow>(QStringLiteral("Elenco")));
    };
    QPointer<RecordListWindow> list = openList();
    const auto w = [&list](const char* name) { return list->findChild<QWidget*>(QString::fromUtf8(name)); };
    // At 15 twips per pixel, 6810 x 4965 twips gives 454 x 331.
    EXPECT_EQ(list->size(), QSize(454, 331)); // 6810 x 4965 twips
    // The frames stand around their icons: 735 twips square at 480, 2160, 3840 and 5520.
    const int frameLefts[] = { 480, 2160, 3840, 5520 };
    // Each frame is 735 / 15 = 49 pixels square at top 40, so the first one starts at 480 / 15 =
    // 32.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w(QStringLiteral("Shape%1").arg(i + 1).toLatin1().constData())->geometry(),
            QRect(frameLefts[i] / 15, 40, 49, 49));
    }

    // The captions appear over their pictures; a move over the list hides both.
    moveOver(w("Picture1"));
    moveOver(w("Picture2"));
    EXPECT_FALSE(w("Label1")->isHidden());
    EXPECT_FALSE(w("Label2")->isHidden());
    moveOver(list->list1()->viewport());
    EXPECT_TRUE(w("Label1")->isHidden());
    EXPECT_TRUE(w("Label2")->isHidden());

    // The print caption presses the print picture.
    QWidget* print = w("Picture2");
    // Pressing the caption shifts the picture by one pixel on each axis, and releasing away from
    // it at (-50, -50) puts the picture back.
    const QPoint rest = print->pos();
    QTest::mousePress(w("Label2"), Qt::LeftButton);
    EXPECT_EQ(print->pos(), rest + QPoint(1, 1));
    QTest::mouseRelease(w("Label2"), Qt::LeftButton, {}, QPoint(-50, -50));
    EXPECT_EQ(print->pos(), rest);

    // The hint opens like the list; with the close button held a move over it closes the window.
    list->text1()->setText(QStringLiteral("r"));
    QTest::mousePress(w("Picture1"), Qt::LeftButton);
    EXPECT_FALSE(w("Picture3")->isHidden());
    EXPECT_TRUE(w("Picture1")->isHidden());
    moveOver(w("lblClick"));
    QApplication::processEvents();
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(window->marker(), QString()); // closing copies nothing

    // Pressed on "Chiudi" and released over it.
    list = openList();
    QTest::mousePress(w("Label1"), Qt::LeftButton);
    QTest::mouseRelease(w("Label1"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(list.isNull());

    // Pressed on the door, then any move over the pressed door.
    list = openList();
    // With the door held, moving over its pressed image alone is enough to close the window.
    QTest::mousePress(w("Picture1"), Qt::LeftButton);
    moveOver(w("Picture3"));
    QApplication::processEvents();
    EXPECT_TRUE(list.isNull());
}

TEST_F(RecordListWindowTest, RecordListPrintsThePhoneListItShows)
{
    RubricaRecord rossi = person(QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    rossi.setField(RubricaRecord::Cello, QStringLiteral("333 1"));
    store({ rossi, person(QStringLiteral("BIANCHI")) });
    window->showRecordList();
    auto* list = t.windows.find<RecordListWindow>(QStringLiteral("Elenco"));
    // The clock is fixed so the time in the printed footer is known in advance.
    list->setClock([] { return QTime(10, 11, 12); });
    list->fillPhoneList(ShownList::Cello);
    // Only ROSSI has a cell number, so the printout holds one line and a total of 1. Each line is
    // indented four spaces, with 30-underscore rules between the sections.
    QTest::mouseClick(list->findChild<QWidget*>(QStringLiteral("Label2")), Qt::LeftButton);
    ASSERT_EQ(t.printer.documents().size(), 1);
    EXPECT_EQ(t.printer.lastTexts(),
        QStringList({ "    Vernubo 3.0 - Lista Record", "    " + QString(30, u'_'), "   ",
            "    ROSSI MARIO - Tel. Cell.: 333 1", "    " + QString(30, u'_'), "   ", "     Totale Record: 1",
            "    " + QString(30, u'_'), "      Scheda stampata in data 12/12/2026 alle ore 10:11:12." }));
}

TEST_F(RecordListWindowTest, APhoneListOrADoubleClickOnAnArchiveInUseSaysSoAndKeepsTheList)
{
    RubricaRecord rossi = person(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("ROMA"));
    rossi.setField(RubricaRecord::Fax, QStringLiteral("06 9"));
    store({ rossi, person(QStringLiteral("BIANCHI"), QStringLiteral("ANNA"), QStringLiteral("MILANO")) });
    window->showRecordList();
    auto* list = t.windows.find<RecordListWindow>(QStringLiteral("Elenco"));
    ASSERT_NE(list, nullptr);
    list->text1()->setText(QStringLiteral("ro"));
    const QStringList names
        = { QStringLiteral("BIANCHI ANNA - MILANO (Rec. 2)"), QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)") };
    // A short lock wait makes each blocked attempt give up quickly while the other holder keeps
    // the lock.
    t.archive.setLockWait(200ms);
    ArchiveHolder other(t.archive.folder());
    ASSERT_TRUE(other.holds());

    // Both actions must report the archive in use exactly once. Each must leave the two names
    // lines with ROSSI still selected by the "ro" type-ahead, show no fax frame and copy nothing
    // into the archive window.
    const std::pair<const char*, std::function<void()>> steps[] = {
        { "fax list", [&] { QTest::mouseClick(list->findChild<QWidget*>(QStringLiteral("picFax")), Qt::LeftButton); } },
        { "double click", [&] { list->openSelectedEntry(); } },
    };
    for (const auto& [story, step] : steps) {
        SCOPED_TRACE(story);
        // Messages are cleared for each step, so the count of one belongs to that step alone.
        t.messages.clear();
        step();
        ASSERT_EQ(t.messages.asked().size(), 1);
        expectArchiveInUseSaid();
        EXPECT_FALSE(list->isHidden());
        ASSERT_EQ(list->list1()->count(), 2);
        EXPECT_EQ(list->list1()->item(0)->text(), names[0]);
        EXPECT_EQ(list->list1()->item(1)->text(), names[1]);
        EXPECT_EQ(list->selectedEntry(), names[1]);
        EXPECT_TRUE(list->findChild<QWidget*>(QStringLiteral("Shape3"))->isHidden());
        EXPECT_EQ(window->marker(), QString());
    }

    // Once the lock is released, the same double click opens record 1.
    ASSERT_TRUE(other.release());
    list->openSelectedEntry();
    EXPECT_EQ(window->marker(), QStringLiteral(" 1"));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("ROSSI"));
}
