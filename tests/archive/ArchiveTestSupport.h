#pragma once

#include "archive/ArchiveFile.h"
#include "archive/RubricaRecord.h"
#include "platform/FileOperations.h"
#include "support/FileSizeLimit.h"
#include "support/FixedArchiveLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cerrno>
#include <string>

// A person with the fields the lists and the copies use.
inline RubricaRecord person(const QString& cognome, const QString& nome = {}, const QString& citta = {})
{
    RubricaRecord record;
    record.setField(RubricaRecord::Cognome, cognome);
    record.setField(RubricaRecord::Nome, nome);
    record.setField(RubricaRecord::Citta, citta);
    return record;
}

// People COGNOME1 NOME1 to COGNOMEn NOMEn, in that order.
inline QList<RubricaRecord> people(int count)
{
    QList<RubricaRecord> records;
    for (int i = 1; i <= count; ++i) {
        records.append(person(QStringLiteral("COGNOME%1").arg(i), QStringLiteral("NOME%1").arg(i)));
    }
    return records;
}

inline QByteArray bytesOf(const QList<RubricaRecord>& records)
{
    QByteArray bytes;
    for (const RubricaRecord& record : records) {
        bytes += record.toBytes();
    }
    return bytes;
}

inline QByteArray readAllOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// A file whose write that crosses `budget` bytes writes the part that fits and fails, as a full
// disk does (FailingFiles::write). Only that write fails: bytes the file already holds can still be
// written over.
class FailingFile : public QFile {
public:
    FailingFile(const QString& path, qint64 budget)
        : QFile(path)
        , budget(budget)
    {
    }

    qint64 budget; // -1 once the failing write is done
};

// File operations that fail at one chosen step, with the system's reason `error` (ENOSPC: the disk
// is full), and the log of the steps that make a change last: "sync Rubrica.edb",
// "sync Rubrica.tmp", "replace", "sync folder".
class FailingFiles : public FileOperations {
public:
    enum class Step {
        None,
        OpenArchive,
        OpenTemporary,
        WriteTemporary,
        WriteArchive,
        Replace,
        Remove,
        SyncArchive,
        SyncTemporary,
        SyncFolder,
    };

    Step failAt = Step::None;
    qint64 writeBudget = 0; // bytes written before a failing write
    int error = EIO; // why a failing write or sync fails
    QStringList log;

    std::unique_ptr<QFile> open(const QString& path, QIODevice::OpenMode mode) override
    {
        const bool temporary = isTemporary(path);
        if ((failAt == Step::OpenArchive && !temporary) || (failAt == Step::OpenTemporary && temporary)) {
            return nullptr;
        }
        if ((failAt == Step::WriteTemporary && temporary) || (failAt == Step::WriteArchive && !temporary)) {
            auto file = std::make_unique<FailingFile>(path, writeBudget);
            if (!openFile(*file, mode)) {
                return nullptr;
            }
            return file;
        }
        return FileOperations::open(path, mode);
    }
    WriteOutcome write(QFile& file, qint64 at, const char* data, qint64 size) override
    {
        auto* failing = dynamic_cast<FailingFile*>(&file);
        if (failing && failing->budget >= 0 && size > failing->budget) {
            const qint64 fits = failing->budget;
            failing->budget = -1;
            if (fits > 0) {
                FileOperations::write(file, at, data, fits);
            }
            return failure(error);
        }
        if (failing && failing->budget >= 0) {
            failing->budget -= size;
        }
        return FileOperations::write(file, at, data, size);
    }
    bool replace(const QString& from, const QString& to) override
    {
        log.append(QStringLiteral("replace"));
        return failAt != Step::Replace && FileOperations::replace(from, to);
    }
    bool remove(const QString& path) override { return failAt != Step::Remove && FileOperations::remove(path); }
    WriteOutcome sync(QFile& file) override
    {
        const bool temporary = isTemporary(file.fileName());
        log.append(QStringLiteral("sync ") + QFileInfo(file.fileName()).fileName());
        if ((failAt == Step::SyncArchive && !temporary) || (failAt == Step::SyncTemporary && temporary)) {
            return failure(error);
        }
        return FileOperations::sync(file);
    }
    bool syncFolder(const QString& folder) override
    {
        log.append(QStringLiteral("sync folder"));
        return failAt != Step::SyncFolder && FileOperations::syncFolder(folder);
    }

private:
    static bool isTemporary(const QString& path) { return path.endsWith(QStringLiteral(".tmp")); }
};

