/*
 * Checks how ArchiveFile keeps an address book in Rubrica.edb as fixed 1442-byte records, counted
 * as the file size divided by 1442 and addressed by numbers rounded half to even. Appends and
 * rewrites go through a session from open(), while deleteRecord copies the kept records into
 * Rubrica.tmp, syncs it, replaces the archive and syncs the folder. ArchiveFolder supplies a
 * folder whose FailingFiles can be told where to fail (failAt), how many bytes get through first
 * (writeBudget) and with which errno (error), and it logs each sync and replace. Most cases then
 * require the archive to be byte for byte as before and no Rubrica.tmp to remain.
 */
#include "ArchiveTestSupport.h"

#include "archive/RecordMarker.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// The mode Rubrica.tmp has when a deletion has just made it.
class TemporaryModeSpy : public FailingFiles {
public:
    // Mode of the most recent successfully opened Rubrica.tmp; stays empty if none was opened.
    std::string temporaryMode;

    // Forwards to FailingFiles::open so injected failures still apply, then reads the mode at
    // once, before any later step could change it.
    std::unique_ptr<QFile> open(const QString& path, QIODevice::OpenMode mode) override
    {
        std::unique_ptr<QFile> file = FailingFiles::open(path, mode);
        // A failed open returns null and leaves the recorded mode as it was.
        if (file && path.endsWith(QStringLiteral("Rubrica.tmp"))) {
            temporaryMode = modeOf(path);
        }
        return file;
    }
};

// What a change reported: done, no room on the disk, or another failure.
using ChangeOutcome = std::function<WriteOutcome(ArchiveFile&)>;

// Reduces an append to the shared WriteOutcome; the out flag is what tells a full disk apart from
// any other failure.
WriteOutcome appended(ArchiveFile& archive)
{
    bool noSpace = false;
    if (archive.open()->append(person(QStringLiteral("NUOVO")), &noSpace)) {
        return WriteOutcome::Done;
    }
    return noSpace ? WriteOutcome::NoSpace : WriteOutcome::Failed;
}

// Same reduction for a rewrite, always of record 2.
WriteOutcome rewritten(ArchiveFile& archive)
{
    bool noSpace = false;
    if (archive.open()->rewrite(2, person(QStringLiteral("NUOVO")), &noSpace)) {
        return WriteOutcome::Done;
    }
    return noSpace ? WriteOutcome::NoSpace : WriteOutcome::Failed;
}

// DeleteResult values other than Deleted and NoSpace, such as OutOfRange, all become Failed.
WriteOutcome deleted(ArchiveFile& archive)
{
    switch (archive.deleteRecord(2)) {
    case ArchiveFile::DeleteResult::Deleted:
        return WriteOutcome::Done;
    case ArchiveFile::DeleteResult::NoSpace:
        return WriteOutcome::NoSpace;
    default:
        return WriteOutcome::Failed;
    }
}

} // namespace

// Opening also creates an empty archive, and count() is a double, so a file that is not a whole
// number of records gives a fractional count.
TEST(ArchiveFile, EveryOpenCreatesTheFileAndCountsRecordsAsARealNumber)
{
    ArchiveFolder f;
    {
        auto session = f.archive.open();
        ASSERT_TRUE(session);
        // An empty archive has a count of zero, so record 1 cannot be read.
        EXPECT_EQ(session->count(), 0.0);
        RubricaRecord record;
        EXPECT_FALSE(session->read(1, record));
    }
    EXPECT_TRUE(QFile::exists(f.edb()));
    EXPECT_EQ(QFileInfo(f.edb()).size(), 0);

    struct Row {
        qint64 bytes;
        double count;
    };
    // 2884 bytes is exactly two records; 3605 = 2.5 × 1442; 3926 is no whole or half multiple, so
    // the count is the plain quotient.
    for (const Row& row : { Row { 2884, 2.0 }, Row { 3605, 2.5 }, Row { 3926, 3926.0 / 1442 } }) {
        writeFile(f.edb(), QByteArray(row.bytes, ' '));
        // A fresh session for each row, so the count comes from the size just written.
        EXPECT_DOUBLE_EQ(f.archive.open()->count(), row.count);
    }
}

