#pragma once

#include <QString>

// The folder that holds the archive file: the per-user application data folder, created when
// missing. The archive's failure messages name it.
class ArchiveLocation {
public:
    virtual ~ArchiveLocation() = default;
    // The folder, created when missing; empty when it cannot be resolved or created.
    virtual QString folder() const = 0;
    // The folder's absolute path as a message names it, whether it exists or not; nothing is
    // created.
    virtual QString path() const { return folder(); }
};

class AppDataArchiveLocation : public ArchiveLocation {
public:
    QString folder() const override;
    QString path() const override;
};

// A fixed folder, for tests.
class FixedArchiveLocation : public ArchiveLocation {
public:
    explicit FixedArchiveLocation(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QString folder() const override;
    QString path() const override;

private:
    QString m_folder;
};
