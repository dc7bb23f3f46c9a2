#include "app/XServerCheck.h"
#include "DisplayServers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

TEST(XServerCheckTest, TheXAuthorisationIsReadAndChosenAsTheXClientLibraryDoes)
{
    // Where the file is.
    EXPECT_EQ(xAuthorityFile(QByteArray("/tmp/cookies"), QByteArray("/home/anna")), "/tmp/cookies");
    EXPECT_EQ(xAuthorityFile(QByteArray(""), QByteArray("/home/anna")), "");
    EXPECT_EQ(xAuthorityFile(std::nullopt, QByteArray("/home/anna")), "/home/anna/.Xauthority");
    EXPECT_EQ(xAuthorityFile(std::nullopt, QByteArray("/")), "/.Xauthority");
    EXPECT_EQ(xAuthorityFile(std::nullopt, std::nullopt), "");

    // What it holds, up to an entry cut short.
    const QList<XAuthorityEntry> written { { XAuthorityLocal, "desk", "0", mitCookie, "0123456789abcdef" },
        { XAuthorityWild, {}, {}, mitCookie, QByteArray(16, '\xff') },
        { XAuthorityInternet, QByteArray("\x0a\0\0\x01", 4), "12", "XDM-AUTHORIZATION-1", "ciphered" } };
    const QByteArray contents = xAuthorityContents(written);
    const QList<XAuthorityEntry> read = xAuthorityEntries(contents + contents.left(7));
    ASSERT_EQ(read.size(), written.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].family, written[i].family);
        EXPECT_EQ(read[i].address, written[i].address);
        EXPECT_EQ(read[i].number, written[i].number);
        EXPECT_EQ(read[i].name, written[i].name);
        EXPECT_EQ(read[i].data, written[i].data);
    }

    // Which entry a client sends to display 1 on this machine ("desk").
    const XAuthorityEntry otherHost { XAuthorityLocal, "server", "1", mitCookie, "other host" };
    const XAuthorityEntry otherDisplay { XAuthorityLocal, "desk", "2", mitCookie, "other display" };
    const XAuthorityEntry thisDisplay { XAuthorityLocal, "desk", "1", mitCookie, "this display" };
    const XAuthorityEntry everyDisplay { XAuthorityLocal, "desk", "", mitCookie, "every display" };
    const XAuthorityEntry anyAddress { XAuthorityWild, "", "1", mitCookie, "any address" };
    const XAuthorityEntry ciphered { XAuthorityLocal, "desk", "1", "XDM-AUTHORIZATION-1", "ciphered" };
    const XAuthorityEntry unknownKind { XAuthorityLocal, "desk", "1", "SUN-DES-1", "unknown" };
    struct Case {
        const char* what;
        QList<XAuthorityEntry> entries;
        std::optional<QByteArray> sent;
    };
    const Case cases[] = {
        { "none", {}, std::nullopt },
        { "the display's own", { otherHost, otherDisplay, thisDisplay, everyDisplay }, "this display" },
        { "the first that fits", { everyDisplay, thisDisplay }, "every display" },
        { "any address", { otherHost, anyAddress }, "any address" },
        { "none that fits", { otherHost, otherDisplay, unknownKind }, std::nullopt },
        { "the ciphered kind first", { thisDisplay, ciphered }, "ciphered" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<XAuthorityEntry> chosen = xAuthorityFor(c.entries, XAuthorityLocal, "desk", "1");
        EXPECT_EQ(chosen ? std::optional(chosen->data) : std::nullopt, c.sent);
    }
}

