#pragma once

#include "support/OwnSessionProcess.h"

#include <QString>

// What the archive's windows say while another program holds the archive.
inline const QString archiveInUseText = QStringLiteral(
    "L'archivio è in uso da parte di un altro programma.\r\n\r\nRipetere l'operazione tra qualche istante.");

// Another program that holds the archive's lock from its start until release() or its end: the
// archive_worker whose path the test program's build gives as ARCHIVE_WORKER.
class ArchiveHolder {
public:
    explicit ArchiveHolder(const QString& folder)
    {
        m_process.start(QStringLiteral(ARCHIVE_WORKER), { folder, QStringLiteral("hold") });
        m_holds = m_process.waitForReadyRead(60000) && m_process.readLine().trimmed() == "held";
    }
    ~ArchiveHolder() { release(); }
    ArchiveHolder(const ArchiveHolder&) = delete;
    ArchiveHolder& operator=(const ArchiveHolder&) = delete;

    bool holds() const { return m_holds; }
    // Lets the lock go: true once the other program has ended well.
    bool release()
    {
        if (m_process.state() == QProcess::NotRunning) {
            return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
        }
        m_process.closeWriteChannel();
        return m_process.waitForFinished(60000) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }

private:
    OwnSessionProcess m_process;
    bool m_holds = false;
};
