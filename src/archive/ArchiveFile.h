#pragma once

#include "archive/RubricaRecord.h"
#include "platform/FileOperations.h"

#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ArchiveLocation;

// Record numbers are real numbers until a record is read or written; then they are rounded to the
// nearest whole number, halves to the even neighbour (2.5 is record 2, 3.5 record 4). Not a number,
// an infinity or a number far beyond any archive gives 0, which no record has.
qint64 wholeRecordNumber(double number);

// One opening of the archive file, for one operation: closed when it goes out of scope. It holds
// the archive's lock all along, so another program's operation comes wholly before or after it.
//
// Only whole records are ever read: a length that is not a multiple of 1442 leaves a partial tail
// that belongs to no record, and the next append writes over it.
//
// The file is opened unbuffered: a write that fails part way leaves nothing behind in memory that
// a later flush or the closing could still add to the file.
class ArchiveSession {
public:
    // `writable` false: the file could only be opened for reading, and every change fails.
    // `createdFolder`: the folder in which the opening created the file, synced after the first
    // append so that the new file's name lasts; empty when the file was there.
    ArchiveSession(std::unique_ptr<FileLock> lock, std::unique_ptr<QFile> file, FileOperations& files,
        bool writable = true, QString createdFolder = {});
    // Closes the file. When this opening made the archive and every change tried on it failed, the
    // still empty file is taken away again: a first save that fails leaves no archive where there
    // was none. An opening that only reads keeps the empty archive it made. Rubrica.lck stays, for
    // it is the lock, which another program may be waiting on.
    ~ArchiveSession();
    ArchiveSession(const ArchiveSession&) = delete;
    ArchiveSession& operator=(const ArchiveSession&) = delete;

    // The archive did not exist: this opening made it, empty.
    bool created() const { return m_created; }

    // The file's length divided by 1442, not rounded.
    double count() const { return double(m_size) / RubricaRecord::Size; }
    qint64 wholeRecords() const { return m_size / RubricaRecord::Size; }
    qint64 size() const { return m_size; }

    // Reads record `number` (rounded). Fails for a number below 1 and for a record the file does
    // not hold whole.
    bool read(double number, RubricaRecord& into);
    std::optional<QByteArray> readBytes(double number);

    // Rewrites record `number` in place. Fails (and writes nothing) for a number outside 1 to the
    // count, for a record the file does not hold whole, and for a record that cannot be stored.
    // True only once the bytes are written and synced to disk; on failure the record's former
    // bytes are put back, and `noSpace` tells whether the disk had no room for them.
    bool rewrite(double number, const RubricaRecord& record, bool* noSpace = nullptr);
    bool rewrite(double number, const QByteArray& bytes, bool* noSpace = nullptr);

    // Appends the record at the first whole position (over a partial tail) and returns its number,
    // once written and synced to disk. On failure the file is put back byte for byte as it was,
    // partial tail included, and `noSpace` tells whether the disk had no room for the record.
    std::optional<qint64> append(const RubricaRecord& record, bool* noSpace = nullptr);
    std::optional<qint64> append(const QByteArray& bytes, bool* noSpace = nullptr);

    // Visits the whole records from number 1 in file order, the raw bytes of each, until the
    // visitor returns false. False when the file could not be read.
    bool scan(const std::function<bool(qint64 number, const char* bytes)>& visit);

private:
    // Writes one record's bytes at `at` and syncs them. When that fails, the bytes the place held
    // before (a record, a partial tail or nothing) are written back and the file is cut back to its
    // former length.
    WriteOutcome writeRecordAt(qint64 at, const QByteArray& bytes);

    std::unique_ptr<FileLock> m_lock; // let go after the file is closed
    std::unique_ptr<QFile> m_file;
    FileOperations& m_files;
    qint64 m_size = 0;
    bool m_writable = true;
    bool m_created = false;
    QString m_createdFolder;
    bool m_changeTried = false;
};

// The archive file Rubrica.edb in the archive folder, and the operations on the file as a whole.
// Every operation builds the path afresh and opens the file for itself.
//
// Every operation first takes the archive's lock. While another program holds it, the operation
// tries again for the location's lockWait(), with the wait cursor; past that it gives up without
// reading or writing anything and says that the archive is busy (`busy`, or InUse).
class ArchiveFile {
public:
    // Changed: the record is no longer the one the caller expected there. InUse: another program
    // held the archive all through the wait. NoSpace: the disk had no room for the shorter copy.
    enum class DeleteResult { Deleted, OutOfRange, Changed, InUse, NoSpace, Failed };

    explicit ArchiveFile(const ArchiveLocation& location, FileOperations& files = FileOperations::real());

    // Empty when the archive folder cannot be resolved or created.
    QString path() const;
    QString temporaryPath() const;

    // Opens the archive for reading and writing, creating it empty when it is missing; for reading
    // only when it may not be written. nullptr when it cannot be opened at all, or with *busy set
    // when another program held it all through the wait.
    std::unique_ptr<ArchiveSession> open(bool* busy = nullptr) const;

    // The lock every operation on the archive holds for its whole length: on Rubrica.lck beside
    // it, or on the folder itself only when no lock file can be opened or made there. A lock file
    // that another program holds is waited for, never passed by through the folder.
    std::unique_ptr<FileLock> lock(bool* busy = nullptr) const;

    // Removes record `number` and closes the gap. The shorter archive is written whole to
    // Rubrica.tmp, a file made afresh with the permissions of Rubrica.edb, synced, and then
    // replaces Rubrica.edb in one step, so a failure before that leaves the archive as it was and
    // takes the temporary file away. Deleted only once the
    // folder, too, is synced after the replacement. A number outside 1 to the count is refused. A
    // partial tail is not carried over. With `expected`, a record that is no longer that one, or
    // that the archive no longer reaches, is left alone (Changed).
    DeleteResult deleteRecord(double number, const RubricaRecord* expected = nullptr) const;

    // Deletes Rubrica.edb. False when it does not exist or cannot be deleted, or is busy.
    bool removeArchive(bool* busy = nullptr) const;

    // The file's length in bytes, without creating a missing file.
    std::optional<qint64> sizeInBytes(bool* busy = nullptr) const;

private:
    QString folder() const;

    const ArchiveLocation& m_location;
    FileOperations& m_files;
};
