#pragma once

#include <QString>

class QWidget;

// The system's dialog that asks where to save a file, as one window (VernuboWindow::saveDialog())
// shows it: over that window.
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    // Shows the dialog at the suggested path (a folder and a file name) with a filter such as
    // "Documenti PDF (*.pdf)", and waits: the path the user chose, empty when the dialog was
    // cancelled. An existing file is replaced only once the user has confirmed it.
    virtual QString askPath(const QString& title, const QString& suggested, const QString& filter) = 0;
};

// The program's save dialog, which every window shows through: over the window it is asked for, which
// is its parent, as a message box is (MessageBoxService).
class SaveDialogService {
public:
    virtual ~SaveDialogService() = default;
    virtual QString askPath(QWidget& over, const QString& title, const QString& suggested, const QString& filter) = 0;
};

// The service's dialog over the one window: a window's own SaveFileDialog.
class SaveFileDialogOver final : public SaveFileDialog {
public:
    SaveFileDialogOver(SaveDialogService& service, QWidget& window)
        : m_service(service)
        , m_window(window)
    {
    }

    QString askPath(const QString& title, const QString& suggested, const QString& filter) override
    {
        return m_service.askPath(m_window, title, suggested, filter);
    }

private:
    SaveDialogService& m_service;
    QWidget& m_window;
};
