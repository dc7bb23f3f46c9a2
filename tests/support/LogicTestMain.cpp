#include "platform/FontSubstitutions.h"
#include "support/OwnTemporaryFolder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// The main of the logic libraries' tests. It starts a QGuiApplication, enough for fonts and paper,
// and links no widgets: a logic library that reached for Qt Widgets would not link here.
int main(int argc, char** argv)
{
    // Whatever the tests and what they start leave in the temporary folder goes with the program.
    const OwnTemporaryFolder temporaryFolder;
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vernubo"));
    installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
