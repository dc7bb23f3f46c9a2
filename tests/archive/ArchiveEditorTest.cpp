/*
 * Tests ArchiveEditor against a real Rubrica.edb in a temporary folder. ArchiveFolder stores
 * records and provides the files object whose failures can be injected. EditorFolder builds an
 * editor over that same location and files, and startWorker changes the archive from a separate
 * process while the editor holds a record. Most tests check a refusal's notice text, title, code
 * and beep. They then compare the file's bytes with those read before the attempt, so any refused
 * save or deletion must leave the archive byte for byte as it was.
 */
#include "ArchiveTestSupport.h"

#include "archive/ArchiveEditor.h"
#include "archive/RecordList.h"
#include "support/OwnSessionProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

namespace {

using F = RubricaRecord;

// Builds `count` records with surnames prefix1 to prefixN and names NOME1 to NOMEN;
// numbered("COGNOME", 3) gives COGNOME1/NOME1 to COGNOME3/NOME3.
QList<RubricaRecord> numbered(const QString& prefix, int count)
{
    QList<RubricaRecord> records;
    // Counting from 1 makes each surname's number match the editor's marker, so marker " 3" shows
    // COGNOME3.
    for (int i = 1; i <= count; ++i) {
        records.append(person(prefix + QString::number(i), QStringLiteral("NOME%1").arg(i)));
    }
    return records;
}

// The archive code of this program in a process of its own, started beside the test.
std::unique_ptr<QProcess> startWorker(const QString& folder, const QStringList& arguments)
{
    // The worker gets the folder first, then its command, as in "delete 1" or "append 1 300";
    // forwarded channels put its output in the test's own.
    auto process = std::make_unique<OwnSessionProcess>();
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QStringLiteral(ARCHIVE_WORKER), QStringList { folder } + arguments);
    return process;
}

bool finishedWell(QProcess& process)
{
    // A timeout after four minutes, a crash or a nonzero exit code all count as failure, so
    // callers never go on to read an archive a worker left half done.
    return process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A write-protected Rubrica.edb: it opens for reading only. Tests run as root too, whom the file's
// mode does not stop, so the refusal comes from here.
class WriteProtectedFiles : public FailingFiles {
public:
    // Any open of Rubrica.edb that asks for write access gets null; reads and every other file go
    // on to FailingFiles unchanged.
    std::unique_ptr<QFile> open(const QString& path, QIODevice::OpenMode mode) override
    {
        if (path.endsWith(QStringLiteral("Rubrica.edb")) && (mode & QIODevice::WriteOnly)) {
            return nullptr;
        }
        return FailingFiles::open(path, mode);
    }
};

// The editor is initialised after the ArchiveFolder base, so `location` and `files` already exist,
// and faults set on `files` reach the editor.
struct EditorFolder : ArchiveFolder {
    ArchiveEditor editor { location, files };

    // The texts of the record the editor shows; tests copy them, change a field and hand the copy
    // to save.
    PersonTexts shown() const { return editor.shownTexts(); }
};

} // namespace

TEST(ArchiveEditorTest, TwoProgramsAppendingAndDeletingAtOnceLoseNoRecord)
{
    ArchiveFolder folder;
    // The file starts with 150 records, PRIMA1 to PRIMA150.
    folder.store(numbered(QStringLiteral("PRIMA"), 150));
    const std::unique_ptr<QProcess> appender
        = startWorker(folder.dir.path(), { QStringLiteral("append"), QStringLiteral("1"), QStringLiteral("300") });
    // Both workers run at the same time as the appender, each locking the archive as the product
    // code does.
    const std::unique_ptr<QProcess> deleter
        = startWorker(folder.dir.path(), { QStringLiteral("delete"), QStringLiteral("100") });
    ASSERT_TRUE(finishedWell(*appender));
    ASSERT_TRUE(finishedWell(*deleter));

    const QByteArray bytes = readAllOf(folder.edb());
    // 150 stored plus 300 appended minus 100 deleted leaves 350 records, and a record is F::Size
    // bytes each; a lost or doubled write shows up here.
    ASSERT_EQ(bytes.size(), 350 * F::Size);
    QMap<QString, int> seen;
    for (int i = 0; i < 350; ++i) {
        // Records are counted by trimmed surname, so each surviving person must be seen exactly
        // once below.
        ++seen[RubricaRecord::fromBytes(bytes.constData() + i * F::Size).trimmed(F::Cognome)];
    }
    for (int i = 1; i <= 300; ++i) {
        EXPECT_EQ(seen.value(QStringLiteral("PERSONA%1").arg(i)), 1) << i;
    }
    // The checks expect PRIMA1 to PRIMA100 to be the hundred deleted.
    for (int i = 101; i <= 150; ++i) {
        EXPECT_EQ(seen.value(QStringLiteral("PRIMA%1").arg(i)), 1) << i;
    }
}

