#include "windowing/OpenedByKeys.h"

#include "support/ControlShortcut.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

// Whatever starts a command by the keyboard, the command knows it was the keyboard: a key on a
// button, a menu's shortcut and a window's own shortcut alike; a click of the mouse is not.
TEST(OpenedByKeys, EveryKeyThatStartsACommandCountsAsTheKeyboardAndAClickDoesNot)
{
    followPresses();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Trova"), &window);
    layout->addWidget(button);
    auto* field = new QWidget(&window);
    field->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(field);
    auto* menuCommand = new QAction(QStringLiteral("Trova Record"), &window);
    menuCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    menuCommand->setShortcutContext(Qt::WindowShortcut);
    window.addAction(menuCommand);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), &window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    std::vector<bool> byKeys;
    const auto record = [&byKeys] { byKeys.push_back(openedByKeys()); };
    QObject::connect(button, &QPushButton::clicked, record);
    QObject::connect(menuCommand, &QAction::triggered, record);
    QObject::connect(shortcut, &QShortcut::activated, record);

    const struct {
        const char* how;
        std::function<void()> start;
        bool byKeys;
    } cases[] = {
        { "a click on the button", [&] { QTest::mouseClick(button, Qt::LeftButton); }, false },
        { "Space on the button",
            [&] {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
            },
            true },
        { "the menu's Ctrl+T",
            [&] {
                field->setFocus();
                pressControlAnd(&window, Qt::Key_T);
            },
            true },
        { "the window's Ctrl+N",
            [&] {
                field->setFocus();
                pressControlAnd(&window, Qt::Key_N);
            },
            true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each starts afresh, once the program has gone back to its waiting events.
        QApplication::processEvents();
        byKeys.clear();
        c.start();
        ASSERT_EQ(byKeys.size(), 1u);
        EXPECT_EQ(byKeys.front(), c.byKeys);
    }
}
