#include "printing/QtPagePrinter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cups/cups.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// The print system's client library, loaded when the first job is handed to it: the program
// starts without it and the twenty libraries it brings (TLS, Kerberos, service discovery).
// The functions used, each a member of the same name.
// clang-format off
#define VERNUBO_CUPS_FUNCTIONS(F) \
    F(httpConnect2) \
    F(httpSetTimeout) \
    F(httpClose) \
    F(cupsServer) \
    F(ippPort) \
    F(cupsEncryption) \
    F(cupsGetNamedDest) \
    F(cupsFreeDests) \
    F(cupsAddOption) \
    F(cupsFreeOptions) \
    F(cupsPrintFile2) \
    F(cupsLastError) \
    F(cupsLastErrorString)
// clang-format on

struct CupsLibrary {
#define VERNUBO_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    VERNUBO_CUPS_FUNCTIONS(VERNUBO_CUPS_MEMBER)
#undef VERNUBO_CUPS_MEMBER
    bool loaded = false;
};

CupsLibrary load(const std::string& file)
{
    CupsLibrary found;
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return found;
    }
    bool all = true;
    const auto bind = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
        all = all && function != nullptr;
    };
#define VERNUBO_CUPS_BIND(name) bind(found.name, #name);
    VERNUBO_CUPS_FUNCTIONS(VERNUBO_CUPS_BIND)
#undef VERNUBO_CUPS_BIND
    found.loaded = all;
    return found;
}

// Each library is loaded once, and stays loaded: a thread that outlived its wait may still use it.
const CupsLibrary& cups(const std::string& file)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<const CupsLibrary>> libraries;
    const std::lock_guard lock(mutex);
    std::unique_ptr<const CupsLibrary>& library = libraries[file];
    if (!library) {
        library = std::make_unique<const CupsLibrary>(load(file));
    }
    return *library;
}

// What the user is told when the library cannot be used: printing needs it, and nothing else will
// do, so the message names it.
QString missingLibrary(const std::string& file)
{
    return QStringLiteral("La libreria di stampa %1 (CUPS) non è installata o non può essere caricata: senza di "
                          "essa non è possibile stampare.")
        .arg(QString::fromStdString(file));
}

// Why a job was not taken: an empty failure when it was.
struct Refusal {
    std::string failure;
    // When the print system has no printer at all (no print server, or no default printer on it):
    // that, in the user's words.
    QString noPrinter;
};

// What the window thread and the thread that talks to the print server share. The server's
// thread may outlive the wait for it (a host name that takes long to resolve), so it holds its
// own share.
struct Submission {
    const CupsLibrary* cups = nullptr;
    QByteArray file;
    QByteArray title; // the job's name, as the queue shows it
    Clock::time_point deadline;
    std::atomic<bool> abandoned { false };

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false; // the rest under mutex
    Refusal refusal; // no failure when the job was taken
    QEventLoop* waiting = nullptr; // the window thread's wait, to be woken
};

bool timeLeft(const Submission& submission)
{
    return !submission.abandoned && Clock::now() < submission.deadline;
}

// libcups asks this each time the server has kept it waiting a tenth of a second: 1 goes on
// waiting, 0 gives the request up.
int keepWaiting(http_t*, void* data)
{
    return timeLeft(*static_cast<const Submission*>(data)) ? 1 : 0;
}

std::string lastCupsError(const CupsLibrary& cups)
{
    const char* reason = cups.cupsLastErrorString();
    return reason ? reason : "";
}

