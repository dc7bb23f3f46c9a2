/*
 * Tests for the archive window, driven through the ArchiveWindowTest fixture. Most tests store
 * records of 1442 bytes in Rubrica.edb, or copy in a fixture file, and then act on the window
 * through its methods, menu actions, Ctrl keys and mouse clicks. Each then checks the messages and
 * beeps the test services recorded, along with the marker, the title, the field texts and the
 * bytes left on disk. Failures come from several sources: FailingFiles fails a chosen file step,
 * FileSizeLimit bounds how much can be written, a file stands where the archive folder should be,
 * and a second process or an ArchiveHolder changes or holds the archive from outside. Order
 * matters throughout: a record must be shown before a rewrite or deletion, and each answer must be
 * queued with t.messages.answer before the command that asks its question.
 */
#include "ArchiveWindowFixture.h"

#include "archive/RecordListWindow.h"
#include "platform/ProgramTitle.h"
#include "support/ControlShortcut.h"
#include "support/OwnSessionProcess.h"
#include "support/SavedPages.h"
#include "support/ToldWords.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

using namespace std::chrono_literals;

// A window just opened shows the first page, has no marker and lists the provinces with none
// chosen. No Rubrica.edb appears, so opening the window creates nothing in the archive folder.
TEST_F(ArchiveWindowTest, OpensEmptyWithTheSortedProvinceList)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Archivio Dati"));
    EXPECT_EQ(window->marker(), QString());
    EXPECT_FALSE(control("picAnagrafe")->isHidden());
    EXPECT_TRUE(control("picFatti")->isHidden());
    auto* province = control<QComboBox>("txtProv");
    // The count is asserted first, so itemText(0) is only read from a filled list, and the first
    // item shows the list's sort.
    ASSERT_EQ(province->count(), 104);
    EXPECT_EQ(province->itemText(0), QStringLiteral("AG"));
    EXPECT_EQ(province->currentText(), QString());
    EXPECT_FALSE(QFile::exists(edb())); // the load opens no file
}

// Checks captions of both pages, two data fields and the toolbar captions for the same family,
// point size and bold weight. The marker label alone must not be bold.
TEST_F(ArchiveWindowTest, FieldCaptionsShowInTheWindowsBoldFontLikeTheToolbarCaptions)
{
    // Field captions of both pages, the data they caption, and the toolbar captions beside them.
    for (const char* name : { "lblCognome", "lnlLuogoNasc", "Label1", "lblCAP", "lblWeb", "lblCivile", "lblPensione",
             "txtCognome", "txtProv", "txtFamiglia", "lblGuida", "lblChiudi" }) {
        // Names the control behind any failed font check, since every control in the loop goes
        // through the same three checks.
        SCOPED_TRACE(name);
        const QFont font = control(name)->font();
        EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
        EXPECT_TRUE(font.bold());
    }
    // The marker has a font of its own.
    EXPECT_FALSE(control("lblPosizione")->font().bold());
}

