#pragma once

// What a print command leaves when the print system has no printer at all: its printer message with
// the offer, the save dialog at the job's name, the file and the box that says where it went.

#include "support/TestServices.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// After the command ran on a recording printer with no printer (setNoPrinter), its message boxes
// answered with their defaults (Sì to the offer) and the save dialog told to choose `path`: the
// message was the command's own text and the offer, the dialog suggested `job` + ".pdf", the file
// holds `pages` as the printer would have printed them, and the last box names the file.
inline ::testing::AssertionResult savedAsPrinted(const TestServices& t, const QString& message, const QString& title,
    const QString& job, const QString& path, const RecordingPrinter::Document& pages)
{
    const QList<ScriptedMessageBoxes::Asked>& asked = t.messages.asked();
    if (asked.size() < 2) {
        return ::testing::AssertionFailure() << asked.size() << " boxes shown";
    }
    const ScriptedMessageBoxes::Asked& offer = asked.at(asked.size() - 2);
    const QString offered
        = message + QStringLiteral("\r\n\r\nNessuna stampante è installata.\r\n\r\nSalvare le pagine in un file PDF?");
    if (offer.text != offered || offer.code != MessageCode::YesNoQuestion || offer.title != title) {
        return ::testing::AssertionFailure()
            << "offered: " << offer.text.toStdString() << " / " << offer.title.toStdString();
    }
    if (t.saveDialog.asked().size() != 1
        || QFileInfo(t.saveDialog.asked().first().suggested).fileName() != job + QStringLiteral(".pdf")) {
        return ::testing::AssertionFailure()
            << "suggested: "
            << (t.saveDialog.asked().isEmpty() ? std::string("nothing")
                                               : t.saveDialog.asked().first().suggested.toStdString());
    }
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != RecordingPrinter::unsentText(pages)) {
        return ::testing::AssertionFailure() << "the file does not hold the pages: " << path.toStdString();
    }
    if (asked.last().text != QStringLiteral("Le pagine sono state salvate nel file:\r\n") + path) {
        return ::testing::AssertionFailure() << "last said: " << asked.last().text.toStdString();
    }
    return ::testing::AssertionSuccess();
}
