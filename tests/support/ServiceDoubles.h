#pragma once

#include "platform/Services.h"
#include "support/FakeClipboard.h"
#include "support/FixedArchiveLocation.h"
#include "support/RecordingHelp.h"
#include "support/RecordingPrinter.h"
#include "support/RecordingWebBrowser.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedSaveDialog.h"

#include <QDate>
#include <QTemporaryDir>

// The doubles of every platform service, a temporary folder of the test's own with the archive
// folder in it, a fixed date, and the Services that carry them, none acting outside the process.
// Qt Core and Gui only: logic tests and benches use it, and TestServices adds the windows to it.
struct ServiceDoubles {
    ScriptedMessageBoxes messages;
    RecordingHelp help;
    FakeClipboard clipboard;
    RecordingWebBrowser browser;
    RecordingPrinter printer;
    Printer* output = &printer; // where the windows print: the recording printer unless another is handed in
    ScriptedSaveDialog saveDialog;
    QTemporaryDir folder;
    FixedArchiveLocation archive { folder.path() + QStringLiteral("/data") };
    ArchiveLocation* archiveLocation = &archive; // the archive folder unless another is handed in
    QDate date { 2026, 12, 12 };
    Services services { messages, help, clipboard, browser, *output, saveDialog, *archiveLocation,
        [this] { return date; } };

    // The services print on the given printer (a real page printer writing a PDF, say) and keep the
    // archive in the given place, where one is given.
    explicit ServiceDoubles(Printer* printing = nullptr, ArchiveLocation* location = nullptr)
        : output(printing ? printing : &printer)
        , archiveLocation(location ? location : &archive)
    {
    }
    ServiceDoubles(const ServiceDoubles&) = delete;
    ServiceDoubles& operator=(const ServiceDoubles&) = delete;

    // A path in the test's folder.
    QString path(const QString& name) const { return folder.filePath(name); }
};