// 3 × 1442 + 721 = 5047 bytes, i.e. a count of 3.5 with half a fourth record.
TEST(ArchiveFile, RecordNumbersRoundHalvesToEvenAndOnlyWholeRecordsAreRead)
{
    ArchiveFolder f;
    QByteArray bytes = bytesOf(people(4));
    writeFile(f.edb(), bytes.left(3 * 1442 + 721)); // a partial fourth record
    auto session = f.archive.open();
    EXPECT_DOUBLE_EQ(session->count(), 3.5);

    struct Row {
        double number;
        bool read;
        QString cognome;
    };
    // 2.5 and 1.5 both round to even 2, and 2.6 rounds to 3. 3.5 rounds to 4, past the three whole
    // records, and 0.5 rounds to 0.
    const Row rows[] = {
        { 2.5, true, QStringLiteral("COGNOME2") },
        { 1.5, true, QStringLiteral("COGNOME2") },
        { 2.6, true, QStringLiteral("COGNOME3") },
        { 3.5, false, {} },
        { 4, false, {} },
        { 0.5, false, {} },
        { 0, false, {} },
        { -1, false, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        RubricaRecord record;
        EXPECT_EQ(session->read(row.number, record), row.read);
        if (row.read) {
            EXPECT_EQ(record.trimmed(RubricaRecord::Cognome), row.cognome);
        }
    }
    int visited = 0;
    // The callback always returns true, so scan runs to the end; three visits show that the
    // partial fourth record is skipped.
    EXPECT_TRUE(session->scan([&](qint64, const char*) { return ++visited > 0; }));
    EXPECT_EQ(visited, 3);
}

TEST(ArchiveFile, AppendWritesAtTheFirstWholePositionAndRewriteKeepsItsPlace)
{
    ArchiveFolder f;
    // Two records followed by a 721-byte partial tail.
    writeFile(f.edb(), bytesOf(people(2)) + QByteArray(721, 'x'));
    {
        auto session = f.archive.open();
        // The append goes to offset 2 × 1442, the first whole position, and returns number 3.
        // Since 1442 > 721 the new record covers the tail completely, so the file ends up exactly
        // three records long.
        const auto number = session->append(person(QStringLiteral("NUOVO")));
        ASSERT_TRUE(number);
        EXPECT_EQ(*number, 3);
    }
    QByteArray expected = bytesOf(people(2)) + person(QStringLiteral("NUOVO")).toBytes();
    EXPECT_EQ(readAllOf(f.edb()), expected);

    RubricaRecord changed = person(QStringLiteral("CAMBIATO"));
    // Filling Riserva1 as well checks that the whole record, including that field, is written over
    // the old one.
    changed.setField(RubricaRecord::Riserva1, QStringLiteral("proprio"));
    EXPECT_TRUE(f.archive.open()->rewrite(2, changed));
    // Record 2 occupies bytes 1442 to 2883.
    expected.replace(1442, 1442, changed.toBytes());
    EXPECT_EQ(readAllOf(f.edb()), expected);

    // Outside 1 to the count nothing is written.
    for (double number : { 0.0, 0.4, 3.6, 4.0 }) {
        // With a count of 3, 0 and 0.4 fall below 1 and 3.6 and 4.0 lie above the count, so each
        // rewrite is refused and the bytes stay the same.
        EXPECT_FALSE(f.archive.open()->rewrite(number, changed)) << number;
    }
    EXPECT_EQ(readAllOf(f.edb()), expected);
}

TEST(ArchiveFile, AFailedWriteLeavesTheArchiveByteForByte)
{
    struct Row {
        qint64 budget; // bytes of the record that get through
        bool partialTail;
    };
    // Budgets 0, 100 and 1441 (one byte short of a record) cover a write failing at once, part way
    // through and at the very end. The last row checks that a partial tail overwritten by a
    // failing append comes back as well.
    for (const Row& row : { Row { 0, false }, Row { 100, false }, Row { 1441, false }, Row { 100, true } }) {
        SCOPED_TRACE(::testing::Message() << row.budget << (row.partialTail ? " over a partial tail" : ""));
        ArchiveFolder f;
        writeFile(f.edb(), bytesOf(people(2)) + (row.partialTail ? QByteArray(721, 'x') : QByteArray()));
        const QByteArray before = readAllOf(f.edb());
        f.files.failAt = FailingFiles::Step::WriteArchive;
        f.files.writeBudget = row.budget;
        EXPECT_FALSE(f.archive.open()->append(person(QStringLiteral("NUOVO"))));
        EXPECT_EQ(readAllOf(f.edb()), before);
        // A rewrite of record 1 failing the same way must also put back the bytes it had already
        // replaced.
        EXPECT_FALSE(f.archive.open()->rewrite(1, person(QStringLiteral("NUOVO"))));
        EXPECT_EQ(readAllOf(f.edb()), before);
    }
    // A character the code page cannot hold is never written.
    ArchiveFolder f;
    f.store(people(2));
    const QByteArray before = readAllOf(f.edb());
    // The append is refused before any byte reaches the file.
    EXPECT_FALSE(f.archive.open()->append(person(QStringLiteral("Łódź"))));
    EXPECT_EQ(readAllOf(f.edb()), before);
}

TEST(ArchiveFile, AnAppendOnAFullDiskLeavesTheArchiveByteForByte)
{
    struct Row {
        qint64 room; // free bytes past the archive's end
        bool partialTail;
    };
    // Rooms 0, 1, 1000 and 1441 are all less than a 1442-byte record. With the 721-byte tail, 500
    // and 720 leave the end of a record at 2884 + 1442 = 4326 beyond 3605 + room, so the append
    // still cannot fit.
    const Row rows[] = { { 0, false }, { 1, false }, { 1000, false }, { 1441, false }, { 500, true }, { 720, true } };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.room << (row.partialTail ? " over a partial tail" : ""));
        ArchiveFolder f;
        writeFile(f.edb(), bytesOf(people(2)) + (row.partialTail ? QByteArray(721, 'x') : QByteArray()));
        const QByteArray before = readAllOf(f.edb());
        auto session = f.archive.open();
        {
            // While in scope, this stands for a disk with only row.room bytes free past the
            // archive's end.
            FileSizeLimit full(before.size() + row.room);
            ASSERT_TRUE(full.applied());
            EXPECT_FALSE(session->append(person(QStringLiteral("NUOVO"))));
        }
        EXPECT_EQ(readAllOf(f.edb()), before);
        // The count still reflects the file as it was, e.g. 3605 / 1442 = 2.5 when there is a
        // partial tail.
        EXPECT_DOUBLE_EQ(session->count(), double(before.size()) / 1442);
        // With room again the same session appends in the right place.
        EXPECT_EQ(session->append(person(QStringLiteral("NUOVO"))), 3);
        session.reset();
        EXPECT_EQ(readAllOf(f.edb()), bytesOf(people(2)) + person(QStringLiteral("NUOVO")).toBytes());
    }
}

