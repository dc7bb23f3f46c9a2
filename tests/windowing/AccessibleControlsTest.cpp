#include "windowing/AccessibleInterfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <vector>

// The buttons and the lists that cannot be typed into have interfaces of the program's own, which
// give what Qt 6.4's own give but where Qt's fail a screen reader. Qt's own interfaces are those made
// before the program's are installed, which only a process that has not installed them yet can make:
// each test here is meant to run alone, in a process of its own, as CTest runs each test; run after
// other tests in one process it has no interface of Qt's to hold the program's to, and skips.

namespace {

// Whether the interface a control was given is the program's class of that name, which is not to be
// reached from here.
bool isTheProgramsOwn(QAccessibleInterface* given, const char* className)
{
    return QByteArray(typeid(*given).name()).contains(className);
}

QString stateOf(const QAccessible::State& state)
{
    return QStringLiteral("checkable %1 checked %2 mixed %3 pressed %4 default %5 focusable %6 focused %7 "
                          "disabled %8 invisible %9")
        .arg(state.checkable)
        .arg(state.checked)
        .arg(state.checkStateMixed)
        .arg(state.pressed)
        .arg(state.defaultButton)
        .arg(state.focusable)
        .arg(state.focused)
        .arg(state.disabled)
        .arg(state.invisible);
}

// What a screen reader is told of a button but its description and the place it answers over.
QString toldOf(QAccessibleInterface* button)
{
    QStringList told { QString::number(button->role()), button->text(QAccessible::Name),
        button->text(QAccessible::Accelerator), stateOf(button->state()) };
    QAccessibleActionInterface* actions = button->actionInterface();
    told << actions->actionNames();
    for (const QString& action : actions->actionNames()) {
        told << actions->keyBindingsForAction(action);
    }
    return told.join(QLatin1Char('|'));
}

struct ButtonKind {
    const char* what;
    std::function<QAbstractButton*(QWidget*)> make;
};

} // namespace

// Every button tells a screen reader its name, role, key, states and actions as Qt's own interface
// does; and Qt's own still does what the program's mends: a toggle of an option changes its mark
// without the click that writes the window's words, and a press is answered only once an animated
// click has run. Where a Qt no longer does so, the program's ProgramButton may no longer be needed
// for that.
TEST(AccessibleControls, EveryButtonTellsAllElseAsQtsOwnInterfaceDoes)
{
    const std::vector<ButtonKind> kinds {
        { "push button", [](QWidget* in) { return new QPushButton(QStringLiteral("&Stampa"), in); } },
        { "default push button",
            [](QWidget* in) {
                auto* button = new QPushButton(QStringLiteral("OK"), in);
                button->setDefault(true);
                return button;
            } },
        { "named picture button",
            [](QWidget* in) {
                auto* button = new QPushButton(in);
                button->setAccessibleName(QStringLiteral("Guida"));
                return button;
            } },
        { "check box",
            [](QWidget* in) {
                auto* box = new QCheckBox(QStringLiteral("&Vuota"), in);
                box->setChecked(true);
                return box;
            } },
        { "option", [](QWidget* in) { return new QRadioButton(QStringLiteral("Maschio"), in); } },
    };
    // Qt's own interfaces are made as the buttons show; the program's, for buttons shown once they are
    // installed.
    QWidget qtsWindow;
    std::vector<QAbstractButton*> qts;
    for (const ButtonKind& kind : kinds) {
        qts.push_back(kind.make(&qtsWindow));
    }
    qtsWindow.show();
    if (isTheProgramsOwn(QAccessible::queryAccessibleInterface(qts.front()), "ProgramButton")) {
        GTEST_SKIP() << "the program's interfaces were installed before this test: Qt's own are not to be had";
    }
    for (QAbstractButton* button : qts) {
        QAccessible::queryAccessibleInterface(button);
    }
    installAccessibleInterfaces();
    QWidget ownWindow;
    std::vector<QAbstractButton*> ours;
    for (const ButtonKind& kind : kinds) {
        ours.push_back(kind.make(&ownWindow));
    }
    ownWindow.show();

    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].what);
        QAccessibleInterface* mine = QAccessible::queryAccessibleInterface(ours[i]);
        ASSERT_TRUE(isTheProgramsOwn(mine, "ProgramButton"));
        EXPECT_EQ(toldOf(mine).toStdString(), toldOf(QAccessible::queryAccessibleInterface(qts[i])).toStdString());
    }

    QAbstractButton* option = qts.back();
    QSignalSpy clicked(option, &QAbstractButton::clicked);
    QAccessibleActionInterface* own = QAccessible::queryAccessibleInterface(option)->actionInterface();
    own->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(clicked.count(), 0) << "Qt's own option now clicks when a screen reader toggles it: ProgramButton "
                                     "(src/windowing/AccessibleInterfaces.cpp) may no longer be needed for toggles";

    QAbstractButton* push = qts.front();
    QSignalSpy pressed(push, &QAbstractButton::clicked);
    QAccessible::queryAccessibleInterface(push)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed.count(), 0) << "Qt's own push button now clicks as its press is made, not after an animated "
                                     "click: ProgramButton may no longer be needed for presses";
}

// A list that cannot be typed into gives its chosen item as the value a screen reader reads: Qt 6.4's
// own interface gives it only as the list's name on Linux, in place of the caption that names it, and
// offers no text. Where a Qt names the list by its caption and offers its item as text, the text of
// the program's NamedComboBox may no longer be needed.
TEST(AccessibleControls, AChoiceListGivesItsItemAsAValueWhereQtsOwnGivesItAsItsName)
{
    const auto shownList = [] {
        auto list = std::make_unique<QComboBox>();
        list->addItems({ QStringLiteral("Celibe"), QStringLiteral("Coniugato") });
        list->setAccessibleName(QStringLiteral("Stato civile"));
        list->show();
        return list;
    };
    const std::unique_ptr<QComboBox> qts = shownList();
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(qts.get());
    if (isTheProgramsOwn(own, "NamedComboBox")) {
        GTEST_SKIP() << "the program's interfaces were installed before this test: Qt's own are not to be had";
    }
    installAccessibleInterfaces();
    const std::unique_ptr<QComboBox> ours = shownList();
    QAccessibleInterface* mine = QAccessible::queryAccessibleInterface(ours.get());
    ASSERT_TRUE(isTheProgramsOwn(mine, "NamedComboBox"));

    EXPECT_EQ(mine->text(QAccessible::Name), QStringLiteral("Stato civile"));
    EXPECT_EQ(mine->text(QAccessible::Value), QStringLiteral("Celibe"));
    ASSERT_NE(mine->textInterface(), nullptr);
    EXPECT_EQ(mine->textInterface()->text(0, -1), QStringLiteral("Celibe"));
    EXPECT_EQ(mine->role(), own->role());

    const bool qtNamesByItem = own->text(QAccessible::Name) == QStringLiteral("Celibe");
    EXPECT_TRUE(qtNamesByItem && own->textInterface() == nullptr)
        << "Qt's own list now names itself " << own->text(QAccessible::Name).toStdString()
        << (own->textInterface() ? " and offers its item as text" : "")
        << ": NamedComboBox's text (src/windowing/AccessibleInterfaces.cpp) may no longer be needed";
}
