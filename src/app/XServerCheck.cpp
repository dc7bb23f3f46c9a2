#include "app/XServerCheck.h"
#include "app/ServerSocket.h"

#include <QFile>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

QByteArray xAuthorityFile(const std::optional<QByteArray>& named, const std::optional<QByteArray>& home)
{
    if (named) {
        return *named;
    }
    if (!home) {
        return {};
    }
    // As libXau writes it: a home folder of one character ("/") takes no second slash.
    return *home + (home->size() == 1 ? "" : "/") + ".Xauthority";
}

QList<XAuthorityEntry> xAuthorityEntries(const QByteArray& contents)
{
    // Each entry: its family, then its address, display number, kind and data, each of those after its
    // length; every number two bytes, most significant first.
    QList<XAuthorityEntry> entries;
    qsizetype at = 0;
    const auto number = [&contents, &at](quint16& value) {
        if (at + 2 > contents.size()) {
            return false;
        }
        value = quint16(uchar(contents[at]) << 8 | uchar(contents[at + 1]));
        at += 2;
        return true;
    };
    const auto counted = [&contents, &at, &number](QByteArray& value) {
        quint16 length = 0;
        if (!number(length) || at + length > contents.size()) {
            return false;
        }
        value = contents.mid(at, length);
        at += length;
        return true;
    };
    for (;;) {
        XAuthorityEntry entry;
        if (!number(entry.family) || !counted(entry.address) || !counted(entry.number) || !counted(entry.name)
            || !counted(entry.data)) {
            return entries;
        }
        entries << entry;
    }
}

std::optional<XAuthorityEntry> xAuthorityFor(
    const QList<XAuthorityEntry>& entries, quint16 family, const QByteArray& address, const QByteArray& number)
{
    // libXau's XauGetBestAuthByAddr, with the kinds libxcb asks for, the better first.
    static const QByteArrayList kinds { "XDM-AUTHORIZATION-1", "MIT-MAGIC-COOKIE-1" };
    std::optional<XAuthorityEntry> best;
    qsizetype bestKind = kinds.size();
    for (const XAuthorityEntry& entry : entries) {
        const bool forAddress = family == XAuthorityWild || entry.family == XAuthorityWild
            || (entry.family == family && entry.address == address);
        const bool forDisplay = number.isEmpty() || entry.number.isEmpty() || entry.number == number;
        const qsizetype kind = kinds.indexOf(entry.name);
        if (forAddress && forDisplay && kind >= 0 && kind < bestKind) {
            best = entry;
            bestKind = kind;
        }
    }
    return best;
}

std::optional<XDisplayName> xDisplayName(const QByteArray& display)
{
    XDisplayName name;
    QByteArray rest = display;
    if (const qsizetype slash = rest.lastIndexOf('/'); slash >= 0) {
        name.protocol = rest.left(slash);
        rest = rest.mid(slash + 1);
    }
    const qsizetype colon = rest.lastIndexOf(':');
    if (colon < 0) {
        return std::nullopt;
    }
    name.host = rest.left(colon);
    const QByteArray numbers = rest.mid(colon + 1);
    const char* start = numbers.constData();
    char* end = nullptr;
    name.number = int(std::strtoul(start, &end, 10));
    if (end == start) {
        return std::nullopt;
    }
    if (*end != '\0') {
        if (*end != '.') {
            return std::nullopt;
        }
        start = end + 1;
        name.screen = int(std::strtoul(start, &end, 10));
        if (end == start || *end != '\0') {
            return std::nullopt;
        }
    }
    return name;
}

namespace {

using Clock = SocketClock;

// A TCP connection to `host` at `port`, at the first of its addresses that takes it, for the protocols
// the X client library knows for TCP ("tcp", "inet", "inet6", or none); "" is this machine, and an
// address in brackets an IPv6 address.
std::pair<SocketConnection, Socket> tcpConnection(
    QByteArray host, const std::optional<QByteArray>& protocol, quint16 port, Clock::time_point deadline)
{
    if (protocol && *protocol != "tcp" && *protocol != "inet" && *protocol != "inet6") {
        return { SocketConnection::Refused, Socket() };
    }
    addrinfo wanted {};
    wanted.ai_flags = AI_NUMERICSERV;
    wanted.ai_family = AF_UNSPEC;
    wanted.ai_socktype = SOCK_STREAM;
    if (host.isEmpty()) {
        host = "localhost";
    } else if (host.startsWith('[') && host.endsWith(']')) {
        host = host.mid(1, host.size() - 2);
        wanted.ai_flags |= AI_NUMERICHOST;
        wanted.ai_family = AF_INET6;
    }
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        return { SocketConnection::Refused, Socket() };
    }
    std::pair<SocketConnection, Socket> connection { SocketConnection::Refused, Socket() };
    for (const addrinfo* at = found; at && connection.first != SocketConnection::Made && Clock::now() < deadline;
         at = at->ai_next) {
        Socket socket(::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol));
        if (socket.descriptor() >= 0) {
            connection = { connectBy(socket.descriptor(), at->ai_addr, at->ai_addrlen, deadline), std::move(socket) };
        }
    }
    ::freeaddrinfo(found);
    return connection;
}

