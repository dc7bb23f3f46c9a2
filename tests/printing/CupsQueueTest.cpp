// The page printer on a real print queue: a private CUPS server started by this program, with its
// own folders and port, and one queue per test made the default printer. Everything the client
// libraries do (Qt's printer list as well as the job itself) goes to this server, because the
// server's address is set in the environment before anything asks for a printer.

#include "printing/QtPagePrinter.h"

#include "archive/ArchiveWindow.h"
#include "archive/ArchiveWindows.h"
#include "declarations/ListingRun.h"
#include "declarations/forms/DeclarationWindows.h"
#include "declarations/index/DeclarationIndex.h"
#include "declarations/template/DeclarationWindow.h"
#include "support/OwnSessionProcess.h"
#include "support/PdfText.h"
#include "support/TestServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port on the loopback interface that nothing listens on now.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return 0;
    }
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

// The CUPS programs live in sbin, which is not on every user's path.
QString cupsProgram(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty()
        ? QStandardPaths::findExecutable(name, { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin") })
        : found;
}

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(text.toUtf8()) == text.toUtf8().size();
}

// One cupsd for the whole program, in the foreground as a child in a session of its own, everything it
// keeps under one temporary folder. It keeps the documents of its jobs, so that what a queue received can be
// read back whether or not this machine has the filters to print it anywhere.
class CupsServer : public ::testing::Environment {
public:
    CupsServer()
        : m_port(freePort())
    {
        // Before the first call into the client library, which reads it once.
        qputenv("CUPS_SERVER", host().toUtf8());
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    bool running() const { return m_cupsd.state() == QProcess::Running; }
    const QString& error() const { return m_error; }

    void SetUp() override
    {
        if (!m_folder.isValid() || m_port == 0) {
            m_error = QStringLiteral("no temporary folder or no free port");
            return;
        }
        QFile::setPermissions(m_folder.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther);
        const QString cupsd = cupsProgram(QStringLiteral("cupsd"));
        if (cupsd.isEmpty()) {
            m_error = QStringLiteral("cupsd is not installed (package cups-daemon)");
            return;
        }
        const QDir root(m_folder.path());
        for (const char* folder : { "conf", "spool", "cache", "state", "tmp", "log" }) {
            root.mkpath(QString::fromLatin1(folder));
        }
        const QString conf = root.filePath(QStringLiteral("cupsd.conf"));
        const QString files = root.filePath(QStringLiteral("cups-files.conf"));
        const bool written = writeFile(conf,
                                 QStringLiteral("Listen %1\n"
                                                "LogLevel info\n"
                                                "Browsing No\n"
                                                "WebInterface No\n"
                                                "DefaultAuthType None\n"
                                                "PreserveJobFiles Yes\n"
                                                "<Location />\n"
                                                "Order allow,deny\n"
                                                "Allow all\n"
                                                "</Location>\n"
                                                "<Policy default>\n"
                                                "<Limit All>\n"
                                                "Order deny,allow\n"
                                                "</Limit>\n"
                                                "</Policy>\n")
                                     .arg(host()))
            && writeFile(files,
                QStringLiteral("FileDevice Yes\n"
                               "ServerRoot %1/conf\n"
                               "RequestRoot %1/spool\n"
                               "CacheDir %1/cache\n"
                               "StateDir %1/state\n"
                               "TempDir %1/tmp\n"
                               "Printcap %1/printcap\n"
                               "ErrorLog stderr\n"
                               "AccessLog %1/log/access_log\n"
                               "PageLog %1/log/page_log\n")
                    .arg(root.path()));
        if (!written) {
            m_error = QStringLiteral("cannot write the server's configuration");
            return;
        }
        m_cupsd.setProcessChannelMode(QProcess::SeparateChannels);
        m_cupsd.setStandardOutputFile(QProcess::nullDevice());
        m_cupsd.setReadChannel(QProcess::StandardError); // its log
        m_cupsd.start(cupsd, { QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), files });
        if (!m_cupsd.waitForStarted(10000)) {
            m_error = QStringLiteral("cupsd does not start: ") + m_cupsd.errorString();
            return;
        }
        // The server says when its socket listens; connections made from then on wait for it.
        QByteArray log;
        while (!log.contains("Listening to") && m_cupsd.waitForReadyRead(10000)) {
            log += m_cupsd.readAllStandardError();
        }
        if (!log.contains("Listening to")) {
            stop();
            log += m_cupsd.readAllStandardError();
            m_error = QStringLiteral("cupsd does not listen: ") + QString::fromLocal8Bit(log);
        }
    }

    void TearDown() override { stop(); }

    // The server stops answering (SIGSTOP) and starts again (SIGCONT), as a hung server does.
    void pause() const { m_cupsd.signal(SIGSTOP); }
    void resume() const { m_cupsd.signal(SIGCONT); }
    bool stopped() const { return m_cupsd.stopped(); }

    // Runs one of the CUPS administration programs on this server; the empty string on success,
    // else what it said.
    QString administer(const QString& program, QStringList arguments) const
    {
        OwnSessionProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(cupsProgram(program), QStringList { QStringLiteral("-h"), host() } + arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            const QString output = QString::fromLocal8Bit(process.readAll());
            return program + QStringLiteral(" failed: ") + (output.isEmpty() ? process.errorString() : output);
        }
        return QString();
    }

    // The documents the server has taken so far, by file name in its spool folder.
    QStringList documents() const
    {
        return QDir(m_folder.filePath(QStringLiteral("spool")))
            .entryList({ QStringLiteral("d*") }, QDir::Files, QDir::Name);
    }
    QString document(const QString& name) const { return m_folder.filePath(QStringLiteral("spool/") + name); }
    QString folder() const { return m_folder.path(); }

private:
    void stop()
    {
        if (m_cupsd.state() == QProcess::NotRunning) {
            return;
        }
        resume();
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(10000);
        }
    }

    QTemporaryDir m_folder;
    int m_port = 0;
    OwnSessionProcess m_cupsd;
    QString m_error;
};

