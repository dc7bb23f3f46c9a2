#pragma once

// The way out of the program on Wayland. Qt 6.4's teardown there can leave the process running for
// ever, with no window, or end it in an abort: QApplication's destruction waits in QWaylandDisplay's
// destructor for one of Qt's Wayland event threads, which can wait in wl_display_read_events for a
// read that no thread will make, or meet a proxy the other thread has released (wl_proxy_unref's
// assertion). Nothing of the program's is left by then.
//
// Returns status, the status the application's event loop (or a test run) ended with. On Wayland it
// also makes the process end with that status as QApplication's destruction begins, without Qt's
// teardown: once every object made after the application (the windows, the services, the archive's
// sessions) is destroyed, so that every window is closed and everything the program writes (the
// archive, a saved PDF, the settings file Qt's save dialog writes as it is destroyed) is written and
// closed; the standard streams are flushed first. In a build with AddressSanitizer the leak check it
// would make at exit is made then, over everything still allocated: only what the destructors of
// QApplication and of Qt's Wayland objects would free or leave behind goes unchecked. On every other
// platform Qt's teardown runs in full.
//
// Called once, with the status, as the last thing main does with its application:
//     return endBeforeWaylandTeardown(app.exec());
int endBeforeWaylandTeardown(int status);
