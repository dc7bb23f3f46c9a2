#include "support/OwnTemporaryFolder.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int removeEntry(const char* path, const struct stat*, int, FTW*)
{
    std::remove(path);
    return 0;
}

// Removes the folder and all it holds. A server killed with the program may still be writing in it for
// a moment, longer on a busy machine: the removal is tried again until the folder is gone, for at most
// a minute.
void removeTree(const char* folder)
{
    for (int attempt = 0; attempt < 3000 && ::access(folder, F_OK) == 0; ++attempt) {
        if (attempt > 0) {
            ::usleep(20000);
        }
        ::nftw(folder, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
}

// Reads until the other end of the pipe is closed.
void waitForClose(int end)
{
    char byte;
    for (;;) {
        const ssize_t got = ::read(end, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR)) {
            return;
        }
    }
}

} // namespace

OwnTemporaryFolder::OwnTemporaryFolder()
{
    const QByteArray temporary = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
    QByteArray folder = temporary + "/vernubo-test-XXXXXX";
    int held[2];
    int removed[2];
    if (::mkdtemp(folder.data()) == nullptr) {
        return;
    }
    if (::pipe2(held, O_CLOEXEC) != 0) {
        ::rmdir(folder.constData());
        return;
    }
    if (::pipe2(removed, O_CLOEXEC) != 0) {
        ::close(held[0]);
        ::close(held[1]);
        ::rmdir(folder.constData());
        return;
    }
    // The watcher is started by a child that ends at once: CTest, at its limit, kills the test program's
    // children, and would kill the watcher with them.
    const pid_t starter = ::fork();
    if (starter == 0) {
        if (::fork() == 0) {
            ::setsid();
            ::close(held[1]);
            ::close(removed[0]);
            waitForClose(held[0]);
            removeTree(folder.constData());
        }
        ::_exit(0);
    }
    ::close(held[0]);
    ::close(removed[1]);
    if (starter < 0) {
        ::close(held[1]);
        ::close(removed[0]);
        ::rmdir(folder.constData());
        return;
    }
    ::waitpid(starter, nullptr, 0);
    m_held = held[1];
    m_removed = removed[0];
    qputenv("TMPDIR", folder);
}

OwnTemporaryFolder::~OwnTemporaryFolder()
{
    if (m_held < 0) {
        return;
    }
    ::close(m_held);
    waitForClose(m_removed);
    ::close(m_removed);
}
