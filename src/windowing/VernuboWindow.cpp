#include "windowing/VernuboWindow.h"

#include "platform/Centring.h"
#include "platform/Help.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "windowing/ControlTable.h"
#include "windowing/Modality.h"
#include "windowing/OpenedByKeys.h"
#include "windowing/PictureButton.h"
#include "windowing/Windows.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <functional>

namespace {

// Hands on, as the window system gives a window's handle a state (the same state again included) or
// shows it, whether the handle is shown in a state the window system gave it, before the window hears of
// the state.
class GivenStates : public QObject {
public:
    GivenStates(QWindow& handle, std::function<void(Qt::WindowStates)> shownIn)
        : QObject(&handle)
        , m_shownIn(std::move(shownIn))
    {
        handle.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* handle = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            m_given = handle->windowStates();
        }
        if ((event->type() == QEvent::WindowStateChange || event->type() == QEvent::Expose) && handle->isExposed()) {
            m_shownIn(m_given);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(Qt::WindowStates)> m_shownIn;
    Qt::WindowStates m_given;
};

} // namespace

void centreOnScreen(QWidget& dialog)
{
    if (dialog.windowState() != Qt::WindowNoState || !dialog.screen()) {
        return;
    }
    const QRect area = dialog.screen()->geometry();
    const QPoint origin = centredDialogOrigin(QSize(twips::fromPixels(area.width()), twips::fromPixels(area.height())),
        QSize(twips::fromPixels(dialog.width()), twips::fromPixels(dialog.height())));
    dialog.move(area.topLeft() + QPoint(twips::toPixels(origin.x()), twips::toPixels(origin.y())));
}

VernuboWindow::VernuboWindow(Windows& windows, WindowSpec windowSpec, QWidget* parent)
    : QWidget(parent,
        windowSpec.kind == WindowKind::FullScreen
            ? Qt::Window
            : Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_windows(windows)
    , m_spec(std::move(windowSpec))
    , m_messages(windows.services().messages, *this)
    , m_saveDialog(windows.services().saveDialog, *this)
{
    setObjectName(m_spec.name);
    setWindowTitle(m_spec.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    // A window's own font, for every control that names none, unless the window sets another:
    // the forms were laid out for it, and Qt's larger default would not fit their narrow boxes.
    setFont(makeFont({ QStringLiteral("MS Sans Serif"), 8.25 }, font()));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, m_spec.background);
    setPalette(background);

    if (m_spec.kind == WindowKind::FullScreen) {
        m_panel = new QWidget(this);
        m_panel->setObjectName(m_spec.panelName);
        m_panel->setFixedSize(twips::toPixels(m_spec.size.width()), twips::toPixels(m_spec.size.height()));
        m_panel->setMouseTracking(true);
        m_panel->setAutoFillBackground(true);
        QPalette panelColours = m_panel->palette();
        panelColours.setColor(QPalette::Window, m_spec.panelBackground);
        m_panel->setPalette(panelColours);
        resize(restoredPixels());
    } else {
        m_panel = this;
        setFixedSize(twips::toPixels(m_spec.size.width()), twips::toPixels(m_spec.size.height()));
    }

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { services().help.showTopic(m_spec.helpTopic); });
}

Services& VernuboWindow::services()
{
    return m_windows.services();
}

void VernuboWindow::showWindow()
{
    switch (m_spec.kind) {
    case WindowKind::FullScreen:
        // Without a window manager a maximize request is not honoured: fill the screen anyway.
        if (windowState() == Qt::WindowNoState && screen()) {
            setGeometry(screen()->availableGeometry());
            m_fillsScreenWhenRestored = true;
            m_maximisedByWindowSystem = false;
        }
        // The state and the size go to the window system with the window, before it is first shown.
        showMaximized();
        centrePanel();
        break;
    case WindowKind::Dialog:
        centreOnScreen(*this);
        show();
        break;
    case WindowKind::PlacedBySystem:
        show();
        break;
    }
}

void VernuboWindow::quitOnClose(QEventLoop& loop)
{
    connect(this, &VernuboWindow::closed, &loop, &QEventLoop::quit);
}

void VernuboWindow::sendF1()
{
    QTimer::singleShot(0, this, [this] { services().help.showTopic(m_spec.helpTopic); });
}

void VernuboWindow::centrePanel()
{
    if (m_spec.kind != WindowKind::FullScreen) {
        return;
    }
    const int barHeight = m_menuBar ? m_menuBar->height() : 0;
    const QPoint offset
        = centredPanelOffset(QSize(twips::fromPixels(width()), twips::fromPixels(height() - barHeight)), m_spec.size);
    m_panel->move(twips::toPixels(offset.x()), barHeight + twips::toPixels(offset.y()));
}

void VernuboWindow::setMenuBar(QWidget* bar)
{
    m_menuBar = bar;
    if (m_menuBar) {
        m_menuBar->setGeometry(0, 0, width(), m_menuBar->sizeHint().height());
        m_menuBar->raise();
    }
    centrePanel();
}

void VernuboWindow::setCommandOrder(const QList<QWidget*>& commands)
{
    m_commandOrder.clear();
    for (QWidget* command : commands) {
        m_commandOrder.append(command);
    }
}

namespace {

// Whether Tab stops at the widget, where it is shown and enabled. A part of a control that hands
// its focus to the control around it (a list's viewport) is no stop of its own.
bool takesTab(const QWidget* widget)
{
    const QWidget* proxy = widget;
    while (proxy->focusProxy()) {
        proxy = proxy->focusProxy();
        if (proxy->isAncestorOf(widget)) {
            return false;
        }
    }
    return (proxy->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

} // namespace

QList<QWidget*> VernuboWindow::chainCommands()
{
    QList<QWidget*> commands;
    for (PictureButton* button : findChildren<PictureButton*>()) {
        if (button->window() == this) {
            commands.append(button);
        }
    }
    const auto place = [this](const QWidget* command) { return command->mapTo(this, QPoint(0, 0)); };
    std::stable_sort(commands.begin(), commands.end(), [&place](const QWidget* a, const QWidget* b) {
        const QPoint first = place(a);
        const QPoint second = place(b);
        return first.y() != second.y() ? first.y() < second.y() : first.x() < second.x();
    });
    QList<QWidget*> stated;
    for (const QPointer<QWidget>& command : m_commandOrder) {
        if (command && (commands.removeOne(command.data()) || !qobject_cast<PictureButton*>(command.data()))) {
            stated.append(command.data());
        }
    }
    commands = stated + commands;
    if (commands.isEmpty()) {
        return commands;
    }

    // The commands go in just before the control the window opens on (its focus, else its first
    // Tab stop): after the control that Tab leads to it from today, so that every other step of
    // Tab stays as it was and Tab from the last command comes back to the first control.
    QWidget* first = focusWidget();
    while (first && !takesTab(first)) {
        first = first->focusProxy();
    }
    if (!first || commands.contains(first)) {
        first = nullptr;
        for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
            if (!commands.contains(next) && takesTab(next)) {
                first = next;
                break;
            }
        }
    }
    QWidget* previous = nullptr;
    if (first) {
        previous = first->previousInFocusChain();
        while (previous != first && (previous == this || commands.contains(previous) || !takesTab(previous))) {
            previous = previous->previousInFocusChain();
        }
    }
    for (QWidget* command : commands) {
        if (previous) {
            setTabOrder(previous, command);
        }
        previous = command;
    }
    return commands;
}

void VernuboWindow::focusFirstCommand(const QList<QWidget*>& commands)
{
    if (focusWidget()) {
        return;
    }
    const auto ready = [this](const QWidget* widget) {
        return takesTab(widget) && widget->isVisibleTo(this) && widget->isEnabled();
    };
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (ready(next)) {
            if (!commands.contains(next)) {
                return;
            }
            break;
        }
    }
    const auto first = std::find_if(commands.begin(), commands.end(), ready);
    if (first != commands.end()) {
        (*first)->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void VernuboWindow::formUnload()
{
    if (m_spec.returnsToMain) {
        m_windows.showMainWindow();
    }
}

QSize VernuboWindow::restoredPixels() const
{
    const QSize design = m_spec.restoredSize.isEmpty() ? m_spec.size : m_spec.restoredSize;
    return QSize(twips::toPixels(design.width()), twips::toPixels(design.height()));
}

void VernuboWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || m_spec.kind != WindowKind::FullScreen) {
        return;
    }
    // The window filled the screen before it was first maximized (see showWindow), and a window
    // manager restores that size: restored, it takes its design size instead, so that "Restore"
    // shows a change. A size the user has given the window since is left to the window manager. A
    // window manager that has not yet maximised the window (GNOME's places it first, and tells its
    // states without maximised meanwhile) has restored nothing: the window keeps filling the screen.
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const bool restored
        = before.testFlag(Qt::WindowMaximized) && (windowState() & ~Qt::WindowActive) == Qt::WindowNoState;
    if (restored && m_fillsScreenWhenRestored && m_maximisedByWindowSystem) {
        resize(restoredPixels());
    }
}

void VernuboWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_spec.kind == WindowKind::FullScreen && !m_watchesGivenStates && windowHandle()) {
        m_watchesGivenStates = true;
        new GivenStates(*windowHandle(), [this](Qt::WindowStates shownIn) {
            if (shownIn.testFlag(Qt::WindowMaximized)) {
                m_maximisedByWindowSystem = true;
            }
        });
    }
    if (!event->spontaneous() && openedByKeys()) {
        // Qt's own controls draw the focus (a push button's frame, a list's current entry) only
        // once the keyboard has moved it in their window: opened by the keyboard, the window shows
        // it at once on the control it opens on.
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
    if (!m_commandsChained) {
        m_commandsChained = true;
        // A window without inputs opens with its first command ready for the keyboard.
        focusFirstCommand(chainCommands());
    }
}

void VernuboWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if ((windowState() & ~Qt::WindowActive) == Qt::WindowNoState) {
        m_fillsScreenWhenRestored = false;
    }
    if (m_menuBar) {
        m_menuBar->setGeometry(0, 0, width(), m_menuBar->sizeHint().height());
    }
    centrePanel();
}

void VernuboWindow::closeEvent(QCloseEvent* event)
{
    // While a message box or a modal list waits, a command of this window may be waiting on it, and
    // would go on in a window that is gone: the window stays until the box is answered, as it does
    // for the mouse and the window manager.
    if (blockedByModalWindow(this)) {
        event->ignore();
        return;
    }
    if (!m_unloaded) {
        m_unloaded = true;
        // The slot is emptied first, so that whatever the unload shows meets a fresh window.
        // Only its own slot: a window of the same class made outside the slot leaves it alone.
        if (m_windows.find(m_spec.name) == this) {
            m_windows.release(m_spec.name);
        }
        formUnload();
        emit closed();
    }
    event->accept();
}

#include "moc_VernuboWindow.cpp"
