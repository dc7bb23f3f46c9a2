#include "archive/ArchiveFile.h"

#include "platform/ArchiveLocation.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

qint64 wholeRecordNumber(double number)
{
    // A file of 10^15 records is beyond any disk; past 2^63 a conversion has no defined result.
    constexpr double beyondAnyArchive = 1e15;
    const double whole = std::nearbyint(number);
    if (!(std::fabs(whole) < beyondAnyArchive)) {
        return 0;
    }
    return qint64(whole);
}

ArchiveSession::ArchiveSession(std::unique_ptr<FileLock> lock, std::unique_ptr<QFile> file, FileOperations& files,
    bool writable, QString createdFolder)
    : m_lock(std::move(lock))
    , m_file(std::move(file))
    , m_files(files)
    , m_size(m_file->size())
    , m_writable(writable)
    , m_created(!createdFolder.isEmpty())
    , m_createdFolder(std::move(createdFolder))
{
}

ArchiveSession::~ArchiveSession()
{
    // The folder still to be synced names a file this opening made and no change has been done in.
    // Removed before the lock is let go, so that no other program's archive made later is taken.
    if (m_changeTried && !m_createdFolder.isEmpty()) {
        m_files.removeIfStillEmpty(*m_file);
    }
}

std::optional<QByteArray> ArchiveSession::readBytes(double number)
{
    const qint64 n = wholeRecordNumber(number);
    if (n < 1 || n > wholeRecords()) {
        return std::nullopt;
    }
    QByteArray bytes(RubricaRecord::Size, Qt::Uninitialized);
    if (!m_file->seek((n - 1) * RubricaRecord::Size)
        || m_file->read(bytes.data(), RubricaRecord::Size) != RubricaRecord::Size) {
        return std::nullopt;
    }
    return bytes;
}

bool ArchiveSession::read(double number, RubricaRecord& into)
{
    const std::optional<QByteArray> bytes = readBytes(number);
    if (!bytes) {
        return false;
    }
    into = RubricaRecord::fromBytes(bytes->constData());
    return true;
}

WriteOutcome ArchiveSession::writeRecordAt(qint64 at, const QByteArray& bytes)
{
    if (!m_writable || bytes.size() != RubricaRecord::Size) {
        return WriteOutcome::Failed;
    }
    const qint64 held = std::clamp(m_size - at, qint64(0), qint64(RubricaRecord::Size));
    QByteArray before(held, Qt::Uninitialized);
    if (!m_file->seek(at) || m_file->read(before.data(), held) != held) {
        return WriteOutcome::Failed;
    }
    WriteOutcome outcome = m_files.write(*m_file, at, bytes.constData(), RubricaRecord::Size);
    if (outcome == WriteOutcome::Done) {
        outcome = m_files.sync(*m_file);
    }
    // A file this opening created is not there after a power cut until its folder is synced.
    if (outcome == WriteOutcome::Done && !m_createdFolder.isEmpty() && !m_files.syncFolder(m_createdFolder)) {
        outcome = WriteOutcome::Failed;
    }
    if (outcome == WriteOutcome::Done) {
        m_size = std::max(m_size, at + RubricaRecord::Size);
        m_createdFolder.clear();
        return outcome;
    }
    // A full disk still lets the file's own bytes be written over: the place gets back what it
    // held, and whatever part of the record went past the old end goes again.
    if (held > 0) {
        m_files.write(*m_file, at, before.constData(), held);
    }
    m_files.truncate(*m_file, m_size);
    m_files.sync(*m_file);
    return outcome;
}

namespace {

// Whether the change was done, with the lack of room told to a caller that asks.
bool done(WriteOutcome outcome, bool* noSpace)
{
    if (noSpace) {
        *noSpace = outcome == WriteOutcome::NoSpace;
    }
    return outcome == WriteOutcome::Done;
}

} // namespace

bool ArchiveSession::rewrite(double number, const RubricaRecord& record, bool* noSpace)
{
    m_changeTried = true;
    bool complete = false;
    const QByteArray bytes = record.toBytes(&complete);
    return complete ? rewrite(number, bytes, noSpace) : done(WriteOutcome::Failed, noSpace);
}

bool ArchiveSession::rewrite(double number, const QByteArray& bytes, bool* noSpace)
{
    m_changeTried = true;
    const qint64 n = wholeRecordNumber(number);
    if (number < 1 || number > count() || n < 1 || n > wholeRecords()) {
        return done(WriteOutcome::Failed, noSpace);
    }
    return done(writeRecordAt((n - 1) * RubricaRecord::Size, bytes), noSpace);
}

