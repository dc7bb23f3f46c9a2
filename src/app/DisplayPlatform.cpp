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

PlatformChoice chosenPlatform(
    const DisplayEnvironment& environment, const XServerCheck& xServer, const WaylandCheck& wayland)
{
    const QByteArray& display = environment.x11Display;
    if (!environment.qtPlatform.isEmpty()) {
        // Qt tries the platforms of the list in turn, each a name with its options after a colon.
        const QByteArrayList platforms = environment.qtPlatform.toLower().split(';');
        const bool onX = std::any_of(platforms.begin(), platforms.end(),
            [](const QByteArray& platform) { return platform.split(':').constFirst() == "xcb"; });
        if (display.isEmpty() || onX) {
            return {};
        }
        // The display the user's platform does not use is still asked, so that a silent one is
        // given up before anything else in the program reaches it.
        return { {}, xServer(display) != XServerState::Answers, {} };
    }
    const auto waylandAtHand = [&environment, &wayland] {
        const QByteArray socket = waylandSocket(environment);
        return environment.waylandHandedOver || (!socket.isEmpty() && wayland(socket));
    };
    if (display.isEmpty()) {
        return waylandAtHand() ? PlatformChoice { "wayland" } : PlatformChoice { {}, false, noWindowSystemMessage() };
    }
    const XServerState x = xServer(display);
    if (x == XServerState::Answers) {
        // Qt tries the platforms of the list in turn.
        return { waylandAtHand() ? "xcb;wayland" : "xcb" };
    }
    if (waylandAtHand()) {
        return { "wayland", true, {} };
    }
    return { {}, true, x == XServerState::Silent ? silentXServerMessage(display) : absentDisplayMessage(display) };
}

QByteArray userPlatform(const QByteArray& environmentChoice, const QByteArrayList& arguments)
{
    // Qt reads its options in turn, and those that take a value take the next argument whatever it
    // is; the X platform's -geometry, -title and -icon take one while X is the platform so far, as it
    // is by default.
    static const QByteArrayList takingAValue { "-platformpluginpath", "-platformtheme", "-qwindowgeometry",
        "-qwindowtitle", "-qwindowicon" };
    static const QByteArrayList takingAValueOnX { "-geometry", "-title", "-icon" };
    QByteArray platform = environmentChoice;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QByteArray option = arguments[i];
        if (!option.startsWith('-')) {
            continue;
        }
        if (option.startsWith("--")) {
            option.remove(0, 1);
        }
        if (option == "-platform") {
            if (++i < arguments.size()) {
                platform = arguments[i];
            }
        } else if (takingAValue.contains(option)
            || ((platform.isEmpty() || platform.startsWith("xcb")) && takingAValueOnX.contains(option))) {
            ++i;
        }
    }
    return platform;
}

QByteArray waylandSocket(const DisplayEnvironment& environment)
{
    const QByteArray name
        = environment.waylandDisplay.isEmpty() ? QByteArrayLiteral("wayland-0") : environment.waylandDisplay;
    if (name.startsWith('/')) {
        return name;
    }
    // A Wayland client takes a name only in a runtime folder given by its full path.
    return environment.runtimeFolder.startsWith('/') ? environment.runtimeFolder + '/' + name : QByteArray();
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

// How the opening of a connection ended.
enum class Connection {
    Made,
    Refused, // nothing takes connections there
    Unanswered, // the other end neither took nor refused it by the deadline, or has no room for it
};

// Connects a non-blocking socket by the deadline.
Connection connectBy(int descriptor, const sockaddr* address, socklen_t length, Clock::time_point deadline)
{
    if (::connect(descriptor, address, length) == 0) {
        return Connection::Made;
    }
    // A local server that takes no more connections until it accepts some (a stopped one whose
    // queue is full) is there all the same.
    if (errno == EAGAIN) {
        return Connection::Unanswered;
    }
    if (errno != EINPROGRESS && errno != EINTR) {
        return Connection::Refused;
    }
    if (!readyBy(descriptor, POLLOUT, deadline)) {
        return Connection::Unanswered;
    }
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? Connection::Made
                                                                                            : Connection::Refused;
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

// What a connection to an X server that was made, or not, says of it. The connection that was
// answered is handed on.
XServerState stateOn(Socket& socket, Connection connection, Clock::time_point deadline, int& held)
{
    if (connection == Connection::Refused) {
        return XServerState::Absent;
    }
    if (connection == Connection::Made && answersOn(socket.descriptor(), deadline)) {
        held = socket.release();
        return XServerState::Answers;
    }
    return XServerState::Silent;
}

// The X server on this machine with the number `display`: its socket in the abstract name space,
// where Linux servers listen first, else its file.
XServerState localServerState(const std::string& display, Clock::time_point deadline, int& held)
{
    const std::string path = "/tmp/.X11-unix/X" + display;
    for (const bool abstract : { true, false }) {
        Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (socket.descriptor() < 0) {
            return XServerState::Silent;
        }
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        char* name = address.sun_path + (abstract ? 1 : 0);
        std::memcpy(name, path.data(), path.size());
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) + path.size());
        const Connection connection
            = connectBy(socket.descriptor(), reinterpret_cast<const sockaddr*>(&address), length, deadline);
        if (connection != Connection::Refused) {
            return stateOn(socket, connection, deadline, held);
        }
    }
    return XServerState::Absent;
}

