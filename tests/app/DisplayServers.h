#pragma once

// What the tests of the window system's choice (DisplayPlatformTest.cpp) and of the program's X client
// (XServerCheckTest.cpp) both start and write: servers of the test's own, Xauthority files, X
// connection setups.

#include "app/XServerCheck.h"
#include "support/OwnSessionProcess.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

// A server of the test's own (an X server, a compositor, a session bus), in a session of its own, ended
// with the test.
class ServerProcess : public OwnSessionProcess {
public:
    ~ServerProcess() override
    {
        kill();
        waitForFinished();
    }
};

// Starts `program` as `process`, where the program writes one line (its display number, its address)
// once it takes clients, and gives that line; empty when the program is not installed or wrote
// nothing within half a minute.
inline QByteArray firstLineOf(QProcess& process, const QString& program, const QStringList& arguments)
{
    if (program.isEmpty()) {
        return {};
    }
    process.start(program, arguments);
    while (!process.canReadLine() && process.waitForReadyRead(30000)) { }
    return process.readLine().trimmed();
}

// This machine's name, by which an X client looks up the authorisation for a server on it.
inline QByteArray hostName()
{
    char name[256] {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// An Xauthority file's contents, as xauth writes them.
inline QByteArray xAuthorityContents(const QList<XAuthorityEntry>& entries)
{
    const auto number = [](qsizetype value) {
        const char bytes[2] = { char((value >> 8) & 0xff), char(value & 0xff) };
        return QByteArray(bytes, 2);
    };
    QByteArray contents;
    for (const XAuthorityEntry& entry : entries) {
        contents += number(entry.family);
        for (const QByteArray* field : { &entry.address, &entry.number, &entry.name, &entry.data }) {
            contents += number(field->size()) + *field;
        }
    }
    return contents;
}

inline QString writtenFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        return {};
    }
    return path;
}

inline const QByteArray mitCookie = QByteArrayLiteral("MIT-MAGIC-COOKIE-1");

// A private X server (Xvfb) on a display number of its own, for as long as the test needs it; with
// `authorisation`, one that takes only clients that send it; with `clients`, one that takes no more
// clients than that at once (a power of two, 64 the fewest), itself among them. It listens in the
// abstract name space alone, where X clients look first: the socket file it would make in
// /tmp/.X11-unix stays there once the server is killed.
class PrivateXServer {
public:
    explicit PrivateXServer(const QByteArray& authorisation = {}, int clients = 0)
    {
        QStringList arguments { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("unix"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("640x480x24") };
        if (clients > 0) {
            arguments << QStringLiteral("-maxclients") << QString::number(clients);
        }
        if (!authorisation.isEmpty()) {
            // The server takes every cookie of its file, whatever display the entry names; it does not reset
            // itself when its last client leaves, so that programs started side by side meet no reset.
            const QString file = writtenFile(m_folder.filePath(QStringLiteral("server")),
                xAuthorityContents({ { XAuthorityWild, {}, {}, mitCookie, authorisation } }));
            if (file.isEmpty()) {
                return;
            }
            arguments << QStringLiteral("-auth") << file << QStringLiteral("-noreset");
        }
        const QByteArray number
            = firstLineOf(m_server, QStandardPaths::findExecutable(QStringLiteral("Xvfb")), arguments);
        if (!number.isEmpty()) {
            m_display = ':' + number;
        }
    }

    // Empty when the server could not be started.
    const QByteArray& display() const { return m_display; }
    // Stops the server as a stopped or hung one is: it still takes connections, and answers none.
    void stop() { m_server.signal(SIGSTOP); }

private:
    QTemporaryDir m_folder;
    ServerProcess m_server;
    QByteArray m_display;
};

// The address of the Unix socket file at `path`.
inline sockaddr_un unixAddress(const QByteArray& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::min(sizeof address.sun_path - 1, size_t(path.size())));
    return address;
}

// Whether a server listens on the Unix socket file at `path`: a connection is taken.
inline bool listens(const QString& path)
{
    const sockaddr_un address = unixAddress(QFile::encodeName(path));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool taken = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return taken;
}

// The address of `name` in the abstract name space.
inline std::pair<sockaddr_un, socklen_t> abstractAddress(const QByteArray& name)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    return { address, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size())) };
}

// The socket of the X server of display `number` in the abstract name space, where an X client looks first.
inline std::pair<sockaddr_un, socklen_t> xServerSocket(const QByteArray& number)
{
    return abstractAddress("/tmp/.X11-unix/X" + number);
}

inline QByteArray little16(qsizetype value)
{
    const char bytes[2] = { char(value & 0xff), char((value >> 8) & 0xff) };
    return QByteArray(bytes, 2);
}

inline QByteArray padded(const QByteArray& bytes)
{
    return bytes + QByteArray((4 - bytes.size() % 4) % 4, '\0');
}

// The setup an X client sends, with the authorisation given.
inline QByteArray setupWith(const QByteArray& name, const QByteArray& data)
{
    return QByteArray("l\0", 2) + little16(11) + little16(0) + little16(name.size()) + little16(data.size())
        + QByteArray(2, '\0') + padded(name) + padded(data);
}

// Client slots of the X server of `display` (":N", one that asks for no authorisation) taken by the test,
// as many as the server lets it take but `left`, for as long as it lives.
class TakenClientSlots {
public:
    TakenClientSlots(const QByteArray& display, int left)
    {
        const auto [address, length] = xServerSocket(display.mid(1));
        const QByteArray setup = setupWith({}, {});
        for (;;) {
            const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            pollfd answered { connection, POLLIN, 0 };
            char answer = 0;
            if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), length) != 0
                || ::send(connection, setup.constData(), size_t(setup.size()), MSG_NOSIGNAL) != setup.size()
                || ::poll(&answered, 1, 30000) <= 0 || ::recv(connection, &answer, 1, 0) != 1 || answer != 1) {
                // Turned away at the server's limit of clients: all its slots are taken.
                m_full = answer == 0 && !m_taken.empty();
                ::close(connection);
                break;
            }
            m_taken.push_back(connection);
        }
        for (; left > 0 && !m_taken.empty(); --left) {
            ::close(m_taken.back());
            m_taken.pop_back();
        }
    }
    ~TakenClientSlots()
    {
        for (const int connection : m_taken) {
            ::close(connection);
        }
    }
    TakenClientSlots(const TakenClientSlots&) = delete;
    TakenClientSlots& operator=(const TakenClientSlots&) = delete;

    // Whether the server's slots were all taken before `left` of them were let go again.
    bool filled() const { return m_full; }

private:
    std::vector<int> m_taken;
    bool m_full = false;
};