CupsServer* const server = static_cast<CupsServer*>(::testing::AddGlobalTestEnvironment(new CupsServer));

// Puts right what a test broke (a stopped server, a silent socket) once the given time has
// passed, so that a printer that waits on the server without a limit gets its answer late and the
// test fails instead of hanging. fired() tells whether it had to.
class Watchdog {
public:
    Watchdog(std::chrono::seconds after, std::function<void()> rescue)
        : m_thread([this, after, rescue = std::move(rescue)] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, after, [this] { return m_over; })) {
                m_fired = true;
                rescue();
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    bool fired() const { return m_fired; }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_over = false;
    std::atomic<bool> m_fired { false };
    std::thread m_thread;
};

// Far past the printer's own limit on the server: what a printer without a limit would wait for.
constexpr std::chrono::seconds Rescue { 20 };
static_assert(Rescue > 2 * std::chrono::duration_cast<std::chrono::seconds>(QtPagePrinter::ServerLimit));

// The server stopped for as long as this lives, and started again at the latest by the watchdog.
class StoppedServer {
public:
    StoppedServer() { server->pause(); }
    ~StoppedServer() { server->resume(); }
    StoppedServer(const StoppedServer&) = delete;
    StoppedServer& operator=(const StoppedServer&) = delete;

    // Whether the server was still stopped when the answer came: neither the watchdog nor anything
    // else had woken it.
    bool stillStopped() const { return !m_watchdog.fired() && server->stopped(); }

private:
    Watchdog m_watchdog { Rescue, [] { server->resume(); } };
};

