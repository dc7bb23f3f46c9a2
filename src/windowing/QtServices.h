#pragma once

#include "platform/Clipboard.h"
#include "platform/FontSubstitutions.h"
#include "platform/Help.h"
#include "platform/MessageBoxes.h"
#include "platform/SaveFileDialog.h"
#include "platform/WebBrowser.h"

#include <QPointer>

class QCoreApplication;

#include <memory>

#include <QTextBrowser>

class QMessageBox;

// The box for one message: Italian button texts, the icon of the set, OK (or Sì) as default and
// Annulla (or No) for Escape.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, MessageCode code, const QString& title);

// The answer a box gives once it has closed: the button chosen; closing the box otherwise counts
// as its escape button.
MessageAnswer answerOf(const QMessageBox& box, MessageCode code);

class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const QString& text, MessageCode code, const QString& title) override;
    void beep() override;
};

// The program's own help window, opened on the help file beside the executable.
class HtmlHelp : public Help {
public:
    explicit HtmlHelp(QString helpFile);
    void showTopic(int topic) override;
    QTextBrowser* window() const { return m_window; }

private:
    QString m_helpFile;
    QPointer<QTextBrowser> m_window;
};

class QtClipboard : public Clipboard {
public:
    bool setText(const QString& text) override;
};

class QtWebBrowser : public WebBrowser {
public:
    void open(const QString& address) override;
};

// The system's save dialog (QFileDialog), over the window that has the focus.
class QtSaveFileDialog : public SaveFileDialog {
public:
    QString askPath(const QString& title, const QString& suggested, const QString& filter) override;
};

// Loads Qt's Italian translation for the application's lifetime; false when it is not installed.
bool installItalianTranslation(QCoreApplication& application);