TEST(ArchiveFile, ChangesAreReportedDoneOnlyOnceSyncedToDisk)
{
    ArchiveFolder f;
    f.store(people(3));
    // An append or a rewrite syncs only Rubrica.edb, and only after that is success returned.
    EXPECT_EQ(f.archive.open()->append(person(QStringLiteral("NUOVO"))), 4);
    EXPECT_EQ(f.files.log, QStringList { QStringLiteral("sync Rubrica.edb") });
    f.files.log.clear();
    EXPECT_TRUE(f.archive.open()->rewrite(2, person(QStringLiteral("CAMBIATO"))));
    EXPECT_EQ(f.files.log, QStringList { QStringLiteral("sync Rubrica.edb") });
    f.files.log.clear();
    EXPECT_EQ(f.archive.deleteRecord(1), ArchiveFile::DeleteResult::Deleted);
    // A deletion syncs the temporary file before the replace and syncs the folder after it, so the
    // new directory entry is durable too.
    EXPECT_EQ(f.files.log,
        QStringList({ QStringLiteral("sync Rubrica.tmp"), QStringLiteral("replace"), QStringLiteral("sync folder") }));
    f.files.log.clear();
    // Reading changes nothing and syncs nothing.
    RubricaRecord record;
    EXPECT_TRUE(f.archive.open()->read(1, record));
    EXPECT_TRUE(f.files.log.isEmpty());
}