// A socket on the loopback interface that takes connections and never answers: the kernel
// accepts them into its queue and nobody reads them. The watchdog closes it.
class SilentServer {
public:
    SilentServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(m_fd, 16) == 0
            && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            m_port = ntohs(address.sin_port);
        }
    }
    ~SilentServer()
    {
        m_watchdog.reset();
        close();
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    bool listening() const { return m_port != 0; }
    bool stillSilent() const { return !m_watchdog->fired(); }

private:
    void close()
    {
        const int fd = m_fd.exchange(-1);
        if (fd >= 0) {
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
        }
    }

    std::atomic<int> m_fd { -1 };
    int m_port = 0;
    std::unique_ptr<Watchdog> m_watchdog = std::make_unique<Watchdog>(Rescue, [this] { close(); });
};

class CupsQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without its server this test proves nothing: it fails, it does not skip.
        ASSERT_TRUE(server->running()) << server->error().toStdString();
        m_queue = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const QString output = QDir(server->folder()).filePath(m_queue + QStringLiteral(".out"));
        ASSERT_EQ(server->administer(QStringLiteral("lpadmin"),
                      { QStringLiteral("-p"), m_queue, QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("file://") + output }),
            QString());
        ASSERT_EQ(server->administer(QStringLiteral("lpadmin"), { QStringLiteral("-d"), m_queue }), QString());
        m_before = server->documents();
    }

    // Prints a short page the way every window does, and ends the document.
    void printPage(const QString& line)
    {
        m_printer.setStartOfJob(1);
        m_printer.setFontName(QStringLiteral("Times New Roman"));
        m_printer.setFontSize(12);
        m_printer.printLine(line);
        m_printer.endDocument();
    }

    // The documents the server took since the test began.
    QStringList newDocuments() const
    {
        QStringList documents = server->documents();
        for (const QString& old : m_before) {
            documents.removeAll(old);
        }
        return documents;
    }

    // The jobs the queue still holds (lpstat -o), one a line.
    QString heldJobs() const
    {
        OwnSessionProcess lpstat;
        lpstat.start(cupsProgram(QStringLiteral("lpstat")),
            { QStringLiteral("-h"), server->host(), QStringLiteral("-o"), m_queue });
        lpstat.waitForFinished(30000);
        return QString::fromLocal8Bit(lpstat.readAllStandardOutput()).trimmed();
    }

    // No job reaches the queue later: the server, running again, has taken no document and holds
    // no job (lpstat's answer comes after the server has read what was waiting for it).
    void expectNothingSentLater()
    {
        EXPECT_EQ(heldJobs(), QString());
        EXPECT_TRUE(newDocuments().isEmpty()) << newDocuments().join(u' ').toStdString();
    }

    // The name the queue holds its last job under, as the server gives it.
    QString lastJobName() const
    {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, m_queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
        QString name;
        int newest = 0;
        for (int i = 0; i < count; ++i) {
            if (jobs[i].id > newest) {
                newest = jobs[i].id;
                name = QString::fromUtf8(jobs[i].title);
            }
        }
        cupsFreeJobs(count, jobs);
        return name;
    }

    QString m_queue;
    QStringList m_before;
    QtPagePrinter m_printer;
};

// The title a PDF file carries (pdfinfo).
QString pdfTitle(const QString& path)
{
    OwnSessionProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path });
    pdfinfo.waitForFinished(60000);
    static const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).trimmed();
}

// Whether a process that descends from the given one is stopped.
bool aDescendantIsStopped(qint64 ancestor)
{
    QHash<qint64, qint64> parents;
    QList<qint64> stopped;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const qint64 id = entry.toLongLong(&isProcess);
        const std::optional<ProcessStatus> status = isProcess ? processStatus(id) : std::nullopt;
        if (status) {
            parents.insert(id, status->parent);
            if (status->state == 'T') {
                stopped.append(id);
            }
        }
    }
    for (qint64 id : stopped) {
        for (qint64 up = parents.value(id); up > 1; up = parents.value(up)) {
            if (up == ancestor) {
                return true;
            }
        }
    }
    return false;
}

// The declaration's window, built for the test's services.
std::unique_ptr<DeclarationWindow> declarationWindow(TestServices& t, const QString& name)
{
    const DeclarationEntry* entry = findDeclaration(name);
    std::unique_ptr<DeclarationWindow> window(entry ? buildDeclarationWindow(t.windows, *entry) : nullptr);
    if (window) {
        window->show();
    }
    return window;
}

