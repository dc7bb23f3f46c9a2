/*
 * Socket steps for the window-system checks, each bounded by one deadline: readyBy waits with
 * poll, connectBy and sentBy map errno to outcomes, and unixConnection opens a non-blocking socket
 * that the returned Socket owns and closes.
 */
#include "app/ServerSocket.h"

#include <poll.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

Socket::~Socket()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

bool readyBy(int descriptor, short events, SocketClock::time_point deadline)
{
    for (;;) {
        // The time left is recomputed on every pass, so a retry after EINTR never extends the
        // deadline; a passed deadline becomes 0, since a negative timeout would make poll wait
        // without limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SocketClock::now());
        pollfd waiting { descriptor, events, 0 };
        const int ready = ::poll(&waiting, 1, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the deadline passed; any other poll error counts as not ready too.
        return ready > 0;
    }
}

namespace {

SocketConnection failedWith(int error)
{
    // Only EACCES and EPERM mean forbidden; anything else, such as ECONNREFUSED or ENOENT, counts
    // as nothing listening.
    return error == EACCES || error == EPERM ? SocketConnection::Forbidden : SocketConnection::Refused;
}

} // namespace

SocketConnection connectBy(int descriptor, const sockaddr* address, socklen_t length, SocketClock::time_point deadline)
{
    if (::connect(descriptor, address, length) == 0) {
        return SocketConnection::Made;
    }
    // A local server that takes no more connections until it accepts some (a stopped one whose
    // queue is full) is there all the same.
    if (errno == EAGAIN) {
        return SocketConnection::Unanswered;
    }
    // On a non-blocking socket, an interrupted connect goes on in the background, just as
    // EINPROGRESS does.
    if (errno != EINPROGRESS && errno != EINTR) {
        return failedWith(errno);
    }
    if (!readyBy(descriptor, POLLOUT, deadline)) {
        return SocketConnection::Unanswered;
    }
    int error = 0;
    socklen_t size = sizeof error;
    // Once the socket is writable, the outcome of the background connect is read from SO_ERROR.
    if (::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        return SocketConnection::Refused;
    }
    return error == 0 ? SocketConnection::Made : failedWith(error);
}

std::pair<SocketConnection, Socket> unixConnection(
    const QByteArray& path, bool abstract, SocketClock::time_point deadline)
{
    sockaddr_un address {};
    const size_t offset = abstract ? 1 : 0;
    // Abstract names put a zero byte first, hence the offset; because the address is zeroed, a
    // file path keeps a terminating zero after it.
    if (offset + size_t(path.size()) >= sizeof address.sun_path) {
        return { SocketConnection::Refused, Socket() };
    }
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.descriptor() < 0) {
        return { SocketConnection::Refused, Socket() };
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    // The length covers only the used bytes, so an abstract name has no trailing zero; for
    // example, a 17-byte abstract path gives the sun_path offset plus 1 plus 17.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(path.size()));
    const SocketConnection connection
        = connectBy(socket.descriptor(), reinterpret_cast<const sockaddr*>(&address), length, deadline);
    // The socket is handed back even when the connection was not made; it closes when its owner
    // drops it.
    return { connection, std::move(socket) };
}

Sending sentBy(int descriptor, const QByteArray& request, SocketClock::time_point deadline)
{
    qsizetype sent = 0;
    while (sent < request.size()) {
        if (!readyBy(descriptor, POLLOUT, deadline)) {
            return Sending::Late;
        }
        const ssize_t written
            = ::send(descriptor, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (written < 0) {
            return Sending::Closed;
        }
        // A partial write only advances the offset, and the loop waits for room again.
        sent += written;
    }
    return Sending::Sent;
}