// Each row fails one sync step; whatever has already been written, the change must report failure.
TEST(ArchiveFile, AFailedSyncIsAFailure)
{
    struct Row {
        const char* name;
        FailingFiles::Step step;
        std::function<bool(ArchiveFile&)> change; // true when it reports success
        bool archiveAsBefore;
    };
    const auto append
        = [](ArchiveFile& archive) { return archive.open()->append(person(QStringLiteral("NUOVO"))).has_value(); };
    const auto rewrite
        = [](ArchiveFile& archive) { return archive.open()->rewrite(2, person(QStringLiteral("NUOVO"))); };
    const auto remove
        = [](ArchiveFile& archive) { return archive.deleteRecord(2) == ArchiveFile::DeleteResult::Deleted; };
    const Row rows[] = {
        { "append", FailingFiles::Step::SyncArchive, append, true },
        { "rewrite", FailingFiles::Step::SyncArchive, rewrite, true },
        { "deletion, the temporary file", FailingFiles::Step::SyncTemporary, remove, true },
        // The archive has been replaced, but a power cut could still undo it.
        { "deletion, the folder", FailingFiles::Step::SyncFolder, remove, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArchiveFolder f;
        f.store(people(3));
        const QByteArray before = readAllOf(f.edb());
        f.files.failAt = row.step;
        EXPECT_FALSE(row.change(f.archive));
        if (row.archiveAsBefore) {
            EXPECT_EQ(readAllOf(f.edb()), before);
        }
        EXPECT_FALSE(QFile::exists(f.tmp()));
    }
}

// A deletion rewrites the remaining records in their old order with no gap, and a partial tail is
// dropped rather than copied.
TEST(ArchiveFile, DeletionClosesTheGapAndLeavesNoTemporaryFile)
{
    struct Row {
        const char* name;
        int count;
        double number;
        QList<int> left;
        bool partialTail = false;
    };
    const Row rows[] = {
        { "first of three", 3, 1, { 2, 3 } },
        { "middle of three", 3, 2, { 1, 3 } },
        { "last of three", 3, 3, { 1, 2 } },
        { "the only one", 1, 1, {} },
        { "2.5 is record 2", 3, 2.5, { 1, 3 } },
        { "a partial tail is no record and is not kept", 3, 2, { 1, 3 }, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArchiveFolder f;
        const QList<RubricaRecord> all = people(row.count);
        writeFile(f.edb(), bytesOf(all) + (row.partialTail ? QByteArray(721, 'x') : QByteArray()));
        EXPECT_EQ(f.archive.deleteRecord(row.number), ArchiveFile::DeleteResult::Deleted);
        QList<RubricaRecord> left;
        for (int n : row.left) {
            left.append(all.at(n - 1));
        }
        EXPECT_EQ(readAllOf(f.edb()), bytesOf(left));
        EXPECT_TRUE(QFile::exists(f.edb()));
        EXPECT_FALSE(QFile::exists(f.tmp()));
    }
}

TEST(ArchiveFile, ATemporaryFileLeftFromBeforeIsReplaced)
{
    ArchiveFolder f;
    f.store(people(4));
    // A leftover temporary file of ten records must be overwritten, not added to.
    writeFile(f.tmp(), bytesOf(people(10)));
    EXPECT_EQ(f.archive.deleteRecord(2), ArchiveFile::DeleteResult::Deleted);
    // Four records minus the deleted one leaves 3 × 1442 bytes.
    EXPECT_EQ(readAllOf(f.edb()).size(), 3 * 1442);
    EXPECT_FALSE(QFile::exists(f.tmp()));
}

TEST(ArchiveFile, ARecordNumberOutsideTheArchiveIsRefused)
{
    ArchiveFolder f;
    f.store(people(4));
    const QByteArray before = readAllOf(f.edb());
    // 4.2 is refused although it would round to 4, an existing record, because it is compared with
    // the count of 4 itself. 0.4 is below 1.
    for (double number : { 0.0, 0.4, -2.0, 4.2, 5.0, 9.0 }) {
        EXPECT_EQ(f.archive.deleteRecord(number), ArchiveFile::DeleteResult::OutOfRange) << number;
    }
    // Numbers no record number can be: refused by every operation alike.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // 9.3e18 and 1e19 exceed the largest qint64, about 9.22e18, so like NaN and the infinities
    // they have no whole record number.
    for (double number : { nan, infinity, -infinity, 1e19, -1e19, 1e300, 9.3e18 }) {
        SCOPED_TRACE(number);
        EXPECT_EQ(f.archive.deleteRecord(number), ArchiveFile::DeleteResult::OutOfRange);
        auto session = f.archive.open();
        RubricaRecord record;
        EXPECT_FALSE(session->read(number, record));
        EXPECT_FALSE(session->rewrite(number, person(QStringLiteral("NUOVO"))));
    }
    EXPECT_EQ(readAllOf(f.edb()), before);
    EXPECT_FALSE(QFile::exists(f.tmp()));
}

// wholeRecordNumber rounds half to even: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. NaN,
// infinities and values outside qint64 give 0, which every operation refuses since records start
// at 1.
TEST(ArchiveFile, ANumberThatIsNoRecordNumberRoundsToNone)
{
    struct Row {
        double number;
        qint64 whole;
    };
    const Row rows[] = {
        { 2.5, 2 },
        { 3.5, 4 },
        { -1.5, -2 },
        { 123456789012.0, 123456789012 },
        { std::numeric_limits<double>::quiet_NaN(), 0 },
        { std::numeric_limits<double>::infinity(), 0 },
        { -std::numeric_limits<double>::infinity(), 0 },
        { 9.3e18, 0 },
        { 1e19, 0 },
        { -1e19, 0 },
        { 1e300, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(wholeRecordNumber(row.number), row.whole);
    }
}

TEST(ArchiveFile, ADeletionFailingAtAnyStepLeavesTheArchiveByteForByte)
{
    struct Row {
        const char* name;
        FailingFiles::Step step;
        qint64 budget;
        bool staleTemporary;
    };
    // Budgets count the bytes of the temporary copy that get through before WriteTemporary fails;
    // 1442 lets exactly one record through. Rows with staleTemporary leave an older Rubrica.tmp in
    // place, and it must be gone afterwards as well.
    const Row rows[] = {
        { "archive cannot be opened", FailingFiles::Step::OpenArchive, 0, false },
        { "temporary file cannot be created", FailingFiles::Step::OpenTemporary, 0, true },
        { "copy fails at once", FailingFiles::Step::WriteTemporary, 0, false },
        { "copy fails after the first part", FailingFiles::Step::WriteTemporary, 1442, false },
        { "copy fails in the second part", FailingFiles::Step::WriteTemporary, 2 * 1442 + 10, true },
        { "replacing the archive fails", FailingFiles::Step::Replace, 0, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArchiveFolder f;
        f.store(people(5));
        if (row.staleTemporary) {
            writeFile(f.tmp(), bytesOf(people(1)));
        }
        const QByteArray before = readAllOf(f.edb());
        f.files.failAt = row.step;
        f.files.writeBudget = row.budget;
        // Each of these failures reports Failed, not NoSpace, because no errno is set here.
        EXPECT_EQ(f.archive.deleteRecord(2), ArchiveFile::DeleteResult::Failed);
        EXPECT_EQ(readAllOf(f.edb()), before);
        EXPECT_FALSE(QFile::exists(f.tmp()));
    }
}

TEST(ArchiveFile, AFullDiskAtAnyWritingStepIsToldApartAndLeavesTheArchiveByteForByte)
{
    // ENOSPC and EDQUOT must both come back as NoSpace, and any other errno, here EIO, as Failed.
    const std::pair<int, WriteOutcome> reasons[] = {
        { ENOSPC, WriteOutcome::NoSpace },
        { EDQUOT, WriteOutcome::NoSpace }, // the user's quota is full
        { EIO, WriteOutcome::Failed },
    };
    for (const FullDiskCase& c : fullDiskCases) {
        // Each case from fullDiskCases picks its kind of change: deletion first, then rewrite when
        // shown, otherwise append.
        const ChangeOutcome change = c.deletion ? deleted : c.shown ? rewritten : appended;
        for (const auto& [error, outcome] : reasons) {
            SCOPED_TRACE(::testing::Message() << c.name << ", " << std::strerror(error));
            ArchiveFolder f;
            // A firstSave case starts with no archive at all.
            if (!c.firstSave) {
                f.store(people(3));
            }
            const QByteArray before = readAllOf(f.edb());
            f.files.error = error;
            f.files.writeBudget = c.budget;
            f.files.failAt = c.step;
            EXPECT_EQ(change(f.archive), outcome);
            EXPECT_EQ(readAllOf(f.edb()), before);
            // After a failed first save no archive file may remain; otherwise exactly the previous
            // archive files must be there.
            EXPECT_EQ(filesIn(f.dir.path()), archiveFiles(!c.firstSave));
            // With room again the same change is done.
            f.files.failAt = FailingFiles::Step::None;
            EXPECT_EQ(change(f.archive), WriteOutcome::Done);
        }
    }
}

TEST(ArchiveFile, TheSystemsOwnFullDiskIsToldApartFromOtherFailures)
{
    // On Linux, /dev/full fails every write with ENOSPC; where it cannot be opened the case is
    // skipped.
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        GTEST_SKIP() << "no /dev/full here";
    }
    EXPECT_EQ(FileOperations::real().write(full, 0, "ROSSI", 5), WriteOutcome::NoSpace);

    ArchiveFolder f;
    f.store(people(1));
    QFile readOnly(f.edb());
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // A write to a file opened read only fails with a different errno, so the real implementation
    // reports Failed and leaves the file as it was.
    EXPECT_EQ(FileOperations::real().write(readOnly, 0, "ROSSI", 5), WriteOutcome::Failed);
    EXPECT_EQ(readAllOf(f.edb()), bytesOf(people(1)));

    // The first save, with no archive yet, each write landing on the full device: the archive's
    // own steps, the system's own answer.
    class OnTheFullDevice : public FileOperations {
    public:
        explicit OnTheFullDevice(QFile& device)
            : m_device(device)
        {
        }
        // Ignores the file and offset it is given and sends every write to the full device, so
        // each step of a first save gets the system's own ENOSPC.
        WriteOutcome write(QFile&, qint64, const char* data, qint64 size) override
        {
            // Calls the base class implementation so that the real write and its errno mapping are
            // used.
            return FileOperations::write(m_device, 0, data, size);
        }

    private:
        QFile& m_device;
    };
    QTemporaryDir dir;
    const FixedArchiveLocation location(dir.path());
    OnTheFullDevice files(full);
    const ArchiveFile archive(location, files);
    bool noSpace = false;
    // With nothing written, noSpace must be set, not merely a failure reported.
    EXPECT_FALSE(archive.open()->append(person(QStringLiteral("ROSSI")), &noSpace));
    EXPECT_TRUE(noSpace);
    EXPECT_EQ(filesIn(dir.path()), archiveFiles(false));
}

TEST(ArchiveFile, AFailedFirstSaveTakesAwayOnlyTheEmptyArchiveItMade)
{
    const QByteArray someoneElses = bytesOf(people(2));
    struct Row {
        const char* name;
        // Runs while the session that made the empty archive is still open.
        std::function<void(ArchiveFolder&, ArchiveSession&)> meanwhile; // after the failed append
        // A null QByteArray means that no Rubrica.edb may exist afterwards.
        QByteArray archive; // what Rubrica.edb holds once the opening is closed; none when null
    };
    const Row rows[] = {
        { "nothing more", [](ArchiveFolder&, ArchiveSession&) {}, {} },
        { "a save with room again",
            [](ArchiveFolder& f, ArchiveSession& session) {
                f.files.failAt = FailingFiles::Step::None;
                // With room again, the same session's append is record 1, and the file it then
                // holds is kept.
                EXPECT_EQ(session.append(person(QStringLiteral("NUOVO"))), 1);
            },
            person(QStringLiteral("NUOVO")).toBytes() },
        { "another archive put in its place",
            [&](ArchiveFolder& f, ArchiveSession&) {
                const QString other = f.dir.filePath(QStringLiteral("altro.edb"));
                writeFile(other, someoneElses);
                // Whether the archive is replaced by another file or written into by someone else,
                // the closing session must find that it no longer holds its own empty file and
                // leave it alone.
                ASSERT_TRUE(FileOperations::real().replace(other, f.edb()));
            },
            someoneElses },
        { "bytes written into it by another program",
            [&](ArchiveFolder& f, ArchiveSession&) { writeFile(f.edb(), someoneElses); }, someoneElses },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArchiveFolder f;
        f.files.failAt = FailingFiles::Step::WriteArchive;
        f.files.writeBudget = 100;
        f.files.error = ENOSPC;
        {
            // created() reports that this open made the archive, which is what allows it to be
            // removed when the session closes.
            const std::unique_ptr<ArchiveSession> session = f.archive.open();
            ASSERT_TRUE(session);
            EXPECT_TRUE(session->created());
            EXPECT_FALSE(session->append(person(QStringLiteral("ROSSI"))));
            row.meanwhile(f, *session);
        }
        EXPECT_EQ(filesIn(f.dir.path()), archiveFiles(!row.archive.isNull()));
        EXPECT_EQ(readAllOf(f.edb()), row.archive);
    }
}

// Any local user could otherwise read the persons' names, birth dates, addresses, tax codes and
// telephone numbers. An umask that takes the owner's own bits shows that the modes are set, not
// merely left to the umask.
TEST(ArchiveFile, TheFolderAndTheFilesTheProgramMakesAreTheUsersAloneWhateverTheUmask)
{
    // A umask of 0277 also clears the owner's write and search bits, so 0700 and 0600 can only
    // come from modes set explicitly.
    struct Row {
        mode_t umask;
        const char* folder; // under a temporary folder
        int parentMode; // of a parent made on the way, or -1
    };
    const Row rows[] = {
        { 022, "Vernubo", -1 },
        { 077, "Vernubo", -1 },
        { 000, "Vernubo", -1 },
        { 0277, "Vernubo", -1 },
        // A missing parent is shared with other programs: it is made as mkdir -p makes it.
        { 022, "share/Vernubo", 0755 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "umask " << octal(int(row.umask)) << ", " << row.folder);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QString::fromUtf8(row.folder));
        const FixedArchiveLocation location(folder);
        TemporaryModeSpy files;
        const ArchiveFile archive(location, files);
        const QString edb = QDir(folder).filePath(QStringLiteral("Rubrica.edb"));
        const QString lck = QDir(folder).filePath(QStringLiteral("Rubrica.lck"));
        {
            const ScopedUmask umask(row.umask);
            auto session = archive.open();
            ASSERT_TRUE(session);
            ASSERT_TRUE(session->append(person(QStringLiteral("ROSSI"))));
            ASSERT_TRUE(session->append(person(QStringLiteral("BIANCHI"))));
            session.reset();
            // The modes are checked after the session closes and again after the deletion, when
            // Rubrica.edb is the replaced temporary file.
            EXPECT_EQ(modeOf(folder), "0700");
            EXPECT_EQ(modeOf(edb), "0600");
            EXPECT_EQ(modeOf(lck), "0600");
            EXPECT_EQ(archive.deleteRecord(1), ArchiveFile::DeleteResult::Deleted);
        }
        // The temporary file must already be 0600 when it is opened, not tightened afterwards,
        // since its mode is read at open.
        EXPECT_EQ(files.temporaryMode, "0600");
        EXPECT_EQ(modeOf(edb), "0600");
        EXPECT_EQ(modeOf(lck), "0600");
        EXPECT_EQ(modeOf(folder), "0700");
        if (row.parentMode >= 0) {
            EXPECT_EQ(modeOf(QFileInfo(folder).absolutePath()), octal(row.parentMode));
        }
    }
}

// Existing folder, archive and lock keep their modes through an append, a rewrite and a deletion.
// Because a deletion puts the temporary file in the archive's place, the new Rubrica.edb must take
// the old archive's mode.
TEST(ArchiveFile, WhatTheProgramDidNotMakeKeepsItsModeAndADeletionKeepsTheArchives)
{
    struct Row {
        int folder;
        int archive;
        int lock;
        bool staleTemporary; // a Rubrica.tmp, mode 0666, left from before
    };
    const Row rows[] = {
        { 0755, 0644, 0644, false },
        { 0750, 0640, 0660, false },
        { 0711, 0604, 0666, true },
        { 0700, 0600, 0600, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
            << "folder " << octal(row.folder) << ", archive " << octal(row.archive) << ", lock " << octal(row.lock));
        ArchiveFolder f;
        f.store(people(3));
        writeFile(f.lck(), {});
        if (row.staleTemporary) {
            writeFile(f.tmp(), bytesOf(people(1)));
            ASSERT_TRUE(setMode(f.tmp(), 0666));
        }
        ASSERT_TRUE(setMode(f.dir.path(), row.folder));
        ASSERT_TRUE(setMode(f.edb(), row.archive));
        ASSERT_TRUE(setMode(f.lck(), row.lock));
        // A file made afresh with the umask's mode would be 0600.
        const ScopedUmask umask(077);
        ASSERT_TRUE(f.archive.open()->append(person(QStringLiteral("NUOVO"))));
        ASSERT_TRUE(f.archive.open()->rewrite(1, person(QStringLiteral("CAMBIATO"))));
        ASSERT_EQ(f.archive.deleteRecord(2), ArchiveFile::DeleteResult::Deleted);
        // Three records plus one appended minus one deleted leaves three.
        EXPECT_EQ(readAllOf(f.edb()).size(), 3 * 1442);
        EXPECT_EQ(modeOf(f.dir.path()), octal(row.folder));
        EXPECT_EQ(modeOf(f.edb()), octal(row.archive));
        EXPECT_EQ(modeOf(f.lck()), octal(row.lock));
        EXPECT_FALSE(QFile::exists(f.tmp()));
    }
}

// "occupied" is an ordinary file, so the folder cannot be made under it and every operation fails
// without creating anything.
TEST(ArchiveFile, AFolderThatCannotBeCreatedFailsEveryOperationSafely)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("occupied")), "not a folder");
    FixedArchiveLocation location(dir.filePath(QStringLiteral("occupied/Vernubo")));
    ArchiveFile archive(location);
    EXPECT_TRUE(archive.path().isEmpty());
    EXPECT_EQ(archive.open(), nullptr);
    EXPECT_EQ(archive.deleteRecord(1), ArchiveFile::DeleteResult::Failed);
    EXPECT_FALSE(archive.removeArchive());
    // sizeInBytes returns an empty optional when there is no file to measure.
    EXPECT_FALSE(archive.sizeInBytes());
}