// The process's umask for as long as it lives; the one before is put back after.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask)
        : m_before(::umask(mask))
    {
    }
    ~ScopedUmask() { ::umask(m_before); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_before;
};

// Permission bits written as chmod takes them ("0600"), so that a test says what differs.
inline std::string octal(int mode)
{
    return QStringLiteral("0%1").arg(mode, 0, 8).toStdString();
}

// The permission bits of the file or folder at `path` itself (a symbolic link is not followed);
// "none" when there is none.
inline std::string modeOf(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? octal(int(status.st_mode & 07777)) : "none";
}

inline bool setMode(const QString& path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// What the archive's windows say when the disk has no room for a save, or for a deletion, in the
// archive folder `folder`.
inline QString noSpaceToSave(const QString& folder)
{
    return QStringLiteral("Spazio su disco esaurito.\r\n\r\nI dati non sono stati salvati: liberare spazio sul disco "
                          "che contiene la cartella ")
        + folder + QStringLiteral(" e salvare di nuovo.");
}

inline QString noSpaceToDelete(const QString& folder)
{
    return QStringLiteral("Spazio su disco esaurito.\r\n\r\nIl Record non è stato cancellato: liberare spazio sul "
                          "disco che contiene la cartella ")
        + folder + QStringLiteral(" e ripetere la cancellazione.");
}

// Each writing step of a save and of a deletion, run out of room on the disk.
struct FullDiskCase {
    const char* name;
    bool shown; // a record is current: the save rewrites it
    bool deletion;
    FailingFiles::Step step;
    qint64 budget; // bytes written before the write fails
    bool firstSave = false; // there is no archive yet: the save makes it, and a failed one must not
};

inline const FullDiskCase fullDiskCases[] = {
    { "a new record, the write", false, false, FailingFiles::Step::WriteArchive, 100 },
    { "a new record, the sync", false, false, FailingFiles::Step::SyncArchive, 0 },
    { "the first record, no archive yet, the write", false, false, FailingFiles::Step::WriteArchive, 100, true },
    { "the first record, no archive yet, the sync", false, false, FailingFiles::Step::SyncArchive, 0, true },
    { "a changed record, the write", true, false, FailingFiles::Step::WriteArchive, 100 },
    { "a changed record, the sync", true, false, FailingFiles::Step::SyncArchive, 0 },
    { "a deletion, the copy", true, true, FailingFiles::Step::WriteTemporary, 1442 + 10 },
    { "a deletion, the sync", true, true, FailingFiles::Step::SyncTemporary, 0 },
};

// The names of the files in `folder`, sorted: what a failed change must leave as it was. Rubrica.lck
// is there once any operation has run: it is the lock, and it stays.
inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// What the archive folder holds after a change failed: the archive, unless there was none, and the
// lock file.
inline QStringList archiveFiles(bool archive)
{
    return archive ? QStringList { QStringLiteral("Rubrica.edb"), QStringLiteral("Rubrica.lck") }
                   : QStringList { QStringLiteral("Rubrica.lck") };
}

// A temporary archive folder with its file.
struct ArchiveFolder {
    QTemporaryDir dir;
    FixedArchiveLocation location { dir.path() };
    FailingFiles files;
    ArchiveFile archive { location, files };

    QString edb() const { return dir.filePath(QStringLiteral("Rubrica.edb")); }
    QString tmp() const { return dir.filePath(QStringLiteral("Rubrica.tmp")); }
    QString lck() const { return dir.filePath(QStringLiteral("Rubrica.lck")); }
    void store(const QList<RubricaRecord>& records) { writeFile(edb(), bytesOf(records)); }
};
