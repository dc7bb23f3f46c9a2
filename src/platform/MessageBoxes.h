#pragma once

#include <QString>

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

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows a message and waits for the answer. The title is given whole.
    virtual MessageAnswer show(const QString& text, MessageCode code, const QString& title) = 0;
    virtual void beep() = 0;
};