TEST(ArchiveFile, ARefusedOpenIsAFailureNotAnEmptyArchive)
{
    // Stands for a read-only folder or a protected file (permissions do not bind a root user).
    ArchiveFolder f;
    f.store(people(2));
    f.files.failAt = FailingFiles::Step::OpenArchive;
    // A refused open yields no session at all rather than an empty archive, and the two records
    // stay untouched.
    EXPECT_EQ(f.archive.open(), nullptr);
    EXPECT_EQ(f.archive.deleteRecord(1), ArchiveFile::DeleteResult::Failed);
    EXPECT_EQ(readAllOf(f.edb()).size(), 2 * 1442);
}

TEST(ArchiveFile, SizeCreatesNothingAndRemovalNeedsAFile)
{
    ArchiveFolder f;
    // Unlike open(), asking for the size must not create the archive.
    EXPECT_FALSE(f.archive.sizeInBytes());
    EXPECT_FALSE(QFile::exists(f.edb()));
    EXPECT_FALSE(f.archive.removeArchive());

    f.store(people(3));
    // Three records are 3 × 1442 = 4326 bytes.
    EXPECT_EQ(f.archive.sizeInBytes(), 4326);
    f.files.failAt = FailingFiles::Step::Remove;
    EXPECT_FALSE(f.archive.removeArchive());
    EXPECT_TRUE(QFile::exists(f.edb()));
    f.files.failAt = FailingFiles::Step::None;
    EXPECT_TRUE(f.archive.removeArchive());
    EXPECT_FALSE(QFile::exists(f.edb()));
    // Removing an archive that is already gone reports failure.
    EXPECT_FALSE(f.archive.removeArchive());
}

