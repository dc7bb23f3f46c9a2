/*
 * Tests the archive's lock in four ways: against a real second process (ArchiveHolder) that holds
 * it while each archive, list and editor operation is tried, against a file-operations double that
 * refuses the lock file a set number of times or cannot make it, against a symbolic link lying
 * where the lock file goes, and against a lock file replaced between its opening and its locking.
 * Each test sets the location's lock wait before acting. It then checks the result, the busy flag,
 * the attempts counted, and that the archive's bytes did not change. The doubles override tryLock,
 * tryLockFolder or openLockFile and otherwise pass the call on.
 */
#include "ArchiveHolder.h"
#include "ArchiveTestSupport.h"

#include "archive/ArchiveEditor.h"
#include "archive/RecordList.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>

using namespace std::chrono_literals;

namespace {

using F = RubricaRecord;

// A lock file that another holder keeps for `busyTries` attempts (or can never be made), with the
// attempts counted and the pointer's shape seen at each.
class LockFileDouble : public FailingFiles {
public:
    // The number of first tryLock calls refused as Busy: with 3, calls one to three are refused
    // and the fourth goes on to FailingFiles.
    int busyTries = 0;
    // When set, every tryLock call is refused with CannotOpen, before busyTries is looked at.
    bool cannotOpen = false;
    int fileTries = 0;
    int folderTries = 0;
    // One entry for each tryLock call: the override cursor's shape at that moment, or nullopt when
    // none is set.
    QList<std::optional<Qt::CursorShape>> cursors;

    std::unique_ptr<FileLock> tryLock(const QString& path, LockRefusal& refusal) override
    {
        ++fileTries;
        const QCursor* shown = QGuiApplication::overrideCursor();
        cursors.append(shown ? std::optional(shown->shape()) : std::nullopt);
        if (cannotOpen) {
            refusal = LockRefusal::CannotOpen;
            return nullptr;
        }
        // fileTries is raised before this comparison, so busyTries 0 lets the very first call
        // through.
        if (fileTries <= busyTries) {
            refusal = LockRefusal::Busy;
            return nullptr;
        }
        return FailingFiles::tryLock(path, refusal);
    }
    std::unique_ptr<FileLock> tryLockFolder(const QString& folder, LockRefusal& refusal) override
    {
        // Folder attempts are counted apart from file attempts; the cases expect one only when no
        // lock file can be made.
        ++folderTries;
        return FailingFiles::tryLockFolder(folder, refusal);
    }
};

// The members are built in their declared order, and each initializer uses the ones above it:
// location takes dir's path, and archive takes location and files.
struct LockFolder {
    QTemporaryDir dir;
    FixedArchiveLocation location { dir.path() };
    LockFileDouble files;
    ArchiveFile archive { location, files };
};

} // namespace

TEST(ArchiveLock, AnArchiveAnotherProgramHoldsIsWaitedForThenRefusedWithNothingReadOrWritten)
{
    // The list is filled before the holder starts, so its refused refill can be checked against
    // the three names it already shows.
    ArchiveFolder folder;
    folder.store(people(3));
    // A 200 ms wait keeps each refused operation short while the other program keeps the lock.
    folder.location.setLockWait(200ms);
    RecordList list;
    ASSERT_TRUE(list.fill(folder.archive, ShownList::Names));
    const QByteArray before = readAllOf(folder.edb());

    ArchiveHolder other(folder.dir.path());
    // The holder's constructor waits up to 60 s for the worker's "held" line; without it nothing
    // below would be tested against a held lock.
    ASSERT_TRUE(other.holds());
    bool busy = false;
    EXPECT_EQ(folder.archive.open(&busy), nullptr);
    EXPECT_TRUE(busy);
    EXPECT_EQ(folder.archive.deleteRecord(1), ArchiveFile::DeleteResult::InUse);
    // busy is cleared before each call, so each true reading comes from that call alone.
    busy = false;
    EXPECT_FALSE(folder.archive.removeArchive(&busy));
    EXPECT_TRUE(busy);
    busy = false;
    EXPECT_FALSE(folder.archive.sizeInBytes(&busy));
    EXPECT_TRUE(busy);
    busy = false;
    EXPECT_FALSE(list.fill(folder.archive, ShownList::TelCasa, &busy));
    EXPECT_TRUE(busy);
    EXPECT_EQ(list.shownList(), ShownList::Names); // the list stays what it was
    EXPECT_EQ(list.entries().size(), 3);
    busy = false;
    bool failed = false;
    EXPECT_FALSE(RecordList::locate(folder.archive, list.entries().first(), ShownList::Names, &failed, &busy));
    EXPECT_TRUE(busy);
    EXPECT_TRUE(failed);
    EXPECT_EQ(readAllOf(folder.edb()), before);
    // Refused operations leave no temporary file behind.
    EXPECT_FALSE(QFile::exists(folder.tmp()));

    ASSERT_TRUE(other.release());
    // busy starts true, so reading false afterwards shows that open cleared it.
    busy = true;
    EXPECT_NE(folder.archive.open(&busy), nullptr);
    EXPECT_FALSE(busy);
    EXPECT_EQ(folder.archive.deleteRecord(1), ArchiveFile::DeleteResult::Deleted);
}

