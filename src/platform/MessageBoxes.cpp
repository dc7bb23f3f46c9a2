#include "platform/MessageBoxes.h"

QString messageTitle(const QString& subject)
{
    if (subject.isEmpty()) {
        return QStringLiteral("Vernubo 3.0");
    }
    return QStringLiteral("Vernubo 3.0 - ") + subject;
}

MessageAnswer defaultAnswer(MessageCode code)
{
    return code == MessageCode::YesNoQuestion ? MessageAnswer::Yes : MessageAnswer::Ok;
}