// The connection an X client opens to the display `name`, as libxcb opens it: where the protocol is
// "unix", or the host is empty or "unix", the server's Unix socket on this machine, in the abstract name
// space first, where Linux servers listen, else its file, and where neither protocol nor host was given
// and both fail, TCP on this machine; TCP to the host otherwise. A display number beyond a TCP port is
// cut to one, as libxcb cuts it.
std::pair<SocketConnection, Socket> xConnection(const XDisplayName& name, Clock::time_point deadline)
{
    const auto port = quint16(6000U + unsigned(name.number));
    const bool local = (name.protocol && *name.protocol == "unix") || name.host.isEmpty() || name.host == "unix";
    if (!local) {
        return tcpConnection(name.host, name.protocol, port, deadline);
    }
    if (name.protocol && *name.protocol != "unix") {
        return { SocketConnection::Refused, Socket() };
    }
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(name.number);
    for (const bool abstract : { true, false }) {
        auto connection = unixConnection(path, abstract, deadline);
        if (connection.first == SocketConnection::Made || connection.first == SocketConnection::Unanswered) {
            return connection;
        }
    }
    if (!name.protocol && name.host.isEmpty()) {
        return tcpConnection({}, name.protocol, port, deadline);
    }
    return { SocketConnection::Refused, Socket() };
}

// The address the X client library looks the authorisation up by, for the server at the other end of
// `descriptor`: this machine (by its host name) for a Unix socket and the loopback address, else the
// server's internet address. Empty where it has none (no authorisation is sent).
std::optional<std::pair<quint16, QByteArray>> authorisationAddress(int descriptor)
{
    sockaddr_storage peer {};
    socklen_t size = sizeof peer;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0) {
        size = sizeof peer;
        if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.ss_family != AF_UNIX) {
            return std::nullopt;
        }
    }
    std::optional<std::pair<quint16, QByteArray>> address;
    if (peer.ss_family == AF_INET6) {
        const auto& internet = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        const auto* bytes = reinterpret_cast<const char*>(internet.s6_addr);
        if (IN6_IS_ADDR_V4MAPPED(&internet)) {
            const QByteArray mapped(bytes + 12, 4);
            if (mapped != QByteArray("\x7f\0\0\1", 4)) {
                address = { XAuthorityInternet, mapped };
            }
        } else if (!IN6_IS_ADDR_LOOPBACK(&internet)) {
            address = { XAuthorityInternet6, QByteArray(bytes, 16) };
        }
    } else if (peer.ss_family == AF_INET) {
        const auto& internet = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
        if (internet.s_addr != htonl(INADDR_LOOPBACK)) {
            address = { XAuthorityInternet, QByteArray(reinterpret_cast<const char*>(&internet.s_addr), 4) };
        }
    } else if (peer.ss_family != AF_UNIX) {
        return std::nullopt;
    }
    if (!address) {
        char host[256] {};
        if (::gethostname(host, sizeof host - 1) != 0) {
            return std::nullopt;
        }
        address = { XAuthorityLocal, QByteArray(host) };
    }
    return address;
}

// The connection setup of the X protocol, version 11.0, little-endian, with the authorisation given.
QByteArray setupRequest(const std::optional<XAuthorityEntry>& authorisation)
{
    const QByteArray name = authorisation ? authorisation->name : QByteArray();
    const QByteArray data = authorisation ? authorisation->data : QByteArray();
    const auto number = [](qsizetype value) {
        const char bytes[2] = { char(value & 0xff), char((value >> 8) & 0xff) };
        return QByteArray(bytes, 2);
    };
    const auto padded = [](const QByteArray& bytes) { return bytes + QByteArray((4 - bytes.size() % 4) % 4, '\0'); };
    return QByteArray("l\0", 2) + number(11) + number(0) + number(name.size()) + number(data.size())
        + QByteArray(2, '\0') + padded(name) + padded(data);
}

// What an X server answered to the connection setup.
enum class Answer {
    Accepted,
    Unauthorised,
    Refused,
    Closed, // the connection was closed before an answer: the server went, or is resetting itself
    None, // nothing by the deadline
};

// The server's reasons for want of authorisation speak of it, of its kind or of its key ("Authorization
// required, but no authorization protocol specified", "Invalid MIT-MAGIC-COOKIE-1 key"); its limit of
// clients ("Maximum number of clients reached") does not.
bool aboutAuthorisation(const QByteArray& reason)
{
    const QByteArray words = reason.toLower();
    return words.contains("authori") || words.contains("cookie") || words.contains("key");
}

