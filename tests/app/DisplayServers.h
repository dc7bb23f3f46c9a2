#pragma once

// What the tests of the window system's choice (DisplayPlatformTest.cpp) and of the program's X and
// Wayland clients (XServerCheckTest.cpp, WaylandCheckTest.cpp) start and write: servers of the test's
// own, Xauthority files, X connection setups, Wayland messages.

#include "app/XServerCheck.h"
#include "support/OwnSessionProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <thread>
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

// A private Wayland compositor (weston, with no screen), where one is installed, and Qt can reach it.
// Its socket is the one a Wayland client looks for by default, "wayland-0", in a runtime folder of
// its own.
class PrivateWayland {
public:
    PrivateWayland()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
        if (weston.isEmpty() || plugins.entryList({ QStringLiteral("*wayland*") }).isEmpty() || !m_runtime.isValid()) {
            return;
        }
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_compositor.setProcessEnvironment(environment);
        m_compositor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The socket is there once the compositor takes clients.
        const QString socket = socketPath();
        QFileSystemWatcher watcher({ m_runtime.path() });
        QEventLoop waiting;
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &waiting, [&waiting, &socket] {
            if (QFileInfo::exists(socket)) {
                waiting.quit();
            }
        });
        QObject::connect(&m_compositor, &QProcess::finished, &waiting, &QEventLoop::quit);
        QTimer::singleShot(30000, &waiting, &QEventLoop::quit);
        m_compositor.start(weston,
            { QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + socketName(),
                QStringLiteral("--idle-time=0") });
        if (!QFileInfo::exists(socket)) {
            waiting.exec();
        }
        // The socket is there once the compositor has bound it; it takes clients a moment later, once it
        // listens, which nothing but a connection tells.
        const QDeadlineTimer deadline(30000);
        while (QFileInfo::exists(socket) && m_compositor.state() == QProcess::Running && !listens(socket)
            && !deadline.hasExpired()) {
            m_compositor.waitForFinished(10);
        }
        m_running = m_compositor.state() == QProcess::Running && listens(socket);
    }
    bool running() const { return m_running; }
    // Stops the compositor as a stopped or hung one is: it still takes connections, and answers none.
    void stop() { m_compositor.signal(SIGSTOP); }
    QString runtimeFolder() const { return m_runtime.path(); }
    static QString socketName() { return QStringLiteral("wayland-0"); }
    QString socketPath() const { return m_runtime.filePath(socketName()); }

private:
    QTemporaryDir m_runtime;
    ServerProcess m_compositor;
    bool m_running = false;
};

// A Unix socket left behind in `folder` by a server that is gone: the file is there and nobody
// listens on it.
inline QString leftSocket(const QString& folder, const QString& name)
{
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
    const sockaddr_un address = unixAddress(path);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(descriptor);
    return QString::fromUtf8(path);
}

