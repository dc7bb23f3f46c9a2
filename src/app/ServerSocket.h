#pragma once

#include <QByteArray>

#include <sys/socket.h>

#include <chrono>
#include <utility>

// The sockets the program's own checks of the window systems open before Qt does (XServerCheck.h,
// WaylandCheck.h): each step within a deadline, since a stopped or hung server takes a connection and
// never answers.

using SocketClock = std::chrono::steady_clock;

// How long a server has to answer a check before it is taken for silent. A server on this machine
// answers within milliseconds, but one that is busy (a desktop as it starts at login, a loaded machine)
// may take a second or more, and X clients, Wayland clients and Qt wait for it without limit: a few
// seconds, so that only a stopped or hung server is given up.
constexpr std::chrono::milliseconds serverWait { 5000 };

// A socket, closed when it goes unless it was handed on.
class Socket {
public:
    explicit Socket(int descriptor = -1)
        : m_descriptor(descriptor)
    {
    }
    ~Socket();
    Socket(Socket&& other) noexcept
        : m_descriptor(other.release())
    {
    }
    Socket& operator=(Socket&& other) noexcept
    {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }

    int descriptor() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

// How the opening of a connection to a server's socket ended.
enum class SocketConnection {
    Made,
    Refused, // nothing takes connections there
    Forbidden, // the socket, or a folder on its way, is closed to this user
    Unanswered, // the other end neither took nor refused it by the deadline, or has no room for it
};

// Waits until the socket is ready for `events` (poll's), or has been closed by the other end, or the
// deadline passes.
bool readyBy(int descriptor, short events, SocketClock::time_point deadline);

// Connects a non-blocking socket by the deadline.
SocketConnection connectBy(int descriptor, const sockaddr* address, socklen_t length, SocketClock::time_point deadline);

// A connection on the Unix socket at `path`, in the abstract name space or as a file, opened by the
// deadline.
std::pair<SocketConnection, Socket> unixConnection(
    const QByteArray& path, bool abstract, SocketClock::time_point deadline);

// How the sending of a request ended.
enum class Sending {
    Sent,
    Late, // the other end took no more by the deadline
    Closed, // the other end closed the connection
};

// Sends the whole of `request` on the connection by the deadline.
Sending sentBy(int descriptor, const QByteArray& request, SocketClock::time_point deadline);
