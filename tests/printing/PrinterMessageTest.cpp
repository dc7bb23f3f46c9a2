#include "printing/PrinterMessage.h"

#include "support/ServiceDoubles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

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
        tellPrinterFailure(d.services, { Message, Advice, Title }, *failure);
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
    const QString failedText = QStringLiteral("Impossibile salvare le pagine nel file:\r\n%1\r\n\r\nVerificare che la "
                                              "cartella esista e consenta la scrittura e che il disco non sia pieno, "
                                              "poi ripetere la stampa.");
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
            [](const ServiceDoubles& d) { return d.path(QStringLiteral("prima.pdf/Nascita.pdf")); }, failedText,
            { QStringLiteral("prima.pdf") } },
        { "a folder that is not there", MessageAnswer::Yes,
            [](const ServiceDoubles& d) { return d.path(QStringLiteral("manca/Nascita.pdf")); }, failedText,
            { QStringLiteral("prima.pdf") } },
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

        tellPrinterFailure(d.services, { Message, Advice, Title }, failure);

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