// The X server on `host` with the number `display`, over TCP, at the first of the host's addresses
// that takes the connection; a host that cannot be found has no display.
XServerState remoteServerState(
    const std::string& host, const std::string& display, Clock::time_point deadline, int& held)
{
    addrinfo wanted {};
    wanted.ai_family = AF_UNSPEC;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(6000 + std::stoi(display));
    if (::getaddrinfo(host.c_str(), port.c_str(), &wanted, &found) != 0) {
        return XServerState::Absent;
    }
    XServerState state = XServerState::Absent;
    for (const addrinfo* at = found; at && state == XServerState::Absent && Clock::now() < deadline; at = at->ai_next) {
        Socket socket(::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol));
        if (socket.descriptor() >= 0) {
            state = stateOn(
                socket, connectBy(socket.descriptor(), at->ai_addr, at->ai_addrlen, deadline), deadline, held);
        }
    }
    ::freeaddrinfo(found);
    return state;
}

} // namespace

XServerState xServerState(const QByteArray& display, std::chrono::milliseconds wait, int* connection)
{
    const Clock::time_point deadline = Clock::now() + wait;
    // [protocol/][host]:number[.screen]
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0) {
        return XServerState::Answers;
    }
    QByteArray host = display.left(colon);
    QByteArray number = display.mid(colon + 1);
    number = number.left(number.indexOf('.') < 0 ? number.size() : number.indexOf('.'));
    bool isNumber = false;
    number.toUInt(&isNumber);
    if (!isNumber || number.size() > 5 || host.startsWith('/') || host.endsWith(':')) {
        return XServerState::Answers;
    }
    QByteArray protocol;
    if (const qsizetype slash = host.indexOf('/'); slash >= 0) {
        protocol = host.left(slash);
        host = host.mid(slash + 1);
    }
    if (host.startsWith('[') && host.endsWith(']')) {
        host = host.mid(1, host.size() - 2);
    }
    int held = -1;
    XServerState state = XServerState::Answers;
    if (protocol == "unix" || (protocol.isEmpty() && (host.isEmpty() || host == "unix"))) {
        state = localServerState(number.toStdString(), deadline, held);
    } else if (protocol.isEmpty() || protocol == "tcp" || protocol == "inet" || protocol == "inet6") {
        state = remoteServerState(host.toStdString(), number.toStdString(), deadline, held);
    }
    if (connection) {
        *connection = held;
    } else if (held >= 0) {
        ::close(held);
    }
    return state;
}

bool waylandListens(const QByteArray& path)
{
    sockaddr_un address {};
    if (size_t(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // The connection is made at once where a compositor listens, and is closed again unused.
    return socket.descriptor() >= 0
        && connectBy(socket.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address,
               Clock::now() + xServerWait)
        != Connection::Refused;
}

QByteArray silentXServerMessage(const QByteArray& display)
{
    return "Vernubo: il server X del display " + display
        + " non risponde e non c'è un desktop Wayland: il programma non può essere avviato.\n";
}

QByteArray absentDisplayMessage(const QByteArray& display)
{
    return "Vernubo: il display " + display
        + " non esiste e non c'è un desktop Wayland: il programma non può essere avviato.\n";
}

QByteArray noWindowSystemMessage()
{
    return "Vernubo: non c'è né un server X né un desktop Wayland: il programma non può essere avviato.\n";
}