// The texts of a listing and of a PDF's pages, white space aside: the PDF's text extraction
// spaces words its own way.
QString collapsed(const QString& text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return QString(text).remove(whitespace);
}

QString listingText(const listing::Listing& listing)
{
    QString text;
    for (const listing::Line& line : listing.lines) {
        text += line.text;
    }
    return collapsed(text);
}

} // namespace

TEST_F(CupsQueueTest, AnAcceptingQueueGetsThePage)
{
    ASSERT_NO_THROW(printPage(QStringLiteral("Il sottoscritto Mario Rossi")));
    const QStringList documents = newDocuments();
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(
        pdfLines(server->document(documents.first())), QStringList { QStringLiteral("Il sottoscritto Mario Rossi") });
}

TEST_F(CupsQueueTest, ARefusingQueueIsAPrinterFailureAndGetsNothing)
{
    ASSERT_EQ(server->administer(QStringLiteral("cupsreject"), { m_queue }), QString());
    EXPECT_THROW(printPage(QStringLiteral("Respinta")), PrinterError);
    EXPECT_TRUE(newDocuments().isEmpty());

    // Once the queue takes jobs again, the next job is only its own page.
    ASSERT_EQ(server->administer(QStringLiteral("cupsaccept"), { m_queue }), QString());
    ASSERT_NO_THROW(printPage(QStringLiteral("Accettata")));
    const QStringList documents = newDocuments();
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(pdfLines(server->document(documents.first())), QStringList { QStringLiteral("Accettata") });
}

TEST_F(CupsQueueTest, AStoppedQueueHoldsTheJobAndThatIsNoFailure)
{
    ASSERT_EQ(server->administer(QStringLiteral("cupsdisable"), { m_queue }), QString());
    ASSERT_NO_THROW(printPage(QStringLiteral("In attesa")));
    EXPECT_EQ(newDocuments().size(), 1);
    EXPECT_TRUE(heldJobs().startsWith(m_queue)) << heldJobs().toStdString();
}

TEST_F(CupsQueueTest, AQueueThatIsGoneIsAPrinterFailure)
{
    // The queue disappears between the check for a default printer and the end of the document.
    m_printer.setStartOfJob(1);
    m_printer.printLine(QStringLiteral("Nessuna coda"));
    ASSERT_EQ(server->administer(QStringLiteral("lpadmin"), { QStringLiteral("-x"), m_queue }), QString());
    EXPECT_THROW(m_printer.endDocument(), PrinterError);
    EXPECT_TRUE(newDocuments().isEmpty());
}

TEST_F(CupsQueueTest, AStoppedServerFailsTheJobInTimeAndGetsNothingLater)
{
    {
        const StoppedServer stopped;
        EXPECT_THROW(printPage(QStringLiteral("Server fermo")), PrinterError);
        EXPECT_TRUE(stopped.stillStopped()) << "the printer waited until the server ran again";
    }
    expectNothingSentLater();
}