// Sends the connection setup on `descriptor` and reads the server's answer: its first byte says
// whether it failed (0), succeeded (1) or asks for more authorisation (2); a failure's reason follows
// its first eight bytes, and a success's number of screens is its 29th byte.
std::pair<Answer, int> setupAnswer(int descriptor, const QByteArray& request, Clock::time_point deadline)
{
    switch (sentBy(descriptor, request, deadline)) {
    case Sending::Late:
        return { Answer::None, 0 };
    case Sending::Closed:
        return { Answer::Closed, 0 };
    case Sending::Sent:
        break;
    }
    constexpr qsizetype header = 8;
    constexpr qsizetype screensAt = 28;
    QByteArray reply;
    const auto needed = [&reply] {
        if (reply.size() < header) {
            return header;
        }
        return reply[0] == 1 ? screensAt + 1 : reply[0] == 0 ? header + uchar(reply[1]) : header;
    };
    bool closed = false;
    while (!closed && reply.size() < needed()) {
        if (!readyBy(descriptor, POLLIN, deadline)) {
            return { Answer::None, 0 };
        }
        char buffer[256];
        const ssize_t received
            = ::recv(descriptor, buffer, std::min(sizeof buffer, size_t(needed() - reply.size())), 0);
        if (received < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        closed = received <= 0;
        reply.append(buffer, std::max<ssize_t>(received, 0));
    }
    if (reply.size() < header || (reply[0] == 1 && reply.size() <= screensAt)) {
        return { Answer::Closed, 0 };
    }
    switch (reply[0]) {
    case 1:
        return { Answer::Accepted, uchar(reply[screensAt]) };
    case 0:
        return { aboutAuthorisation(reply.mid(header)) ? Answer::Unauthorised : Answer::Refused, 0 };
    case 2:
        return { Answer::Unauthorised, 0 };
    default:
        return { Answer::Refused, 0 };
    }
}

// Whether the X server that answered a connection has room for one more client: it answers a second
// connection, closed again at once, other than by turning it away at its limit of clients. Where it
// cannot tell (no answer by the deadline), it is taken to have room.
bool roomForAnother(
    const XDisplayName& name, const std::optional<XAuthorityEntry>& authorisation, Clock::time_point deadline)
{
    const auto [opened, socket] = xConnection(name, deadline);
    return opened != SocketConnection::Made
        || setupAnswer(socket.descriptor(), setupRequest(authorisation), deadline).first != Answer::Refused;
}

QByteArray fileContents(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

XServerState xServerState(
    const QByteArray& display, const QByteArray& xAuthority, std::chrono::milliseconds wait, int* connection)
{
    const Clock::time_point deadline = Clock::now() + wait;
    int held = -1;
    const XServerState state = [&display, &xAuthority, deadline, connection, &held] {
        // On Linux, libxcb opens every name it can read as the check does (its other forms, launchd's
        // socket paths and Solaris's labelled sockets, exist only on those systems): a name it cannot
        // read, such as ":0x", is a display that does not exist, and so is DECnet's "host::0", which it
        // reads as the host "host:" that no look-up finds.
        const std::optional<XDisplayName> name = xDisplayName(display);
        if (!name) {
            return XServerState::Absent;
        }
        const QList<XAuthorityEntry> entries = xAuthorityEntries(fileContents(xAuthority));
        // A connection closed before any answer is asked once more: a server resets itself when its last
        // client leaves and closes the connections that come meanwhile, and a server that is ending
        // closes them before it goes. One closed the second time too takes connections and answers none,
        // as a hung server does, and Qt could not use it either: it does not answer.
        for (int asked = 0; asked < 2; ++asked) {
            auto [opened, socket] = xConnection(*name, deadline);
            if (opened == SocketConnection::Unanswered) {
                return XServerState::Silent;
            }
            if (opened != SocketConnection::Made) {
                return XServerState::Absent;
            }
            const auto address = authorisationAddress(socket.descriptor());
            std::optional<XAuthorityEntry> authorisation = address
                ? xAuthorityFor(entries, address->first, address->second, QByteArray::number(name->number))
                : std::nullopt;
            // XDM-AUTHORIZATION-1 is ciphered with the client's address and the time, which only the X
            // client library does: where it is the one the client sends, a refusal tells nothing.
            const bool judged = !authorisation || authorisation->name == "MIT-MAGIC-COOKIE-1";
            if (!judged) {
                authorisation.reset();
            }
            const auto [answer, screens] = setupAnswer(socket.descriptor(), setupRequest(authorisation), deadline);
            switch (answer) {
            case Answer::Accepted:
                // libxcb refuses a screen beyond the server's last, and Qt ends on one before its first
                // (a number strtoul wrapped to a negative int).
                if (name->screen < 0 || name->screen >= screens) {
                    return XServerState::Absent;
                }
                if (connection && roomForAnother(*name, authorisation, deadline)) {
                    held = socket.release();
                }
                return XServerState::Answers;
            case Answer::Unauthorised:
                return judged ? XServerState::Unauthorised : XServerState::Answers;
            case Answer::Refused:
                return judged ? XServerState::Refuses : XServerState::Answers;
            case Answer::None:
                return XServerState::Silent;
            case Answer::Closed:
                break;
            }
        }
        return XServerState::Silent;
    }();
    if (connection) {
        *connection = held;
    } else if (held >= 0) {
        ::close(held);
    }
    return state;
}
