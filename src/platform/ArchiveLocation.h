#pragma once

#include <QString>

// The folder that holds the archive file: the per-user application data folder, created when
// missing. The archive's failure messages name it.
class ArchiveLocation {
public:
    virtual ~ArchiveLocation() = default;
    // The folder, created when missing; empty when it cannot be resolved or created.
    virtual QString folder() const;
    // The folder's absolute path as a message names it, whether it exists or not; nothing is
    // created.
    virtual QString path() const = 0;
};

class AppDataArchiveLocation : public ArchiveLocation {
public:
    QString path() const override;
};
