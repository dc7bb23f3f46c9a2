#pragma once

#include <QString>

#include <chrono>

// The folder that holds the archive file: the per-user application data folder, created when
// missing. The archive's failure messages name it. Also how long an operation on the archive waits
// for another program that is using it.
class ArchiveLocation {
public:
    virtual ~ArchiveLocation() = default;
    // The folder, created when missing (the user's alone, 0700); empty when it cannot be resolved
    // or created.
    virtual QString folder() const;
    // The folder's absolute path as a message names it, whether it exists or not; nothing is
    // created.
    virtual QString path() const = 0;
    // Another Vernubo holds the archive for milliseconds; a program that holds it longer (stopped,
    // on a slow disk, deleting from a very large archive) makes the operation give up after this
    // and say so, rather than freeze the window.
    virtual std::chrono::milliseconds lockWait() const { return std::chrono::seconds(3); }
};

class AppDataArchiveLocation : public ArchiveLocation {
public:
    QString path() const override;
};
