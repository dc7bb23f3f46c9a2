#pragma once

#include "platform/ArchiveLocation.h"

#include <QDir>
#include <QString>

// A fixed folder, for tests.
class FixedArchiveLocation : public ArchiveLocation {
public:
    explicit FixedArchiveLocation(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QString path() const override { return m_folder.isEmpty() ? QString() : QDir(m_folder).absolutePath(); }

private:
    QString m_folder;
};
