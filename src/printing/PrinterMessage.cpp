#include "printing/PrinterMessage.h"

#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "platform/SaveFileDialog.h"
#include "printing/PrinterError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <memory>

namespace {

const QString Separator = QStringLiteral("\r\n\r\n");

// Bytes of a file name the common file systems take, with room left for ".pdf".
constexpr qsizetype FileNameBytes = 240;

// Names tried for the temporary file beside a saved file, each made only if no file has it.
constexpr int TemporaryNames = 16;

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

WriteOutcome writeWholeFile(const QString& path, const QByteArray& bytes, FileOperations& files)
{
    // Written straight to the descriptor, unbuffered, and synced: a write that fails, the last one
    // included, keeps the system's reason and is never reported as done. The temporary file has a
    // name of its own beside the file, so that the rename stays on one disk.
    const QFileInfo target(path);
    std::unique_ptr<QFile> temporary;
    QString temporaryPath;
    for (int attempt = 0; !temporary && attempt < TemporaryNames; ++attempt) {
        temporaryPath = target.dir().filePath(u'.' + target.fileName() + u'.'
            + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp"));
        temporary = files.open(temporaryPath, QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        if (!temporary && !files.exists(temporaryPath)) {
            return WriteOutcome::Failed;
        }
    }
    if (!temporary) {
        return WriteOutcome::Failed;
    }
    QFile earlier(path);
    WriteOutcome outcome = earlier.open(QIODevice::ReadOnly) && !files.copyPermissions(earlier, *temporary)
        ? WriteOutcome::Failed
        : files.write(*temporary, 0, bytes.constData(), bytes.size());
    if (outcome == WriteOutcome::Done) {
        outcome = files.sync(*temporary);
    }
    temporary->close();
    if (outcome == WriteOutcome::Done && !files.replace(temporaryPath, path)) {
        outcome = WriteOutcome::Failed;
    }
    if (outcome != WriteOutcome::Done) {
        files.remove(temporaryPath);
        return outcome;
    }
    return files.syncFolder(target.absolutePath()) ? WriteOutcome::Done : WriteOutcome::Failed;
}

void tellPrinterFailure(MessageBoxes& messages, SaveFileDialog& saveDialog, const PrinterMessage& message,
    const std::exception& failure, FileOperations& files)
{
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
    const QString path = saveDialog.askPath(programTitle(QStringLiteral("Salva le pagine in un file PDF")),
        QDir(documentsFolder()).filePath(pdfFileName(job.name)), QStringLiteral("Documenti PDF (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const WriteOutcome outcome = writeWholeFile(path, job.pdf, files);
    if (outcome != WriteOutcome::Done) {
        // A full disk is said as the archive says it: the user can mend that by freeing space.
        const QString reason
            = outcome == WriteOutcome::NoSpace ? QStringLiteral("Spazio su disco esaurito.") + Separator : QString();
        messages.beep();
        messages.show(QStringLiteral("Impossibile salvare le pagine nel file:\r\n") + shown + Separator + reason
                + QStringLiteral("Verificare che la cartella esista e consenta la scrittura e che il disco non sia "
                                 "pieno, poi ripetere la stampa."),
            MessageCode::OkExclamation, programTitle(QStringLiteral("File PDF non salvato")));
        return;
    }
    messages.show(QStringLiteral("Le pagine sono state salvate nel file:\r\n") + shown, MessageCode::OkInformation,
        programTitle(QStringLiteral("File PDF salvato")));
}