// Saves three times. The first save, from an empty window, is refused with an information message
// and creates no file. The second appends record 1 and creates the archive. The third, from the
// same window, rewrites record 1 in place instead of adding a record 2.
TEST_F(ArchiveWindowTest, SavingAppendsThenRewritesTheSameRecord)
{
    trigger("mnuSalva");
    EXPECT_EQ(lastMessage(), QStringLiteral("I campi di testo non contengono alcun dato."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Salvataggio non applicabile"));
    EXPECT_FALSE(QFile::exists(edb()));

    // Each value tests one stored form: the leading blanks of the name, the bare line feed of the
    // multi-line box, and a province one letter too long.
    control<QLineEdit>("txtNome")->setText(QStringLiteral("  Anna"));
    control<QLineEdit>("txtCognome")->setText(QStringLiteral("Rossi"));
    control<QPlainTextEdit>("txtFamiglia")->setPlainText(QStringLiteral("Marito\nFiglia"));
    control<QComboBox>("txtProv")->setEditText(QStringLiteral("PDX"));
    // The marker " 1" keeps a leading blank before the number, and the title keeps the two leading
    // blanks of the name, as typed.
    window->saveRecord();
    EXPECT_EQ(lastMessage(), QStringLiteral("Il Record N.  1 è stato inserito in archivio."));
    EXPECT_EQ(t.messages.asked().last().code, MessageCode::OkInformation);
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Salvataggio terminato"));
    EXPECT_EQ(window->marker(), QStringLiteral(" 1"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Record corrente:   Anna Rossi"));
    const QByteArray stored = readAllOf(edb());
    // One record takes 1442 bytes. Sizes asserted elsewhere are multiples of it: 2884 for two,
    // 4326 for three, 5768 for four.
    ASSERT_EQ(stored.size(), 1442);
    const RubricaRecord record = RubricaRecord::fromBytes(stored.constData());
    EXPECT_EQ(record.field(RubricaRecord::Nome).left(6), QStringLiteral("  Anna"));
    // The bare line feed typed into the box is stored as a carriage return plus line feed.
    EXPECT_EQ(record.trimmed(RubricaRecord::Famiglia), QStringLiteral("Marito\r\nFiglia"));
    // Only two characters reach the file, so "PDX" is stored as "PD", while the box still shows
    // all three letters typed.
    EXPECT_EQ(record.field(RubricaRecord::Prov), QStringLiteral("PD"));
    EXPECT_EQ(text("txtProv"), QStringLiteral("PDX"));

    control<QLineEdit>("txtCognome")->setText(QStringLiteral("Rossini"));
    window->saveRecord();
    EXPECT_EQ(lastMessage(), QStringLiteral("Le modifiche apportate al Record N.  1 sono state inserite in archivio."));
    // The size is still 1442 after the second save: the rewrite landed on record 1 instead of
    // appending a new record.
    EXPECT_EQ(readAllOf(edb()).size(), 1442);
    EXPECT_EQ(RubricaRecord::fromBytes(readAllOf(edb()).constData()).trimmed(RubricaRecord::Cognome),
        QStringLiteral("Rossini"));
}

TEST_F(ArchiveWindowTest, ARewriteKeepsTheRecordsOwnReservedFields)
{
    // Each record carries a different reserved field, so the test can tell which record the
    // rewrite took its reserved fields from.
    RubricaRecord first = person(QStringLiteral("PRIMO"));
    first.setField(RubricaRecord::Riserva1, QStringLiteral("del primo"));
    RubricaRecord second = person(QStringLiteral("SECONDO"));
    second.setField(RubricaRecord::Riserva3, QStringLiteral("del secondo"));
    store({ first, second });
    // The buffer holds record 1 and its Riserva1. The list then hands over record 2, and the
    // rewrite must use record 2's reserved data, not the buffer's.
    window->showFirstRecord(); // the buffer now holds record 1
    window->showListedRecord(second, 2); // as the record list writes it
    control<QLineEdit>("txtNome")->setText(QStringLiteral("NUOVO"));
    window->saveRecord();
    // Record 2 starts 1442 bytes into the file.
    const RubricaRecord rewritten = RubricaRecord::fromBytes(readAllOf(edb()).constData() + 1442);
    // Riserva1 came only from record 1. It must be empty in record 2, which shows that the
    // buffer's copy did not leak into the rewrite.
    EXPECT_EQ(rewritten.trimmed(RubricaRecord::Riserva1), QString());
    EXPECT_EQ(rewritten.trimmed(RubricaRecord::Riserva3), QStringLiteral("del secondo"));
    EXPECT_EQ(rewritten.trimmed(RubricaRecord::Nome), QStringLiteral("NUOVO"));
}

// Record 3 is shown, then the file is cut to two records from outside. The rewrite is refused with
// one beep, the window still names record 3, and the two-record file is left byte for byte.
TEST_F(ArchiveWindowTest, ARewriteOfARecordCutAwayIsRefusedAndKeepsTheWindow)
{
    store(numbered(3));
    window->showLastRecord();
    store(numbered(2)); // cut from outside
    window->saveRecord();
    EXPECT_EQ(lastMessage(),
        QStringLiteral(
            "L'archivio è stato modificato da un'altra finestra: le modifiche non sono state salvate.\r\n\r\n"
            "Cercare di nuovo il Record e ripetere le modifiche."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
    EXPECT_EQ(t.messages.beeps(), 1);
    EXPECT_EQ(window->marker(), QStringLiteral(" 3"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Record corrente: NOME3 COGNOME3"));
    EXPECT_EQ(readAllOf(edb()), bytesOf(numbered(2)));
}

// A save of a new record is cut short by a size limit 1000 bytes above the current 2884. That is
// fewer than the 1442 bytes the record needs, so the append fails partway and must leave no trace
// in the file.
TEST_F(ArchiveWindowTest, ASaveOnAFullDiskLeavesNoPartOfTheRecord)
{
    store(numbered(2));
    const QByteArray before = readAllOf(edb());
    control<QLineEdit>("txtCognome")->setText(QStringLiteral("Rossi"));
    {
        // The braces tie the limit's lifetime to the save alone, so reading back and the later
        // commands run without it.
        FileSizeLimit full(before.size() + 1000);
        ASSERT_TRUE(full.applied());
        window->saveRecord();
    }
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
    EXPECT_EQ(t.messages.beeps(), 1);
    EXPECT_EQ(readAllOf(edb()), before);
    // The marker stays empty: the failed append gave the typed record no number, and the surname
    // typed is still in its box.
    EXPECT_EQ(window->marker(), QString());
    EXPECT_EQ(text("txtCognome"), QStringLiteral("Rossi"));

    // Navigation and the size report still see exactly two records and 2884 bytes, 2 × 1442, so no
    // partial record counts as a third.
    window->showLastRecord();
    EXPECT_EQ(window->marker(), QStringLiteral(" 2"));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME2"));
    window->showArchiveSize();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Il file di archivio misura 2884 byte e contiene 2 Record.")));
}

// Runs each entry of fullDiskCases. Every case starts from a cleared window with either no archive
// or three records, types into two fields and fails one file step with ENOSPC. It then expects the
// disk-full message for a save or a deletion, one beep, the typed text, marker and title
// unchanged, the archive bytes as before and only Rubrica.edb and Rubrica.lck in the folder.
TEST_F(ArchiveWindowTest, AFullDiskIsSaidAndKeepsEveryTextTypedAndTheArchive)
{
    for (const FullDiskCase& c : fullDiskCases) {
        SCOPED_TRACE(c.name);
        window->clearForNewRecord();
        if (c.firstSave) {
            // For a first save the archive must be absent, so the case checks that a failed save
            // leaves no Rubrica.edb behind.
            QFile::remove(edb());
        } else {
            store(numbered(3));
        }
        // A shown record turns the save into a rewrite of record 1 and gives the deletion a record
        // to delete. Without one, the save appends.
        if (c.shown) {
            window->showFirstRecord();
        }
        control<QLineEdit>("txtNome")->setText(QStringLiteral("Anna"));
        control<QPlainTextEdit>("txtFamiglia")->setPlainText(QStringLiteral("Marito\nFiglia"));
        // Marker, title and bytes are taken after the typing and before the failure is armed, so
        // the checks below judge only what the failing step did.
        const QString marker = window->marker();
        const QString caption = window->windowTitle();
        const QByteArray before = readAllOf(edb());
        t.messages.clear();
        // The budget is how many bytes the chosen write lets through before it fails. For the
        // deletion copy, 1442 + 10 lets one whole record and ten bytes of the next reach
        // Rubrica.tmp.
        files.failAt = c.step;
        files.writeBudget = c.budget;
        files.error = ENOSPC;
        if (c.deletion) {
            // The Yes is queued before the command, so the confirmation question lets the deletion
            // go on to its failing step.
            t.messages.answer(MessageAnswer::Yes);
            window->deleteCurrentRecord();
        } else {
            window->saveRecord();
        }
        // Cleared at once, so the next case's store and showFirstRecord run without the failure.
        files.failAt = FailingFiles::Step::None;
        // The folder in the message comes from t.archive.path(), and a deletion has its own
        // wording and its own title.
        EXPECT_EQ(lastMessage(), c.deletion ? noSpaceToDelete(t.archive.path()) : noSpaceToSave(t.archive.path()));
        EXPECT_EQ(lastTitle(),
            c.deletion ? QStringLiteral("Vernubo 3.0 - Impossibile cancellare il Record")
                       : QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
        EXPECT_EQ(t.messages.beeps(), 1);
        EXPECT_EQ(text("txtNome"), QStringLiteral("Anna"));
        EXPECT_EQ(text("txtFamiglia"), QStringLiteral("Marito\nFiglia"));
        // The surname was never typed. It holds COGNOME1 only when record 1 was shown, and stays
        // empty for a new record.
        EXPECT_EQ(text("txtCognome"), c.shown ? QStringLiteral("COGNOME1") : QString());
        EXPECT_EQ(window->marker(), marker);
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(readAllOf(edb()), before);
        // The lock file stays once any command has run. Rubrica.edb is expected only where it
        // existed before, and no Rubrica.tmp may remain after a failed deletion copy.
        EXPECT_EQ(filesIn(t.archive.folder()), archiveFiles(!c.firstSave));
    }
}

TEST_F(ArchiveWindowTest, AFailedSaveKeepsEverythingTypedAndNoRecordNumber)
{
    // The archive folder cannot be created: a file stands where it should be.
    QDir(t.archive.folder()).removeRecursively();
    // The archive folder is removed and a plain file called data stands in its place, so the
    // folder cannot be created. The message below names that path.
    writeFile(t.folder.filePath(QStringLiteral("data")), "occupato");
    control<QLineEdit>("txtCognome")->setText(QStringLiteral("Rossi"));
    window->saveRecord();
    EXPECT_EQ(lastMessage(),
        QStringLiteral("Il Sistema non permette di salvare i dati.\r\n\r\nAccertarsi che il file di "
                       "archivio (Rubrica.edb) sia presente nella cartella ")
            + t.folder.path() + QStringLiteral("/data e che non abbia attributi di protezione."));
    // This failure uses a plain OK message with a beep, unlike the exclamation icon of the
    // disk-full message.
    EXPECT_EQ(t.messages.asked().last().code, MessageCode::Ok);
    EXPECT_EQ(t.messages.beeps(), 1);
    EXPECT_EQ(text("txtCognome"), QStringLiteral("Rossi"));
    // No record number is given, so a later save still counts as a new record.
    EXPECT_EQ(window->marker(), QString());

    // Navigation falls back to new-record mode without a word.
    window->showNextRecord();
    // Browsing adds no message, so only the save's message is recorded, and the window goes to
    // new-record mode.
    EXPECT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Inserimento Nuovo Record"));
}

// Works with a two-record file written outside the program. Showing and saving record 1 unchanged
// must keep every byte. The same person typed key by key into an empty archive must give exactly
// the first 1442 bytes.
TEST_F(ArchiveWindowTest, TheHandMadeArchiveShowsAndSavesByteForByte)
{
    const QByteArray original = readAllOf(QStringLiteral(FIXTURES_DIR "/two-persons.edb"));
    // The fixture must hold exactly two whole records before any byte comparison means anything.
    ASSERT_EQ(original.size(), 2 * 1442);
    writeFile(edb(), original);

    // Shown and saved again unchanged: the file does not change by one byte.
    window->showFirstRecord();
    // The stored carriage return plus line feed comes back as a single line break in the box.
    EXPECT_EQ(text("txtFamiglia"), QStringLiteral("Moglie: Anna Bianchi\nFiglio: Luca Rossi"));
    EXPECT_EQ(text("txtAssocia"), QStringLiteral("Circolo «Città di Roma» – socio €"));
    window->saveRecord();
    // A save of an unchanged record rewrites it with bytes equal to those it was read from.
    EXPECT_EQ(readAllOf(edb()), original);
    window->showNextRecord();
    EXPECT_EQ(text("txtCognome"), QStringLiteral("D'ANGELO"));
    EXPECT_EQ(text("txtLuogoNasc"), QStringLiteral("FORLÌ"));

    // The first person typed afresh into an empty archive gives the same 1442 bytes.
    QFile::remove(edb());
    // With the file removed and the window cleared, the next save appends into a new archive and
    // becomes record 1.
    window->clearForNewRecord();
    const QList<QPair<const char*, QString>> typed = {
        { "txtCognome", QStringLiteral("ROSSI") },
        { "txtNome", QStringLiteral("MARIO") },
        { "txtLuogoNasc", QStringLiteral("ROMA") },
        { "txtDataNasc", QStringLiteral("01/02/1960") },
        { "txtIndirizzo", QStringLiteral("Via Garibaldi") },
        { "txtNum", QStringLiteral("12/a") },
        { "txtCitta", QStringLiteral("ROMA") },
        { "txtCAP", QStringLiteral("00184") },
        { "txtStato", QStringLiteral("Italia") },
        { "txtCodFisc", QStringLiteral("RSSMRA60B01H501X") },
        { "txtTelCasa", QStringLiteral("06 1234") },
        { "txtEMail", QStringLiteral("mario@example.it") },
    };
    // typeText sends one key event per character, so each field gets the same character checks a
    // user's typing does.
    for (const auto& [name, value] : typed) {
        QWidget* input = control(name);
        input->setFocus();
        typeText(input, value);
    }
    // The province is set as edit text rather than typed, so the box's completion plays no part.
    control<QComboBox>("txtProv")->setEditText(QStringLiteral("RM"));
    const QList<QPair<const char*, QString>> facts = {
        { "txtCivile", QStringLiteral("Coniugato") },
        { "txtFamiglia", QStringLiteral("Moglie: Anna Bianchi\nFiglio: Luca Rossi") },
        { "txtStudio", QStringLiteral("Laurea in Economia") },
        { "txtLeva", QStringLiteral("Congedato") },
        { "txtAssocia", QStringLiteral("Circolo «Città di Roma» – socio €") },
        { "txtPensione", QStringLiteral("Vecchiaia") },
    };
    // The multi-line fields are set whole. Their line feed has to be stored as a carriage return
    // plus line feed to match the fixture.
    for (const auto& [name, value] : facts) {
        control<QPlainTextEdit>(name)->setPlainText(value);
    }
    window->saveRecord();
    EXPECT_EQ(lastMessage(), QStringLiteral("Il Record N.  1 è stato inserito in archivio."));
    // original.left(1442) is the fixture's first record alone, and the typed person must match it
    // byte for byte.
    EXPECT_EQ(readAllOf(edb()), original.left(1442));
}

TEST_F(ArchiveWindowTest, NavigationStaysWithinTheArchive)
{
    // The third record gets a surname with leading blanks and its own name, to check how the box
    // and title show it.
    QList<RubricaRecord> records = numbered(5);
    records[2].setField(RubricaRecord::Cognome, QStringLiteral("  ROSSI"));
    records[2].setField(RubricaRecord::Nome, QStringLiteral("Anna"));
    store(records);
    struct Step {
        const char* action;
        QString marker;
    };
    // From new-record mode, Successivo goes to record 1. Precedente stays at 1, Ultimo goes to 5,
    // Successivo stays at 5, and the other moves step by one, ending on record 3.
    const Step steps[] = {
        { "mnuSuccessivo", " 1" },
        { "mnuPrecedente", " 1" },
        { "mnuUltimo", " 5" },
        { "mnuSuccessivo", " 5" },
        { "mnuPrecedente", " 4" },
        { "mnuPrimo", " 1" },
        { "mnuSuccessivo", " 2" },
        { "mnuSuccessivo", " 3" },
    };
    for (const Step& step : steps) {
        trigger(step.action);
        EXPECT_EQ(window->marker(), step.marker) << step.action;
    }
    // The leading blanks of the stored surname show neither in the box nor in the title, unlike
    // the leading blanks of a name in the saving test.
    EXPECT_EQ(text("txtCognome"), QStringLiteral("ROSSI"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Record corrente: Anna ROSSI"));

    store(numbered(2)); // record 3 was cut away: the next one is the last there is
    window->showNextRecord();
    // From record 3 in a two-record file, Successivo lands on the last record there is, and the
    // marker label shows the same text as marker().
    EXPECT_EQ(window->marker(), QStringLiteral(" 2"));
    EXPECT_EQ(control<QLabel>("lblPosizione")->text(), QStringLiteral(" 2"));

    // 3605 bytes is two and a half records of 1442. Ultimo reports the position with its fraction
    // as 2.5, and Precedente gives 1.5. The surname box shows COGNOME2 both times.
    writeFile(edb(), bytesOf(numbered(3)).left(3605)); // 2.5 records
    window->showLastRecord();
    EXPECT_EQ(window->marker(), QStringLiteral(" 2.5"));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME2"));
    window->showPreviousRecord();
    EXPECT_EQ(window->marker(), QStringLiteral(" 1.5"));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME2"));

    writeFile(edb(), {});
    // An empty file sends browsing to new-record mode and clears the fields.
    window->showNextRecord();
    EXPECT_EQ(window->marker(), QString());
    EXPECT_EQ(text("txtCognome"), QString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Inserimento Nuovo Record"));
    QFile::remove(edb());
    // With the file missing, showFirstRecord leaves an empty Rubrica.edb behind and asks nothing,
    // as the two checks below show.
    window->showFirstRecord();
    EXPECT_TRUE(QFile::exists(edb()));
    EXPECT_TRUE(t.messages.asked().isEmpty());
}

TEST_F(ArchiveWindowTest, AScreenReaderHearsTheRecordEachMoveShowsAndTheOneFound)
{
    // The middle record gets the leading-blank surname, so the screen reader is checked to hear it
    // without those blanks.
    QList<RubricaRecord> records = numbered(3);
    records[1].setField(RubricaRecord::Cognome, QStringLiteral("  ROSSI"));
    records[1].setField(RubricaRecord::Nome, QStringLiteral("Anna"));
    store(records);
    // The window must be active for its announcements and focus to be checked.
    QApplication::setActiveWindow(window);
    QWidget* focused = control("txtCognome");
    focused->setFocus();
    const struct {
        const char* action;
        QString told;
    } steps[] = {
        { "mnuSuccessivo", QStringLiteral("Record N. 1: NOME1 COGNOME1") },
        { "mnuSuccessivo", QStringLiteral("Record N. 2: Anna ROSSI") },
        { "mnuUltimo", QStringLiteral("Record N. 3: NOME3 COGNOME3") },
        { "mnuPrecedente", QStringLiteral("Record N. 2: Anna ROSSI") },
        { "mnuPrimo", QStringLiteral("Record N. 1: NOME1 COGNOME1") },
    };
    // Each move must be told as "Record N." with the number without its leading blank, followed by
    // name and surname, and the focus must stay in txtCognome.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        trigger(step.action);
        EXPECT_EQ(lastWordsToldIn(window), step.told);
        EXPECT_EQ(QApplication::focusWidget(), focused);
    }

    // The record a list finds, told once the window is active again after the list.
    QWidget list;
    // Another window is made active, as the record list would be, before the list hands over a
    // record.
    list.show();
    QApplication::setActiveWindow(&list);
    window->showListedRecord(records[2], 3);
    // While the other window is active, the last words told are still record 1's from the last
    // move: the found record is not told yet.
    EXPECT_EQ(lastWordsToldIn(window), QStringLiteral("Record N. 1: NOME1 COGNOME1"));
    list.close();
    QApplication::setActiveWindow(window);
    // The found record is told only once the archive window is active again and pending events are
    // processed.
    QApplication::processEvents();
    EXPECT_EQ(lastWordsToldIn(window), QStringLiteral("Record N. 3: NOME3 COGNOME3"));
    // A record taken from a list makes the title say selezionato instead of corrente.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Record selezionato: NOME3 COGNOME3"));

    // In an archive emptied meanwhile, the window waits for a new record, and says so.
    QApplication::setActiveWindow(window);
    writeFile(edb(), {});
    window->showFirstRecord();
    // In an archive emptied meanwhile, showFirstRecord tells the new-record mode instead of a
    // record.
    EXPECT_EQ(lastWordsToldIn(window), QStringLiteral("Inserimento Nuovo Record"));
}

// "Nuovo" says what it did, however it is started, once: the window's title and its emptied fields
// say nothing to a screen reader by themselves.
TEST_F(ArchiveWindowTest, AScreenReaderHearsNuovo)
{
    // Each of the three ways of starting Nuovo begins on record 1 with the focus in txtNome. Each
    // must add exactly one announcement, empty the fields and move the focus to txtCognome.
    store(numbered(2));
    QApplication::setActiveWindow(window);
    const struct {
        const char* how;
        std::function<void()> start;
    } ways[] = {
        { "Ctrl+N", [this] { pressControlAnd(window, Qt::Key_N); } },
        { "the menu", [this] { trigger("mnuNuovo"); } },
        { "the picture", [this] { QTest::mouseClick(control("imgNuovo"), Qt::LeftButton); } },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        window->showFirstRecord();
        control("txtNome")->setFocus();
        // Counting the words told before and after catches a second announcement, which
        // lastWordsToldIn alone would miss.
        const size_t told = wordsToldIn(window).size();
        way.start();
        EXPECT_EQ(wordsToldIn(window).size(), told + 1);
        EXPECT_EQ(lastWordsToldIn(window), QStringLiteral("Inserimento Nuovo Record"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Inserimento Nuovo Record"));
        EXPECT_EQ(text("txtCognome"), QString());
        EXPECT_EQ(QApplication::focusWidget(), control("txtCognome"));
    }
}

// The record list that Ctrl+T opens shows its first person chosen, as the one its picture opens by
// the keyboard does.
TEST_F(ArchiveWindowTest, TheRecordListCtrlTOpensShowsItsFirstPersonChosen)
{
    store(numbered(2));
    QApplication::setActiveWindow(window);
    control("txtCognome")->setFocus();
    // Ctrl+T is pressed while the focus is in a text box, as a user would press it.
    pressControlAnd(window, Qt::Key_T);
    auto* list = t.windows.find<RecordListWindow>(QStringLiteral("Elenco"));
    ASSERT_NE(list, nullptr);
    QApplication::setActiveWindow(list);
    // The list is made active and events are processed before its focus and selection are read,
    // because that is when the list takes them.
    QApplication::processEvents();
    QListWidget* persons = list->list1();
    ASSERT_TRUE(persons->hasFocus());
    EXPECT_EQ(persons->currentRow(), 0);
    // Exactly one row is selected, and it is the first, not merely the current row.
    ASSERT_EQ(persons->selectedItems().size(), 1);
    EXPECT_EQ(persons->selectedItems().front(), persons->item(0));
    list->close();
}

TEST_F(ArchiveWindowTest, DeletingARecordClosesTheGapAndShowsTheOneBefore)
{
    // With no current record the command refuses with an information message and asks nothing
    // more.
    trigger("mnuElimina");
    EXPECT_EQ(lastMessage(),
        QStringLiteral("La cancellazione può essere effettuata soltanto su un Record già presente "
                       "in archivio.\r\n\r\nSe si vuole semplicemente vuotare tutti i campi di "
                       "testo, fare clic su Nuovo."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Nessun Record corrente"));

    const QList<RubricaRecord> records = numbered(3);
    store(records);
    window->showFirstRecord();
    t.messages.answer(MessageAnswer::No);
    // Answering No to the question leaves the three records in the file exactly as stored.
    window->deleteCurrentRecord();
    EXPECT_EQ(lastMessage(), QStringLiteral("Si vuole proprio cancellare il Record N.  1?"));
    EXPECT_EQ(t.messages.asked().last().code, MessageCode::YesNoQuestion);
    EXPECT_EQ(readAllOf(edb()), bytesOf(records));

    t.messages.answer(MessageAnswer::Yes);
    // With Yes, record 1 goes and the later records close the gap. The window shows the new record
    // 1, which was record 2, and no Rubrica.tmp is left in the folder.
    window->deleteCurrentRecord();
    EXPECT_EQ(lastMessage(), QStringLiteral("La cancellazione è terminata con successo."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Record eliminato"));
    EXPECT_EQ(readAllOf(edb()), bytesOf({ records[1], records[2] }));
    EXPECT_EQ(window->marker(), QStringLiteral(" 1"));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME2"));
    EXPECT_FALSE(control("imgVuoto")->isHidden());
    EXPECT_TRUE(control("imgPieno")->isHidden());
    EXPECT_FALSE(QFile::exists(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.tmp"))));

    // A record number the archive no longer has is refused, not another record deleted.
    window->showLastRecord();
    // After record 2 was shown, the file is cut to one record, so record 2 no longer exists. The
    // deletion is refused with a beep, and the remaining record and the marker stay.
    store({ records[1] });
    t.messages.answer(MessageAnswer::Yes);
    window->deleteCurrentRecord();
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Impossibile cancellare il Record"));
    EXPECT_EQ(t.messages.beeps(), 1);
    EXPECT_EQ(readAllOf(edb()), bytesOf({ records[1] }));
    EXPECT_EQ(window->marker(), QStringLiteral(" 2"));

    // Deleting the only record leaves an empty file rather than a missing one, and the window goes
    // to new-record mode.
    store({ records[0] });
    window->showFirstRecord();
    t.messages.answer(MessageAnswer::Yes);
    window->deleteCurrentRecord();
    EXPECT_EQ(readAllOf(edb()).size(), 0);
    EXPECT_TRUE(QFile::exists(edb()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Inserimento Nuovo Record"));
}

TEST_F(ArchiveWindowTest, DeletingTheWholeArchiveAndMeasuringIt)
{
    // With no archive, measuring reports access denied and creates no file.
    trigger("mnuDimensioni");
    EXPECT_EQ(lastMessage(), QStringLiteral("Impossibile misurare il file di archivio."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Accesso negato"));
    EXPECT_FALSE(QFile::exists(edb()));

    store(numbered(3));
    window->showArchiveSize();
    // Three records measure 4326 bytes, 3 × 1442. The message ends with the full path of
    // Rubrica.edb and a full stop.
    EXPECT_EQ(lastMessage(),
        QStringLiteral("Il file di archivio misura 4326 byte e contiene 3 Record.\r\n\r\nIl suo "
                       "percorso è ")
            + edb() + u'.');
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0"));

    t.messages.answer(MessageAnswer::Yes);
    // Caput first asks its warning question and then says how the new archive will be made. That
    // is why the question is the second-to-last message.
    trigger("mnuCaput");
    EXPECT_EQ(t.messages.asked().at(t.messages.asked().size() - 2).text,
        QStringLiteral("ATTENZIONE!\r\n\r\nLa cancellazione dell'archivio comporterà la perdita di tutti i dati. "
                       "\r\n\r\nSi vuole proprio eliminare l'archivio corrente per crearne uno nuovo?"));
    EXPECT_EQ(
        lastMessage(), QStringLiteral("Il nuovo archivio verrà creato automaticamente salvando il primo Record."));
    EXPECT_FALSE(QFile::exists(edb()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Inserimento Nuovo Record"));

    t.messages.answer(MessageAnswer::Yes);
    // A second archive deletion finds no file. The question is still asked, and Yes leads to a
    // refusal with one beep.
    window->deleteArchiveFile();
    EXPECT_EQ(lastMessage(),
        QStringLiteral("Il Sistema non permette di eliminare l'archivio.\r\n\r\nIl file potrebbe "
                       "non esistere o essere protetto."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Cancellazione impedita"));
    EXPECT_EQ(t.messages.beeps(), 1);
}

TEST_F(ArchiveWindowTest, PrintsTheDataSheetOfWhatTheWindowShows)
{
    // With every field blank, the print is refused before any question.
    window->printPersonalDataSheet();
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Stampa non applicabile"));

    control<QLineEdit>("txtWeb")->setText(QStringLiteral("www.example.it"));
    // Cancel at the print question prints nothing.
    t.messages.answer(MessageAnswer::Cancel);
    window->printPersonalDataSheet();
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Stampa Record N."));
    EXPECT_TRUE(t.printer.documents().isEmpty());

    // The next print, with no Cancel queued, gives one document in which the web address appears
    // after three blanks.
    trigger("mnuStampa");
    ASSERT_EQ(t.printer.documents().size(), 1);
    EXPECT_TRUE(t.printer.lastTexts().contains(QStringLiteral("   www.example.it")));

    // An unavailable printer gives an error message with the bare program title and no beep, and
    // the typed field survives.
    t.printer.setUnavailable(true);
    window->printPersonalDataSheet();
    EXPECT_EQ(
        lastMessage(), QStringLiteral("Si è verificato un errore durante la stampa della scheda dati personali."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0"));
    EXPECT_EQ(t.messages.beeps(), 0);
    EXPECT_EQ(text("txtWeb"), QStringLiteral("www.example.it"));
}

TEST_F(ArchiveWindowTest, TheDataSheetIsNamedAfterItsPersonAndWithNoPrinterIsSavedAsAPdfFile)
{
    control<QLineEdit>("txtCognome")->setText(QStringLiteral("Rossi"));
    control<QLineEdit>("txtNome")->setText(QStringLiteral("Mario"));
    window->printPersonalDataSheet();
    ASSERT_EQ(t.printer.documents().size(), 1);
    // The job is named after the surname and name in capitals, so Rossi and Mario give ROSSI
    // MARIO.
    EXPECT_EQ(t.printer.jobNames(), QStringList { QStringLiteral("Scheda Dati Personali - ROSSI MARIO") });

    t.messages.clear();
    // With no printer, the save dialog is told to return a path in the test folder.
    t.printer.setNoPrinter(true);
    const QString path = t.folder.filePath(QStringLiteral("scheda.pdf"));
    t.saveDialog.choose(path);
    window->printPersonalDataSheet();
    // savedAsPrinted is given the expected message and title, the job name, the chosen path and
    // the document printed before, to compare the saved file with it.
    EXPECT_TRUE(
        savedAsPrinted(t, QStringLiteral("Si è verificato un errore durante la stampa della scheda dati personali."),
            QStringLiteral("Vernubo 3.0"), QStringLiteral("Scheda Dati Personali - ROSSI MARIO"), path,
            t.printer.documents().first()));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("Rossi"));
    EXPECT_EQ(text("txtNome"), QStringLiteral("Mario"));
}

// Each row starts from a cleared window with its messages cleared and its answers queued. It runs
// one command, then checks the last message's text, icon and buttons code, title and the number of
// beeps.
TEST_F(ArchiveWindowTest, EveryMessageCarriesItsIconButtonsTitleAndBeep)
{
    // breakArchive puts a file where the archive folder should be, so the folder cannot be
    // created. mendArchive removes that file so later rows can create the folder again.
    const auto breakArchive = [this] {
        QDir(t.archive.folder()).removeRecursively();
        writeFile(t.folder.filePath(QStringLiteral("data")), "occupato");
    };
    const auto mendArchive = [this] { QFile::remove(t.folder.filePath(QStringLiteral("data"))); };
    // showFirst stores two records and shows record 1, giving a current record to the rows that
    // need one.
    const auto showFirst = [this] {
        store(numbered(2));
        window->showFirstRecord();
    };
    // Both failure texts are built with the archive folder path taken from t.archive.
    const QString notSaved
        = QStringLiteral(
              "Il Sistema non permette di salvare i dati.\r\n\r\nAccertarsi che il file di archivio (Rubrica.edb) sia "
              "presente nella cartella ")
        + t.archive.path() + QStringLiteral(" e che non abbia attributi di protezione.");
    const QString notDeleted = QStringLiteral("Il sistema non permette di cancellare i dati.\r\n\r\nVerificare che il "
                                              "file di archivio (Rubrica.edb) sia "
                                              "presente nella cartella ")
        + t.archive.path() + QStringLiteral(" e che non abbia attributi di protezione.");
    struct Row {
        const char* name;
        std::function<void()> run;
        QList<MessageAnswer> answers;
        QString text; // of the last message
        MessageCode code;
        QString subject;
        int beeps;
    };
    // The two blank-window rows give information messages without a beep. The failure rows of
    // saving and archive deletion give one beep each.
    const Row rows[] = {
        { "save with every field blank", [this] { window->saveRecord(); }, {},
            QStringLiteral("I campi di testo non contengono alcun dato."), MessageCode::OkInformation,
            QStringLiteral("Salvataggio non applicabile"), 0 },
        { "print with every field blank", [this] { window->printPersonalDataSheet(); }, {},
            QStringLiteral("I campi di testo non contengono alcun dato."), MessageCode::OkInformation,
            QStringLiteral("Stampa non applicabile"), 0 },
        { "save appends",
            [this] {
                control<QLineEdit>("txtCognome")->setText(QStringLiteral("ROSSI"));
                window->saveRecord();
            },
            {}, QStringLiteral("Il Record N.  1 è stato inserito in archivio."), MessageCode::OkInformation,
            QStringLiteral("Salvataggio terminato"), 0 },
        { "save rewrites",
            [&] {
                showFirst();
                window->saveRecord();
            },
            {}, QStringLiteral("Le modifiche apportate al Record N.  1 sono state inserite in archivio."),
            MessageCode::OkInformation, QStringLiteral("Salvataggio terminato"), 0 },
        { "save of a record whose archive is gone",
            [&] {
                showFirst();
                QFile::remove(edb());
                window->saveRecord();
            },
            {}, QStringLiteral("Impossibile salvare le modifiche."), MessageCode::OkExclamation,
            QStringLiteral("Messaggio di Errore"), 1 },
        { "save without an archive",
            [&] {
                control<QLineEdit>("txtCognome")->setText(QStringLiteral("ROSSI"));
                breakArchive();
                window->saveRecord();
                mendArchive();
            },
            {}, notSaved, MessageCode::Ok, QStringLiteral("Messaggio di Errore"), 1 },
        { "print question",
            [&] {
                showFirst();
                window->printPersonalDataSheet();
            },
            { MessageAnswer::Cancel }, QStringLiteral("Premere OK per dare inizio alla stampa."), MessageCode::OkCancel,
            QStringLiteral("Stampa Record N. 1"), 0 },
        { "print failure",
            [&] {
                showFirst();
                t.printer.setUnavailable(true);
                window->printPersonalDataSheet();
                t.printer.setUnavailable(false);
            },
            { MessageAnswer::Ok },
            QStringLiteral("Si è verificato un errore durante la stampa della scheda dati personali."),
            MessageCode::OkExclamation, QString(), 0 },
        { "deletion without a current record", [this] { window->deleteCurrentRecord(); }, {},
            QStringLiteral("La cancellazione può essere effettuata soltanto su un Record già presente in archivio."
                           "\r\n\r\nSe si vuole semplicemente vuotare tutti i campi di testo, fare clic su Nuovo."),
            MessageCode::OkInformation, QStringLiteral("Nessun Record corrente"), 0 },
        { "deletion question answered No",
            [&] {
                showFirst();
                window->deleteCurrentRecord();
            },
            { MessageAnswer::No }, QStringLiteral("Si vuole proprio cancellare il Record N.  1?"),
            MessageCode::YesNoQuestion, QStringLiteral("Elimina Record"), 0 },
        { "deletion done",
            [&] {
                showFirst();
                window->deleteCurrentRecord();
            },
            { MessageAnswer::Yes }, QStringLiteral("La cancellazione è terminata con successo."),
            MessageCode::OkInformation, QStringLiteral("Record eliminato"), 0 },
        { "deletion failed",
            [&] {
                showFirst();
                breakArchive();
                window->deleteCurrentRecord();
                mendArchive();
            },
            { MessageAnswer::Yes }, notDeleted, MessageCode::OkInformation,
            QStringLiteral("Impossibile cancellare il Record"), 1 },
        { "archive deletion answered No",
            [&] {
                showFirst();
                window->deleteArchiveFile();
            },
            { MessageAnswer::No },
            QStringLiteral("ATTENZIONE!\r\n\r\nLa cancellazione dell'archivio comporterà la perdita di tutti i "
                           "dati. \r\n\r\nSi vuole proprio eliminare l'archivio corrente per crearne uno nuovo?"),
            MessageCode::YesNoQuestion, QStringLiteral("Eliminazione Archivio"), 0 },
        { "archive deleted",
            [&] {
                showFirst();
                window->deleteArchiveFile();
            },
            { MessageAnswer::Yes },
            QStringLiteral("Il nuovo archivio verrà creato automaticamente salvando il primo Record."),
            MessageCode::OkInformation, QStringLiteral("Cancellazione terminata"), 0 },
        { "archive deletion without a file",
            [this] {
                QFile::remove(edb());
                window->deleteArchiveFile();
            },
            { MessageAnswer::Yes },
            QStringLiteral("Il Sistema non permette di eliminare l'archivio.\r\n\r\nIl file potrebbe non esistere o "
                           "essere protetto."),
            MessageCode::OkExclamation, QStringLiteral("Cancellazione impedita"), 1 },
        { "size",
            [&] {
                showFirst();
                window->showArchiveSize();
            },
            {},
            QStringLiteral("Il file di archivio misura 2884 byte e contiene 2 Record.\r\n\r\nIl suo percorso è ")
                + edb() + u'.',
            MessageCode::OkInformation, QString(), 0 },
        { "size without a file",
            [this] {
                QFile::remove(edb());
                window->showArchiveSize();
            },
            {}, QStringLiteral("Impossibile misurare il file di archivio."), MessageCode::OkExclamation,
            QStringLiteral("Accesso negato"), 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing the window first keeps one row's typed surname or shown record from turning the
        // next row's command into another case.
        window->clearForNewRecord();
        t.messages.clear();
        for (MessageAnswer answer : row.answers) {
            t.messages.answer(answer);
        }
        row.run();
        // Asserted, so the loop stops before last() is read from an empty list.
        ASSERT_FALSE(t.messages.asked().isEmpty());
        EXPECT_EQ(lastMessage(), row.text);
        EXPECT_EQ(t.messages.asked().last().code, row.code);
        // programTitle joins the program name to the subject. An empty subject gives the bare
        // program title, as the print failure and size rows expect.
        EXPECT_EQ(lastTitle(), programTitle(row.subject));
        EXPECT_EQ(t.messages.beeps(), row.beeps);
    }
}

TEST_F(ArchiveWindowTest, AnArchiveFolderThatCannotBeCreatedGivesEachCommandsOwnMessage)
{
    // Record 1 is shown before the folder is replaced by a file. Each command then fails with its
    // own title, or with no message for the record list, while the window keeps record 1.
    store(numbered(2));
    window->showFirstRecord();
    QDir(t.archive.folder()).removeRecursively();
    writeFile(t.folder.filePath(QStringLiteral("data")), "occupato");
    struct Row {
        const char* name;
        std::function<void()> run;
        QString subject; // of the only message; empty: no message at all
    };
    const Row rows[] = {
        { "save", [this] { window->saveRecord(); }, QStringLiteral("Messaggio di Errore") },
        { "delete", [this] { window->deleteCurrentRecord(); }, QStringLiteral("Impossibile cancellare il Record") },
        { "delete archive", [this] { window->deleteArchiveFile(); }, QStringLiteral("Cancellazione impedita") },
        { "size", [this] { window->showArchiveSize(); }, QStringLiteral("Accesso negato") },
        { "record list", [this] { window->showRecordList(); }, QString() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t.messages.clear();
        t.messages.answer(MessageAnswer::Yes); // to the questions before the failures
        row.run();
        // An empty subject stands for the record list, which must open without saying anything.
        if (row.subject.isEmpty()) {
            EXPECT_TRUE(t.messages.asked().isEmpty());
        } else {
            EXPECT_EQ(lastTitle(), programTitle(row.subject));
        }
        EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME1")); // the window keeps what it shows
        EXPECT_EQ(window->marker(), QStringLiteral(" 1"));
    }
    auto* list = t.windows.find<RecordListWindow>(QStringLiteral("Elenco"));
    ASSERT_NE(list, nullptr);
    // The list opened without a reachable archive exists but holds no rows.
    EXPECT_EQ(list->list1()->count(), 0);
    list->close();

    // Browsing falls back to new-record mode without a word.
    t.messages.clear();
    // Browsing adds no message and falls to new-record mode, even though the window was showing
    // record 1.
    window->showNextRecord();
    EXPECT_TRUE(t.messages.asked().isEmpty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Inserimento Nuovo Record"));
}

TEST_F(ArchiveWindowTest, AnswersOtherThanYesOrOkChangeNothing)
{
    // Three questions get three refusals: No to both deletions and Cancel to printing. The
    // archive, the printer and the window must stay as they were.
    const QList<RubricaRecord> records = numbered(2);
    store(records);
    window->showFirstRecord();
    t.messages.answer(MessageAnswer::No);
    window->deleteCurrentRecord();
    t.messages.answer(MessageAnswer::No);
    window->deleteArchiveFile();
    t.messages.answer(MessageAnswer::Cancel);
    window->printPersonalDataSheet();
    // Exactly one message per command, since each stopped at its question.
    EXPECT_EQ(t.messages.asked().size(), 3);
    EXPECT_EQ(readAllOf(edb()), bytesOf(records));
    EXPECT_TRUE(t.printer.documents().isEmpty());
    EXPECT_EQ(window->marker(), QStringLiteral(" 1"));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME1"));
}

TEST_F(ArchiveWindowTest, MenusCarryTheirCaptionsAndShortcuts)
{
    struct Row {
        const char* name;
        const char* text;
        QKeySequence keys;
    };
    // Each action's caption carries its & mnemonic and each has a Ctrl shortcut. Elimina Archivio,
    // the help and the information items have none.
    const Row rows[] = {
        { "mnuNuovo", "&Nuovo", QKeySequence(Qt::CTRL | Qt::Key_N) },
        { "mnuSalva", "&Salva", QKeySequence(Qt::CTRL | Qt::Key_S) },
        { "mnuStampa", "Stam&pa", QKeySequence(Qt::CTRL | Qt::Key_P) },
        { "mnuElimina", "E&limina", QKeySequence(Qt::CTRL | Qt::Key_L) },
        { "mnuChiudi", "C&hiudi", QKeySequence(Qt::CTRL | Qt::Key_H) },
        { "mnuDimensioni", "&Dimensioni Archivio", QKeySequence(Qt::CTRL | Qt::Key_D) },
        { "mnuPrecedente", "Record P&recedente", QKeySequence(Qt::CTRL | Qt::Key_R) },
        { "mnuSuccessivo", "Record Successiv&o", QKeySequence(Qt::CTRL | Qt::Key_O) },
        { "mnuPrimo", "Pri&mo Record", QKeySequence(Qt::CTRL | Qt::Key_M) },
        { "mnuUltimo", "&Ultimo Record", QKeySequence(Qt::CTRL | Qt::Key_U) },
        { "mnuTrova", "&Trova Record", QKeySequence(Qt::CTRL | Qt::Key_T) },
        { "mnuCaput", "Elimina Archivio", QKeySequence() },
        { "mnuHowTo", "Guida di in linea                     F1", QKeySequence() },
        { "mnuInfo", "Informazioni su...", QKeySequence() },
    };
    for (const Row& row : rows) {
        auto* action = window->findChild<QAction*>(QString::fromUtf8(row.name));
        ASSERT_NE(action, nullptr) << row.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(action->shortcut(), row.keys) << row.name;
    }
    // The help caption is padded with blanks to 40 characters so that F1 shows at the right.
    EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("mnuHowTo"))->text().size(), 40);

    // The help topic reaches the help service only once events are processed, and it must be topic
    // 1007 alone.
    trigger("mnuHowTo");
    QApplication::processEvents();
    EXPECT_EQ(t.help.topics(), QList<int>({ 1007 }));
    trigger("mnuInfo");
    EXPECT_NE(t.windows.find(QStringLiteral("frmInfoVNB")), nullptr);
    trigger("mnuTrova");
    EXPECT_NE(t.windows.find(QStringLiteral("Elenco")), nullptr);

    trigger("mnuChiudi");
    // Chiudi deletes the window once events run, which the QPointer sees as null. The main window
    // registered in SetUp remains.
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_NE(t.windows.find(QStringLiteral("frmVernubo")), nullptr);
}

TEST_F(ArchiveWindowTest, ShortcutsRunTheirCommandsFromInsideEveryKindOfField)
{
    // Three records give Ultimo, Primo, Successivo and Precedente distinct places to land.
    store(numbered(3));
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // A text box, the province list and a multi-line box: each hands the window its Ctrl+letters
    // (on Linux desktops a text box would otherwise take Ctrl+U to erase its line).
    for (const char* field : { "txtCognome", "txtProv", "txtCivile" }) {
        SCOPED_TRACE(field);
        window->clearForNewRecord();
        // txtCivile is on the second page, shown by the lblCallFatti click, so the box can take
        // the focus.
        if (qstrcmp(field, "txtCivile") == 0) {
            QTest::mouseClick(control("lblCallFatti"), Qt::LeftButton);
        }
        QWidget* input = control(field);
        input->setFocus();
        // Letters typed first put text in the field, so the Ctrl keys are checked to run commands
        // rather than edit that text.
        typeText(input, QStringLiteral("ab"));
        QTest::keyClick(input, Qt::Key_U, Qt::ControlModifier);
        // Ctrl+U goes to record 3 from new-record mode, Ctrl+M to 1, Ctrl+O to 2, Ctrl+R back to
        // 1, and Ctrl+N empties the window.
        EXPECT_EQ(window->marker(), QStringLiteral(" 3"));
        EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME3"));
        QTest::keyClick(input, Qt::Key_M, Qt::ControlModifier);
        EXPECT_EQ(window->marker(), QStringLiteral(" 1"));
        QTest::keyClick(input, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(window->marker(), QStringLiteral(" 2"));
        QTest::keyClick(input, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(window->marker(), QStringLiteral(" 1"));
        QTest::keyClick(input, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(window->marker(), QString());
        EXPECT_EQ(text("txtCognome"), QString());
    }
    // None of these moves asks anything, even with typed text in the fields.
    EXPECT_TRUE(t.messages.asked().isEmpty());

    // Save, print, delete, size and find, each through its keys.
    control<QLineEdit>("txtCognome")->setText(QStringLiteral("NUOVO"));
    // The save appends NUOVO after the three stored records as record 4. The print title then
    // names record 4, and measuring gives 5768 bytes, four records of 1442.
    QTest::keyClick(window->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Salvataggio terminato"));
    EXPECT_EQ(window->marker(), QStringLiteral(" 4"));
    t.messages.answer(MessageAnswer::Cancel);
    QTest::keyClick(window->focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Stampa Record N. 4"));
    // No to the deletion question keeps the file at four records and keeps NUOVO on screen.
    t.messages.answer(MessageAnswer::No);
    QTest::keyClick(window->focusWidget(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Elimina Record"));
    QTest::keyClick(window->focusWidget(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(lastMessage().left(38), QStringLiteral("Il file di archivio misura 5768 byte e"));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("NUOVO"));
    QTest::keyClick(window->focusWidget(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_NE(t.windows.find(QStringLiteral("Elenco")), nullptr);
    // Closing the list and making the archive window active again lets Ctrl+H reach it and close
    // it.
    t.windows.find(QStringLiteral("Elenco"))->close();
    QApplication::setActiveWindow(window);
    QTest::keyClick(window->focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
}

TEST_F(ArchiveWindowTest, EveryPictureAndItsCaptionRunTheSameCommand)
{
    // Three records give the arrows a record 2 to reach from either end.
    store(numbered(3));
    struct Row {
        const char* picture;
        const char* caption; // nullptr: the arrows have none
        std::function<void()> before;
        std::function<bool()> ran;
    };
    // helpShown holds the number of help topics before a click, so the check expects exactly one
    // more, and that one must be 1007.
    qsizetype helpShown = 0;
    // titled makes a check that the last message carries the given subject in its title.
    const auto titled = [this](const char* subject) {
        return [this, subject] { return lastTitle() == programTitle(QString::fromUtf8(subject)); };
    };
    // Nuovo, clicked from the last record, must empty the marker. The save, print and delete rows
    // run on a cleared window and are recognised by their refusal titles. Trova is recognised by a
    // visible list, which is then closed for the next click.
    const Row rows[] = {
        { "imgNuovo", "lblNuovo", [this] { window->showLastRecord(); }, [this] { return window->marker().isEmpty(); } },
        { "imgSalva", "lblSalva", {}, titled("Salvataggio non applicabile") },
        { "imgStampa", "lblStampa", {}, titled("Stampa non applicabile") },
        { "imgVuoto", "lblElimina", {}, titled("Nessun Record corrente") },
        { "imgTrova", "lblTrova", {},
            [this] {
                QWidget* list = t.windows.find(QStringLiteral("Elenco"));
                const bool shown = list && list->isVisible();
                if (list) {
                    list->close();
                }
                return shown;
            } },
        { "imgGuida", "lblGuida", [&] { helpShown = t.help.topics().size(); },
            [&] {
                QApplication::processEvents();
                return t.help.topics().size() == helpShown + 1 && t.help.topics().last() == 1007;
            } },
        { "imgAvanti", nullptr, [this] { window->showFirstRecord(); },
            [this] { return window->marker() == QStringLiteral(" 2"); } },
        { "imgIndietro", nullptr, [this] { window->showLastRecord(); },
            [this] { return window->marker() == QStringLiteral(" 2"); } },
    };
    for (const Row& row : rows) {
        // The picture is tried first, then its caption. The arrows have no caption, so their null
        // entry is skipped.
        for (const char* name : { row.picture, row.caption }) {
            if (!name) {
                continue;
            }
            SCOPED_TRACE(name);
            // Each click starts from a cleared window with no messages, then runs the row's own
            // set-up.
            window->clearForNewRecord();
            t.messages.clear();
            if (row.before) {
                row.before();
            }
            QTest::mouseClick(control(name), Qt::LeftButton);
            EXPECT_TRUE(row.ran());
        }
    }

    // A press that ends outside the picture puts it back and runs nothing.
    window->clearForNewRecord();
    // A press shifts the picture one pixel right and down. A release 30 pixels above and to the
    // left puts it back and runs nothing.
    t.messages.clear();
    QWidget* save = control("imgSalva");
    const QPoint rest = save->pos();
    QTest::mousePress(save, Qt::LeftButton);
    EXPECT_EQ(save->pos(), rest + QPoint(1, 1));
    QTest::mouseRelease(save, Qt::LeftButton, {}, QPoint(-30, -30));
    EXPECT_EQ(save->pos(), rest);
    EXPECT_TRUE(t.messages.asked().isEmpty());

    // A press on the caption "Chiudi" closes the window at its release, wherever that is.
    QTest::mousePress(control("lblChiudi"), Qt::MiddleButton);
    // The middle-button press already shows the closed door. The release, even far outside the
    // caption, closes the window.
    EXPECT_FALSE(control("imgClosed")->isHidden());
    QTest::mouseRelease(control("lblChiudi"), Qt::MiddleButton, {}, QPoint(-200, -200));
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
}

TEST_F(ArchiveWindowTest, HoverPressAndDoorFeedback)
{
    // colour reads a caption's text colour: red marks the command under the pointer, white the
    // others.
    const auto colour = [this](const char* name) { return control(name)->palette().color(QPalette::WindowText); };
    moveOver(control("imgSalva"));
    EXPECT_EQ(colour("lblSalva"), QColor(255, 0, 0));
    EXPECT_EQ(colour("lblNuovo"), QColor(255, 255, 255));

    // Over an arrow, the hint label appears and names that arrow, Avanti here and Indietro below.
    moveOver(control("imgAvanti"));
    EXPECT_FALSE(control("lblScorri")->isHidden());
    EXPECT_EQ(control<QLabel>("lblScorri")->text(), QStringLiteral(" Avanti "));
    moveOver(control("lblScorri")); // a move over the hint itself changes nothing
    EXPECT_FALSE(control("lblScorri")->isHidden());
    moveOver(control("imgIndietro"));
    EXPECT_EQ(control<QLabel>("lblScorri")->text(), QStringLiteral(" Indietro "));
    // Leaving Salva for an arrow turns its caption white again.
    EXPECT_EQ(colour("lblSalva"), QColor(255, 255, 255));
    // Moving onto a caption hides the arrow hint and turns that caption red. A move over a bare
    // spot of the panel turns it white again.
    moveOver(control("lblElimina"));
    EXPECT_TRUE(control("lblScorri")->isHidden());
    EXPECT_EQ(colour("lblElimina"), QColor(255, 0, 0));
    moveOver(window->panel(), QPoint(2, 200));
    EXPECT_EQ(colour("lblElimina"), QColor(255, 255, 255));

    // A press on the caption moves the picture; the click runs the command.
    QWidget* picture = control("imgSalva");
    const QPoint rest = picture->pos();
    // Even the right button shifts the picture from a press on its caption. The release puts it
    // back and runs Salva, which is refused on the empty window.
    QTest::mousePress(control("lblSalva"), Qt::RightButton);
    EXPECT_EQ(picture->pos(), rest + QPoint(1, 1));
    QTest::mouseRelease(control("lblSalva"), Qt::RightButton);
    EXPECT_EQ(picture->pos(), rest);
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Salvataggio non applicabile"));

    // The hint names the arrow it stands for.
    store(numbered(2));
    // The hint runs the arrow last moved over. Avanti from new-record mode shows record 1.
    moveOver(control("imgAvanti"));
    QTest::mouseClick(control("lblScorri"), Qt::LeftButton);
    EXPECT_EQ(window->marker(), QStringLiteral(" 1"));

    // A press on the open door shuts it; the next move over the panel closes the window.
    QTest::mousePress(control("imgOpen"), Qt::LeftButton);
    // The door click alone shows the closed door but keeps the window open until the next move
    // over the panel.
    QTest::mouseRelease(control("imgOpen"), Qt::LeftButton);
    EXPECT_FALSE(control("imgClosed")->isHidden());
    EXPECT_FALSE(window.isNull());
    moveOver(window->panel(), QPoint(2, 200));
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_NE(t.windows.find(QStringLiteral("frmVernubo")), nullptr);
}

TEST_F(ArchiveWindowTest, BooksSlideIn22TicksAndGleamOnce)
{
    // imgLibri slides in and imgLibri2 is its gleam. SetUp stops Timer1, so the test restarts it
    // and drives the ticks by hand.
    QWidget* books = control("imgLibri");
    QWidget* gleam = control("imgLibri2");
    auto* timer2 = window->findChild<QTimer*>(QStringLiteral("Timer2"));
    window->findChild<QTimer*>(QStringLiteral("Timer1"))->start();
    // A click on the books while they slide must not start the gleam timer.
    QTest::mouseClick(books, Qt::LeftButton); // during the slide: nothing
    EXPECT_FALSE(timer2->isActive());
    for (int tick = 1; tick <= 21; ++tick) {
        window->timer1Tick();
    }
    // After 21 ticks the position times 15 is still below 60. The 22nd tick reaches exactly 60,
    // stops Timer1 and starts Timer2.
    EXPECT_LT(books->y() * 15, 60);
    window->timer1Tick();
    EXPECT_EQ(books->y() * 15, 60);
    EXPECT_FALSE(window->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    EXPECT_TRUE(timer2->isActive());
    // Two Timer2 ticks swap the books for their gleam and back, then Timer2 stops, so the gleam
    // happens once.
    window->timer2Tick();
    EXPECT_TRUE(books->isHidden());
    EXPECT_FALSE(gleam->isHidden());
    window->timer2Tick();
    EXPECT_FALSE(books->isHidden());
    EXPECT_TRUE(gleam->isHidden());
    EXPECT_FALSE(timer2->isActive());

    // Switching to the second page starts the gleam again, and so does a click on Image2.
    // clearForNewRecord returns to the first page and stops the gleam.
    QTest::mouseClick(control("lblCallFatti"), Qt::LeftButton);
    EXPECT_FALSE(control("picFatti")->isHidden());
    EXPECT_TRUE(control("picAnagrafe")->isHidden());
    EXPECT_TRUE(timer2->isActive());
    timer2->stop();
    QTest::mouseClick(control("Image2"), Qt::LeftButton);
    EXPECT_TRUE(timer2->isActive());
    timer2->stop();
    window->clearForNewRecord();
    EXPECT_FALSE(control("picAnagrafe")->isHidden());
    EXPECT_FALSE(timer2->isActive());
}

TEST_F(ArchiveWindowTest, InputTheArchiveCannotHoldIsRefused)
{
    auto* surname = control<QLineEdit>("txtCognome");
    surname->setFocus();
    // The accented à is accepted and Ł is dropped with a beep, so the surname keeps Città. The box
    // allows 30 characters.
    typeText(surname, QStringLiteral("Città"));
    typeText(surname, QStringLiteral("Ł"));
    EXPECT_EQ(surname->text(), QStringLiteral("Città"));
    EXPECT_EQ(t.messages.beeps(), 1);
    EXPECT_EQ(surname->maxLength(), 30);

    auto* civil = control<QPlainTextEdit>("txtCivile");
    civil->setPlainText(QString(98, u'x'));
    civil->moveCursor(QTextCursor::End);
    QTest::keyClick(civil, Qt::Key_Return); // a line break counts two: 100 fits
    // The box shows the break as one character, 99 in all. Another y would pass the limit and is
    // refused.
    EXPECT_EQ(civil->toPlainText().size(), 99);
    typeText(civil, QStringLiteral("y"));
    EXPECT_EQ(civil->toPlainText().size(), 99);

    // Typed into the province list or a multi-line box, or pasted: refused all the same.
    auto* province = control<QComboBox>("txtProv");
    // The province box takes typed characters through the box itself, which holds the focus.
    province->setFocus();
    typeText(province, QStringLiteral("Ω"));
    EXPECT_EQ(province->currentText(), QString());
    auto* family = control<QPlainTextEdit>("txtFamiglia");
    family->setPlainText(QStringLiteral("Moglie"));
    family->moveCursor(QTextCursor::End);
    // A pasted text with characters the archive cannot hold is refused whole. Nothing of the
    // insert stays, not even its leading blank.
    family->insertPlainText(QStringLiteral(" Zoë 日本"));
    EXPECT_EQ(family->toPlainText(), QStringLiteral("Moglie"));
    control<QLineEdit>("txtNome")->insert(QStringLiteral("Ĳsbrand"));
    EXPECT_EQ(text("txtNome"), QString());
    // Five beeps in all: for Ł, the y, Ω, the family insert and the name insert. No message box
    // appears.
    EXPECT_EQ(t.messages.beeps(), 5);
    EXPECT_TRUE(t.messages.asked().isEmpty());
}

TEST_F(ArchiveWindowTest, ProvinceBoxCompletesTypedLetters)
{
    auto* province = control<QComboBox>("txtProv");
    QLineEdit* edit = province->lineEdit();
    // Typed into the list itself, which holds the focus, as a user's keys are.
    province->setFocus();
    // P completes to PA with the added A selected, so the next letter replaces it. D gives PD, a
    // full match with nothing selected. X goes beyond any province and is kept. J matches nothing
    // and stays alone.
    QTest::keyClick(province, Qt::Key_P);
    EXPECT_EQ(edit->text(), QStringLiteral("PA"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("A"));
    QTest::keyClick(province, Qt::Key_D);
    EXPECT_EQ(edit->text(), QStringLiteral("PD"));
    EXPECT_EQ(edit->selectedText(), QString());
    QTest::keyClick(province, Qt::Key_X);
    EXPECT_EQ(edit->text(), QStringLiteral("PDX"));
    edit->clear();
    QTest::keyClick(province, Qt::Key_J);
    EXPECT_EQ(edit->text(), QStringLiteral("J"));

    // Keys that make no letter never complete.
    edit->clear();
    QTest::keyClick(province, Qt::Key_P);
    // Backspace removes the selected completion and leaves P. Left, Home, a 5 typed at the start,
    // Right and Delete complete nothing, so 5P stays with nothing selected.
    QTest::keyClick(province, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("P"));
    for (const Qt::Key key : { Qt::Key_Left, Qt::Key_Home, Qt::Key_5, Qt::Key_Right, Qt::Key_Delete }) {
        QTest::keyClick(province, key);
    }
    EXPECT_EQ(edit->text(), QStringLiteral("5P"));
    EXPECT_EQ(edit->selectedText(), QString());

    // A letter key with Ctrl or Alt types no letter: in the empty box it completes nothing.
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Copy, select all, undo, cut and a shifted paste each send a letter key with Ctrl held, and
    // none may type or complete a province.
    const Row commands[] = {
        { Qt::Key_C, Qt::ControlModifier },
        { Qt::Key_A, Qt::ControlModifier },
        { Qt::Key_Z, Qt::ControlModifier },
        { Qt::Key_X, Qt::ControlModifier },
        { Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier },
    };
    for (const Row& row : commands) {
        // Names the chord behind a failure.
        SCOPED_TRACE(QKeySequence(row.key | row.modifiers).toString().toStdString());
        edit->setText(QString());
        QTest::keyClick(province, row.key, row.modifiers);
        EXPECT_EQ(edit->text(), QString());
    }
    // Qt's text box takes the letter of Alt+P, but nothing is completed after it.
    edit->setText(QString());
    QTest::keyClick(province, Qt::Key_P, Qt::AltModifier);
    // Fewer than two characters means no completion was added after whatever the box typed.
    EXPECT_LT(edit->text().size(), 2) << edit->text().toStdString();
    // Nor when Ctrl is let go before the letter.
    edit->setText(QString());
    // Ctrl is held for the press of C and released before the release of C.
    QTest::keyPress(province, Qt::Key_C, Qt::ControlModifier);
    QTest::keyRelease(province, Qt::Key_C, Qt::NoModifier);
    EXPECT_EQ(edit->text(), QString());
    // Cutting the whole text with Ctrl+X leaves it empty.
    edit->setText(QStringLiteral("PD"));
    // With the whole text selected, Ctrl+X must leave the box empty and must not complete from
    // nothing.
    edit->selectAll();
    QTest::keyClick(province, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString());
    // Shift makes a capital, which is typed and completes.
    QTest::keyClick(province, Qt::Key_P, Qt::ShiftModifier);
    // Shift gives a capital P, which is typed and completes to PA as a bare P does.
    EXPECT_EQ(edit->text(), QStringLiteral("PA"));
}

TEST_F(ArchiveWindowTest, EnterMovesOnOnlyFromTheProvinceBox)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    auto* province = control<QComboBox>("txtProv");
    province->setFocus();
    // Enter in the province box moves the focus on to txtCAP without adding its text as a list
    // item.
    QTest::keyClick(province, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), control("txtCAP"));
    EXPECT_EQ(province->count(), 104); // Enter adds nothing to the list

    auto* cap = control<QLineEdit>("txtCAP");
    // Enter in a plain text box such as txtCAP moves nothing.
    QTest::keyClick(cap, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), cap);

    QTest::mouseClick(control("lblCallFatti"), Qt::LeftButton);
    auto* family = control<QPlainTextEdit>("txtFamiglia");
    family->setFocus();
    typeText(family, QStringLiteral("a"));
    // In the family box Enter breaks the line. controlText gives the break as a carriage return
    // plus line feed.
    QTest::keyClick(family, Qt::Key_Return);
    typeText(family, QStringLiteral("b"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), family);
    EXPECT_EQ(window->controlText(RubricaRecord::Famiglia), QStringLiteral("a\r\nb"));
}

TEST_F(ArchiveWindowTest, RecordsTheKeyboardWouldRefuseShowAsStoredAndSaveUnchanged)
{
    // Written by other programs: a lone line feed that makes a civil status one character too long
    // as the boxes count it, a byte outside the code page in a surname, a lone carriage return.
    const QByteArray original = readAllOf(QStringLiteral(FIXTURES_DIR "/keyboard-refused.edb"));
    // Four records of 1442 bytes, each showing one of the oddities named above.
    ASSERT_EQ(original.size(), 4 * 1442);
    writeFile(edb(), original);
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        // Each record is shown and saved without edits. The whole file must stay the same after
        // every save, and no beep may sound.
        window->showNextRecord();
        const RubricaRecord stored = RubricaRecord::fromBytes(original.constData() + (number - 1) * 1442);
        EXPECT_EQ(window->marker(), QStringLiteral(" %1").arg(number));
        for (const auto field : { RubricaRecord::Cognome, RubricaRecord::Nome, RubricaRecord::Citta }) {
            // The single-line fields show exactly what is stored, trimmed.
            EXPECT_EQ(window->controlText(field), stored.trimmed(field));
        }
        EXPECT_EQ(text("txtCivile").left(6), stored.trimmed(RubricaRecord::Civile).left(6));
        EXPECT_EQ(text("txtFamiglia").left(6), stored.trimmed(RubricaRecord::Famiglia).left(6));
        window->saveRecord();
        EXPECT_EQ(readAllOf(edb()), original);
    }
    EXPECT_EQ(t.messages.beeps(), 0);

    // Another field changed: only that field changes in the file.
    window->showFirstRecord();
    // Record 2 is shown and only its name is changed.
    window->showNextRecord();
    control<QLineEdit>("txtNome")->setText(QStringLiteral("ANNA MARIA"));
    window->saveRecord();
    QByteArray expected = original;
    // Record 2 starts at byte 1442. Its name occupies 30 bytes from 30 bytes in, padded with
    // blanks, and only those bytes may change.
    expected.replace(1442 + 30, 30, QByteArray("ANNA MARIA").leftJustified(30, ' '));
    EXPECT_EQ(readAllOf(edb()), expected);
}

TEST_F(ArchiveWindowTest, ANoBreakSpaceInAFreeTextFieldIsSavedAsItStandsInTheBox)
{
    // Windows-1252 holds the no-break space (0xA0): a free-text box gives it back, not a blank,
    // whether it came from the archive or from the keyboard.
    const QString noBreak(QChar(0x00A0));
    // The no-break space is stored in the family field, between words, so the test can see whether
    // it comes back as a blank.
    RubricaRecord stored = person(QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    stored.setField(RubricaRecord::Famiglia, QStringLiteral("Moglie:") + noBreak + QStringLiteral("Anna\r\nFiglio"));
    store({ stored });
    window->showFirstRecord();

    // The second page must be shown before its boxes take focus and typing.
    QTest::mouseClick(control("lblCallFatti"), Qt::LeftButton);
    auto* family = control<QPlainTextEdit>("txtFamiglia");
    family->setFocus();
    family->moveCursor(QTextCursor::End);
    typeText(family, QStringLiteral(": Luca"));
    auto* studies = control<QPlainTextEdit>("txtStudio");
    studies->setFocus();
    typeText(studies, QStringLiteral("Laurea") + noBreak + QStringLiteral("triennale"));
    // The typed no-break space is accepted without a beep.
    EXPECT_EQ(t.messages.beeps(), 0);
    window->saveRecord();

    const RubricaRecord saved = RubricaRecord::fromBytes(readAllOf(edb()).constData());
    // The stored no-break space and the typed text after it both come back unchanged.
    EXPECT_EQ(saved.trimmed(RubricaRecord::Famiglia),
        QStringLiteral("Moglie:") + noBreak + QStringLiteral("Anna\r\nFiglio: Luca"));
    EXPECT_EQ(saved.trimmed(RubricaRecord::Studio), QStringLiteral("Laurea") + noBreak + QStringLiteral("triennale"));
}

TEST_F(ArchiveWindowTest, AFailedRewriteKeepsTheWindowSoItSavesAsANewRecord)
{
    // The shown record loses its archive in two ways: the file alone is removed, or the whole
    // folder is.
    const std::pair<const char*, std::function<void()>> damages[] = {
        { "file deleted", [this] { QFile::remove(edb()); } },
        { "folder deleted", [this] { QDir(t.archive.folder()).removeRecursively(); } },
    };
    for (const auto& [story, damage] : damages) {
        SCOPED_TRACE(story);
        store(numbered(3));
        window->showLastRecord();
        control<QLineEdit>("txtNome")->setText(QStringLiteral("MODIFICATO"));
        damage();
        const QByteArray before = readAllOf(edb());
        // The rewrite of record 3 fails with no change on disk and keeps both the shown surname
        // and the edited name.
        window->saveRecord();
        EXPECT_EQ(lastMessage(), QStringLiteral("Impossibile salvare le modifiche."));
        EXPECT_EQ(readAllOf(edb()), before);
        EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME3"));
        EXPECT_EQ(text("txtNome"), QStringLiteral("MODIFICATO"));

        // The second save appends the window as a new record. before is empty in both cases, so
        // exactly 1442 bytes follow, holding the edited name.
        window->saveRecord();
        EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Il Record N. ")));
        const QByteArray after = readAllOf(edb());
        ASSERT_EQ(after.size(), before.size() + 1442);
        EXPECT_EQ(RubricaRecord::fromBytes(after.constData() + before.size()).trimmed(RubricaRecord::Nome),
            QStringLiteral("MODIFICATO"));
    }
}

TEST_F(ArchiveWindowTest, ARewriteAfterAnotherProgramDeletedAnEarlierRecordWritesNothing)
{
    // The window moves to record 3 of five before another process deletes record 1.
    store(numbered(5));
    window->showFirstRecord();
    window->showNextRecord();
    window->showNextRecord();
    OwnSessionProcess other;
    // ARCHIVE_WORKER runs as a separate process against the same folder. Waiting up to 60000 ms
    // and checking its exit code makes sure the deletion is complete before the save.
    other.start(QStringLiteral(ARCHIVE_WORKER), { t.archive.folder(), QStringLiteral("delete"), QStringLiteral("1") });
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0);
    const QByteArray before = readAllOf(edb());

    control<QLineEdit>("txtNome")->setText(QStringLiteral("MODIFICATO"));
    // The rewrite writes nothing, says the archive was changed by another window, and keeps the
    // edited name.
    window->saveRecord();
    EXPECT_EQ(lastMessage(),
        QStringLiteral(
            "L'archivio è stato modificato da un'altra finestra: le modifiche non sono state salvate.\r\n\r\n"
            "Cercare di nuovo il Record e ripetere le modifiche."));
    EXPECT_EQ(lastTitle(), QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
    EXPECT_EQ(t.messages.asked().last().code, MessageCode::OkExclamation);
    EXPECT_EQ(t.messages.beeps(), 1);
    EXPECT_EQ(readAllOf(edb()), before);
    EXPECT_EQ(text("txtNome"), QStringLiteral("MODIFICATO"));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME3"));
}

TEST_F(ArchiveWindowTest, TheLastRecordSavedAfterAnotherProgramDeletedAnEarlierOneIsStoredOnce)
{
    // Here the shown record 4 no longer exists after the outside deletion, which leaves three
    // records.
    store(numbered(4));
    window->showLastRecord();
    ASSERT_EQ(window->marker(), QStringLiteral(" 4"));
    OwnSessionProcess other;
    other.start(QStringLiteral(ARCHIVE_WORKER), { t.archive.folder(), QStringLiteral("delete"), QStringLiteral("1") });
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0);

    control<QLineEdit>("txtNome")->setText(QStringLiteral("MODIFICATO"));
    window->saveRecord();
    // Both saves are refused rather than appended, so record 4 is stored once, as records 2 to 4
    // of the original.
    window->saveRecord();
    ASSERT_EQ(t.messages.asked().size(), 2);
    for (const auto& asked : t.messages.asked()) {
        EXPECT_EQ(asked.text,
            QStringLiteral(
                "L'archivio è stato modificato da un'altra finestra: le modifiche non sono state salvate.\r\n\r\n"
                "Cercare di nuovo il Record e ripetere le modifiche."));
        EXPECT_EQ(asked.title, QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
        EXPECT_EQ(asked.code, MessageCode::OkExclamation);
    }
    EXPECT_EQ(t.messages.beeps(), 2);
    EXPECT_EQ(readAllOf(edb()), bytesOf(numbered(4).mid(1)));
    EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME4"));
    EXPECT_EQ(text("txtNome"), QStringLiteral("MODIFICATO"));
    // The window still names record 4 and keeps the edited name, ready for the user to find the
    // record again.
    EXPECT_EQ(window->marker(), QStringLiteral(" 4"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Record corrente: NOME4 COGNOME4"));
}

TEST_F(ArchiveWindowTest, EveryCommandOnAnArchiveInUseSaysSoAndChangesNothing)
{
    // Record 1 is shown and edited, and its bytes are kept, before the archive is held from
    // outside.
    store(numbered(3));
    window->showFirstRecord();
    control<QLineEdit>("txtNome")->setText(QStringLiteral("MODIFICATO"));
    const QByteArray before = readAllOf(edb());
    // The window's wait for the lock is cut to 200 ms, so each command gives up quickly while
    // ArchiveHolder holds the archive.
    t.archive.setLockWait(200ms);
    ArchiveHolder other(t.archive.folder());
    ASSERT_TRUE(other.holds());

    struct Command {
        const char* action;
        QList<MessageAnswer> answers; // to the question before the command
    };
    // The list covers navigation, save, both deletions after their Yes, measuring and search. Each
    // must say only that the archive is in use and change nothing.
    const Command commands[] = {
        { "mnuPrimo", {} },
        { "mnuPrecedente", {} },
        { "mnuSuccessivo", {} },
        { "mnuUltimo", {} },
        { "mnuSalva", {} },
        { "mnuElimina", { MessageAnswer::Yes } },
        { "mnuCaput", { MessageAnswer::Yes } },
        { "mnuDimensioni", {} },
        { "mnuTrova", {} },
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.action);
        t.messages.clear();
        for (MessageAnswer answer : command.answers) {
            t.messages.answer(answer);
        }
        trigger(command.action);
        // One message per queued answer, plus the in-use message, since each question is asked
        // before the archive is tried.
        ASSERT_EQ(t.messages.asked().size(), command.answers.size() + 1);
        expectArchiveInUseSaid();
        EXPECT_EQ(window->marker(), QStringLiteral(" 1"));
        EXPECT_EQ(control<QLabel>("lblPosizione")->text(), QStringLiteral(" 1"));
        EXPECT_EQ(text("txtCognome"), QStringLiteral("COGNOME1"));
        EXPECT_EQ(text("txtNome"), QStringLiteral("MODIFICATO"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Record corrente: NOME1 COGNOME1"));
        // No record list may open while the archive is held.
        EXPECT_EQ(t.windows.find(QStringLiteral("Elenco")), nullptr);
        EXPECT_EQ(readAllOf(edb()), before);
    }

    // Once the archive is released, the same save goes through as a rewrite of record 1 with the
    // edited name.
    ASSERT_TRUE(other.release());
    trigger("mnuSalva");
    EXPECT_EQ(lastMessage(), QStringLiteral("Le modifiche apportate al Record N.  1 sono state inserite in archivio."));
    EXPECT_EQ(RubricaRecord::fromBytes(readAllOf(edb()).constData()).trimmed(RubricaRecord::Nome),
        QStringLiteral("MODIFICATO"));
}
