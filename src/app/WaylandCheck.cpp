#include "app/WaylandCheck.h"

#include <QDir>
#include <QString>
#include <QtGlobal>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

// A number of the wire protocol, which is written in the machine's own order of bytes.
quint32 wireNumber(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return value;
}

QByteArray wireNumber(quint32 value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

WaylandState waylandState(const QByteArray& path, std::chrono::milliseconds wait)
{
    const SocketClock::time_point deadline = SocketClock::now() + wait;
    const auto [opened, socket] = unixConnection(path, false, deadline);
    switch (opened) {
    case SocketConnection::Made:
        break;
    case SocketConnection::Unanswered: // a stopped compositor whose queue of connections is full
        return WaylandState::Silent;
    case SocketConnection::Forbidden:
        return WaylandState::Forbidden;
    case SocketConnection::Refused:
        return WaylandState::Absent;
    }
    // The wire protocol: each message is the id of its object, then its size in bytes (header included)
    // above its opcode, then its arguments, each a 32-bit number in the machine's own order of bytes. The
    // display is object 1; its request sync (opcode 0) makes the callback of the new id 2, whose event done
    // (opcode 0) the compositor sends once it has dealt with all before it, followed by the display's
    // delete_id.
    constexpr quint32 display = 1;
    constexpr quint32 callback = 2;
    constexpr qsizetype header = 8;
    const QByteArray sync = wireNumber(display) + wireNumber(quint32(header + 4) << 16 | 0) + wireNumber(callback);
    switch (sentBy(socket.descriptor(), sync, deadline)) {
    case Sending::Late:
        return WaylandState::Silent;
    case Sending::Closed:
        return WaylandState::Closed;
    case Sending::Sent:
        break;
    }
    QByteArray received;
    for (;;) {
        while (received.size() >= header) {
            const quint32 object = wireNumber(received, 0);
            const quint32 sizeAndOpcode = wireNumber(received, 4);
            const qsizetype size = qsizetype(sizeAndOpcode >> 16);
            // A message shorter than its header is none a compositor sends: whatever serves the socket
            // answered, and Qt is left to judge it.
            if (size < header || (object == callback && (sizeAndOpcode & 0xffff) == 0)) {
                // What the compositor sent with it (the delete_id) is read before the connection is closed,
                // which the compositor then takes for a client that left.
                char rest[256];
                while (::recv(socket.descriptor(), rest, sizeof rest, MSG_DONTWAIT) > 0) { }
                ::shutdown(socket.descriptor(), SHUT_RDWR);
                return WaylandState::Listens;
            }
            if (received.size() < size) {
                break;
            }
            received.remove(0, size);
        }
        if (!readyBy(socket.descriptor(), POLLIN, deadline)) {
            return WaylandState::Silent;
        }
        char buffer[256];
        const ssize_t count = ::recv(socket.descriptor(), buffer, sizeof buffer, 0);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (count <= 0) {
            return WaylandState::Closed;
        }
        received.append(buffer, count);
    }
}

bool waylandConnectionClosed(const QByteArray& socket)
{
    if (socket.isEmpty()) {
        return false;
    }
    QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int fd = entry.toInt(&number);
        sockaddr_un peer {};
        socklen_t length = sizeof peer;
        struct stat status { };
        if (!number || ::fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)
            || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sun_family != AF_UNIX
            || length <= offsetof(sockaddr_un, sun_path) || peer.sun_path[0] == '\0'
            || socket != QByteArray(peer.sun_path, qstrnlen(peer.sun_path, sizeof peer.sun_path))) {
            continue;
        }
        pollfd connection { fd, POLLRDHUP, 0 };
        if (::poll(&connection, 1, 0) == 1 && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            return true;
        }
    }
    return false;
}