// A number of Wayland's wire protocol, in the machine's own order of bytes, as libwayland writes it.
inline QByteArray waylandNumber(quint32 value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// A Wayland message on the wire: its object, its size above its opcode, its arguments.
inline QByteArray waylandMessage(quint32 object, quint32 opcode, const QByteArray& arguments)
{
    return waylandNumber(object) + waylandNumber(quint32(8 + arguments.size()) << 16 | opcode) + arguments;
}

// The round trip a Wayland client asks first: the display's sync (object 1, opcode 0) for the callback 2.
inline const QByteArray waylandSync = waylandMessage(1, 0, waylandNumber(2));
// A compositor's answer to it: the callback's done, then the display's delete_id of the callback.
inline const QByteArray waylandDone = waylandMessage(2, 0, waylandNumber(7)) + waylandMessage(1, 1, waylandNumber(2));

// A Wayland compositor of the test's own, on the socket `wayland` in a folder of its own. It takes the
// connections in turn as it is told: an empty answer closes it at once; any other is sent `late` after a
// request of 12 bytes (the round trip a client asks) has come, and the connection is then kept until
// the client closes it, for at most half a minute. Once it has taken its last connection, it takes no
// more; told nothing, it listens and takes none, as a stopped compositor does. It waits for its
// connections for as long as it lives, or until its requests are read: on a busy machine a client of
// a long table may come only after a minute.
class ScriptedCompositor {
public:
    explicit ScriptedCompositor(QByteArrayList answers, std::chrono::milliseconds late = {})
        : m_late(late)
    {
        const sockaddr_un address = unixAddress(QFile::encodeName(m_folder.filePath(QStringLiteral("wayland"))));
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_folder.isValid() && ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(listening, 8) == 0) {
            m_listening = listening;
            m_thread = std::thread([this, answers] { serve(answers); });
        } else {
            ::close(listening);
        }
    }
    ~ScriptedCompositor()
    {
        served();
        if (m_listening >= 0) {
            ::close(m_listening);
        }
        ::close(m_stop);
    }
    ScriptedCompositor(const ScriptedCompositor&) = delete;
    ScriptedCompositor& operator=(const ScriptedCompositor&) = delete;

    // Empty where the socket could not be made.
    QString socketPath() const { return m_listening >= 0 ? m_folder.filePath(QStringLiteral("wayland")) : QString(); }
    QString folder() const { return m_folder.path(); }
    // What the answered clients sent, and whether each closed its connection after the answer, once the
    // compositor has served all it was told to.
    QByteArrayList requests()
    {
        served();
        return m_requests;
    }
    QList<bool> closedByClients()
    {
        requests();
        return m_closedByClients;
    }
    // Whether a client connected, for a compositor told nothing: its connection waits to be taken, even
    // once the client has gone.
    bool connectedTo() const
    {
        pollfd waiting { m_listening, POLLIN, 0 };
        return m_listening >= 0 && ::poll(&waiting, 1, 0) == 1;
    }

private:
    static bool ready(int descriptor)
    {
        pollfd waiting { descriptor, POLLIN, 0 };
        return ::poll(&waiting, 1, 30000) > 0;
    }

    // Ends the serving once the connections that came have been served: none comes any more.
    void served()
    {
        const quint64 one = 1;
        if (m_thread.joinable() && ::write(m_stop, &one, sizeof one) == sizeof one) {
            m_thread.join();
        }
    }

    // Whether a connection waits to be taken: waited for until one comes or the serving ends.
    bool connectionWaits() const
    {
        pollfd waiting[] = { { m_listening, POLLIN, 0 }, { m_stop, POLLIN, 0 } };
        while (::poll(waiting, 2, -1) < 0 && errno == EINTR) { }
        return (waiting[0].revents & POLLIN) != 0;
    }

    void serve(const QByteArrayList& answers)
    {
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if (!connectionWaits()) {
                return;
            }
            const int connection = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (i + 1 == answers.size()) {
                ::close(std::exchange(m_listening, -1));
            }
            if (connection < 0) {
                return;
            }
            if (answers[i].isEmpty()) {
                ::close(connection);
                continue;
            }
            QByteArray received;
            char buffer[256];
            while (received.size() < 12 && ready(connection)) {
                const ssize_t count = ::recv(connection, buffer, size_t(12 - received.size()), 0);
                if (count <= 0) {
                    break;
                }
                received.append(buffer, count);
            }
            m_requests << received;
            std::this_thread::sleep_for(m_late);
            ::send(connection, answers[i].constData(), size_t(answers[i].size()), MSG_NOSIGNAL);
            bool closed = false;
            while (!closed && ready(connection)) {
                closed = ::recv(connection, buffer, sizeof buffer, 0) <= 0;
            }
            m_closedByClients << closed;
            ::close(connection);
        }
    }

    std::chrono::milliseconds m_late;
    QTemporaryDir m_folder;
    int m_listening = -1;
    int m_stop = ::eventfd(0, EFD_CLOEXEC); // readable once the serving is to end
    QByteArrayList m_requests;
    QList<bool> m_closedByClients;
    std::thread m_thread;
};
