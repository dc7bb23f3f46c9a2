#pragma once

#include <QString>

class QWidget;

// The six button and icon sets, by the codes the windows use.
enum class MessageCode {
    Ok = 0,
    OkCancel = 1,
    YesNoQuestion = 36,
    OkExclamation = 48,
    OkInformation = 64,
    OkCancelInformation = 65,
};

enum class MessageAnswer { Ok, Cancel, Yes, No };

// The default answer of a set: what Enter picks.
MessageAnswer defaultAnswer(MessageCode code);

// The message boxes of one window (VernuboWindow::messages()), and of whatever that window runs: each
// box opens over that window.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows a message and waits for the answer. The title is given whole.
    virtual MessageAnswer show(const QString& text, MessageCode code, const QString& title) = 0;
    virtual void beep() = 0;
};

// The program's message boxes, which every window shows its own through: a box is shown over the
// window it speaks for, which is its parent, so that the window system keeps it above that window and
// places it there (on Wayland its transient parent, which compositors float over it).
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;

    virtual MessageAnswer show(QWidget& over, const QString& text, MessageCode code, const QString& title) = 0;
    virtual void beep() = 0;
};

// The service's boxes, each over the one window: a window's own MessageBoxes.
class MessageBoxesOver final : public MessageBoxes {
public:
    MessageBoxesOver(MessageBoxService& service, QWidget& window)
        : m_service(service)
        , m_window(window)
    {
    }

    MessageAnswer show(const QString& text, MessageCode code, const QString& title) override
    {
        return m_service.show(m_window, text, code, title);
    }
    void beep() override { m_service.beep(); }

private:
    MessageBoxService& m_service;
    QWidget& m_window;
};
