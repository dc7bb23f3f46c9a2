#include "archive/ProvinceCompletion.h"

#include "archive/ProvinceList.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>

namespace {

class LetterRelease : public QObject {
public:
    explicit LetterRelease(QComboBox* box)
        : QObject(box)
        , m_box(box)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() || key->key() < Qt::Key_A || key->key() > Qt::Key_Z) {
            return false;
        }
        // Whether a letter was typed is known at its press: with Ctrl or Alt held the key is a
        // command (copy, select all, undo, a menu), even when Ctrl is let go before the letter.
        if (event->type() == QEvent::KeyPress) {
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
                m_typed.remove(key->key());
            } else {
                m_typed.insert(key->key());
            }
        } else if (m_typed.remove(key->key())) {
            completeProvince(m_box);
        }
        return false;
    }

private:
    QComboBox* m_box;
    QSet<int> m_typed; // letter keys pressed as typed letters and not yet released
};

} // namespace

void completeProvince(QComboBox* box)
{
    QLineEdit* text = box->lineEdit();
    if (!text) {
        return;
    }
    const QString typed = text->text();
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    // The box is redrawn once, with its final text.
    box->setUpdatesEnabled(false);
    const int found = provinceTypeAhead(items, typed);
    if (found >= 0) {
        const QString item = items.at(found);
        box->setCurrentIndex(found);
        box->setEditText(item);
        text->setSelection(int(typed.size()), int(item.size() - typed.size()));
    } else {
        box->setEditText(typed);
        text->setCursorPosition(int(typed.size()));
    }
    box->setUpdatesEnabled(true);
}

void completeProvinceOnLetters(QComboBox* box)
{
    if (box->lineEdit()) {
        box->lineEdit()->installEventFilter(new LetterRelease(box));
    }
}
