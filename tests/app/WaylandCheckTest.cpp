#include "app/WaylandCheck.h"
#include "DisplayServers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>

using namespace std::chrono_literals;

// The Wayland check asks the compositor a round trip, as a Wayland client's first, within the deadline:
// one that answers it listens, however late within the wait the program gives it, and has its connection
// closed again; one that takes the connection and says nothing (a stopped or hung one), or not all of its
// answer, is silent; one that closes it closed it.
TEST(WaylandCheckTest, TheCompositorIsAskedARoundTripWithinTheDeadline)
{
    struct Case {
        const char* what;
        QByteArrayList answers;
        WaylandState state;
        std::chrono::milliseconds late = {};
    };
    const Case cases[] = {
        { "the callback's done and the delete_id", { waylandDone }, WaylandState::Listens },
        { "the callback's done alone", { waylandMessage(2, 0, waylandNumber(7)) }, WaylandState::Listens },
        { "the delete_id before the done",
            { waylandMessage(1, 1, waylandNumber(2)) + waylandMessage(2, 0, waylandNumber(7)) },
            WaylandState::Listens },
        { "the answer of a busy compositor, 1.5 s late", { waylandDone }, WaylandState::Listens, 1500ms },
        { "the done cut in two", { waylandDone.left(5) }, WaylandState::Silent },
        { "a connection never taken", {}, WaylandState::Silent },
        { "a connection closed at once", { QByteArray() }, WaylandState::Closed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedCompositor compositor(c.answers, c.late);
        ASSERT_FALSE(compositor.socketPath().isEmpty());
        const QByteArray socket = QFile::encodeName(compositor.socketPath());
        // Nothing comes from a compositor that says nothing, whatever the wait; an answer that comes late is
        // waited for as long as the program waits, and any other as long as a loaded machine may take.
        const std::chrono::milliseconds wait = c.state == WaylandState::Silent ? 300ms
            : c.late > 0ms                                                     ? serverWait
                                                                               : 30000ms;
        EXPECT_EQ(waylandState(socket, wait), c.state);
        if (c.answers.size() == 1 && !c.answers[0].isEmpty()) {
            EXPECT_EQ(compositor.requests(), QByteArrayList { waylandSync });
            EXPECT_EQ(compositor.closedByClients(), QList<bool> { true });
        }
    }
}

// A connection the program holds to the compositor is found among its own by the compositor's socket,
// closed where the compositor closed it (Qt 6.4 would go on with it and crash at the first window), open
// while the compositor keeps it; where the program holds none, none is closed.
TEST(WaylandCheckTest, AConnectionTheCompositorClosedIsFoundByItsSocket)
{
    struct Case {
        const char* what;
        QByteArrayList answers;
        bool closed;
    };
    const Case cases[] = {
        { "a compositor that answered and keeps the connection", { waylandDone }, false },
        { "a compositor that closed the connection at once", { QByteArray() }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedCompositor compositor(c.answers);
        ASSERT_FALSE(compositor.socketPath().isEmpty());
        const QByteArray socket = QFile::encodeName(compositor.socketPath());
        EXPECT_FALSE(waylandConnectionClosed(socket)) << "no connection held yet";
        const sockaddr_un address = unixAddress(socket);
        const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The compositor has acted once its answer, or its end of the connection, has come.
        ASSERT_EQ(
            ::send(connection, waylandSync.constData(), size_t(waylandSync.size()), MSG_NOSIGNAL), waylandSync.size());
        pollfd acted { connection, short(POLLIN | POLLRDHUP), 0 };
        ASSERT_EQ(::poll(&acted, 1, 30000), 1);
        EXPECT_EQ(waylandConnectionClosed(socket), c.closed);
        ::close(connection);
    }
}

// A Wayland socket counts only where a compositor answers on it: not one left behind, not one that is
// not there, and not a real compositor once it is stopped. The compositor that runs is given as long as a
// loaded machine may take; the stopped one says nothing however long it is waited for.
TEST(WaylandCheckTest, TheSocketListensOrNot)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(
        waylandState(QFile::encodeName(leftSocket(folder.path(), QStringLiteral("wayland-0")))), WaylandState::Absent);
    EXPECT_EQ(waylandState(QFile::encodeName(folder.filePath(QStringLiteral("wayland-1")))), WaylandState::Absent);
    PrivateWayland wayland;
    if (!wayland.running()) {
        GTEST_SKIP() << "no Wayland compositor (weston) or no Wayland platform of Qt here";
    }
    EXPECT_EQ(waylandState(QFile::encodeName(wayland.socketPath()), 30000ms), WaylandState::Listens);
    wayland.stop();
    EXPECT_EQ(waylandState(QFile::encodeName(wayland.socketPath()), 300ms), WaylandState::Silent);
}
