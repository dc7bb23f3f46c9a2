#include "windowing/AccessibleInterfaces.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

void type(QWidget* control, Qt::Key key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(control, &release);
    QApplication::processEvents();
}

// The items of a list's hidden drop-down that say they have the focus.
int focusedItems(QComboBox* list)
{
    QAccessibleInterface* dropDown = QAccessible::queryAccessibleInterface(list->view());
    int focused = 0;
    for (int i = 0; dropDown && i < dropDown->childCount(); ++i) {
        QAccessibleInterface* item = dropDown->child(i);
        focused += item && item->state().focused ? 1 : 0;
    }
    return focused;
}

// A letter typed in a closed list that cannot be typed into ("m" in the sex list) chooses the item
// it starts, as in Qt, without making that item current in the hidden drop-down: the drop-down tells
// a screen reader that its current item has the focus, and the screen reader would then follow that
// hidden item and hear nothing of the arrow keys that choose the next ones.
TEST(ChoiceListTest, ALetterChoosesItsItemAndNoHiddenItemTakesTheFocus)
{
    installAccessibleInterfaces();
    QWidget window;
    auto* sex = new QComboBox(&window);
    sex->addItems({ QStringLiteral("M"), QStringLiteral("F") });
    sex->setCurrentIndex(-1);
    window.show();
    QApplication::setActiveWindow(&window);
    sex->setFocus();
    ASSERT_EQ(QAccessible::queryAccessibleInterface(sex)->role(), QAccessible::ComboBox);

    QSignalSpy madeCurrent(sex->view()->selectionModel(), &QItemSelectionModel::currentChanged);
    QSignalSpy activated(sex, &QComboBox::activated);
    const struct {
        Qt::Key key;
        const char* text;
        const char* chosen;
    } keys[] = {
        { Qt::Key_M, "m", "M" },
        { Qt::Key_Down, "", "F" },
        { Qt::Key_Up, "", "M" },
        { Qt::Key_Down, "", "F" },
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.chosen);
        type(sex, k.key, QString::fromLatin1(k.text));
        EXPECT_EQ(sex->currentText(), QString::fromLatin1(k.chosen));
        EXPECT_FALSE(sex->view()->currentIndex().isValid());
        EXPECT_EQ(focusedItems(sex), 0);
        EXPECT_EQ(QApplication::focusWidget(), sex);
    }
    EXPECT_EQ(madeCurrent.count(), 0);
    EXPECT_EQ(activated.count(), 4);

    // Opened, the drop-down shows the chosen item as its current one, as always.
    sex->showPopup();
    EXPECT_EQ(sex->view()->currentIndex().row(), 1);
    sex->hidePopup();
}

} // namespace
