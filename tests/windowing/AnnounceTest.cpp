#include "windowing/Announce.h"

#include "support/ToldWords.h"
#include "windowing/AccessibleInterfaces.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What a screen reader finds when it reads the window: every accessible object under it, by role
// and name.
QStringList readAloud(QAccessibleInterface* accessible)
{
    QStringList read { QString::number(accessible->role()) + u' ' + accessible->text(QAccessible::Name) + u' '
        + accessible->text(QAccessible::Description) };
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (QAccessibleInterface* child = accessible->child(i)) {
            read += readAloud(child);
        }
    }
    return read;
}

// A window with a line, a button and a choice list, the line focused and the window active.
class AnnounceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installAccessibleInterfaces();
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Vernubo 3.0 - Convertitore"));
        line = new QLineEdit(QStringLiteral("1000000"), window.get());
        line->setAccessibleName(QStringLiteral("Lire"));
        button = new QPushButton(QStringLiteral("CALCOLA"), window.get());
        button->move(0, 40);
        choice = new QComboBox(window.get());
        choice->addItems({ QStringLiteral("M"), QStringLiteral("F") });
        choice->move(0, 80);
        window->show();
        QApplication::setActiveWindow(window.get());
        line->setFocus();
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* line = nullptr;
    QPushButton* button = nullptr;
    QComboBox* choice = nullptr;
};

TEST_F(AnnounceTest, TheWordsShowAsANotificationInAStatusLineAndNothingElseChanges)
{
    const QStringList before = readAloud(QAccessible::queryAccessibleInterface(window.get()));
    announce(button, QStringLiteral("516,46 Euro."));

    const std::vector<ToldWords> shown = wordsToldIn(window.get());
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].words, QStringLiteral("516,46 Euro."));
    EXPECT_TRUE(shown[0].inStatusLine);
    EXPECT_TRUE(shown[0].visible);
    // The focus, the texts and the title as they were; a read of the window finds nothing new.
    EXPECT_EQ(QApplication::focusWidget(), line);
    EXPECT_EQ(line->text(), QStringLiteral("1000000"));
    EXPECT_EQ(button->text(), QStringLiteral("CALCOLA"));
    EXPECT_EQ(choice->currentText(), QStringLiteral("M"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Convertitore"));
    EXPECT_EQ(readAloud(QAccessible::queryAccessibleInterface(window.get())), before);
}

TEST_F(AnnounceTest, EachCommandsWordsAreANotificationOfTheirOwnAndTheOldOnesGo)
{
    announce(line, QStringLiteral("516,46 Euro."));
    announce(line, QStringLiteral("516,46 Euro."));
    // Each is shown afresh, and a screen reader that has read the first one's name reads this one's.
    std::vector<ToldWords> shown = wordsToldIn(window.get());
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[1].words, QStringLiteral("516,46 Euro."));

    QApplication::processEvents();
    announce(line, QStringLiteral("1.936,27 Lire."));
    // The event loop's next turn, where the old ones are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shown = wordsToldIn(window.get());
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].words, QStringLiteral("1.936,27 Lire."));
}

TEST_F(AnnounceTest, EmptyWordsTellNothing)
{
    announce(line, QStringLiteral(" "));
    announce(line, QString());
    EXPECT_TRUE(wordsToldIn(window.get()).empty());
}

TEST_F(AnnounceTest, WordsForAWindowThatIsNotActiveAreToldOnceItIsActiveAgain)
{
    // A list over the window, where a person is chosen; the window's import runs before it closes.
    QWidget list;
    list.show();
    QApplication::setActiveWindow(&list);
    QApplication::processEvents();
    announce(button, QStringLiteral("Dati importati: ROSSI MARIO"));
    announce(button, QStringLiteral("Dati importati: VERDI ANNA"));
    QApplication::processEvents();
    EXPECT_TRUE(wordsToldIn(window.get()).empty());

    list.close();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(wordsToldIn(window.get()).empty()) << "told only after the focus is";
    QApplication::processEvents();
    std::vector<ToldWords> shown = wordsToldIn(window.get());
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].words, QStringLiteral("Dati importati: VERDI ANNA"));
    EXPECT_EQ(QApplication::focusWidget(), line);

    // Told once: a later activation tells nothing again.
    QApplication::setActiveWindow(&list);
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    EXPECT_EQ(wordsToldIn(window.get()).size(), 1U);
}

} // namespace
