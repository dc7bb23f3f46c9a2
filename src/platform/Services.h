#pragma once

#include <QDate>

#include <functional>

class ArchiveLocation;
class Clipboard;
class Help;
class MessageBoxes;
class Printer;
class SaveFileDialog;
class WebBrowser;

// The platform services a window works with. The program hands in the real ones; tests hand in
// the doubles of tests/support (ScriptedMessageBoxes, RecordingPrinter, ScriptedSaveDialog,
// FakeClipboard, a fixed date).
struct Services {
    MessageBoxes& messages;
    Help& help;
    Clipboard& clipboard;
    WebBrowser& browser;
    Printer& printer;
    SaveFileDialog& saveDialog; // where the pages go as a PDF file when there is no printer
    ArchiveLocation& archive;
    std::function<QDate()> today;
};
