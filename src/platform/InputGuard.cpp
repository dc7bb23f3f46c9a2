#include "platform/InputGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>

QString typedText(const QPlainTextEdit* plain)
{
    return plain->document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

void guardInput(QWidget* input, std::function<bool(const QString& text)> accepts, std::function<void()> refused)
{
    // The text to go back to lives as long as the connections that use it.
    auto accepted = std::make_shared<QString>();
    const auto check
        = [input, accepted, accepts = std::move(accepts), refused = std::move(refused)](const QString& text) {
              if (accepts(text)) {
                  *accepted = text;
                  return;
              }
              refused();
              if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
                  const QSignalBlocker hold(plain);
                  const int at = plain->textCursor().position();
                  plain->setPlainText(*accepted);
                  QTextCursor cursor = plain->textCursor();
                  cursor.setPosition(std::min<int>(at, int(accepted->size())));
                  plain->setTextCursor(cursor);
              } else if (auto* edit = qobject_cast<QLineEdit*>(input)) {
                  const QSignalBlocker hold(edit);
                  edit->setText(*accepted);
              } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
                  const QSignalBlocker hold(combo->lineEdit());
                  combo->lineEdit()->setText(*accepted);
              }
          };
    if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
        *accepted = typedText(plain);
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [plain, check] { check(typedText(plain)); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        *accepted = edit->text();
        QObject::connect(edit, &QLineEdit::textChanged, edit, check);
    } else if (auto* combo = qobject_cast<QComboBox*>(input); combo && combo->isEditable()) {
        *accepted = combo->currentText();
        QObject::connect(combo, &QComboBox::editTextChanged, combo, check);
    }
}
