#include "common/TestServices.h"

#include "app/AllWindows.h"
#include "declarations/forms/DeclarationWindows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Every window of the program: the thirty declarations and the others.
QStringList everyWindow()
{
    QStringList names;
    for (const DeclarationForm& form : declarationForms()) {
        names << form.describe().name;
    }
    names << QStringLiteral("frmVernubo3") << QStringLiteral("frmVernubo") << QStringLiteral("Autore")
          << QStringLiteral("frmInfoVNB") << QStringLiteral("frmArchivio") << QStringLiteral("Elenco")
          << QStringLiteral("FindCity") << QStringLiteral("FindCode") << QStringLiteral("frmBrimol")
          << QStringLiteral("frmEuro") << QStringLiteral("frmInfoEuro") << QStringLiteral("frmGuida");
    return names;
}

// A box the user types into or chooses from. The line edit of an editable choice list is part of
// its list, which a screen reader announces.
bool isInput(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget)) {
        return !qobject_cast<const QComboBox*>(widget->parentWidget());
    }
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QListWidget*>(widget);
}

// What a screen reader reads as the control's name.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

struct AccessibleNamesTest : ::testing::Test {
    TestServices t;
    int programEnds = 0;

    AccessibleNamesTest()
    {
        registerAllWindows(t.windows, [this] { ++programEnds; });
    }
};

} // namespace

TEST_F(AccessibleNamesTest, EveryInputAndButtonOfEveryWindowHasAName)
{
    QStringList offenders;
    for (const QString& name : everyWindow()) {
        ASSERT_TRUE(t.windows.isRegistered(name)) << name.toStdString();
        QWidget* window = t.windows.use(name);
        ASSERT_NE(window, nullptr) << name.toStdString();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->objectName().startsWith(u"qt_")) {
                continue; // Qt's own parts of a control (the menu bar's overflow button)
            }
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
                const QAccessible::Role role = accessible ? accessible->role() : QAccessible::NoRole;
                const bool buttonRole = role == QAccessible::Button || role == QAccessible::RadioButton
                    || role == QAccessible::CheckBox;
                if (spokenName(button).isEmpty() || !buttonRole) {
                    offenders << name + u' ' + button->objectName();
                }
            } else if (isInput(widget)) {
                if (widget->accessibleName().isEmpty() || spokenName(widget).isEmpty()) {
                    offenders << name + u' ' + widget->objectName();
                }
            }
        }
        window->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(offenders.isEmpty()) << qPrintable(offenders.join(u'\n'));
}
