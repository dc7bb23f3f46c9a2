#pragma once

#include <QString>

// The folder that holds the archive file: the per-user application data folder, created when
// missing. The program's messages still call it "la directory di Windows".
class ArchiveLocation {
public:
    virtual ~ArchiveLocation() = default;
    // The folder, created when missing; empty when it cannot be resolved or created.
    virtual QString folder() const = 0;
};

class AppDataArchiveLocation : public ArchiveLocation {
public:
    QString folder() const override;
};

// A fixed folder, for tests.
class FixedArchiveLocation : public ArchiveLocation {
public:
    explicit FixedArchiveLocation(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QString folder() const override;

private:
    QString m_folder;
};