// A shell that ends while the tests it started run, at a moment their server is stopped: the kernel
// then sends SIGHUP and SIGCONT to every process of the shell's process group, since one of them is
// stopped. The shell here is a process group of this test's own, in the test's session as a user's
// shell is, which starts this program's case of a stopped server as `nohup ... &` does and ends once
// that server is stopped. The case must pass as it does when nothing ends.
TEST_F(CupsQueueTest, AStoppedServerStaysStoppedWhenTheShellThatStartedTheTestsEnds)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString status = folder.filePath(QStringLiteral("status"));
    const QString log = folder.filePath(QStringLiteral("log"));
    QProcess shell; // a user's shell: in the test's session, not in one of its own
    shell.setChildProcessModifier([] { ::setpgid(0, 0); });
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.start(QStringLiteral("sh"),
        { QStringLiteral("-c"),
            QStringLiteral("trap '' HUP; { \"$0\" --gtest_filter=$1 >\"$2\" 2>&1; echo $? >\"$3\"; } & read -r line"),
            QCoreApplication::applicationFilePath(),
            QStringLiteral("CupsQueueTest.AStoppedServerFailsTheJobInTimeAndGetsNothingLater"), log, status });
    ASSERT_TRUE(shell.waitForStarted(10000)) << shell.errorString().toStdString();
    const auto ended = [&] { return QFileInfo(status).size() > 0; };
    const auto said = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    bool stopped = false;
    const bool stoppedOrEnded = QTest::qWaitFor(
        [&] {
            stopped = aDescendantIsStopped(shell.processId());
            return stopped || ended();
        },
        4 * Rescue.count() * 1000);
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(10000));
    ASSERT_TRUE(stoppedOrEnded && stopped) << "the case's server was not seen stopped\n" << said();

    ASSERT_TRUE(QTest::qWaitFor(ended, 4 * Rescue.count() * 1000)) << said();
    QFile written(status);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().trimmed(), QByteArray("0")) << said();
}

TEST_F(CupsQueueTest, AServerThatNeverAnswersFailsTheJobInTime)
{
    SilentServer silent;
    ASSERT_TRUE(silent.listening());
    // The client library keeps the server of each thread once it has read it: this thread's is
    // set here, any other thread's comes from the environment.
    const QByteArray real = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", silent.host().toUtf8());
    cupsSetServer(silent.host().toUtf8().constData());
    EXPECT_THROW(printPage(QStringLiteral("Nessuna risposta")), PrinterError);
    qputenv("CUPS_SERVER", real);
    cupsSetServer(real.constData());
    EXPECT_TRUE(silent.stillSilent()) << "the printer waited until the socket was closed";
    expectNothingSentLater();
}

TEST_F(CupsQueueTest, TheProgramShowsItsStartScreenWhileTheServerIsStopped)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    OwnSessionProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), server->host());
    environment.insert(QStringLiteral("VERNUBO_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    const StoppedServer stopped;
    program.start(QStringLiteral(VERNUBO_EXECUTABLE), QStringList());
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    QByteArray said;
    while (!said.contains('\n') && program.waitForReadyRead(2 * Rescue.count() * 1000)) {
        said += program.readAllStandardOutput();
    }
    EXPECT_TRUE(stopped.stillStopped()) << "the start screen waited until the server ran again";
    EXPECT_EQ(said.trimmed(), QByteArray("shown"));
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(10000);
    }
}

TEST_F(CupsQueueTest, ADeclarationKeepsItsInputsAndTheWindowWaitsBusyWhileTheServerIsStopped)
{
    TestServices t(&m_printer);
    registerDeclarationWindows(t.windows);
    ASSERT_TRUE(t.windows.show(QStringLiteral("frmResidenz")));
    auto* window = t.windows.find<DeclarationWindow>(QStringLiteral("frmResidenz"));
    ASSERT_NE(window, nullptr);
    const QStringList inputs { QStringLiteral("txtCognome"), QStringLiteral("txtNome"), QStringLiteral("txtLuogoNasc"),
        QStringLiteral("txtDataNasc"), QStringLiteral("txtCitta"), QStringLiteral("txtProv"), QStringLiteral("txtCAP"),
        QStringLiteral("txtVia"), QStringLiteral("txtNum"), QStringLiteral("txtQua"), QStringLiteral("txtOggi") };
    const QStringList typed { QStringLiteral("Rossi"), QStringLiteral("Mario"), QStringLiteral("Roma"),
        QStringLiteral("01/02/1960"), QStringLiteral("Bologna"), QStringLiteral("BO"), QStringLiteral("40100"),
        QStringLiteral("Via Indipendenza"), QStringLiteral("3"), QStringLiteral("Bologna"),
        QStringLiteral("12/12/2026") };
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        auto* input = window->findChild<QLineEdit*>(inputs.at(i));
        ASSERT_NE(input, nullptr) << inputs.at(i).toStdString();
        input->setText(typed.at(i));
    }

    // While the printer waits: a button of another window that a click would press, and what the
    // wait looks like from inside the event loop.
    QPushButton other(QStringLiteral("Altro comando"));
    other.show();
    int pressed = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++pressed; });
    bool ranDuringWait = false;
    bool waitCursor = false;
    QTimer::singleShot(300, &other, [&] {
        ranDuringWait = true;
        waitCursor = QGuiApplication::overrideCursor() != nullptr
            && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        QTest::mouseClick(&other, Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_Escape);
    });

    {
        const StoppedServer stopped;
        window->lblStampa_Click();
        EXPECT_TRUE(stopped.stillStopped()) << "the window waited until the server ran again";
    }
    EXPECT_TRUE(ranDuringWait);
    EXPECT_TRUE(waitCursor);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(t.messages.asked().size(), 2);
    EXPECT_EQ(t.messages.asked().at(1).title, QStringLiteral("Vernubo 3.0 - Errore nella periferica di stampa"));
    EXPECT_TRUE(window->isVisible());
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(window->controlText(inputs.at(i)), typed.at(i)) << inputs.at(i).toStdString();
    }
    expectNothingSentLater();
}