std::optional<qint64> ArchiveSession::append(const RubricaRecord& record, bool* noSpace)
{
    m_changeTried = true;
    bool complete = false;
    const QByteArray bytes = record.toBytes(&complete);
    if (!complete) {
        done(WriteOutcome::Failed, noSpace);
        return std::nullopt;
    }
    return append(bytes, noSpace);
}

std::optional<qint64> ArchiveSession::append(const QByteArray& bytes, bool* noSpace)
{
    m_changeTried = true;
    const qint64 number = wholeRecords() + 1;
    if (!done(writeRecordAt((number - 1) * RubricaRecord::Size, bytes), noSpace)) {
        return std::nullopt;
    }
    return number;
}

bool ArchiveSession::scan(const std::function<bool(qint64 number, const char* bytes)>& visit)
{
    constexpr qint64 recordsPerRead = 256;
    const qint64 total = wholeRecords();
    if (!m_file->seek(0)) {
        return false;
    }
    QByteArray buffer(recordsPerRead * RubricaRecord::Size, Qt::Uninitialized);
    qint64 number = 0;
    while (number < total) {
        const qint64 records = std::min(recordsPerRead, total - number);
        const qint64 wanted = records * RubricaRecord::Size;
        if (m_file->read(buffer.data(), wanted) != wanted) {
            return false;
        }
        for (qint64 i = 0; i < records; ++i) {
            ++number;
            if (!visit(number, buffer.constData() + i * RubricaRecord::Size)) {
                return true;
            }
        }
    }
    return true;
}

ArchiveFile::ArchiveFile(const ArchiveLocation& location, FileOperations& files)
    : m_location(location)
    , m_files(files)
{
}

QString ArchiveFile::folder() const
{
    return m_location.folder();
}

QString ArchiveFile::path() const
{
    const QString dir = folder();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("Rubrica.edb"));
}

QString ArchiveFile::temporaryPath() const
{
    const QString dir = folder();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("Rubrica.tmp"));
}

namespace {

// The pointer shows that the program waits, from the first refusal to the end of the wait; a
// program without windows has no pointer to show.
class WaitCursor {
public:
    WaitCursor() = default;
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor()
    {
        if (m_shown) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    void show()
    {
        if (!m_shown && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_shown = true;
        }
    }

private:
    bool m_shown = false;
};

} // namespace

std::unique_ptr<FileLock> ArchiveFile::lock(bool* busy) const
{
    if (busy) {
        *busy = false;
    }
    const QString dir = folder();
    if (dir.isEmpty()) {
        return nullptr;
    }
    const QString lockFile = QDir(dir).filePath(QStringLiteral("Rubrica.lck"));
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + m_location.lockWait();
    WaitCursor cursor;
    for (;;) {
        LockRefusal refusal = LockRefusal::None;
        std::unique_ptr<FileLock> held = m_files.tryLock(lockFile, refusal);
        if (refusal == LockRefusal::CannotOpen) {
            held = m_files.tryLockFolder(dir, refusal);
        }
        if (held) {
            return held;
        }
        if (refusal != LockRefusal::Busy) {
            return nullptr;
        }
        const Clock::time_point now = Clock::now();
        if (now >= end) {
            if (busy) {
                *busy = true;
            }
            return nullptr;
        }
        cursor.show();
        std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(20), end - now));
    }
}

