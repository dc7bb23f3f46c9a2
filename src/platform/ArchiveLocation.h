#pragma once

#include <QString>

// The folder that holds the archive file, standing where the original kept it in the Windows
// directory: the per-user application data folder, created when missing.
class ArchiveLocation
{
public:
    virtual ~ArchiveLocation() = default;
    // The folder, created when missing; empty when it cannot be resolved or created.
    virtual QString folder() const = 0;
};

class AppDataArchiveLocation : public ArchiveLocation
{
public:
    QString folder() const override;
};

// A fixed folder, for tests.
class FixedArchiveLocation : public ArchiveLocation
{
public:
    explicit FixedArchiveLocation(QString folder) : m_folder(std::move(folder)) {}
    QString folder() const override;

private:
    QString m_folder;
};
