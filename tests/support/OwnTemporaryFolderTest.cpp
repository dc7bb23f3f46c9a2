#include "support/OwnTemporaryFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// The program that started the watcher ends between the watcher's making of the folder and its writing of
// the folder's name (killed as it starts): nobody reads the name, and the watcher must still remove the
// folder, and end.
TEST(OwnTemporaryFolderTest, AWatcherWhoseProgramEndedBeforeItReadTheNameRemovesTheFolder)
{
    const QString place = QDir::tempPath();
    QByteArray pattern = QFile::encodeName(place) + "/unread-XXXXXX";
    char* const folder = pattern.data();
    int held[2];
    int named[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(named), 0);
    // The program has ended: its ends of both pipes are closed.
    ::close(named[0]);
    const pid_t watcher = ::fork();
    ASSERT_GE(watcher, 0);
    if (watcher == 0) {
        ::close(held[1]);
        // As in a program started by a shell or by CTest.
        ::signal(SIGPIPE, SIG_DFL);
        watchTemporaryFolder(folder, held[0], named[1]);
        ::_exit(0);
    }
    ::close(held[0]);
    ::close(held[1]);
    ::close(named[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(watcher, &status, 0), watcher);
    EXPECT_TRUE(WIFEXITED(status)) << "the watcher ended by signal " << WTERMSIG(status);
    const QStringList left
        = QDir(place).entryList({ QStringLiteral("unread-*") }, QDir::AllEntries | QDir::Hidden | QDir::System);
    EXPECT_TRUE(left.isEmpty()) << "left: " << left.join(QStringLiteral(", ")).toStdString();
}
