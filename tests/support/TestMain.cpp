#include "support/OwnTemporaryFolder.h"
#include "windowing/HeldKeys.h"
#include "windowing/QtServices.h"
#include "windowing/WaylandTeardown.h"
#include "windowing/WindowStates.h"

#include <QApplication>

#include <gtest/gtest.h>

// Whatever the tests and what they start leave in the temporary folder goes with the program. Made
// before every other static object, some of which make temporary folders (a test's global environment).
const OwnTemporaryFolder temporaryFolder __attribute__((init_priority(101)));

int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Windows stay shown while a busy compositor shows their frames late, as in the program.
    keepWindowsExposedWhileFramesAreLate();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vernubo"));
    // The windows under test are closed by the tests; the application must not quit on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    // Keys reach the windows as they do in the program.
    keepHeldKeysWhereTheyWentDown(app);
    // Every window keeps to the window states the program allows, as in the program.
    keepWindowsInOneState(app);
    ::testing::InitGoogleTest(&argc, argv);
    // Qt's Wayland teardown is left out as it is in the program (wayland_window_tests, window_state_tests).
    return endBeforeWaylandTeardown(RUN_ALL_TESTS());
}
