#include "app/DisplayPlatform.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

std::optional<QByteArray> chosenPlatform(const DisplayEnvironment& environment, const XServerCheck& answers)
{
    if (!environment.qtPlatform.isEmpty() || environment.x11Display.isEmpty()) {
        return QByteArray();
    }
    const bool wayland = !environment.waylandDisplay.isEmpty();
    if (!answers(environment.x11Display)) {
        return wayland ? std::optional(QByteArrayLiteral("wayland")) : std::nullopt;
    }
    // Qt tries the platforms of the list in turn.
    return wayland ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("xcb");
}

namespace {

using Clock = std::chrono::steady_clock;

// A socket, closed when it goes unless it was handed on.
class Socket {
public:
    explicit Socket(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Socket()
    {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int descriptor() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

// Waits until the socket is ready for `events`, or has been closed by the other end, or the deadline
// passes.
bool readyBy(int descriptor, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiting { descriptor, events, 0 };
        const int ready = ::poll(&waiting, 1, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        return ready > 0;
    }
}

// Connects a non-blocking socket by the deadline.
bool connectBy(int descriptor, const sockaddr* address, socklen_t length, Clock::time_point deadline)
{
    if (::connect(descriptor, address, length) == 0) {
        return true;
    }
    if (errno != EINPROGRESS && errno != EINTR) {
        return false;
    }
    int error = 0;
    socklen_t size = sizeof error;
    return readyBy(descriptor, POLLOUT, deadline) && ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0
        && error == 0;
}

// Opens the connection as an X client does and waits for the server's answer to the connection
// setup of the X protocol, version 11.0, little-endian, without authorisation: a server answers it at
// once, with its screens or with a refusal, or closes the connection while it resets itself (as it
// does when its last client leaves). Only a server that says nothing by the deadline is silent.
bool answersOn(int descriptor, Clock::time_point deadline)
{
    static const char setup[12] = { 'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    qsizetype sent = 0;
    while (sent < qsizetype(sizeof setup)) {
        if (!readyBy(descriptor, POLLOUT, deadline)) {
            return false;
        }
        const ssize_t written = ::send(descriptor, setup + sent, sizeof setup - size_t(sent), MSG_NOSIGNAL);
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (written < 0) {
            return errno == EPIPE || errno == ECONNRESET;
        }
        sent += written;
    }
    for (;;) {
        if (!readyBy(descriptor, POLLIN, deadline)) {
            return false;
        }
        char answer = 0;
        const ssize_t read = ::recv(descriptor, &answer, 1, 0);
        if (read < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        return read >= 0 || errno == ECONNRESET;
    }
}

// The X server on this machine with the number `display`: its socket in the abstract name space,
// where Linux servers listen first, else its file. The connection that was answered is handed on.
int localServerAnswers(const std::string& display, Clock::time_point deadline, bool& answered)
{
    const std::string path = "/tmp/.X11-unix/X" + display;
    for (const bool abstract : { true, false }) {
        Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (socket.descriptor() < 0) {
            break;
        }
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        char* name = address.sun_path + (abstract ? 1 : 0);
        std::memcpy(name, path.data(), path.size());
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) + path.size());
        if (connectBy(socket.descriptor(), reinterpret_cast<const sockaddr*>(&address), length, deadline)) {
            answered = answersOn(socket.descriptor(), deadline);
            return answered ? socket.release() : -1;
        }
    }
    answered = false;
    return -1;
}

// The X server on `host` with the number `display`, over TCP. The connection that was answered is
// handed on.
int remoteServerAnswers(const std::string& host, const std::string& display, Clock::time_point deadline, bool& answered)
{
    answered = false;
    addrinfo wanted {};
    wanted.ai_family = AF_UNSPEC;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(6000 + std::stoi(display));
    if (::getaddrinfo(host.c_str(), port.c_str(), &wanted, &found) != 0) {
        return -1;
    }
    int held = -1;
    for (const addrinfo* at = found; at && !answered && Clock::now() < deadline; at = at->ai_next) {
        Socket socket(::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol));
        answered = socket.descriptor() >= 0 && connectBy(socket.descriptor(), at->ai_addr, at->ai_addrlen, deadline)
            && answersOn(socket.descriptor(), deadline);
        if (answered) {
            held = socket.release();
        }
    }
    ::freeaddrinfo(found);
    return held;
}

} // namespace

bool xServerAnswers(const QByteArray& display, std::chrono::milliseconds wait, int* connection)
{
    const Clock::time_point deadline = Clock::now() + wait;
    // [protocol/][host]:number[.screen]
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0) {
        return true;
    }
    QByteArray host = display.left(colon);
    QByteArray number = display.mid(colon + 1);
    number = number.left(number.indexOf('.') < 0 ? number.size() : number.indexOf('.'));
    bool isNumber = false;
    number.toUInt(&isNumber);
    if (!isNumber || number.size() > 5 || host.startsWith('/') || host.endsWith(':')) {
        return true;
    }
    QByteArray protocol;
    if (const qsizetype slash = host.indexOf('/'); slash >= 0) {
        protocol = host.left(slash);
        host = host.mid(slash + 1);
    }
    if (host.startsWith('[') && host.endsWith(']')) {
        host = host.mid(1, host.size() - 2);
    }
    bool answered = false;
    int held = -1;
    if (protocol == "unix" || (protocol.isEmpty() && (host.isEmpty() || host == "unix"))) {
        held = localServerAnswers(number.toStdString(), deadline, answered);
    } else if (protocol.isEmpty() || protocol == "tcp" || protocol == "inet" || protocol == "inet6") {
        held = remoteServerAnswers(host.toStdString(), number.toStdString(), deadline, answered);
    } else {
        return true;
    }
    if (connection) {
        *connection = held;
    } else if (held >= 0) {
        ::close(held);
    }
    return answered;
}

QByteArray silentXServerMessage(const QByteArray& display)
{
    return "Vernubo: il server X del display " + display
        + " non risponde e non c'è un desktop Wayland: il programma non può essere avviato.\n";
}