namespace {

// A name of the abstract name space, held for as long as the returned socket is open, or -1 where
// another process holds it. Nothing of it is left on the disk.
int heldAbstractName(const QByteArray& name)
{
    const auto [address, length] = abstractAddress(name);
    const int held = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::bind(held, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(held);
        return -1;
    }
    return held;
}

// An X server of the test's own on a display number nobody uses, in the abstract name space where an X
// client looks first, and on TCP on this machine's loopback address. It answers the connections in turn
// as it is told: an empty answer closes the connection at once; any other is sent `late` after the
// connection setup has come, and the connection is kept as long as the server. Once it has taken its last
// connection, it takes no more. Its display number stays its own until it is destroyed, so that no
// other test program running beside this one (the other build's suite) puts a server of its own where
// this one has gone.
class ScriptedXServer {
public:
    explicit ScriptedXServer(QByteArrayList answers, std::chrono::milliseconds late = {})
        : m_late(late)
    {
        for (int number = 6100; number < 6200 && m_listening < 0; ++number) {
            const int reserved = heldAbstractName("vernubo-test-x-display-" + QByteArray::number(number));
            if (reserved < 0) {
                continue;
            }
            const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const auto [address, length] = xServerSocket(QByteArray::number(number));
            const int overTcp = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in tcpAddress {};
            tcpAddress.sin_family = AF_INET;
            tcpAddress.sin_port = htons(quint16(6000 + number));
            tcpAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), length) == 0
                && ::listen(listening, 8) == 0
                && ::bind(overTcp, reinterpret_cast<const sockaddr*>(&tcpAddress), sizeof tcpAddress) == 0
                && ::listen(overTcp, 8) == 0) {
                m_listening = listening;
                m_overTcp = overTcp;
                m_reserved = reserved;
                m_number = QByteArray::number(number);
            } else {
                ::close(listening);
                ::close(overTcp);
                ::close(reserved);
            }
        }
        if (m_listening >= 0) {
            m_thread = std::thread([this, answers] { serve(answers); });
        }
    }
    ~ScriptedXServer()
    {
        if (m_thread.joinable()) {
            m_thread.join();
        }
        for (const int listening : { m_listening, m_overTcp }) {
            if (listening >= 0) {
                ::close(listening);
            }
        }
        for (const int connection : m_answered) {
            ::close(connection);
        }
        if (m_reserved >= 0) {
            ::close(m_reserved);
        }
    }
    ScriptedXServer(const ScriptedXServer&) = delete;
    ScriptedXServer& operator=(const ScriptedXServer&) = delete;

    // Empty where no display number was free.
    const QByteArray& number() const { return m_number; }
    // The connection setups it was sent, once the server has served all it was told to.
    QByteArrayList requests()
    {
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return m_requests;
    }

private:
    // Waits for the socket to be ready for `events`, no longer than half a minute.
    static bool ready(int descriptor, short events)
    {
        pollfd waiting { descriptor, events, 0 };
        return ::poll(&waiting, 1, 30000) > 0;
    }

    // The setup an X client sends: twelve bytes, then the authorisation's kind and data, each padded to
    // four bytes.
    static QByteArray request(int connection)
    {
        QByteArray received;
        const auto size = [&received] {
            if (received.size() < 12) {
                return qsizetype(12);
            }
            const auto padded = [](qsizetype length) { return (length + 3) / 4 * 4; };
            return 12 + padded(uchar(received[6]) | uchar(received[7]) << 8)
                + padded(uchar(received[8]) | uchar(received[9]) << 8);
        };
        while (received.size() < size() && ready(connection, POLLIN)) {
            char buffer[256];
            const ssize_t count
                = ::recv(connection, buffer, std::min(sizeof buffer, size_t(size() - received.size())), 0);
            if (count <= 0) {
                break;
            }
            received.append(buffer, count);
        }
        return received;
    }

    void serve(const QByteArrayList& answers)
    {
        for (qsizetype i = 0; i < answers.size(); ++i) {
            pollfd waiting[] = { { m_listening, POLLIN, 0 }, { m_overTcp, POLLIN, 0 } };
            if (::poll(waiting, 2, 30000) <= 0) {
                return;
            }
            const int connection
                = ::accept4(waiting[0].revents != 0 ? m_listening : m_overTcp, nullptr, nullptr, SOCK_CLOEXEC);
            if (i + 1 == answers.size()) {
                // Gone: whoever connects now finds nothing.
                ::close(std::exchange(m_listening, -1));
                ::close(std::exchange(m_overTcp, -1));
            }
            if (connection < 0) {
                return;
            }
            if (answers[i].isEmpty()) {
                ::close(connection);
                continue;
            }
            m_requests << request(connection);
            std::this_thread::sleep_for(m_late);
            ::send(connection, answers[i].constData(), size_t(answers[i].size()), MSG_NOSIGNAL);
            m_answered.push_back(connection);
        }
    }

    std::chrono::milliseconds m_late;
    int m_listening = -1;
    int m_overTcp = -1;
    int m_reserved = -1;
    std::vector<int> m_answered;
    QByteArray m_number;
    QByteArrayList m_requests;
    std::thread m_thread;
};