// Asks for the default queue and hands it the file, all on one connection of which every wait
// ends at the deadline. The first request is a question: a server that does not answer it never
// gets the job, so nothing reaches the printer once the user has been told it failed.
Refusal sendToServer(Submission& submission)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(submission.deadline - Clock::now());
    if (left.count() <= 0 || submission.abandoned) {
        return { "the print server did not answer in time", {} };
    }
    const CupsLibrary& cups = *submission.cups;
    http_t* http = cups.httpConnect2(
        cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1, int(left.count()), nullptr);
    if (http == nullptr) {
        if (!timeLeft(submission)) {
            return { "the print server did not answer in time", {} };
        }
        return { "the print server cannot be reached",
            QStringLiteral("Il servizio di stampa non è raggiungibile: nessuna stampante è disponibile.") };
    }
    cups.httpSetTimeout(http, 0.1, keepWaiting, &submission);
    Refusal refusal;
    // The default destination as the print system sees it now (the user's own choice first).
    cups_dest_t* dest = timeLeft(submission) ? cups.cupsGetNamedDest(http, nullptr, nullptr) : nullptr;
    if (dest == nullptr || !timeLeft(submission)) {
        refusal.failure = "no default printer: " + lastCupsError(cups);
        // The server answered, and knows no printer to send the job to.
        if (timeLeft(submission) && cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
            refusal.noPrinter = QStringLiteral("Nessuna stampante è installata.");
        }
    } else {
        cups_option_t* options = nullptr;
        const int optionCount = cups.cupsAddOption("media", "A4", 0, &options);
        const int id = cups.cupsPrintFile2(
            http, dest->name, submission.file.constData(), submission.title.constData(), optionCount, options);
        // A queue that is not accepting jobs, a printer that is gone, a server that does not
        // answer in time: the job has not been taken, and the caller must say so. A stopped
        // queue that holds the job has taken it.
        if (id <= 0 || cups.cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            refusal.failure = "the print system did not accept the job: " + lastCupsError(cups);
        }
        cups.cupsFreeOptions(optionCount, options);
    }
    if (dest != nullptr) {
        cups.cupsFreeDests(1, dest);
    }
    cups.httpClose(http);
    return refusal;
}

// While the window thread waits for the print server: a wait cursor, and no mouse button, key,
// wheel or close reaches any window, so no other command starts; painting goes on.
class BusyWindows : public QObject {
public:
    BusyWindows()
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_cursor = true;
        }
    }
    ~BusyWindows() override
    {
        if (m_cursor) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    BusyWindows(const BusyWindows&) = delete;
    BusyWindows& operator=(const BusyWindows&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop:
            return true;
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    bool m_cursor = false;
};

bool onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// Hands the finished file to the default printer's queue away from the calling thread, and waits
// for the answer no longer than the server's time limit (and a little more for the thread to
// notice it). No failure when the job was taken, else why not.
Refusal submit(const CupsLibrary& cups, const QString& file, const QString& title)
{
    auto submission = std::make_shared<Submission>();
    submission->cups = &cups;
    submission->file = QFile::encodeName(file);
    submission->title = title.toUtf8();
    submission->deadline = Clock::now() + QtPagePrinter::ServerLimit;
    std::thread server([submission] {
        Refusal refusal;
        try {
            refusal = sendToServer(*submission);
        } catch (...) {
            refusal = { "the print server could not be asked", {} };
        }
        const std::lock_guard lock(submission->mutex);
        submission->refusal = std::move(refusal);
        submission->done = true;
        if (submission->waiting != nullptr) {
            QMetaObject::invokeMethod(submission->waiting, &QEventLoop::quit, Qt::QueuedConnection);
        }
        submission->finished.notify_all();
    });

    const Clock::time_point giveUp = submission->deadline + std::chrono::seconds(1);
    if (onWindowThread()) {
        const BusyWindows busy;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        for (;;) {
            {
                const std::lock_guard lock(submission->mutex);
                if (submission->done || Clock::now() >= giveUp) {
                    submission->waiting = nullptr;
                    break;
                }
                submission->waiting = &loop;
            }
            limit.start(std::chrono::ceil<std::chrono::milliseconds>(giveUp - Clock::now()));
            loop.exec();
        }
    } else {
        std::unique_lock lock(submission->mutex);
        submission->finished.wait_until(lock, giveUp, [&] { return submission->done; });
    }

    std::unique_lock lock(submission->mutex);
    if (submission->done) {
        lock.unlock();
        server.join();
        return submission->refusal;
    }
    // Stuck before it could notice the deadline: whatever it still does, it sends nothing.
    submission->abandoned = true;
    lock.unlock();
    server.detach();
    return { "the print server did not answer in time", {} };
}

} // namespace

