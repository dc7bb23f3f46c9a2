/*
 * Picks Yes for the yes/no question set, Ok for every other.
 */
#include "platform/MessageBoxes.h"

MessageAnswer defaultAnswer(MessageCode code)
{
    return code == MessageCode::YesNoQuestion ? MessageAnswer::Yes : MessageAnswer::Ok;
}
