#include "windowing/WaylandTeardown.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

#include <unistd.h>

#include <cstdio>
#include <iostream>

// The sanitizer build (VERNUBO_SANITIZE) compiles with AddressSanitizer, whose leak checker runs at
// exit: clang says so through __has_feature, GCC through __SANITIZE_ADDRESS__.
#if defined(__SANITIZE_ADDRESS__)
#define VERNUBO_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERNUBO_CHECKS_LEAKS 1
#endif
#endif

#ifdef VERNUBO_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

int endStatus = 0;

// The longest the end waits for the accessibility bus, in milliseconds: it answers at once.
constexpr int accessibilityBusWait = 5000;

// A screen reader's press is answered before its command runs, and the answer leaves through the
// thread of Qt's connection to the accessibility bus (the connection its AT-SPI bridge names
// "a11y"): a call on that connection is answered only once everything sent before it has gone out,
// so that the press that quits the program ("Esci") is answered too. With no screen reader there is
// nothing to send.
void sendTheAccessibilityAnswers()
{
    if (!QAccessible::isActive()) {
        return;
    }
    QDBusConnection bus(QStringLiteral("a11y"));
    if (bus.isConnected()) {
        bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                     QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
                     QStringLiteral("GetId")),
            QDBus::Block, accessibilityBusWait);
    }
}

// Runs as QApplication's destruction begins: Qt runs the routines added with qAddPostRoutine before
// it destroys anything of its own, and after main has destroyed everything it made after the
// application.
void endNow()
{
    sendTheAccessibilityAnswers();
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(nullptr);
#ifdef VERNUBO_CHECKS_LEAKS
    // What the program still holds is reachable from the application, which lives until the process
    // ends: only memory nothing points to any more is reported, as at a normal exit.
    __lsan_do_leak_check();
#endif
    ::_exit(endStatus);
}

} // namespace

int endBeforeWaylandTeardown(int status)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        endStatus = status;
        qAddPostRoutine(endNow);
    }
    return status;
}