// An X server's answers to the connection setup: its success, with the number of its screens (the
// rest of what it says left empty), its failure with a reason, and its demand for more authorisation.
QByteArray success(int screens)
{
    QByteArray details(24, '\0');
    details[20] = char(screens);
    return QByteArray("\1\0", 2) + little16(11) + little16(0) + little16(details.size() / 4) + details;
}

QByteArray failure(const QByteArray& reason)
{
    const char header[2] = { '\0', char(reason.size()) };
    return QByteArray(header, 2) + little16(11) + little16(0) + little16(padded(reason).size() / 4) + padded(reason);
}

QByteArray moreAuthorisation(const QByteArray& reason)
{
    return QByteArray("\2\0\0\0\0\0", 6) + little16(padded(reason).size() / 4) + padded(reason);
}

} // namespace

// What an X server says to the connection setup is read as an X client reads it: its screens, its
// refusals, a connection closed before an answer (asked once more), and the authorisation it is sent;
// a busy server's answer is waited for within the program's wait.
TEST(XServerCheckTest, TheXServersAnswerIsReadAsAnXClientReadsIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray cookie("0123456789abcdef");
    const QByteArray otherCookie("fedcba9876543210");
    const auto authority = [&folder](const QString& name, const QList<XAuthorityEntry>& entries) {
        return QFile::encodeName(writtenFile(folder.filePath(name), xAuthorityContents(entries)));
    };
    using enum XServerState;
    struct Case {
        const char* what;
        QByteArrayList answers;
        QByteArray screen; // after the display number
        bool fromUnix; // the display written "unix:N", which has no TCP beside it
        XServerState state;
        std::chrono::milliseconds late = {};
    };
    const Case cases[] = {
        { "an answer", { success(1) }, "", false, Answers },
        { "an answer on its second screen", { success(2) }, ".1", false, Answers },
        { "a screen it does not have", { success(1) }, ".5", false, Absent },
        { "a screen before its first", { success(1) }, ".-1", false, Absent },
        { "a refusal for a wrong key", { failure("Invalid MIT-MAGIC-COOKIE-1 key") }, "", false, Unauthorised },
        { "a refusal for no authorisation",
            { failure("Authorization required, but no authorization protocol specified\n") }, "", false, Unauthorised },
        { "a demand for more authorisation", { moreAuthorisation("more") }, "", false, Unauthorised },
        { "a refusal at its limit of clients", { failure("Maximum number of clients reached") }, "", false, Refuses },
        { "a closed connection, then an answer", { {}, success(1) }, "", false, Answers },
        { "a closed connection, then nothing: the server is gone", { {} }, "", true, Absent },
        { "a closed connection twice", { {}, {} }, "", false, Silent },
        { "the answer of a busy server, 1.5 s late", { success(1) }, "", false, Answers, 1500ms },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedXServer server(c.answers, c.late);
        ASSERT_FALSE(server.number().isEmpty());
        const QByteArray display = (c.fromUnix ? "unix:" : ":") + server.number() + c.screen;
        const QByteArray xAuthority = authority(QStringLiteral("cookies"),
            { { XAuthorityLocal, hostName(), server.number() + "0", mitCookie, otherCookie },
                { XAuthorityLocal, hostName(), server.number(), mitCookie, cookie },
                { XAuthorityWild, {}, {}, mitCookie, otherCookie } });
        int held = -2;
        EXPECT_EQ(xServerState(display, xAuthority, serverWait, &held), c.state);
        // The connection that was answered is handed on, and only that one.
        EXPECT_EQ(held >= 0, c.state == Answers);
        if (held >= 0) {
            ::close(held);
        }
        for (const QByteArray& request : server.requests()) {
            EXPECT_EQ(request, setupWith(mitCookie, cookie));
        }
    }

    // The connection answered is let go where the server turns a second one away at its limit of clients:
    // the program then takes one client slot, as any X client does.
    struct Holding {
        const char* what;
        QByteArray second;
        bool held;
    };
    const Holding holdings[] = {
        { "room for another client", success(1), true },
        { "no room for another client", failure("Maximum number of clients reached"), false },
        { "a second connection refused for its authorisation", failure("Invalid MIT-MAGIC-COOKIE-1 key"), true },
    };
    for (const Holding& h : holdings) {
        SCOPED_TRACE(h.what);
        ScriptedXServer server({ success(1), h.second });
        ASSERT_FALSE(server.number().isEmpty());
        int held = -2;
        EXPECT_EQ(xServerState(":" + server.number(), {}, serverWait, &held), Answers);
        EXPECT_EQ(held >= 0, h.held);
        if (held >= 0) {
            ::close(held);
        }
        EXPECT_EQ(server.requests(), QByteArrayList(2, setupWith({}, {})));
    }

    // XDM-AUTHORIZATION-1 is ciphered, which only the X client library does: where it is the one to send,
    // a refusal tells nothing, and the choice is left to Qt.
    ScriptedXServer refusing({ failure("Invalid XDM-AUTHORIZATION-1 key") });
    ASSERT_FALSE(refusing.number().isEmpty());
    EXPECT_EQ(xServerState(":" + refusing.number(),
                  authority(QStringLiteral("ciphered"),
                      { { XAuthorityLocal, hostName(), refusing.number(), "XDM-AUTHORIZATION-1", cookie } })),
        Answers);
    EXPECT_EQ(refusing.requests(), QByteArrayList { setupWith({}, {}) });
}

