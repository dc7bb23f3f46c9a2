// A test program that holds what tests hold, for check-nothing-left.py: a temporary folder and a server
// (a process that waits for ever, in a session of its own). Once it holds them it says so on the named
// pipe VERNUBO_PROBE_UP, and it lets them go once the named pipe VERNUBO_PROBE_GO is closed.
#include "support/OwnSessionProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LeftBehindProbe, HoldsATemporaryFolderAndAServerUntilToldToGo)
{
    if (qEnvironmentVariableIsEmpty("VERNUBO_PROBE_UP") || qEnvironmentVariableIsEmpty("VERNUBO_PROBE_GO")) {
        GTEST_SKIP() << "run by check-nothing-left.py";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile kept(folder.filePath(QStringLiteral("kept")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    OwnSessionProcess server;
    server.start(QStringLiteral("sleep"), { QStringLiteral("infinity") });
    ASSERT_TRUE(server.waitForStarted(30000));
    QFile up(qEnvironmentVariable("VERNUBO_PROBE_UP"));
    ASSERT_TRUE(up.open(QIODevice::WriteOnly));
    up.write("up\n");
    up.close();
    QFile go(qEnvironmentVariable("VERNUBO_PROBE_GO"));
    ASSERT_TRUE(go.open(QIODevice::ReadOnly));
    go.readAll();
    server.kill();
    server.waitForFinished();
}
