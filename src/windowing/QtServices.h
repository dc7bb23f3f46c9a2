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

// The box for one message over its parent window: Italian button texts, the icon of the set, OK (or
// Sì) as default and Annulla (or No) for Escape.
std::unique_ptr<QMessageBox> makeMessageBox(
    const QString& text, MessageCode code, const QString& title, QWidget* parent);

// The window a box or the save dialog speaking for `window` opens over: that window, or where it is not
// shown (a list that finds as it opens that it cannot open) the window the user is in.
QWidget* shownOver(QWidget& window);

// The answer a box gives once it has closed: the button chosen; closing the box otherwise counts
// as its escape button.
MessageAnswer answerOf(const QMessageBox& box, MessageCode code);

// A box over the window it speaks for (shownOver), as its child: the window system keeps it above that
// window and places it there, and a Wayland compositor takes it for that window's dialog.
class QtMessageBoxes : public MessageBoxService {
public:
    MessageAnswer show(QWidget& over, const QString& text, MessageCode code, const QString& title) override;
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

// The system's save dialog (QFileDialog), over the window it is asked for (shownOver).
class QtSaveFileDialog : public SaveDialogService {
public:
    QString askPath(QWidget& over, const QString& title, const QString& suggested, const QString& filter) override;
};

// Loads Qt's Italian translation for the application's lifetime; false when it is not installed.
bool installItalianTranslation(QCoreApplication& application);
