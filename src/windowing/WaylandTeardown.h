#pragma once

// The way out of the program on Wayland. Qt 6.4's teardown there can leave the process running for
// ever, with no window, or end it in an abort (wl_proxy_unref's assertion): QApplication's
// destruction waits in QWaylandDisplay's destructor for one of Qt's two Wayland event threads, which
// waits in wl_display_read_events for a read the other one was to make and never will (the main thread
// prepared that read for it just before the teardown told it to stop, and it stopped without making
// it or giving it up). Nothing of the program's is left by then.
//
// Returns status, the status the application's event loop (or a test run) ended with. On Wayland it
// also makes the process end with that status as QApplication's destruction begins, without Qt's
// teardown: once every object made after the application (the windows, the services, the archive's
// sessions) is destroyed, so that every window is closed and everything the program writes (the
// archive, a saved PDF, the settings file Qt's save dialog writes as it is destroyed) is written and
// closed. The answers a screen reader is owed over the accessibility bus are sent and the standard
// streams flushed first. In a build with AddressSanitizer the leak check made at exit is made then,
// over everything still allocated: only what the destructors of QApplication and of Qt's Wayland
// objects would free or leave behind goes unchecked. On every other platform Qt's teardown runs in
// full. On a Qt whose Wayland teardown no longer waits, app.wayland_quits
// (tests/app/check-wayland-quits.py) passes with this left out.
//
// Called once, with the status, as the last thing main does with its application:
//     return endBeforeWaylandTeardown(app.exec());
int endBeforeWaylandTeardown(int status);
