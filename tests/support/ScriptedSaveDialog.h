#pragma once

#include "platform/SaveFileDialog.h"

#include <QList>
#include <QStringList>

// Answers the save dialog from a script and keeps what it was asked, for tests: as the program's
// service and as the dialog that logic is handed.
class ScriptedSaveDialog : public SaveFileDialog, public SaveDialogService {
public:
    struct Asked {
        QString title;
        QString suggested;
        QString filter;
        QWidget* over = nullptr; // the window the dialog was shown over; none where logic asked
    };

    // Queues the path the next dialog chooses; when the queue is empty the dialog is cancelled.
    void choose(const QString& path) { m_paths.append(path); }

    QString askPath(const QString& title, const QString& suggested, const QString& filter) override
    {
        return take({ title, suggested, filter });
    }

    QString askPath(QWidget& over, const QString& title, const QString& suggested, const QString& filter) override
    {
        return take({ title, suggested, filter, &over });
    }

    const QList<Asked>& asked() const { return m_asked; }

private:
    QString take(const Asked& asked)
    {
        m_asked.append(asked);
        return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
    }

    QStringList m_paths;
    QList<Asked> m_asked;
};