QtPagePrinter::QtPagePrinter(std::string clientLibrary)
    : m_clientLibrary(std::move(clientLibrary))
    , m_paper(PaperMetrics::a4())
{
}

QtPagePrinter::~QtPagePrinter() = default;

void QtPagePrinter::setPdfOutput(const QString& path)
{
    m_pdfPath = path;
}

void QtPagePrinter::beginJob()
{
    m_job.clear();
    m_pages = 0;
}

double QtPagePrinter::measure(const QString& text)
{
    return m_paper->measure(font(), text);
}

double QtPagePrinter::averageCharWidth()
{
    return m_paper->averageCharWidth(font());
}

double QtPagePrinter::lineHeight()
{
    return m_paper->lineHeight(font());
}

double QtPagePrinter::printableWidth()
{
    return m_paper->printableWidth();
}

double QtPagePrinter::printableHeight()
{
    return m_paper->printableHeight();
}

void QtPagePrinter::draw(const QString& text, double x, double y, int page, int)
{
    m_pages = std::max(m_pages, page);
    if (!text.isEmpty()) {
        m_job.append({ text, x, y, page, font() });
    }
}

void QtPagePrinter::finishJob()
{
    const QList<Drawn> job = std::exchange(m_job, {});
    const int pages = std::exchange(m_pages, 0);
    if (pages == 0) {
        return; // nothing was printed: no sheet comes out
    }
    if (!m_pdfPath.isEmpty()) {
        render(job, pages, m_pdfPath);
        return;
    }
    // Qt's print engine says nothing when the queue refuses the job, and the job is simply lost;
    // it also asks the print server without a time limit. So the pages are written to a file
    // here and handed to the print system by us, where its answer can be read in time.
    const CupsLibrary& cups = ::cups(m_clientLibrary);
    if (!cups.loaded) {
        throw PrinterError("the print system's client library is missing", missingLibrary(m_clientLibrary));
    }
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        throw PrinterError("no room to compose the job");
    }
    const QString file = folder.filePath(QStringLiteral("Vernubo.pdf"));
    render(job, pages, file);
    const Refusal refusal = submit(cups, file, jobName());
    if (refusal.failure.empty()) {
        return;
    }
    if (!refusal.noPrinter.isEmpty()) {
        // The very document the printer would have received, for the user to keep instead.
        QFile composed(file);
        if (composed.open(QIODevice::ReadOnly)) {
            throw PrinterError(refusal.failure, refusal.noPrinter, { jobName(), composed.readAll() });
        }
    }
    throw PrinterError(refusal.failure);
}

void QtPagePrinter::render(const QList<Drawn>& job, int pages, const QString& path)
{
    // The page the texts were measured on.
    QPdfWriter writer(path);
    writer.setResolution(PaperMetrics::A4Resolution);
    writer.setPageLayout(PaperMetrics::a4Layout());
    writer.setTitle(jobName());
    writer.setCreator(QStringLiteral("Vernubo"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw PrinterError("the printer cannot start the document");
    }
    try {
        const double scale = writer.resolution() / 1440.0;
        int page = 1;
        const auto turnTo = [&](int next) {
            for (; page < next; ++page) {
                if (!writer.newPage()) {
                    throw PrinterError("the printer cannot start a new page");
                }
            }
        };
        const Font* current = nullptr;
        double ascent = 0;
        // The texts come page by page, in the order they were printed.
        for (const Drawn& item : job) {
            turnTo(item.page);
            if (current == nullptr || !(*current == item.font)) {
                current = &item.font;
                painter.setFont(PaperMetrics::qtFont(item.font));
                ascent = m_paper->ascent(item.font) * scale;
            }
            // The page gives the top of the line; Qt draws on the baseline.
            painter.drawText(QPointF(item.x * scale, item.y * scale + ascent), item.text);
        }
        turnTo(pages);
        if (!painter.end()) {
            throw PrinterError("the printer did not take the document");
        }
    } catch (...) {
        if (painter.isActive()) {
            painter.end();
        }
        // A half-written file is no document: take it away.
        QFile::remove(path);
        throw;
    }
}
