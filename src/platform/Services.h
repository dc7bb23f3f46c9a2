#pragma once

#include <QDate>

#include <functional>

class ArchiveLocation;
class Clipboard;
class Help;
class MessageBoxService;
class Printer;
class SaveDialogService;
class WebBrowser;

// The platform services a window works with. The program hands in the real ones; tests hand in
// the doubles of tests/support (ScriptedMessageBoxes, RecordingPrinter, ScriptedSaveDialog,
// FakeClipboard, a fixed date). A message box and the save dialog are shown over the window they
// speak for, which a window's own messages() and saveDialog() name.
struct Services {
    MessageBoxService& messages;
    Help& help;
    Clipboard& clipboard;
    WebBrowser& browser;
    Printer& printer;
    SaveDialogService& saveDialog; // where the pages go as a PDF file when there is no printer
    ArchiveLocation& archive;
    std::function<QDate()> today;
};
