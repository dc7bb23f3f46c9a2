#pragma once

#include "platform/ArchiveLocation.h"

#include <QDir>
#include <QString>

// A fixed folder, for tests; a test of an archive in use shortens the wait for it.
class FixedArchiveLocation : public ArchiveLocation {
public:
    explicit FixedArchiveLocation(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QString path() const override { return m_folder.isEmpty() ? QString() : QDir(m_folder).absolutePath(); }
    std::chrono::milliseconds lockWait() const override { return m_lockWait; }
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

private:
    QString m_folder;
    std::chrono::milliseconds m_lockWait = ArchiveLocation::lockWait();
};