TEST_F(CupsQueueTest, TheQueueAndThePdfNameEachJobAfterWhatItPrints)
{
    struct Case {
        const char* what;
        std::function<void(TestServices&)> print;
        QString job;
    };
    const auto declaration = [](const char* listingFile) {
        return [listingFile](TestServices& t) {
            const listing::Listing steps = listing::read(listing::ListingsDir + u'/' + QString::fromUtf8(listingFile));
            const std::unique_ptr<DeclarationWindow> window = declarationWindow(t, QStringLiteral("frmNascita"));
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(listing::runSteps(*window, steps));
        };
    };
    const Case cases[] = {
        { "a filled declaration", declaration("frmNascita.filled.txt"), QStringLiteral("Nascita - ROSSI MARIO") },
        { "a blank model", declaration("frmNascita.blank.txt"), QStringLiteral("Nascita - modello in bianco") },
        { "the data sheet",
            [](TestServices& t) {
                registerArchiveWindows(t.windows);
                ASSERT_TRUE(t.windows.show(QStringLiteral("frmArchivio")));
                auto* window = t.windows.find<ArchiveWindow>(QStringLiteral("frmArchivio"));
                ASSERT_NE(window, nullptr);
                window->findChild<QLineEdit*>(QStringLiteral("txtCognome"))->setText(QStringLiteral("Rossi"));
                window->findChild<QLineEdit*>(QStringLiteral("txtNome"))->setText(QStringLiteral("Mario"));
                window->printPersonalDataSheet();
            },
            QStringLiteral("Scheda Dati Personali - ROSSI MARIO") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_before = server->documents();
        TestServices t(&m_printer);
        c.print(t);
        const QStringList documents = newDocuments();
        ASSERT_EQ(documents.size(), 1) << t.messages.asked().last().text.toStdString();
        EXPECT_EQ(lastJobName(), c.job);
        EXPECT_EQ(pdfTitle(server->document(documents.first())), c.job);
    }
}

TEST_F(CupsQueueTest, WithNoPrinterTheDeclarationIsOfferedAndSavedAsThePdfThePrinterWouldHaveHad)
{
    const listing::Listing filled = listing::read(listing::ListingsDir + QStringLiteral("/frmNascita.filled.txt"));
    ASSERT_TRUE(filled.error.isEmpty()) << filled.error.toStdString();
    const QString job = QStringLiteral("Nascita - ROSSI MARIO");
    const QString offer = QStringLiteral("Impossibile stampare l'autocertificazione corrente.\r\n\r\n%1\r\n\r\n"
                                         "Salvare le pagine in un file PDF?");
    const QString noDefault = QStringLiteral("Nessuna stampante è installata.");
    const QString noServer
        = QStringLiteral("Il servizio di stampa non è raggiungibile: nessuna stampante è disponibile.");
    enum class Outcome { Saved, Failed, Declined };
    struct Case {
        const char* what;
        bool serverGone; // else: the server has no default printer
        QString file; // what the save dialog chooses, in the test's folder
        MessageAnswer answer;
        Outcome outcome;
    };
    const Case cases[] = {
        { "no default printer, saved", false, QStringLiteral("nascita.pdf"), MessageAnswer::Yes, Outcome::Saved },
        { "no print server, saved", true, QStringLiteral("nascita.pdf"), MessageAnswer::Yes, Outcome::Saved },
        // Fails for root too: the folder is a regular file.
        { "a folder that cannot be written", true, QStringLiteral("occupato/nascita.pdf"), MessageAnswer::Yes,
            Outcome::Failed },
        { "the offer declined", false, QStringLiteral("nascita.pdf"), MessageAnswer::No, Outcome::Declined },
    };
    // No default printer: the queue the test made the default is gone, and no other is the default.
    ASSERT_EQ(server->administer(QStringLiteral("lpadmin"), { QStringLiteral("-x"), m_queue }), QString());
    const QByteArray real = qgetenv("CUPS_SERVER");
    const QString nowhere = QStringLiteral("127.0.0.1:%1").arg(freePort());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(writeFile(folder.filePath(QStringLiteral("occupato")), QStringLiteral("un file")));
        const QString path = folder.filePath(c.file);
        TestServices t(&m_printer);
        t.messages.answer(MessageAnswer::Ok); // the confirmation
        t.messages.answer(c.answer);
        t.saveDialog.choose(path);
        const std::unique_ptr<DeclarationWindow> window = declarationWindow(t, QStringLiteral("frmNascita"));
        ASSERT_NE(window, nullptr);
        if (c.serverGone) {
            qputenv("CUPS_SERVER", nowhere.toUtf8());
            cupsSetServer(nowhere.toUtf8().constData());
        }
        listing::runSteps(*window, filled);
        qputenv("CUPS_SERVER", real);
        cupsSetServer(real.constData());

        const QList<ScriptedMessageBoxes::Asked>& asked = t.messages.asked();
        ASSERT_GE(asked.size(), 2);
        EXPECT_EQ(asked.at(1).text, offer.arg(c.serverGone ? noServer : noDefault));
        EXPECT_EQ(asked.at(1).code, MessageCode::YesNoQuestion);
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        switch (c.outcome) {
        case Outcome::Saved:
            ASSERT_EQ(asked.size(), 3);
            EXPECT_EQ(asked.last().text, QStringLiteral("Le pagine sono state salvate nel file:\r\n") + path);
            EXPECT_EQ(QFileInfo(t.saveDialog.asked().first().suggested).fileName(), job + QStringLiteral(".pdf"));
            EXPECT_EQ(collapsed(pdfText(path, { QStringLiteral("-layout") })), listingText(filled));
            EXPECT_EQ(pdfTitle(path), job);
            EXPECT_EQ(left, QStringList({ QStringLiteral("nascita.pdf"), QStringLiteral("occupato") }));
            break;
        case Outcome::Failed:
            ASSERT_EQ(asked.size(), 3);
            EXPECT_TRUE(asked.last().text.startsWith(QStringLiteral("Impossibile salvare le pagine nel file:")))
                << asked.last().text.toStdString();
            EXPECT_EQ(asked.last().code, MessageCode::OkExclamation);
            EXPECT_EQ(left, QStringList { QStringLiteral("occupato") });
            break;
        case Outcome::Declined:
            EXPECT_EQ(asked.size(), 2);
            EXPECT_TRUE(t.saveDialog.asked().isEmpty());
            EXPECT_EQ(left, QStringList { QStringLiteral("occupato") });
            break;
        }
        EXPECT_EQ(window->controlText(QStringLiteral("txtCognome")), QStringLiteral("Rossi"));
    }
    EXPECT_TRUE(newDocuments().isEmpty());
}
