// A test program that holds what tests hold, for check-nothing-left.py: a temporary folder and a server
// (a process that waits for ever, in a session of its own). Once it holds them it says so on the named
// pipe VERNUBO_PROBE_UP, and it lets them go once the named pipe VERNUBO_PROBE_GO is closed. Then it
// opens the real save dialog, as the window tests do, which keeps its state in the user's configuration.
#include "support/OwnSessionProcess.h"
#include "windowing/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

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
    // The pipe to wait on is opened before the check is told: it may close its end as soon as it is told,
    // and a pipe opened with no end to write left would wait for one for ever.
    QFile go(qEnvironmentVariable("VERNUBO_PROBE_GO"));
    ASSERT_TRUE(go.open(QIODevice::ReadOnly));
    QFile up(qEnvironmentVariable("VERNUBO_PROBE_UP"));
    ASSERT_TRUE(up.open(QIODevice::WriteOnly));
    up.write("up\n");
    up.close();
    go.readAll();
    server.kill();
    server.waitForFinished();
}

TEST(LeftBehindProbe, OpensTheSaveDialogAndCancelsIt)
{
    QWidget window;
    window.show();
    // The dialog is cancelled as soon as it is shown, as a user who thinks better of it does.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    cancel.start(10);
    QtSaveFileDialog saveDialog;
    EXPECT_TRUE(saveDialog
                    .askPath(window, QStringLiteral("Salva le pagine in un file PDF"),
                        QDir::home().filePath(QStringLiteral("Vernubo.pdf")), QStringLiteral("PDF (*.pdf)"))
                    .isEmpty());
}
