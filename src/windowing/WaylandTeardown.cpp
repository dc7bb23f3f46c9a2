#include "windowing/WaylandTeardown.h"

#include <QCoreApplication>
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

// Runs as QApplication's destruction begins: Qt runs the routines added with qAddPostRoutine before
// it destroys anything of its own, and after main has destroyed everything it made after the
// application.
void endNow()
{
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
