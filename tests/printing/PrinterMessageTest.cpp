#include "printing/PrinterMessage.h"

#include "support/FileSizeLimit.h"
#include "support/ServiceDoubles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>

namespace {

const QString Message = QStringLiteral("Impossibile stampare l'autocertificazione corrente.");
const QString Advice = QStringLiteral("La stampante potrebbe non essere configurata correttamente.");
const QString Title = QStringLiteral("Vernubo 3.0 - Errore nella periferica di stampa");
const QByteArray Pages = QByteArrayLiteral("%PDF-1.4 le pagine composte");

// What the test's own folder holds, the archive folder included once it is made.
QStringList filesIn(const ServiceDoubles& d)
{
    return QDir(d.folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QString failedText = QStringLiteral("Impossibile salvare le pagine nel file:\r\n%1\r\n\r\n%2Verificare che la "
                                          "cartella esista e consenta la scrittura e che il disco non sia pieno, "
                                          "poi ripetere la stampa.");
const QString fullDisk = QStringLiteral("Spazio su disco esaurito.\r\n\r\n");

// A PDF of the given size, as a job with no printer leaves it.
QByteArray pdfOf(qsizetype size)
{
    QByteArray pdf = QByteArrayLiteral("%PDF-1.4\n");
    while (pdf.size() < size) {
        pdf += QByteArray::number(pdf.size()) + ' ';
    }
    pdf.truncate(size);
    return pdf;
}

// The pages offered as a PDF file with no printer, saved at `chosen` with `files`: the last box
// shown.
ScriptedMessageBoxes::Asked saveOffered(
    ServiceDoubles& d, const QString& chosen, const QByteArray& pdf, FileOperations& files = FileOperations::real())
{
    d.messages.clear();
    d.messages.answer(MessageAnswer::Yes);
    d.saveDialog.choose(chosen);
    const PrinterError failure(
        "no printer", QStringLiteral("Nessuna stampante è installata."), { QStringLiteral("Lista Record"), pdf });
    tellPrinterFailure(d.messages, d.saveDialog, { Message, Advice, Title }, failure, files);
    return d.messages.asked().value(1);
}

// The real files, whose write or sync of a file's bytes fails with the system's reason: a write
// puts the first half of the bytes on the disk, and fails.
class FailingWrite : public FileOperations {
public:
    enum class Step { Write, Sync };

    FailingWrite(Step step, int error)
        : m_step(step)
        , m_error(error)
    {
    }

    WriteOutcome write(QFile& file, qint64 at, const char* data, qint64 size) override
    {
        if (m_step != Step::Write) {
            return FileOperations::write(file, at, data, size);
        }
        FileOperations::write(file, at, data, size / 2);
        return failure(m_error);
    }
    WriteOutcome sync(QFile& file) override
    {
        return m_step == Step::Sync ? failure(m_error) : FileOperations::sync(file);
    }

private:
    Step m_step;
    int m_error;
};

// A file system of `bytes` mounted on a folder while it lives, where the system lets this process
// mount one (as root): a real disk that fills up.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        m_mounted = ::geteuid() == 0 && m_folder.isValid()
            && ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QStringList files() const
    {
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

} // namespace

TEST(PrinterMessage, AJobIsNamedAfterItsDocumentAndItsPerson)
{
    struct Case {
        const char* document;
        const char* surname;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        { "Nascita", "Rossi", "Mario", "Nascita - ROSSI MARIO" },
        { "Nascita - modello in bianco", "", "", "Nascita - modello in bianco" },
        { "Scheda Dati Personali", "  de  luca ", "anna\r\nmaria", "Scheda Dati Personali - DE LUCA ANNA MARIA" },
        { "Scheda Codice Fiscale", "", "Mario", "Scheda Codice Fiscale - MARIO" },
        { "Lista Record", "   ", "", "Lista Record" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(printJobName(QString::fromUtf8(c.document), QString::fromUtf8(c.surname), QString::fromUtf8(c.name)),
            QString::fromUtf8(c.expected));
    }
}

TEST(PrinterMessage, TheFileNameHoldsOnlyWhatAnyDiskTakes)
{
    const struct {
        QString job;
        QString file;
    } cases[] = {
        { QStringLiteral("Nascita - ROSSI MARIO"), QStringLiteral("Nascita - ROSSI MARIO.pdf") },
        { QStringLiteral("Atto di notorietà: Casellario giudiziale - D'ARCO ANNA"),
            QStringLiteral("Atto di notorietà_ Casellario giudiziale - D'ARCO ANNA.pdf") },
        { QStringLiteral("A/B\tC\x01 \"D\" <E>|F?*\\"), QStringLiteral("A_B_C_ _D_ _E__F___.pdf") },
        { QStringLiteral(".."), QStringLiteral("Vernubo.pdf") },
        { QString(), QStringLiteral("Vernubo.pdf") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job.toStdString());
        EXPECT_EQ(pdfFileName(c.job), c.file);
    }
    // A name too long for a disk loses its end, never half a character.
    const QString longName = pdfFileName(QString(300, QChar(u'à')));
    EXPECT_LE(longName.toUtf8().size(), 255);
    EXPECT_TRUE(longName.endsWith(QStringLiteral("à.pdf"))) << longName.toStdString();
}

TEST(PrinterMessage, ANameHoldsForTheOneJobItWasGivenTo)
{
    RecordingPrinter printer;
    const auto print = [&printer] {
        printer.setStartOfJob(1);
        printer.printLine(QStringLiteral("riga"));
        printer.endDocument();
    };
    printer.setJobName(QStringLiteral("Nascita - ROSSI MARIO"));
    print();
    print();
    // A job that fails at its end forgets its name too.
    printer.setJobName(QStringLiteral("Lista Record"));
    printer.setStartOfJob(1);
    printer.failAt(1);
    EXPECT_THROW(printer.endDocument(), PrinterError);
    print();
    EXPECT_EQ(printer.jobNames(),
        QStringList({ QStringLiteral("Nascita - ROSSI MARIO"), QStringLiteral("Vernubo"), QStringLiteral("Vernubo") }));
}

TEST(PrinterMessage, WithAPrinterTheMessageIsTheCommandsOwn)
{
    const PrinterError failed("printer failure");
    const std::runtime_error other("something else");
    const std::exception* failures[] = { &failed, &other };
    for (const std::exception* failure : failures) {
        ServiceDoubles d;
        tellPrinterFailure(d.messages, d.saveDialog, { Message, Advice, Title }, *failure);
        ASSERT_EQ(d.messages.asked().size(), 1);
        EXPECT_EQ(d.messages.asked().first().text, Message + QStringLiteral("\r\n\r\n") + Advice);
        EXPECT_EQ(d.messages.asked().first().code, MessageCode::OkExclamation);
        EXPECT_EQ(d.messages.asked().first().title, Title);
        EXPECT_TRUE(d.saveDialog.asked().isEmpty());
    }
}

TEST(PrinterMessage, WithoutAPrinterThePagesAreOfferedAsAPdfFileWrittenWholeOrNotAtAll)
{
    const QString offer
        = Message + QStringLiteral("\r\n\r\nNessuna stampante è installata.\r\n\r\nSalvare le pagine in un file PDF?");
    struct Case {
        const char* what;
        MessageAnswer answer;
        std::function<QString(const ServiceDoubles&)> chosen; // the dialog's choice; empty: cancelled
        std::optional<QString> said; // the box after the dialog, if any ("%1": the path)
        QStringList files; // what the folder then holds
        bool saved = false; // the chosen file holds the pages
    };
    const QString savedText = QStringLiteral("Le pagine sono state salvate nel file:\r\n%1");
    const Case cases[] = {
        { "No", MessageAnswer::No, nullptr, std::nullopt, { QStringLiteral("prima.pdf") } },
        { "the dialog cancelled", MessageAnswer::Yes, [](const ServiceDoubles&) { return QString(); }, std::nullopt,
            { QStringLiteral("prima.pdf") } },
        { "a new file", MessageAnswer::Yes,
            [](const ServiceDoubles& d) { return d.path(QStringLiteral("Nascita.pdf")); }, savedText,
            { QStringLiteral("Nascita.pdf"), QStringLiteral("prima.pdf") }, true },
        { "a file replaced", MessageAnswer::Yes,
            [](const ServiceDoubles& d) { return d.path(QStringLiteral("prima.pdf")); }, savedText,
            { QStringLiteral("prima.pdf") }, true },
        // A folder that cannot be written, for root too: a path under a regular file.
        { "a folder that cannot be written", MessageAnswer::Yes,
            [](const ServiceDoubles& d) { return d.path(QStringLiteral("prima.pdf/Nascita.pdf")); },
            failedText.arg(QStringLiteral("%1"), QString()), { QStringLiteral("prima.pdf") } },
        { "a folder that is not there", MessageAnswer::Yes,
            [](const ServiceDoubles& d) { return d.path(QStringLiteral("manca/Nascita.pdf")); },
            failedText.arg(QStringLiteral("%1"), QString()), { QStringLiteral("prima.pdf") } },
    };
    const QByteArray before = QByteArrayLiteral("un file di prima");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServiceDoubles d;
        ASSERT_TRUE(writeFile(d.path(QStringLiteral("prima.pdf")), before));
        d.messages.answer(c.answer);
        const QString chosen = c.chosen ? c.chosen(d) : QString();
        if (!chosen.isEmpty()) {
            d.saveDialog.choose(chosen);
        }
        const PrinterError failure("no printer", QStringLiteral("Nessuna stampante è installata."),
            { QStringLiteral("Nascita - ROSSI MARIO"), Pages });

        tellPrinterFailure(d.messages, d.saveDialog, { Message, Advice, Title }, failure);

        ASSERT_GE(d.messages.asked().size(), 1);
        EXPECT_EQ(d.messages.asked().first().text, offer);
        EXPECT_EQ(d.messages.asked().first().code, MessageCode::YesNoQuestion);
        EXPECT_EQ(d.messages.asked().first().title, Title);
        if (c.answer == MessageAnswer::Yes) {
            ASSERT_EQ(d.saveDialog.asked().size(), 1);
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
            EXPECT_EQ(d.saveDialog.asked().first().suggested, folder + QStringLiteral("/Nascita - ROSSI MARIO.pdf"));
            EXPECT_EQ(
                d.saveDialog.asked().first().title, QStringLiteral("Vernubo 3.0 - Salva le pagine in un file PDF"));
            EXPECT_EQ(d.saveDialog.asked().first().filter, QStringLiteral("Documenti PDF (*.pdf)"));
        } else {
            EXPECT_TRUE(d.saveDialog.asked().isEmpty());
        }
        if (c.said) {
            ASSERT_EQ(d.messages.asked().size(), 2);
            EXPECT_EQ(d.messages.asked().last().text, c.said->arg(QDir::toNativeSeparators(chosen)));
            EXPECT_EQ(
                d.messages.asked().last().code, c.saved ? MessageCode::OkInformation : MessageCode::OkExclamation);
            EXPECT_EQ(d.messages.asked().last().title,
                c.saved ? QStringLiteral("Vernubo 3.0 - File PDF salvato")
                        : QStringLiteral("Vernubo 3.0 - File PDF non salvato"));
            EXPECT_EQ(d.messages.beeps(), c.saved ? 0 : 1);
        } else {
            EXPECT_EQ(d.messages.asked().size(), 1);
        }
        // No temporary file is left behind, and a file is there whole or not at all.
        EXPECT_EQ(filesIn(d), c.files);
        if (c.saved) {
            EXPECT_EQ(contentsOf(chosen), Pages);
        } else {
            EXPECT_EQ(contentsOf(d.path(QStringLiteral("prima.pdf"))), before);
        }
    }
}

// A save whose last write, or the sync after it, fails (a disk that fills up with the last bytes,
// the file system's answer only at the sync), for a PDF small enough to stay in a write buffer and
// for a large one, new and over an earlier file: "non salvato", with a full disk said as such, the
// earlier file byte for byte and no temporary file beside it.
TEST(PrinterMessage, ASaveFailingAtItsLastWriteOrSyncIsNotSavedAndLosesNoEarlierFile)
{
    const QByteArray before = pdfOf(12 * 1024);
    struct Reason {
        const char* what;
        int error;
        QString said;
    };
    const Reason reasons[] = { { "a full disk", ENOSPC, fullDisk }, { "a full quota", EDQUOT, fullDisk },
        { "a failing disk", EIO, QString() } };
    for (const qsizetype size : { qsizetype(9 * 1024), qsizetype(300 * 1024) }) {
        for (const bool replacing : { false, true }) {
            for (const FailingWrite::Step step : { FailingWrite::Step::Write, FailingWrite::Step::Sync }) {
                for (const Reason& reason : reasons) {
                    SCOPED_TRACE(std::to_string(size) + " bytes, " + (replacing ? "over a file, " : "new, ")
                        + (step == FailingWrite::Step::Write ? "the write, " : "the sync, ") + reason.what);
                    ServiceDoubles d;
                    ASSERT_TRUE(writeFile(d.path(QStringLiteral("prima.pdf")), before));
                    const QString chosen
                        = d.path(replacing ? QStringLiteral("prima.pdf") : QStringLiteral("Lista.pdf"));
                    FailingWrite files(step, reason.error);

                    const ScriptedMessageBoxes::Asked said = saveOffered(d, chosen, pdfOf(size), files);

                    EXPECT_EQ(said.text, failedText.arg(QDir::toNativeSeparators(chosen), reason.said));
                    EXPECT_EQ(said.title, QStringLiteral("Vernubo 3.0 - File PDF non salvato"));
                    EXPECT_EQ(said.code, MessageCode::OkExclamation);
                    EXPECT_EQ(d.messages.beeps(), 1);
                    EXPECT_EQ(filesIn(d), QStringList { QStringLiteral("prima.pdf") });
                    EXPECT_EQ(contentsOf(d.path(QStringLiteral("prima.pdf"))), before);
                }
            }
        }
    }
}

// The same on real disks: a file-size limit stops a write part way (any user), and a small file
// system fills up (where the test may mount one, as root); a PDF that fits is still saved whole.
TEST(PrinterMessage, ASaveOntoARealFullDiskIsNotSavedAndLosesNoEarlierFile)
{
    const QByteArray before = pdfOf(12 * 1024);
    for (const qsizetype size : { qsizetype(9 * 1024), qsizetype(300 * 1024) }) {
        for (const bool replacing : { false, true }) {
            SCOPED_TRACE(std::to_string(size) + " bytes, " + (replacing ? "over a file" : "new"));
            ServiceDoubles d;
            ASSERT_TRUE(writeFile(d.path(QStringLiteral("prima.pdf")), before));
            const QString chosen = d.path(replacing ? QStringLiteral("prima.pdf") : QStringLiteral("Lista.pdf"));
            ScriptedMessageBoxes::Asked said;
            {
                const FileSizeLimit limit(size / 2);
                ASSERT_TRUE(limit.applied());
                said = saveOffered(d, chosen, pdfOf(size));
            }
            EXPECT_EQ(said.text, failedText.arg(QDir::toNativeSeparators(chosen), QString()));
            EXPECT_EQ(said.title, QStringLiteral("Vernubo 3.0 - File PDF non salvato"));
            EXPECT_EQ(filesIn(d), QStringList { QStringLiteral("prima.pdf") });
            EXPECT_EQ(contentsOf(d.path(QStringLiteral("prima.pdf"))), before);
        }
    }

    SmallDisk disk(64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no file system of a set size can be mounted here";
    }
    ServiceDoubles d;
    const QString earlier = disk.path(QStringLiteral("prima.pdf"));
    ASSERT_TRUE(writeFile(earlier, before));
    struct Save {
        const char* what;
        QString chosen;
        qsizetype size;
        bool fits;
    };
    const Save saves[] = {
        { "a large PDF over the earlier file", earlier, 300 * 1024, false },
        { "a large PDF, new", disk.path(QStringLiteral("Lista.pdf")), 300 * 1024, false },
        // Beside the earlier file there is room for one small file, and no more.
        { "a small PDF, new, that fits", disk.path(QStringLiteral("Lista.pdf")), 9 * 1024, true },
        { "a small PDF over the earlier file, the disk now full", earlier, 9 * 1024, false },
        { "a small PDF, new, the disk now full", disk.path(QStringLiteral("Codice.pdf")), 9 * 1024, false },
    };
    // What fills the disk once the small PDF is there: the rest of it, but for less than a small PDF.
    const auto fill = [&disk] {
        QFile filler(disk.path(QStringLiteral("pieno")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return;
        }
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) { }
    };
    QStringList files { QStringLiteral("prima.pdf") };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.what);
        const QByteArray pdf = pdfOf(save.size);
        const ScriptedMessageBoxes::Asked said = saveOffered(d, save.chosen, pdf);
        const QString shown = QDir::toNativeSeparators(save.chosen);
        if (save.fits) {
            EXPECT_EQ(said.title, QStringLiteral("Vernubo 3.0 - File PDF salvato"));
            EXPECT_EQ(contentsOf(save.chosen), pdf);
            files << QFileInfo(save.chosen).fileName();
            fill();
            files << QStringLiteral("pieno");
            files.sort();
        } else {
            EXPECT_EQ(said.text, failedText.arg(shown, fullDisk));
            EXPECT_EQ(said.title, QStringLiteral("Vernubo 3.0 - File PDF non salvato"));
        }
        EXPECT_EQ(disk.files(), files);
        EXPECT_EQ(contentsOf(earlier), before);
    }
}