TEST(ArchiveLock, EveryEditorOperationOnAnArchiveInUseSaysSoAndChangesNothing)
{
    ArchiveFolder folder;
    folder.store(people(3));
    folder.location.setLockWait(200ms);
    // The editor shares the folder's location and files, and with them the 200 ms lock wait.
    ArchiveEditor editor(folder.location, folder.files);
    ASSERT_EQ(editor.showFirst(), ArchiveEditor::Navigated::Record);
    // The typed texts are taken while the editor can still read, before the holder starts.
    PersonTexts typed = editor.shownTexts();
    typed[F::Nome] = QStringLiteral("MODIFICATO");
    const QByteArray before = readAllOf(folder.edb());

    ArchiveHolder other(folder.dir.path());
    ASSERT_TRUE(other.holds());
    using E = ArchiveEditor;
    // Each move is called through its member pointer and must be refused while record 1 stays
    // shown.
    const std::pair<const char*, E::Navigated (E::*)()> moves[] = {
        { "first", &E::showFirst },
        { "previous", &E::showPrevious },
        { "next", &E::showNext },
        { "last", &E::showLast },
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        EXPECT_EQ((editor.*move)(), E::Navigated::InUse);
        EXPECT_EQ(editor.marker(), QStringLiteral(" 1"));
        EXPECT_EQ(editor.shownTexts()[F::Cognome], QStringLiteral("COGNOME1"));
    }
    // Each command checks its own outcome and returns its notice, so one loop checks the same
    // in-use notice for all of them.
    const std::pair<const char*, std::function<ArchiveNotice()>> commands[] = {
        { "save",
            [&] {
                const E::SaveResult saved = editor.save(typed);
                EXPECT_EQ(saved.outcome, E::Saved::InUse);
                return saved.notice;
            } },
        { "delete",
            [&] {
                const E::DeleteResult deleted = editor.deleteCurrent();
                EXPECT_FALSE(deleted.deleted);
                return deleted.notice;
            } },
        { "delete the archive",
            [&] {
                const E::DeleteResult removed = editor.removeArchive();
                EXPECT_FALSE(removed.deleted);
                return removed.notice;
            } },
        { "size", [&] { return editor.archiveSize(); } },
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        const ArchiveNotice notice = command();
        EXPECT_EQ(notice.text, archiveInUseText);
        EXPECT_EQ(notice.title, QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
        EXPECT_EQ(notice.code, MessageCode::OkExclamation);
        EXPECT_TRUE(notice.beep);
        EXPECT_EQ(editor.marker(), QStringLiteral(" 1"));
    }
    EXPECT_EQ(readAllOf(folder.edb()), before);

    ASSERT_TRUE(other.release());
    // Once the lock is released, the same typed texts rewrite record 1, whose Nome is read back
    // from the first record's bytes.
    EXPECT_EQ(editor.save(typed).outcome, E::Saved::Rewritten);
    EXPECT_EQ(
        RubricaRecord::fromBytes(readAllOf(folder.edb()).constData()).trimmed(F::Nome), QStringLiteral("MODIFICATO"));
}

TEST(ArchiveLock, ABusyLockFileIsWaitedForWithTheWaitCursorAndNeverPassedByThroughTheFolder)
{
    struct Case {
        const char* story;
        std::chrono::milliseconds wait;
        int busyTries;
        bool cannotOpen;
        bool opens;
        int folderTries;
    };
    // The wait that runs out is long enough for several tries even where the test loses the processor
    // for a while between two of them, as beside other work.
    const Case cases[] = {
        { "busy all through the wait", 500ms, 1000000, false, false, 0 },
        { "let go during the wait", 60s, 3, false, true, 0 },
        { "no lock file can be made", 60s, 0, true, true, 1 },
    };
    // 1000000 busy tries is more than can be made within 500 ms, so the first case never gets the
    // lock.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        LockFolder f;
        f.location.setLockWait(c.wait);
        f.files.busyTries = c.busyTries;
        f.files.cannotOpen = c.cannotOpen;
        // busy starts opposite to the expected outcome, so the check shows open set it.
        bool busy = c.opens;
        EXPECT_EQ(f.archive.open(&busy) != nullptr, c.opens);
        EXPECT_EQ(busy, !c.opens);
        EXPECT_EQ(f.files.folderTries, c.folderTries);
        if (c.opens) {
            // The open succeeds on the try after the refusals: 3 busy tries give 4 tries, and
            // CannotOpen with 0 busy tries gives 1 try before the folder lock.
            EXPECT_EQ(f.files.fileTries, c.busyTries + 1);
        } else {
            // More than one try shows the lock was retried during the wait.
            EXPECT_GT(f.files.fileTries, 1);
            EXPECT_FALSE(QFile::exists(f.dir.filePath(QStringLiteral("Rubrica.edb"))));
        }
        // The wait cursor from the first refusal on, and gone once the wait is over.
        ASSERT_FALSE(f.files.cursors.isEmpty());
        // The first try runs before any refusal, so no cursor is set yet.
        EXPECT_EQ(f.files.cursors.first(), std::nullopt);
        for (qsizetype i = 1; i < f.files.cursors.size(); ++i) {
            EXPECT_EQ(f.files.cursors[i], std::optional(Qt::WaitCursor)) << i;
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(ArchiveLock, TheLockFileIsNeverFollowedThroughASymbolicLink)
{
    ArchiveFolder folder;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("made.lck"));
    // The link sits where Rubrica.lck goes and points at a file that does not exist in another
    // temporary folder.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                  QFile::encodeName(folder.dir.filePath(QStringLiteral("Rubrica.lck"))).constData()),
        0);
    EXPECT_NE(folder.archive.open(), nullptr);
    EXPECT_FALSE(QFile::exists(target));
    LockRefusal refusal = LockRefusal::None;
    // Locking the link's path directly is refused with CannotOpen and creates nothing at the
    // target.
    EXPECT_EQ(FileOperations::real().tryLock(folder.dir.filePath(QStringLiteral("Rubrica.lck")), refusal), nullptr);
    EXPECT_EQ(refusal, LockRefusal::CannotOpen);
    EXPECT_FALSE(QFile::exists(target));
}

// A lock file opened by this program, then deleted by a cleaning program (which holds the lock
// while it deletes) and made afresh by another program that now holds the lock on the new file:
// the old file is free to lock, yet holding it would keep nobody out.
class LockFileReplacedAfterOpening : public FileOperations {
public:
    // The lock taken on the freshly made file, kept here so the caller's tryLock finds the name
    // held.
    std::unique_ptr<FileLock> other;

protected:
    int openLockFile(const QString& path) override
    {
        const int descriptor = FileOperations::openLockFile(path);
        // Only the first opening is replaced, so a later tryLock goes through unchanged.
        if (!m_replaced) {
            m_replaced = true;
            ::unlink(QFile::encodeName(path).constData());
            LockRefusal refusal = LockRefusal::None;
            // The real operations make a new file under the same name and lock it.
            other = FileOperations::real().tryLock(path, refusal);
        }
        // The descriptor still refers to the unlinked old file.
        return descriptor;
    }

private:
    bool m_replaced = false;
};

TEST(ArchiveLock, ALockFileReplacedWhileBeingLockedIsLockedAgainUnderItsName)
{
    QTemporaryDir dir;
    const QString lockFile = dir.filePath(QStringLiteral("Rubrica.lck"));
    LockFileReplacedAfterOpening files;
    LockRefusal refusal = LockRefusal::None;
    std::unique_ptr<FileLock> held = files.tryLock(lockFile, refusal);
    ASSERT_NE(files.other, nullptr);
    // The caller is refused as Busy instead of getting a lock on the orphaned file.
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(refusal, LockRefusal::Busy);

    // With the other lock released and no replacement this time, the second try takes the lock.
    files.other.reset();
    held = files.tryLock(lockFile, refusal);
    ASSERT_NE(held, nullptr);
    // A lock tried through the real operations under the same name is now refused, so the held
    // lock is on the file the name points to.
    EXPECT_EQ(FileOperations::real().tryLock(lockFile, refusal), nullptr);
    EXPECT_EQ(refusal, LockRefusal::Busy);
}