TEST(ArchiveEditorTest, ARecordAnotherProgramMovedIsNeitherRewrittenNorDeleted)
{
    EditorFolder folder;
    folder.store(numbered(QStringLiteral("COGNOME"), 5));
    ASSERT_EQ(folder.editor.showFirst(), ArchiveEditor::Navigated::Record);
    ASSERT_EQ(folder.editor.showNext(), ArchiveEditor::Navigated::Record);
    ASSERT_EQ(folder.editor.showNext(), ArchiveEditor::Navigated::Record);
    // The marker carries a leading blank: record 3 reads " 3".
    ASSERT_EQ(folder.editor.marker(), QStringLiteral(" 3"));
    // The other program deletes record 1: record 3 is now the former record 4.
    const std::unique_ptr<QProcess> other
        = startWorker(folder.dir.path(), { QStringLiteral("delete"), QStringLiteral("1") });
    ASSERT_TRUE(finishedWell(*other));
    // The archive as the other program left it; nothing the editor tries below may change it.
    const QByteArray before = readAllOf(folder.edb());

    PersonTexts typed = folder.shown();
    typed[F::Nome] = QStringLiteral("MODIFICATO");
    // The editor still takes record 3 to be COGNOME3, but that slot now holds COGNOME4, so the
    // save must be refused as Changed rather than overwrite another person.
    const ArchiveEditor::SaveResult saved = folder.editor.save(typed);
    EXPECT_EQ(saved.outcome, ArchiveEditor::Saved::Changed);
    EXPECT_EQ(saved.notice.text,
        QStringLiteral(
            "L'archivio è stato modificato da un'altra finestra: le modifiche non sono state salvate.\r\n\r\n"
            "Cercare di nuovo il Record e ripetere le modifiche."));
    EXPECT_EQ(saved.notice.title, QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
    EXPECT_EQ(saved.notice.code, MessageCode::OkExclamation);
    EXPECT_TRUE(saved.notice.beep);
    // The refusal keeps the editor on the same marker, so the user can search again.
    EXPECT_EQ(folder.editor.marker(), QStringLiteral(" 3"));

    // Deleting the moved record is refused as well, and neither attempt writes a byte.
    const ArchiveEditor::DeleteResult deleted = folder.editor.deleteCurrent();
    EXPECT_FALSE(deleted.deleted);
    EXPECT_EQ(deleted.notice.title, QStringLiteral("Vernubo 3.0 - Impossibile cancellare il Record"));
    EXPECT_EQ(readAllOf(folder.edb()), before);
}

// The last record shown, and another program deletes an earlier one: the archive now ends before
// the number shown, which is no reason to blame the system, nor to delete anything.
TEST(ArchiveEditorTest, TheLastRecordMovedByAnotherProgramsDeletionIsNotDeletedAndTheChangeIsSaid)
{
    EditorFolder folder;
    folder.store(numbered(QStringLiteral("COGNOME"), 4));
    // With 4 records, showLast shows record 4; after the other program's deletion only 3 remain.
    ASSERT_EQ(folder.editor.showLast(), ArchiveEditor::Navigated::Record);
    const std::unique_ptr<QProcess> other
        = startWorker(folder.dir.path(), { QStringLiteral("delete"), QStringLiteral("1") });
    ASSERT_TRUE(finishedWell(*other));
    const QByteArray before = readAllOf(folder.edb());

    const ArchiveEditor::DeleteResult deleted = folder.editor.deleteCurrent();
    EXPECT_FALSE(deleted.deleted);
    EXPECT_EQ(deleted.notice.text,
        QStringLiteral("L'archivio è stato modificato da un'altra finestra: il Record non è stato cancellato.\r\n\r\n"
                       "Cercare di nuovo il Record da cancellare."));
    EXPECT_EQ(deleted.notice.title, QStringLiteral("Vernubo 3.0 - Impossibile cancellare il Record"));
    // The marker still names the record that is now past the archive's end.
    EXPECT_EQ(folder.editor.marker(), QStringLiteral(" 4"));
    EXPECT_EQ(readAllOf(folder.edb()), before);
}

TEST(ArchiveEditorTest, AWriteProtectedArchiveIsReadAndEveryChangeIsRefused)
{
    QTemporaryDir dir;
    const FixedArchiveLocation location(dir.path());
    WriteProtectedFiles files;
    const QString edb = dir.filePath(QStringLiteral("Rubrica.edb"));
    const QByteArray stored = bytesOf(numbered(QStringLiteral("COGNOME"), 2));
    writeFile(edb, stored);
    // For a user other than root the 0444 mode refuses the write; for root, WriteProtectedFiles
    // does.
    ASSERT_EQ(::chmod(QFile::encodeName(edb).constData(), 0444), 0);

    ArchiveEditor editor(location, files);
    ASSERT_EQ(editor.showLast(), ArchiveEditor::Navigated::Record);
    EXPECT_EQ(editor.shownTexts()[F::Cognome], QStringLiteral("COGNOME2"));
    // 2884 bytes is 2 records of F::Size, 1442 bytes each; only the first 56 characters of the
    // notice are compared.
    EXPECT_EQ(
        editor.archiveSize().text.left(56), QStringLiteral("Il file di archivio misura 2884 byte e contiene 2 Record"));
    RecordList list;
    // Listing needs only reading, so it still works on the protected file.
    EXPECT_TRUE(list.fill(ArchiveFile(location, files), ShownList::Names));
    EXPECT_EQ(list.entries().size(), 2);

    PersonTexts typed = editor.shownTexts();
    typed[F::Nome] = QStringLiteral("MODIFICATO");
    const ArchiveEditor::SaveResult rewritten = editor.save(typed);
    EXPECT_EQ(rewritten.outcome, ArchiveEditor::Saved::Failed);
    EXPECT_TRUE(rewritten.notice.text.startsWith(QStringLiteral("Il Sistema non permette di salvare i dati.")));
    const ArchiveEditor::DeleteResult deleted = editor.deleteCurrent();
    EXPECT_FALSE(deleted.deleted);
    EXPECT_TRUE(deleted.notice.text.startsWith(QStringLiteral("Il sistema non permette di cancellare i dati.")));
    // After clear, the save is an append of a new record, which is refused just like the rewrite.
    editor.clear();
    EXPECT_EQ(editor.save(typed).outcome, ArchiveEditor::Saved::Failed);
    EXPECT_EQ(readAllOf(edb), stored);
}

TEST(ArchiveEditorTest, AFullDiskIsSaidAsSuchAndChangesNothing)
{
    for (const FullDiskCase& c : fullDiskCases) {
        // Both the full-disk and the over-quota errno must give the same no-space notice.
        for (const int error : { ENOSPC, EDQUOT }) {
            SCOPED_TRACE(::testing::Message() << c.name << (error == EDQUOT ? ", the quota" : ""));
            EditorFolder folder;
            // Cases that are an archive's first save start with no records stored.
            if (!c.firstSave) {
                folder.store(numbered(QStringLiteral("COGNOME"), 3));
            }
            if (c.shown) {
                ASSERT_EQ(folder.editor.showFirst(), ArchiveEditor::Navigated::Record);
            }
            const QString marker = folder.editor.marker();
            PersonTexts typed = folder.shown();
            typed[F::Nome] = QStringLiteral("MODIFICATO");
            const QByteArray before = readAllOf(folder.edb());
            // The injected fault: which step fails, how many bytes may be written first, and with
            // which errno.
            folder.files.failAt = c.step;
            folder.files.writeBudget = c.budget;
            folder.files.error = error;

            ArchiveNotice notice;
            if (c.deletion) {
                const ArchiveEditor::DeleteResult result = folder.editor.deleteCurrent();
                EXPECT_FALSE(result.deleted);
                notice = result.notice;
            } else {
                const ArchiveEditor::SaveResult result = folder.editor.save(typed);
                EXPECT_EQ(result.outcome, ArchiveEditor::Saved::NoSpace);
                notice = result.notice;
            }
            // The title and icon of the save's and of the deletion's other failures.
            EXPECT_EQ(notice.text,
                c.deletion ? noSpaceToDelete(folder.location.path()) : noSpaceToSave(folder.location.path()));
            EXPECT_EQ(notice.title,
                c.deletion ? QStringLiteral("Vernubo 3.0 - Impossibile cancellare il Record")
                           : QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
            // Deletion and save use different icons for the same kind of failure: OkInformation
            // and Ok.
            EXPECT_EQ(notice.code, c.deletion ? MessageCode::OkInformation : MessageCode::Ok);
            EXPECT_TRUE(notice.beep);
            EXPECT_EQ(folder.editor.marker(), marker);
            EXPECT_EQ(readAllOf(folder.edb()), before);
            // The folder holds exactly the files it held before, so a failed attempt leaves no
            // partial or extra file behind.
            EXPECT_EQ(filesIn(folder.dir.path()), archiveFiles(!c.firstSave));
            // Once there is room, the same texts are saved.
            folder.files.failAt = FailingFiles::Step::None;
            if (!c.deletion) {
                // A shown record is written back in place; without one the texts become a new
                // record.
                EXPECT_EQ(folder.editor.save(typed).outcome,
                    c.shown ? ArchiveEditor::Saved::Rewritten : ArchiveEditor::Saved::Appended);
            }
        }
    }
}

TEST(ArchiveEditorTest, TheAppendThatCreatesTheArchiveSyncsItsFolder)
{
    EditorFolder folder;
    PersonTexts typed;
    typed[F::Cognome] = QStringLiteral("ROSSI");
    // The archive does not exist yet, so this first append creates it and must also sync the
    // folder; that folder sync is made to fail.
    folder.files.failAt = FailingFiles::Step::SyncFolder;
    EXPECT_EQ(folder.editor.save(typed).outcome, ArchiveEditor::Saved::Failed);
    EXPECT_EQ(filesIn(folder.dir.path()), archiveFiles(false)); // the failed save took its file away
    // The failed first save stays in new-record mode.
    EXPECT_EQ(folder.editor.marker(), QString());

    folder.files.failAt = FailingFiles::Step::None;
    folder.files.log.clear();
    EXPECT_EQ(folder.editor.save(typed).outcome, ArchiveEditor::Saved::Appended);
    // The file is synced before its folder, in this order.
    EXPECT_EQ(folder.files.log, QStringList({ QStringLiteral("sync Rubrica.edb"), QStringLiteral("sync folder") }));
    // clear returns to new-record mode; now the file exists, so the second append needs no folder
    // sync.
    folder.editor.clear();
    folder.files.log.clear();
    EXPECT_EQ(folder.editor.save(typed).outcome, ArchiveEditor::Saved::Appended);
    EXPECT_EQ(folder.files.log, QStringList({ QStringLiteral("sync Rubrica.edb") })); // the file was there already
}

TEST(ArchiveEditorTest, ARewriteChangesOnlyTheFieldsTheUserChanged)
{
    EditorFolder folder;
    // Bytes no keyboard gives: leading blanks, a lone line feed, a byte outside the code page.
    QByteArray record = bytesOf({ person(QStringLiteral("ROSSI"), QStringLiteral("ANNA")) });
    // The first 6 bytes of Nome become "  ANNA", two leading blanks the shown text would not
    // reproduce.
    record.replace(F::offset(F::Nome), 6, "  ANNA");
    record[F::offset(F::Civile) + 3] = '\n';
    record[F::offset(F::Web) + 1] = char(0x81);
    // A byte set in Riserva3, which must come through both saves unchanged.
    record[F::offset(F::Riserva3)] = 'R';
    // store({}) sets up the folder empty; the crafted record then becomes the archive's whole
    // contents.
    folder.store({});
    writeFile(folder.edb(), record);
    ASSERT_EQ(folder.editor.showFirst(), ArchiveEditor::Navigated::Record);

    // Saved unchanged, the record stays byte for byte.
    EXPECT_EQ(folder.editor.save(folder.shown()).outcome, ArchiveEditor::Saved::Rewritten);
    EXPECT_EQ(readAllOf(folder.edb()), record);

    PersonTexts typed = folder.shown();
    typed[F::Cognome] = QStringLiteral("BIANCHI");
    EXPECT_EQ(folder.editor.save(typed).outcome, ArchiveEditor::Saved::Rewritten);
    QByteArray expected = record;
    // Cognome is the record's first 30 bytes, padded with blanks; every other byte, odd ones
    // included, must stay as it was.
    expected.replace(0, 30, QByteArray("BIANCHI").leftJustified(30, ' '));
    EXPECT_EQ(readAllOf(folder.edb()), expected);
}

TEST(ArchiveEditorTest, NavigationStaysWithinTheArchive)
{
    struct Case {
        const char* story;
        // Each step is a navigation member taking no argument, called in turn on a fresh editor.
        QList<ArchiveEditor::Navigated (ArchiveEditor::*)()> steps;
        QString marker;
    };
    using E = ArchiveEditor;
    // From new-record mode both next and previous land on record 1; stepping past either end stays
    // on the end record.
    const Case cases[] = {
        { "next from new-record mode", { &E::showNext }, QStringLiteral(" 1") },
        { "previous from new-record mode", { &E::showPrevious }, QStringLiteral(" 1") },
        { "last", { &E::showLast }, QStringLiteral(" 5") },
        { "next after the last", { &E::showLast, &E::showNext }, QStringLiteral(" 5") },
        { "previous after the first", { &E::showFirst, &E::showPrevious }, QStringLiteral(" 1") },
        { "first, next, next", { &E::showFirst, &E::showNext, &E::showNext }, QStringLiteral(" 3") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        EditorFolder folder;
        folder.store(numbered(QStringLiteral("COGNOME"), 5));
        for (const auto step : c.steps) {
            EXPECT_EQ((folder.editor.*step)(), ArchiveEditor::Navigated::Record);
        }
        EXPECT_EQ(folder.editor.marker(), c.marker);
        // " 3" trimmed gives "3", so the record shown must be COGNOME3.
        EXPECT_EQ(folder.shown()[F::Cognome], QStringLiteral("COGNOME") + c.marker.trimmed());
    }

    EditorFolder empty;
    // With no records, navigation returns NewRecord and shows no marker.
    EXPECT_EQ(empty.editor.showNext(), ArchiveEditor::Navigated::NewRecord);
    EXPECT_EQ(empty.editor.marker(), QString());
    // The test expects the archive file to exist after the navigation.
    EXPECT_TRUE(QFile::exists(empty.edb()));
}

TEST(ArchiveEditorTest, OnlyAnArchiveThatNoLongerExistsLeavesNewRecordModeSoTheTextsSaveAsANewRecord)
{
    // The notice shared by the two cases where the archive changed under the shown record.
    const QString changed = QStringLiteral(
        "L'archivio è stato modificato da un'altra finestra: le modifiche non sono state salvate.\r\n\r\n"
        "Cercare di nuovo il Record e ripetere le modifiche.");
    struct Case {
        const char* story;
        // Runs after the texts are taken and before the save, so the editor still holds the old
        // view.
        std::function<void(EditorFolder&)> change;
        ArchiveEditor::Saved outcome;
        QString text;
    };
    const Case cases[] = {
        { "the archive deleted", [](EditorFolder& folder) { QFile::remove(folder.edb()); }, ArchiveEditor::Saved::Gone,
            QStringLiteral("Impossibile salvare le modifiche.") },
        // The person shown may stand under another number now: saved as a new record, it would
        // be in the archive twice.
        { "another program deleted an earlier record",
            [](EditorFolder& folder) {
                const std::unique_ptr<QProcess> other
                    = startWorker(folder.dir.path(), { QStringLiteral("delete"), QStringLiteral("1") });
                ASSERT_TRUE(finishedWell(*other));
            },
            ArchiveEditor::Saved::Changed, changed },
        { "the archive cut short where it stands",
            [](EditorFolder& folder) { folder.store(numbered(QStringLiteral("COGNOME"), 2)); },
            ArchiveEditor::Saved::Changed, changed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        EditorFolder folder;
        folder.store(numbered(QStringLiteral("COGNOME"), 3));
        ASSERT_EQ(folder.editor.showLast(), ArchiveEditor::Navigated::Record);
        PersonTexts typed = folder.shown();
        typed[F::Nome] = QStringLiteral("MODIFICATO");
        c.change(folder);
        const QByteArray before = readAllOf(folder.edb());

        // Changed cases save twice: a refusal does not leave record 3, so the second save is
        // refused the same way.
        for (int attempt = 0; attempt < 2 && c.outcome == ArchiveEditor::Saved::Changed; ++attempt) {
            const ArchiveEditor::SaveResult refused = folder.editor.save(typed);
            EXPECT_EQ(refused.outcome, c.outcome);
            EXPECT_EQ(refused.notice.text, c.text);
            EXPECT_EQ(refused.notice.title, QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
            EXPECT_EQ(refused.notice.code, MessageCode::OkExclamation);
            EXPECT_TRUE(refused.notice.beep);
            EXPECT_EQ(folder.editor.marker(), QStringLiteral(" 3"));
            EXPECT_EQ(readAllOf(folder.edb()), before);
        }
        if (c.outcome == ArchiveEditor::Saved::Gone) {
            // The first save after deletion reports Gone and drops the marker, returning to
            // new-record mode.
            const ArchiveEditor::SaveResult refused = folder.editor.save(typed);
            EXPECT_EQ(refused.outcome, c.outcome);
            EXPECT_EQ(refused.notice.text, c.text);
            EXPECT_TRUE(refused.notice.beep);
            EXPECT_EQ(folder.editor.marker(), QString());
            EXPECT_EQ(readAllOf(folder.edb()), QByteArray());

            // Only then do the same texts save, as record 1 of a new archive; the notice pads the
            // number to " 1".
            const ArchiveEditor::SaveResult appended = folder.editor.save(typed);
            EXPECT_EQ(appended.outcome, ArchiveEditor::Saved::Appended);
            EXPECT_EQ(appended.notice.text, QStringLiteral("Il Record N.  1 è stato inserito in archivio."));
        }
    }
}

// Two questions asked about the same record, the first answered: the record the second one named is
// gone, and its "Sì" deletes nothing, neither the record now shown under the same number nor any other.
TEST(ArchiveEditorTest, AConfirmationDeletesOnlyTheRecordItsQuestionNamed)
{
    EditorFolder folder;
    folder.store(numbered(QStringLiteral("COGNOME"), 3));
    ASSERT_EQ(folder.editor.showFirst(), ArchiveEditor::Navigated::Record);
    // Both tokens are taken while record 1 is shown, as two confirmation questions would be.
    const ArchiveEditor::Named first = folder.editor.named();
    const ArchiveEditor::Named second = folder.editor.named();
    ASSERT_TRUE(folder.editor.deleteNamed(first).deleted);
    // The former record 2 is now record 1, shown under the marker the second question named.
    ASSERT_EQ(folder.editor.marker(), QStringLiteral(" 1"));
    const QByteArray before = readAllOf(folder.edb());
    ASSERT_EQ(before.size(), 2 * F::Size);

    // The marker is still " 1", but the token names the deleted person, so nothing is deleted.
    const ArchiveEditor::DeleteResult deleted = folder.editor.deleteNamed(second);
    EXPECT_FALSE(deleted.deleted);
    EXPECT_EQ(deleted.notice.title, QStringLiteral("Vernubo 3.0 - Impossibile cancellare il Record"));
    EXPECT_EQ(readAllOf(folder.edb()), before);
    // The former record 2 stays shown and in the file.
    EXPECT_EQ(folder.editor.shownTexts()[F::Cognome], QStringLiteral("COGNOME2"));
}
