#include "printing/PrinterMessage.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "platform/SaveFileDialog.h"
#include "platform/Services.h"
#include "printing/PrinterError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString Separator = QStringLiteral("\r\n\r\n");

// Bytes of a file name the common file systems take, with room left for ".pdf".
constexpr qsizetype FileNameBytes = 240;

// The folder the save dialog opens in: the user's documents folder, or the home folder where
// there is none.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool forbiddenInFileName(QChar c)
{
    return c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
}

} // namespace

QString printJobName(const QString& document, const QString& surname, const QString& name)
{
    const QString person = (surname.simplified() + u' ' + name.simplified()).trimmed().toUpper();
    return person.isEmpty() ? document.simplified() : document.simplified() + QStringLiteral(" - ") + person;
}

QString pdfFileName(const QString& jobName)
{
    QString name;
    for (const QChar c : jobName.trimmed()) {
        name += forbiddenInFileName(c) ? QChar(u'_') : c;
    }
    // A name too long for the disk loses its end, never half a character.
    while (name.toUtf8().size() > FileNameBytes) {
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    }
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) {
        name = QStringLiteral("Vernubo");
    }
    return name + QStringLiteral(".pdf");
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes into a temporary file beside the file and gives it the file's name at the
    // commit, once synced; a file that is never committed is removed whole.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void tellPrinterFailure(const Services& services, const PrinterMessage& message, const std::exception& failure)
{
    MessageBoxes& messages = services.messages;
    const QString text = printerErrorText(message.text, message.advice, failure);
    const auto* printerError = dynamic_cast<const PrinterError*>(&failure);
    if (printerError == nullptr || !printerError->noPrinter()) {
        messages.show(text, MessageCode::OkExclamation, message.title);
        return;
    }
    if (messages.show(text + Separator + QStringLiteral("Salvare le pagine in un file PDF?"),
            MessageCode::YesNoQuestion, message.title)
        != MessageAnswer::Yes) {
        return;
    }
    const UnsentJob& job = printerError->unsent();
    const QString path = services.saveDialog.askPath(programTitle(QStringLiteral("Salva le pagine in un file PDF")),
        QDir(documentsFolder()).filePath(pdfFileName(job.name)), QStringLiteral("Documenti PDF (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!writeWholeFile(path, job.pdf)) {
        messages.beep();
        messages.show(QStringLiteral("Impossibile salvare le pagine nel file:\r\n") + shown + Separator
                + QStringLiteral("Verificare che la cartella esista e consenta la scrittura e che il disco non sia "
                                 "pieno, poi ripetere la stampa."),
            MessageCode::OkExclamation, programTitle(QStringLiteral("File PDF non salvato")));
        return;
    }
    messages.show(QStringLiteral("Le pagine sono state salvate nel file:\r\n") + shown, MessageCode::OkInformation,
        programTitle(QStringLiteral("File PDF salvato")));
}