TEST(RecordMarker, WritesOneBlankAndReadsLeniently)
{
    // text() puts exactly one blank before the number, and a fractional number keeps its point.
    EXPECT_EQ(recordMarker::text(7), QStringLiteral(" 7"));
    EXPECT_EQ(recordMarker::text(2.5), QStringLiteral(" 2.5"));
    struct Row {
        const char* text;
        double value;
    };
    // value() skips leading blanks and parses as far as a number goes: " 3x" gives 3, " 1.2.3"
    // gives 1.2, and text with no number, or nothing at all, gives 0.
    for (const Row& row : { Row { "", 0 }, Row { " 12", 12 }, Row { "   2.5", 2.5 }, Row { "abc", 0 }, Row { " 3x", 3 },
             Row { " -1", -1 }, Row { " 1.2.3", 1.2 } }) {
        EXPECT_DOUBLE_EQ(recordMarker::value(QString::fromUtf8(row.text)), row.value) << row.text;
    }
    // plainNumber adds no blank, and a whole number has no separator.
    EXPECT_EQ(recordMarker::plainNumber(4326), QStringLiteral("4326"));
    // The system's decimal separator; a machine under C counts as an Italian one.
    const QLocale system = QLocale::system();
    // A C locale counts as Italian, so the expected separator is a comma; any other language uses
    // its own decimal point.
    const bool italian = system.language() == QLocale::C || system.language() == QLocale::Italian;
    EXPECT_EQ(recordMarker::plainNumber(2.5),
        italian ? QStringLiteral("2,5") : QStringLiteral("2") + system.decimalPoint() + u'5');
}
