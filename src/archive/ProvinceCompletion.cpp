#include "archive/ProvinceCompletion.h"

#include "archive/ProvinceList.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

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
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
                completeProvince(m_box);
            }
        }
        return false;
    }

private:
    QComboBox* m_box;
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
