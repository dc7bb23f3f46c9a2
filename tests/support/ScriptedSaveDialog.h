#pragma once

#include "platform/SaveFileDialog.h"

#include <QList>
#include <QStringList>

// Answers the save dialog from a script and keeps what it was asked, for tests.
class ScriptedSaveDialog : public SaveFileDialog {
public:
    struct Asked {
        QString title;
        QString suggested;
        QString filter;
    };

    // Queues the path the next dialog chooses; when the queue is empty the dialog is cancelled.
    void choose(const QString& path) { m_paths.append(path); }

    QString askPath(const QString& title, const QString& suggested, const QString& filter) override
    {
        m_asked.append({ title, suggested, filter });
        return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
    }

    const QList<Asked>& asked() const { return m_asked; }

private:
    QStringList m_paths;
    QList<Asked> m_asked;
};
