#pragma once

#include "platform/Services.h"
#include "support/FakeClipboard.h"
#include "support/FixedArchiveLocation.h"
#include "support/RecordingHelp.h"
#include "support/RecordingPrinter.h"
#include "support/RecordingWebBrowser.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedSaveDialog.h"
#include "windowing/VernuboWindow.h"
#include "windowing/Windows.h"

#include <QApplication>
#include <QTemporaryDir>

// Doubles of every platform service, a temporary archive folder, a fixed date and the window slots
// with a modal runner that only shows the modal window, so that a test can drive it and close it.
struct TestServices {
    ScriptedMessageBoxes messages;
    RecordingHelp help;
    FakeClipboard clipboard;
    RecordingWebBrowser browser;
    RecordingPrinter printer;
    Printer* output = &printer; // where the windows print: the recording printer unless a test hands in another
    ScriptedSaveDialog saveDialog;
    QTemporaryDir folder;
    FixedArchiveLocation archive { folder.path() + QStringLiteral("/data") };
    QDate date { 2026, 12, 12 };
    Services services { messages, help, clipboard, browser, *output, saveDialog, archive, [this] { return date; } };
    Windows windows { services };

    TestServices()
        : TestServices(nullptr)
    {
    }
    // The windows print on the given printer (a QtPagePrinter writing a PDF, say).
    explicit TestServices(Printer* printing)
        : output(printing ? printing : &printer)
    {
        windows.setModalRunner([](QWidget& window) {
            if (auto* vernubo = qobject_cast<VernuboWindow*>(&window)) {
                vernubo->showWindow();
            } else {
                window.show();
            }
        });
    }
    ~TestServices()
    {
        windows.closeAll();
        QApplication::processEvents();
    }
};
