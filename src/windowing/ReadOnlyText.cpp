#include "windowing/ReadOnlyText.h"

#include "windowing/AccessibleInterfaces.h"
#include "windowing/FocusFrame.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A read-only text of Qt takes no keys of its own: the caret stays where it is and a screen reader
// hears only the first line. Selecting by keys gives it the caret back, still without editing. The
// program's accessible interfaces keep a screen reader's editing out of it.
template <typename Text> void readTextByKeys(Text* text)
{
    installAccessibleInterfaces();
    text->setReadOnly(true);
    text->setTextInteractionFlags(text->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    showFocusOn(text, text);
}

} // namespace

void readByKeys(QPlainTextEdit* text)
{
    readTextByKeys(text);
}

void readByKeys(QTextEdit* text)
{
    readTextByKeys(text);
}
