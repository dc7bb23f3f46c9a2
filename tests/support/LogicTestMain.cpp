#include "platform/FontSubstitutions.h"
#include "support/OwnTemporaryFolder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Whatever the tests and what they start leave in the temporary folder goes with the program. Made
// before every other static object, some of which make temporary folders (a test's global environment).
const OwnTemporaryFolder temporaryFolder __attribute__((init_priority(101)));

// The main of the logic libraries' tests. It starts a QGuiApplication, enough for fonts and paper,
// and links no widgets: a logic library that reached for Qt Widgets would not link here.
int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vernubo"));
    installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