// A display name is read as the X client library reads it, and each form reaches the server an X client
// reaches with it: its Unix socket, or TCP on this machine; a name for another road, or one no X client
// can read, reaches no server.
TEST(XServerCheckTest, EveryFormOfADisplayNameReachesTheServerAnXClientReaches)
{
    using enum XServerState;
    struct Case {
        const char* display; // "N": the server's display number
        std::optional<XDisplayName> name; // as it is read, its number the server's
        XServerState state;
    };
    const std::optional<QByteArray> none;
    const std::optional<QByteArray> unix = QByteArray("unix");
    const std::optional<XDisplayName> unread;
    const Case cases[] = {
        { ":N", XDisplayName { none, "", 0, 0 }, Answers },
        { ":N.0", XDisplayName { none, "", 0, 0 }, Answers },
        { "unix:N", XDisplayName { none, "unix", 0, 0 }, Answers },
        { "unix:N.0", XDisplayName { none, "unix", 0, 0 }, Answers },
        { "unix/:N", XDisplayName { unix, "", 0, 0 }, Answers },
        { "unix/localhost:N", XDisplayName { unix, "localhost", 0, 0 }, Answers },
        { "localhost:N", XDisplayName { none, "localhost", 0, 0 }, Answers },
        { "localhost:N.0", XDisplayName { none, "localhost", 0, 0 }, Answers },
        { "127.0.0.1:N", XDisplayName { none, "127.0.0.1", 0, 0 }, Answers },
        { "tcp/localhost:N", XDisplayName { QByteArray("tcp"), "localhost", 0, 0 }, Answers },
        { "inet/127.0.0.1:N", XDisplayName { QByteArray("inet"), "127.0.0.1", 0, 0 }, Answers },
        // TCP is asked for by a host: with none, the Unix socket, which TCP does not open.
        { "tcp/:N", XDisplayName { QByteArray("tcp"), "", 0, 0 }, Absent },
        { "other/:N", XDisplayName { QByteArray("other"), "", 0, 0 }, Absent },
        { "other/localhost:N", XDisplayName { QByteArray("other"), "localhost", 0, 0 }, Absent },
        // DECnet, which libxcb reads as a host whose name ends in a colon.
        { "localhost::N", XDisplayName { none, "localhost:", 0, 0 }, Absent },
        { ":Nx", unread, Absent },
        { ":N.", unread, Absent },
        { ":N.x", unread, Absent },
        { ":", unread, Absent },
        { "N", unread, Absent },
        { "/tmp/.X11-unix/XN", unread, Absent },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        ScriptedXServer server({ success(1) });
        ASSERT_FALSE(server.number().isEmpty());
        const QByteArray display = QByteArray(c.display).replace('N', server.number());
        const std::optional<XDisplayName> name = xDisplayName(display);
        ASSERT_EQ(name.has_value(), c.name.has_value());
        if (name) {
            EXPECT_EQ(name->protocol, c.name->protocol);
            EXPECT_EQ(name->host, c.name->host);
            EXPECT_EQ(name->number, server.number().toInt());
            EXPECT_EQ(name->screen, c.name->screen);
        }
        EXPECT_EQ(xServerState(display), c.state);
        if (c.state != Answers) {
            // The server was there all the while, for its own name.
            EXPECT_EQ(xServerState(":" + server.number()), Answers);
        }
    }
}

