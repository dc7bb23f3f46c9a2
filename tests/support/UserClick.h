#pragma once

// A click where a user would put it. An option or a check box is clicked on its round or square
// mark, which the style centres in the height of its box (a tall box leaves the corner empty); any
// other control just inside its top-left corner, where a small label or picture still is.

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

inline QPoint userClickPoint(QWidget* widget)
{
    const bool option = qobject_cast<QRadioButton*>(widget) != nullptr;
    if (!option && !qobject_cast<QCheckBox*>(widget)) {
        return QPoint(3, 3);
    }
    const auto* button = static_cast<QAbstractButton*>(widget);
    QStyleOptionButton style;
    style.initFrom(button);
    style.text = button->text();
    style.icon = button->icon();
    style.iconSize = button->iconSize();
    return widget->style()
        ->subElementRect(option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &style, widget)
        .center();
}

inline void userClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, userClickPoint(widget));
}
