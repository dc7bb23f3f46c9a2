#include "archive/ArchiveFile.h"

#include "platform/ArchiveLocation.h"

#include <QDir>

#include <cmath>

qint64 wholeRecordNumber(double number)
{
    return qint64(std::nearbyint(number));
}

ArchiveSession::ArchiveSession(std::unique_ptr<QFile> file)
    : m_file(std::move(file))
    , m_size(m_file->size())
{
}

bool ArchiveSession::read(double number, RubricaRecord& into)
{
    const qint64 n = wholeRecordNumber(number);
    if (n < 1 || n > wholeRecords()) {
        return false;
    }
    QByteArray bytes(RubricaRecord::Size, Qt::Uninitialized);
    if (!m_file->seek((n - 1) * RubricaRecord::Size)
        || m_file->read(bytes.data(), RubricaRecord::Size) != RubricaRecord::Size) {
        return false;
    }
    into = RubricaRecord::fromBytes(bytes.constData());
    return true;
}

bool ArchiveSession::rewrite(double number, const RubricaRecord& record)
{
    if (number < 1 || number > count()) {
        return false;
    }
    const qint64 n = wholeRecordNumber(number);
    if (n < 1 || n > wholeRecords()) {
        return false;
    }
    bool complete = false;
    const QByteArray bytes = record.toBytes(&complete);
    if (!complete) {
        return false;
    }
    return m_file->seek((n - 1) * RubricaRecord::Size) && m_file->write(bytes) == RubricaRecord::Size
        && m_file->flush();
}

std::optional<qint64> ArchiveSession::append(const RubricaRecord& record)
{
    bool complete = false;
    const QByteArray bytes = record.toBytes(&complete);
    if (!complete) {
        return std::nullopt;
    }
    const qint64 number = wholeRecords() + 1;
    const qint64 at = (number - 1) * RubricaRecord::Size;
    if (m_file->seek(at) && m_file->write(bytes) == RubricaRecord::Size && m_file->flush()) {
        m_size = std::max(m_size, at + RubricaRecord::Size);
        return number;
    }
    // Whatever part of the record reached the file goes again: the archive keeps its length.
    m_file->flush();
    m_file->resize(m_size);
    return std::nullopt;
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

std::unique_ptr<ArchiveSession> ArchiveFile::open() const
{
    const QString archive = path();
    if (archive.isEmpty()) {
        return nullptr;
    }
    std::unique_ptr<QFile> file = m_files.open(archive, QIODevice::ReadWrite);
    if (!file) {
        return nullptr;
    }
    return std::make_unique<ArchiveSession>(std::move(file));
}

ArchiveFile::DeleteResult ArchiveFile::deleteRecord(double number) const
{
    const QString archivePath = path();
    const QString tmpPath = temporaryPath();
    if (archivePath.isEmpty()) {
        return DeleteResult::Failed;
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
        return DeleteResult::OutOfRange;
    }

    // A Rubrica.tmp left behind by anything else is replaced whatever it held.
    std::unique_ptr<QFile> tmp = m_files.open(tmpPath, QIODevice::WriteOnly | QIODevice::Truncate);
    if (!tmp) {
        m_files.remove(tmpPath);
        return DeleteResult::Failed;
    }
    const auto copy = [&](qint64 from, qint64 to) {
        constexpr qint64 chunk = 1024 * RubricaRecord::Size;
        QByteArray buffer(chunk, Qt::Uninitialized);
        if (!archive->seek(from)) {
            return false;
        }
        for (qint64 at = from; at < to;) {
            const qint64 wanted = std::min(chunk, to - at);
            if (archive->read(buffer.data(), wanted) != wanted || tmp->write(buffer.constData(), wanted) != wanted) {
                return false;
            }
            at += wanted;
        }
        return true;
    };
    const bool copied = copy(0, (n - 1) * RubricaRecord::Size)
        && copy(n * RubricaRecord::Size, whole * RubricaRecord::Size) && tmp->flush();
    tmp->close();
    const bool closed = copied && tmp->error() == QFileDevice::NoError;
    tmp.reset();
    archive.reset();
    if (!closed || !m_files.replace(tmpPath, archivePath)) {
        m_files.remove(tmpPath);
        return DeleteResult::Failed;
    }
    return DeleteResult::Deleted;
}

bool ArchiveFile::removeArchive() const
{
    const QString archive = path();
    if (archive.isEmpty() || !m_files.exists(archive)) {
        return false;
    }
    return m_files.remove(archive);
}

std::optional<qint64> ArchiveFile::sizeInBytes() const
{
    const QString archive = path();
    if (archive.isEmpty() || !m_files.exists(archive)) {
        return std::nullopt;
    }
    std::unique_ptr<QFile> file = m_files.open(archive, QIODevice::ReadOnly);
    if (!file) {
        return std::nullopt;
    }
    return file->size();
}