// An X server that takes the connection and never answers (a stopped one, as a hung one is) is told
// apart from one that answers and from a display where nothing takes the connection. The server that
// runs is given as long as a loaded machine may take; the stopped one says nothing however long it is
// waited for.
TEST(XServerCheckTest, TheXServerAnswersIsSilentOrIsAbsent)
{
    constexpr std::chrono::milliseconds loaded = 30000ms;
    constexpr std::chrono::milliseconds stopped = 300ms;
    PrivateXServer x;
    if (x.display().isEmpty()) {
        GTEST_SKIP() << "no X server (Xvfb) to stop here";
    }
    // The connection it was answered on is handed on, to be kept until the program has its own: a
    // server whose last client leaves resets itself, and turns away whoever connects meanwhile.
    int held = -1;
    EXPECT_EQ(xServerState(x.display(), {}, loaded, &held), XServerState::Answers);
    EXPECT_GE(held, 0);
    EXPECT_EQ(xServerState("unix" + x.display() + ".0", {}, loaded), XServerState::Answers);
    ::close(held);
    EXPECT_EQ(xServerState(x.display(), {}, loaded), XServerState::Answers);
    // No X server at all at a display number nobody uses, nor at names no X client can open.
    const QByteArray absent = ":" + QByteArray::number(x.display().mid(1).toInt() + 1000);
    for (const QByteArray& display : { absent, QByteArray(":99999999"), QByteArray(":abc"), x.display() + "x",
             x.display() + ".", QByteArray("/tmp/.X11-unix/X0"), QByteArray("other/") + x.display() }) {
        SCOPED_TRACE(display.constData());
        held = 0;
        EXPECT_EQ(xServerState(display, {}, loaded, &held), XServerState::Absent);
        EXPECT_EQ(held, -1);
    }

    x.stop();
    held = 0;
    EXPECT_EQ(xServerState(x.display(), {}, stopped, &held), XServerState::Silent);
    EXPECT_EQ(held, -1);
    EXPECT_EQ(xServerState("unix" + x.display() + ".0", {}, stopped), XServerState::Silent);
}
