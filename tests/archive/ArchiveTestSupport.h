#pragma once

#include "archive/ArchiveFile.h"
#include "archive/FileOperations.h"
#include "archive/RubricaRecord.h"
#include "platform/ArchiveLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A person with the fields the lists and the copies use.
inline RubricaRecord person(const QString& cognome, const QString& nome = {}, const QString& citta = {})
{
    RubricaRecord record;
    record.setField(RubricaRecord::Cognome, cognome);
    record.setField(RubricaRecord::Nome, nome);
    record.setField(RubricaRecord::Citta, citta);
    return record;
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

// A QFile whose writes fail once `budget` bytes have been written.
class FailingFile : public QFile {
public:
    FailingFile(const QString& path, qint64 budget)
        : QFile(path)
        , m_budget(budget)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        if (len > m_budget) {
            m_budget = 0;
            return -1;
        }
        m_budget -= len;
        return QFile::writeData(data, len);
    }

private:
    qint64 m_budget;
};

// File operations that fail at one chosen step.
class FailingFiles : public FileOperations {
public:
    enum class Step { None, OpenArchive, OpenTemporary, WriteTemporary, WriteArchive, Replace, Remove };

    Step failAt = Step::None;
    qint64 writeBudget = 0; // bytes written before a failing write

    std::unique_ptr<QFile> open(const QString& path, QIODevice::OpenMode mode) override
    {
        const bool temporary = path.endsWith(QStringLiteral(".tmp"));
        if ((failAt == Step::OpenArchive && !temporary) || (failAt == Step::OpenTemporary && temporary)) {
            return nullptr;
        }
        if ((failAt == Step::WriteTemporary && temporary) || (failAt == Step::WriteArchive && !temporary)) {
            auto file = std::make_unique<FailingFile>(path, writeBudget);
            if (!file->open(mode)) {
                return nullptr;
            }
            return file;
        }
        return FileOperations::open(path, mode);
    }
    bool replace(const QString& from, const QString& to) override
    {
        return failAt != Step::Replace && FileOperations::replace(from, to);
    }
    bool remove(const QString& path) override { return failAt != Step::Remove && FileOperations::remove(path); }
};

// A temporary archive folder with its file.
struct ArchiveFolder {
    QTemporaryDir dir;
    FixedArchiveLocation location { dir.path() };
    FailingFiles files;
    ArchiveFile archive { location, files };

    QString edb() const { return dir.filePath(QStringLiteral("Rubrica.edb")); }
    QString tmp() const { return dir.filePath(QStringLiteral("Rubrica.tmp")); }
    void store(const QList<RubricaRecord>& records) { writeFile(edb(), bytesOf(records)); }
};
