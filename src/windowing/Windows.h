#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QEventLoop;
struct Services;

// A window that shows itself as its kind wants and says when it has closed: Windows shows it so,
// and a modal run of it ends as it closes, not only once Qt has deleted it.
class SelfShowingWindow {
public:
    virtual void showWindow() = 0;
    virtual void quitOnClose(QEventLoop& loop) = 0;

protected:
    ~SelfShowingWindow() = default;
};

// One slot per window class: a window exists at most once, is created at its first use (shown,
// or a control of it read or written) and its slot is emptied when it closes, so the next use
// starts from a fresh window.
class Windows {
public:
    using Factory = std::function<QWidget*(Windows&)>;
    // Runs a modal window until it closes. Tests replace it to drive the window themselves.
    using ModalRunner = std::function<void(QWidget&)>;

    explicit Windows(Services& services);
    ~Windows();

    Services& services() { return m_services; }

    void registerWindow(const QString& name, Factory factory);
    // The main window: the one a window that returns to the main window shows again.
    void registerMainWindow(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;

    // The live window of a class, created when its slot is empty; nullptr for a class that the
    // program does not have.
    QWidget* use(const QString& name);
    template <typename T> T* use(const QString& name) { return qobject_cast<T*>(use(name)); }

    // The live window, without creating one.
    QWidget* find(const QString& name) const;
    template <typename T> T* find(const QString& name) const { return qobject_cast<T*>(find(name)); }

    // Shows a window modeless, creating it if needed. A window the program does not have is not
    // shown and false comes back: a door to it does nothing.
    bool show(const QString& name);

    // Shows the main window; false when the program has none.
    bool showMainWindow();

    // Shows a window modally and returns when it has closed.
    void showModal(const QString& name);
    void setModalRunner(ModalRunner runner) { m_modalRunner = std::move(runner); }

    // Empties the slot of a closing window; the window itself is deleted by Qt.
    void release(const QString& name);

    // Closes every live window (end of the program).
    void closeAll();

private:
    Services& m_services;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_slots;
    QString m_mainWindow;
    ModalRunner m_modalRunner;
};
