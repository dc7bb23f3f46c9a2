/*
 * Keeps one window per registered name, built by its factory on first use and kept until release()
 * forgets it. show() and showModal() both reach the window through use(), which returns the live
 * one or builds and records a new one, passing this registry to the factory. The modal runner
 * shows the window application-modal and blocks in a local event loop until the window is
 * destroyed or, for a VernuboWindow, reports closed.
 */
#include "platform/Windows.h"

#include "platform/VernuboWindow.h"

#include <QEventLoop>

Windows::Windows(Services& services)
    : m_services(services)
{
    m_modalRunner = [](QWidget& window) {
        QEventLoop loop;
        QPointer<QWidget> guard(&window);
        QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
        if (auto* vernubo = qobject_cast<VernuboWindow*>(&window)) {
            QObject::connect(vernubo, &VernuboWindow::closed, &loop, &QEventLoop::quit);
        }
        window.setWindowModality(Qt::ApplicationModal);
        if (auto* vernubo = qobject_cast<VernuboWindow*>(&window)) {
            vernubo->showWindow();
        } else {
            window.show();
        }
        // If the window was closed or destroyed while being shown, its quit signals have already
        // fired and exec() would never return.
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
    if (auto* vernubo = qobject_cast<VernuboWindow*>(window)) {
        vernubo->showWindow();
    } else {
        window->show();
    }
    return true;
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
    // Walks a copy, so a close that ends in release() cannot change the map being iterated.
    const auto live = m_slots;
    for (const auto& window : live) {
        if (window) {
            window->close();
        }
    }
}
