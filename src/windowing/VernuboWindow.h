#pragma once

#include "platform/MessageBoxes.h"
#include "platform/SaveFileDialog.h"
#include "windowing/Windows.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

enum class WindowKind {
    FullScreen, // maximized, sizable; the main panel is kept centred on every resize
    Dialog, // fixed border; centres itself on the screen when it loads in the normal state
    PlacedBySystem, // a dialog that runs no placing code of its own
};

struct WindowSpec {
    QString name;
    QString caption;
    WindowKind kind = WindowKind::Dialog;
    int helpTopic = 0;
    QSize size; // twips: the main panel of a full-screen window, the inner size of a dialog
    // twips: the inner size of a full-screen window restored from maximized; empty: the panel's size
    QSize restoredSize;
    QColor background = Qt::white;
    QString panelName = QStringLiteral("Picture1");
    QColor panelBackground = Qt::white;
    bool returnsToMain = false; // shows the main window again when it closes
};

// Puts a dialog in the middle of its screen before it is first shown, as every dialog opens; a
// dialog that is minimized or maximized keeps the place the system gives it.
void centreOnScreen(QWidget& dialog);

// The ground of every window: its slot, its kind, its help topic, F1, the centred main panel, the
// return to the main window, and the keyboard's way to its commands.
//
// The window's picture buttons (PictureButton) join its Tab order when it is first shown: after
// every other control that takes the focus, so that Tab and Enter still move between those as
// they did, first the commands the window names (setCommandOrder), then the others in reading order
// (top to bottom, then left to right). A window whose first Tab stop is a command opens with the
// focus on it.
//
// A window does not close while a message box or a modal list is open over it (a command of its own
// may be waiting on it): the close is refused, not put off.
class VernuboWindow : public QWidget, public SelfShowingWindow {
    Q_OBJECT

public:
    VernuboWindow(Windows& windows, WindowSpec windowSpec, QWidget* parent = nullptr);

    const WindowSpec& windowSpec() const { return m_spec; }
    Windows& windows() { return m_windows; }
    Services& services();
    // The window's message boxes and save dialog: the program's, shown over this window. Whatever the
    // window runs shows its messages through these.
    MessageBoxes& messages() { return m_messages; }
    SaveFileDialog& saveDialog() { return m_saveDialog; }
    // The size a full-screen window takes when it is restored from maximised: its design size.
    QSize restoredPixels() const;

    // The main panel that holds the controls: the centred panel of a full-screen window, the
    // window itself for a dialog.
    QWidget* panel() const { return m_panel; }

    // Shows the window as its kind wants: maximized, or centred in the normal state.
    void showWindow() override;
    void quitOnClose(QEventLoop& loop) override;

    // Queues the F1 keystroke: the help opens at the window's topic once the handler returns.
    void sendF1();

    void centrePanel();

    // The commands that come first among the window's picture buttons in the Tab order, in this
    // order, where reading order is not the window's own. A control named here that is not a picture
    // button leaves its place among the controls and comes at this point among the commands: the
    // boxes of a page after the tab that shows it, a text before the commands under it.
    void setCommandOrder(const QList<QWidget*>& commands);

    // A menu bar across the top of the window. It is not part of the window's interior: the main
    // panel is centred in what lies below it.
    void setMenuBar(QWidget* bar);

signals:
    void closed();

protected:
    // Runs as the window closes, whatever closed it. The default shows the main window again when
    // the window was opened through a door.
    virtual void formUnload();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QList<QWidget*> chainCommands();
    void focusFirstCommand(const QList<QWidget*>& commands);

    Windows& m_windows;
    WindowSpec m_spec;
    MessageBoxesOver m_messages;
    SaveFileDialogOver m_saveDialog;
    QWidget* m_panel = nullptr;
    QWidget* m_menuBar = nullptr;
    bool m_fillsScreenWhenRestored = false;
    // The window system has shown the window in the maximised state it was shown in: before that, a
    // state without it that the window system tells (a window manager that places a window before it
    // maximises it, and meanwhile writes its states without maximised) is no restore.
    bool m_maximisedByWindowSystem = false;
    bool m_watchesGivenStates = false;
    bool m_unloaded = false;
    QList<QPointer<QWidget>> m_commandOrder;
    bool m_commandsChained = false;
};
