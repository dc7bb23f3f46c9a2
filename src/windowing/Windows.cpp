/*
 * Keeps at most one live window per registered name: use() returns the window in its slot, or
 * builds one with that name's factory and records it, and show(), showModal() and showMainWindow()
 * all go through use(). Slots hold QPointer, so a window Qt has deleted leaves a null slot that
 * the next use() fills with a fresh window; release() empties a slot early. The modal runner set
 * in the constructor can be replaced.
 */
#include "windowing/Windows.h"

#include "windowing/OpenedByKeys.h"

#include <QEventLoop>

Windows::Windows(Services& services)
    : m_services(services)
{
    // From before the first window, so that the press that opens it is known.
    followPresses();
    // Runs a local event loop that ends when the window is destroyed or, for a SelfShowingWindow,
    // when it closes; the guard skips the loop if showing already closed or deleted the window,
    // since the quit it waits for has then already come.
    m_modalRunner = [](QWidget& window) {
        QEventLoop loop;
        QPointer<QWidget> guard(&window);
        QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
        auto* selfShowing = dynamic_cast<SelfShowingWindow*>(&window);
        if (selfShowing) {
            selfShowing->quitOnClose(loop);
        }
        window.setWindowModality(Qt::ApplicationModal);
        if (selfShowing) {
            selfShowing->showWindow();
        } else {
            window.show();
        }
        if (guard && guard->isVisible()) {
            loop.exec();
        }
    };
}

Windows::~Windows()
{
    for (auto& slot : m_slots) {
        delete slot.data();
    }
}

void Windows::registerWindow(const QString& name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

void Windows::registerMainWindow(const QString& name, Factory factory)
{
    registerWindow(name, std::move(factory));
    m_mainWindow = name;
}

bool Windows::isRegistered(const QString& name) const
{
    return m_factories.contains(name);
}

QWidget* Windows::use(const QString& name)
{
    if (QWidget* live = find(name)) {
        return live;
    }
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd()) {
        return nullptr;
    }
    QWidget* window = (*factory)(*this);
    m_slots.insert(name, window);
    return window;
}

QWidget* Windows::find(const QString& name) const
{
    const auto slot = m_slots.constFind(name);
    return slot == m_slots.constEnd() ? nullptr : slot->data();
}

bool Windows::show(const QString& name)
{
    QWidget* window = use(name);
    if (!window) {
        return false;
    }
    if (auto* selfShowing = dynamic_cast<SelfShowingWindow*>(window)) {
        selfShowing->showWindow();
    } else {
        window->show();
    }
    return true;
}

bool Windows::showMainWindow()
{
    return !m_mainWindow.isEmpty() && show(m_mainWindow);
}

void Windows::showModal(const QString& name)
{
    if (QWidget* window = use(name)) {
        m_modalRunner(*window);
    }
}

void Windows::release(const QString& name)
{
    m_slots.remove(name);
}

void Windows::closeAll()
{
    // Iterates a copy, since closing a window may call release() and change m_slots during the
    // loop.
    const auto live = m_slots;
    for (const auto& window : live) {
        if (window) {
            window->close();
        }
    }
}