std::unique_ptr<ArchiveSession> ArchiveFile::open(bool* busy) const
{
    if (busy) {
        *busy = false;
    }
    const QString archive = path();
    if (archive.isEmpty()) {
        return nullptr;
    }
    std::unique_ptr<FileLock> held = lock(busy);
    if (!held) {
        return nullptr;
    }
    const bool existed = m_files.exists(archive);
    std::unique_ptr<QFile> file = m_files.open(archive, QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (file) {
        return std::make_unique<ArchiveSession>(
            std::move(held), std::move(file), m_files, true, existed ? QString() : QFileInfo(archive).absolutePath());
    }
    // A write-protected archive can still be read; each change then fails.
    file = existed ? m_files.open(archive, QIODevice::ReadOnly | QIODevice::Unbuffered) : nullptr;
    if (!file) {
        return nullptr;
    }
    return std::make_unique<ArchiveSession>(std::move(held), std::move(file), m_files, false);
}

ArchiveFile::DeleteResult ArchiveFile::deleteRecord(double number, const RubricaRecord* expected) const
{
    const QString archivePath = path();
    const QString tmpPath = temporaryPath();
    if (archivePath.isEmpty()) {
        return DeleteResult::Failed;
    }
    // Held until the new archive has replaced the old one: no other program's append can fall in
    // between the copy and the replacement and be thrown away with the old file.
    bool busy = false;
    const std::unique_ptr<FileLock> held = lock(&busy);
    if (!held) {
        return busy ? DeleteResult::InUse : DeleteResult::Failed;
    }
    std::unique_ptr<QFile> archive = m_files.open(archivePath, QIODevice::ReadWrite);
    if (!archive) {
        return DeleteResult::Failed;
    }
    const qint64 size = archive->size();
    const double count = double(size) / RubricaRecord::Size;
    const qint64 whole = size / RubricaRecord::Size;
    const qint64 n = wholeRecordNumber(number);
    if (number < 1 || number > count || n < 1 || n > whole) {
        // The record the caller read stood at this number and the archive now ends before it:
        // another program's deletion moved it, and no other record may be taken for it.
        return expected && n >= 1 ? DeleteResult::Changed : DeleteResult::OutOfRange;
    }
    if (expected) {
        QByteArray bytes(RubricaRecord::Size, Qt::Uninitialized);
        if (!archive->seek((n - 1) * RubricaRecord::Size)
            || archive->read(bytes.data(), RubricaRecord::Size) != RubricaRecord::Size) {
            return DeleteResult::Failed;
        }
        if (!(RubricaRecord::fromBytes(bytes.constData()) == *expected)) {
            return DeleteResult::Changed;
        }
    }

    // A Rubrica.tmp left behind by anything else is replaced whatever it held, by a file this
    // deletion makes: private until it takes the archive's permissions, and never a file that
    // another name shares.
    m_files.remove(tmpPath);
    std::unique_ptr<QFile> tmp = m_files.open(tmpPath, QIODevice::WriteOnly | QIODevice::NewOnly);
    if (!tmp) {
        m_files.remove(tmpPath);
        return DeleteResult::Failed;
    }
    qint64 written = 0;
    const auto copy = [&](qint64 from, qint64 to) {
        constexpr qint64 chunk = 1024 * RubricaRecord::Size;
        QByteArray buffer(chunk, Qt::Uninitialized);
        if (!archive->seek(from)) {
            return WriteOutcome::Failed;
        }
        for (qint64 at = from; at < to;) {
            const qint64 wanted = std::min(chunk, to - at);
            if (archive->read(buffer.data(), wanted) != wanted) {
                return WriteOutcome::Failed;
            }
            const WriteOutcome outcome = m_files.write(*tmp, written, buffer.constData(), wanted);
            if (outcome != WriteOutcome::Done) {
                return outcome;
            }
            at += wanted;
            written += wanted;
        }
        return WriteOutcome::Done;
    };
    WriteOutcome outcome = copy(0, (n - 1) * RubricaRecord::Size);
    if (outcome == WriteOutcome::Done) {
        outcome = copy(n * RubricaRecord::Size, whole * RubricaRecord::Size);
    }
    // Before the sync, so that the permissions last as the bytes do.
    if (outcome == WriteOutcome::Done && !m_files.copyPermissions(*archive, *tmp)) {
        outcome = WriteOutcome::Failed;
    }
    if (outcome == WriteOutcome::Done) {
        outcome = m_files.sync(*tmp);
    }
    tmp->close();
    if (outcome == WriteOutcome::Done && tmp->error() != QFileDevice::NoError) {
        outcome = WriteOutcome::Failed;
    }
    tmp.reset();
    archive.reset();
    if (outcome == WriteOutcome::Done && !m_files.replace(tmpPath, archivePath)) {
        outcome = WriteOutcome::Failed;
    }
    if (outcome != WriteOutcome::Done) {
        m_files.remove(tmpPath);
        return outcome == WriteOutcome::NoSpace ? DeleteResult::NoSpace : DeleteResult::Failed;
    }
    // The archive is already the shorter one; until the folder is synced a power cut may still
    // bring the old one back, so the deletion is not reported done.
    if (!m_files.syncFolder(QFileInfo(archivePath).absolutePath())) {
        return DeleteResult::Failed;
    }
    return DeleteResult::Deleted;
}

bool ArchiveFile::removeArchive(bool* busy) const
{
    if (busy) {
        *busy = false;
    }
    const QString archive = path();
    const std::unique_ptr<FileLock> held = archive.isEmpty() ? nullptr : lock(busy);
    if (!held || !m_files.exists(archive)) {
        return false;
    }
    return m_files.remove(archive);
}

std::optional<qint64> ArchiveFile::sizeInBytes(bool* busy) const
{
    if (busy) {
        *busy = false;
    }
    const QString archive = path();
    const std::unique_ptr<FileLock> held = archive.isEmpty() ? nullptr : lock(busy);
    if (!held || !m_files.exists(archive)) {
        return std::nullopt;
    }
    std::unique_ptr<QFile> file = m_files.open(archive, QIODevice::ReadOnly);
    if (!file) {
        return std::nullopt;
    }
    return file->size();
}
