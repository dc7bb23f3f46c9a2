// The page printer on a real print queue: a private CUPS server started by this program, with its
// own folders and port, and one queue per test made the default printer. Everything the client
// libraries do (Qt's printer list as well as the job itself) goes to this server, because the
// server's address is set in the environment before anything asks for a printer.

#include "platform/QtPagePrinter.h"

#include "common/PdfText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <netinet/in.h>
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

// One cupsd for the whole program, in the foreground as a child, everything it keeps under one
// temporary folder. It keeps the documents of its jobs, so that what a queue received can be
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

    // Runs one of the CUPS administration programs on this server; the empty string on success,
    // else what it said.
    QString administer(const QString& program, QStringList arguments) const
    {
        QProcess process;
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
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(10000);
        }
    }

    QTemporaryDir m_folder;
    int m_port = 0;
    QProcess m_cupsd;
    QString m_error;
};

CupsServer* const server = static_cast<CupsServer*>(::testing::AddGlobalTestEnvironment(new CupsServer));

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
        m_printer.setScaleMode(1);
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
        QProcess lpstat;
        lpstat.start(cupsProgram(QStringLiteral("lpstat")),
            { QStringLiteral("-h"), server->host(), QStringLiteral("-o"), m_queue });
        lpstat.waitForFinished(30000);
        return QString::fromLocal8Bit(lpstat.readAllStandardOutput()).trimmed();
    }

    QString m_queue;
    QStringList m_before;
    QtPagePrinter m_printer;
};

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
