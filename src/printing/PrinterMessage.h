#pragma once

#include "platform/FileOperations.h"

#include <QByteArray>
#include <QString>

#include <exception>

class MessageBoxes;
class SaveFileDialog;

// A print command's printer-error message: its own text, its general advice (which may be empty)
// and the whole title of its box.
struct PrinterMessage {
    QString text;
    QString advice;
    QString title;
};

// Shows the command's printer-error message for the failure, as printerErrorText words it. Where
// the print system has no printer at all, the message says so and asks whether to save the pages
// as a PDF file instead: Sì opens the save dialog in the user's documents folder at the job's
// name, writes there the very PDF the printer would have received, whole or not at all, and says
// where it went or that it could not be written. No, or a cancelled dialog, ends it there. The
// command's inputs are never touched. The file is written with `files` (writeWholeFile); a full disk
// is said as such. The boxes and the dialog are the printing window's own.
void tellPrinterFailure(MessageBoxes& messages, SaveFileDialog& saveDialog, const PrinterMessage& message,
    const std::exception& failure, FileOperations& files = FileOperations::real());

// A job's name after what it prints: the document's name and, when one is given, the person's
// surname and name in capitals ("Nascita - ROSSI MARIO"), each on one line.
QString printJobName(const QString& document, const QString& surname = {}, const QString& name = {});

// The file name a job's PDF is offered under: its name, with each character a file name cannot
// hold on this or another common disk (a USB stick) replaced by "_", and ".pdf".
QString pdfFileName(const QString& jobName);

// Writes the bytes as the file at path, whole or not at all: into a temporary file beside it, which
// takes the file's name only once every byte is written and synced to disk, and the folder is
// synced after it. A file it replaces lends the new one its permissions; a new one is the user's
// alone, as the archive's files are. Done only then; NoSpace when the disk, or the user's quota on
// it, had no room, Failed for any other failure: an earlier file of that name is then left as it
// was, byte for byte, and no temporary file stays beside it.
WriteOutcome writeWholeFile(
    const QString& path, const QByteArray& bytes, FileOperations& files = FileOperations::real());
