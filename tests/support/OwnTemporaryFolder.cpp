#include "support/OwnTemporaryFolder.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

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

// Sends the standard input, output and error to /dev/null: the watcher must not hold the program's
// output, which CTest reads until every writer has closed it.
void leaveTheStandardStreams()
{
    const int nothing = ::open("/dev/null", O_RDWR);
    for (int stream = 0; stream < 3; ++stream) {
        ::dup2(nothing, stream);
    }
    if (nothing > 2) {
        ::close(nothing);
    }
}

// Reads all that is written on the pipe until its other end is closed.
QByteArray readAll(int end)
{
    QByteArray read;
    char chunk[256];
    for (;;) {
        const ssize_t got = ::read(end, chunk, sizeof chunk);
        if (got > 0) {
            read.append(chunk, got);
        } else if (got == 0 || errno != EINTR) {
            return read;
        }
    }
}

// The runtime folder the environment gives, kept where the program is to run on Wayland: the
// compositor's socket is in it.
bool keepsGivenRuntimeFolder()
{
    return qgetenv("QT_QPA_PLATFORM").startsWith("wayland") && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
}

// Gives the program the folders of the user's own in the folder, each open to the user alone, as the
// runtime folder must be.
void giveUserFolders(const QByteArray& folder)
{
    const std::pair<const char*, const char*> folders[]
        = { { "XDG_CONFIG_HOME", "/config" }, { "XDG_DATA_HOME", "/data" }, { "XDG_CACHE_HOME", "/cache" },
              { "XDG_STATE_HOME", "/state" }, { "XDG_RUNTIME_DIR", "/runtime" } };
    const bool keepRuntime = keepsGivenRuntimeFolder();
    for (const auto& [variable, name] : folders) {
        if (keepRuntime && std::strcmp(variable, "XDG_RUNTIME_DIR") == 0) {
            continue;
        }
        const QByteArray path = folder + name;
        ::mkdir(path.constData(), 0700);
        qputenv(variable, path);
    }
}

} // namespace

void watchTemporaryFolder(char* pattern, int held, int named)
{
    ::setsid();
    leaveTheStandardStreams();
    // A program that ended before it read the name leaves the write to fail, not to end the watcher.
    ::signal(SIGPIPE, SIG_IGN);
    const bool made = ::mkdtemp(pattern) != nullptr;
    const auto length = made ? static_cast<ssize_t>(std::strlen(pattern)) : 0;
    const bool told = made && ::write(named, pattern, length) == length;
    ::close(named);
    // A folder whose name the program was not told is removed at once.
    if (told) {
        waitForClose(held);
    }
    if (made) {
        removeTree(pattern);
    }
}

OwnTemporaryFolder::OwnTemporaryFolder()
{
    const QByteArray temporary = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
    QByteArray pattern = temporary + "/vernubo-test-XXXXXX";
    int held[2];
    int removed[2];
    int named[2];
    if (::pipe2(held, O_CLOEXEC) != 0) {
        return;
    }
    if (::pipe2(removed, O_CLOEXEC) != 0) {
        ::close(held[0]);
        ::close(held[1]);
        return;
    }
    if (::pipe2(named, O_CLOEXEC) != 0) {
        for (const int end : { held[0], held[1], removed[0], removed[1] }) {
            ::close(end);
        }
        return;
    }
    // The watcher is started by a child that ends at once: CTest, at its limit, kills the test program's
    // children, and would kill the watcher with them. It makes the folder only once it is in a session of
    // its own, and says its name on the pipe `named`; it removes it once `held` is closed, which the
    // kernel does when the program ends, however it ends; it holds `removed` open until it ends.
    char* const folderPattern = pattern.data();
    const pid_t starter = ::fork();
    if (starter == 0) {
        if (::fork() == 0) {
            ::close(held[1]);
            ::close(removed[0]);
            ::close(named[0]);
            watchTemporaryFolder(folderPattern, held[0], named[1]);
        }
        ::_exit(0);
    }
    ::close(held[0]);
    ::close(removed[1]);
    ::close(named[1]);
    const QByteArray folder = starter < 0 ? QByteArray() : readAll(named[0]);
    ::close(named[0]);
    if (starter > 0) {
        ::waitpid(starter, nullptr, 0);
    }
    if (folder.isEmpty()) {
        ::close(held[1]);
        ::close(removed[0]);
        return;
    }
    m_held = held[1];
    m_removed = removed[0];
    qputenv("TMPDIR", folder);
    giveUserFolders(folder);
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
