#include "RecordPickers.h"

#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "archive/ArchiveRecordPicker.h"
#include "archive/ArchiveWindow.h"
#include "archive/RubricaRecord.h"
#include "declarations/template/DeclarationWindow.h"
#include "shell/frmVernubo.h"
#include "taxcode/frmBrimol.h"
#include "windowing/InputText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace {

// The catalogue opens a declaration window in place of the main window; a picker hands the chosen
// person to its caller.
const ListCase listCases[] = {
    { "catalogue", "frmVernubo", [](QWidget* main) { static_cast<frmVernubo*>(main)->ShowCatalogue(); } },
    elencoFromTheArchive,
    findCityFromADeclaration,
    findCodeFromTheCalculator,
};

bool isCatalogue(const ListCase& c)
{
    return c.name == std::string_view("catalogue");
}

// The whole program on test doubles and an archive of two persons, listed BIANCHI first.
struct EnterAndEscapeTest : ::testing::Test {
    TestServices t;

    EnterAndEscapeTest()
    {
        registerAllWindows(t.windows, [] {});
        QDir().mkpath(t.archive.folder());
        QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
        file.open(QIODevice::WriteOnly);
        for (const auto& [surname, name] : { std::pair { "ROSSI", "MARIO" }, std::pair { "BIANCHI", "ANNA" } }) {
            RubricaRecord record;
            record.setField(RubricaRecord::Cognome, QString::fromLatin1(surname));
            record.setField(RubricaRecord::Nome, QString::fromLatin1(name));
            record.setField(RubricaRecord::LuogoNasc, QStringLiteral("ROMA"));
            file.write(record.toBytes());
        }
    }

    bool isOpen(const QString& name) const
    {
        QWidget* window = t.windows.find(name);
        return window && window->isVisible();
    }

    // The surname an input of a live window holds; empty when the window is not there.
    QString surnameIn(const QString& window) const
    {
        QWidget* live = t.windows.find(window);
        QWidget* input = live ? live->findChild<QWidget*>(QStringLiteral("txtCognome")) : nullptr;
        return input ? inputText(input) : QString();
    }

    // The catalogue's first entry, " - Nascita", opened its declaration in place of the main window;
    // a picker's entry handed the person to its caller.
    bool tookTheEntry(const ListCase& c, const QString& surname) const
    {
        if (isCatalogue(c)) {
            return isOpen(QStringLiteral("frmNascita")) && !t.windows.find(QStringLiteral("frmVernubo"));
        }
        return surnameIn(QString::fromLatin1(c.caller)) == surname;
    }

    // Nothing of any entry arrived where the list would open it.
    bool untouched(const ListCase& c) const
    {
        if (isCatalogue(c)) {
            return isOpen(QStringLiteral("frmVernubo")) && !t.windows.find(QStringLiteral("frmNascita"));
        }
        return surnameIn(QString::fromLatin1(c.caller)).isEmpty();
    }
};

// A list that opens its chosen entry, as the user reaches it: the window that holds it, the list and
// its type-ahead box (none in the catalogue).
struct OpenedList {
    QWidget* window = nullptr;
    QListWidget* list = nullptr;
    QLineEdit* typeAhead = nullptr;
};

OpenedList openList(TestServices& t, const ListCase& c)
{
    const QString caller = QString::fromLatin1(c.caller);
    t.windows.show(caller);
    QWidget* window = t.windows.find(caller);
    c.open(window);
    if (isCatalogue(c)) {
        return { window, window->findChild<QListWidget*>(QStringLiteral("lstCert")), nullptr };
    }
    auto* picker = t.windows.find<ArchiveRecordPicker>(QString::fromLatin1(c.name));
    return { picker, picker->list1(), picker->text1() };
}

enum class Way { DoubleClick, Return, KeypadEnter, EnterInTypeAhead };

const char* nameOf(Way way)
{
    switch (way) {
    case Way::DoubleClick:
        return "double click";
    case Way::Return:
        return "Return";
    case Way::KeypadEnter:
        return "keypad Enter";
    case Way::EnterInTypeAhead:
        return "Enter in the type-ahead box";
    }
    return "";
}

// The list takes the focus from the keyboard, as Tab gives it.
void focusByKeyboard(const OpenedList& opened)
{
    QApplication::setActiveWindow(opened.window);
    opened.list->setFocus(Qt::TabFocusReason);
}

} // namespace

TEST_F(EnterAndEscapeTest, EnterOpensTheChosenEntryOfEveryListAsADoubleClickDoes)
{
    for (const ListCase& c : listCases) {
        for (const Way way : { Way::DoubleClick, Way::Return, Way::KeypadEnter, Way::EnterInTypeAhead }) {
            SCOPED_TRACE(std::string(c.name) + ", " + nameOf(way));
            const OpenedList opened = openList(t, c);
            ASSERT_NE(opened.list, nullptr);
            if (way == Way::EnterInTypeAhead && !opened.typeAhead) {
                opened.window->close();
                QApplication::processEvents();
                continue;
            }
            QPointer<QWidget> list(opened.list);
            QString surname = QStringLiteral("BIANCHI"); // the first entry
            if (way == Way::EnterInTypeAhead) {
                QApplication::setActiveWindow(opened.window);
                opened.typeAhead->setFocus();
                QTest::keyClicks(opened.typeAhead, QStringLiteral("ro"));
                surname = QStringLiteral("ROSSI");
                QTest::keyClick(opened.typeAhead, Qt::Key_Return);
            } else {
                // Chosen by keyboard: the first arrow chooses the first entry.
                focusByKeyboard(opened);
                QTest::keyClick(opened.list, Qt::Key_Down);
                ASSERT_EQ(opened.list->currentRow(), 0);
                ASSERT_EQ(opened.list->selectedItems().size(), 1);
                if (way == Way::DoubleClick) {
                    const QRect place = opened.list->visualItemRect(opened.list->item(0));
                    QTest::mouseDClick(opened.list->viewport(), Qt::LeftButton, {}, place.center());
                } else if (way == Way::Return) {
                    QTest::keyClick(opened.list, Qt::Key_Return);
                } else {
                    QTest::keyClick(opened.list, Qt::Key_Enter, Qt::KeypadModifier);
                }
            }
            QApplication::processEvents();
            EXPECT_TRUE(tookTheEntry(c, surname));
            EXPECT_TRUE(list.isNull()) << "the list's window stays open";
            t.windows.closeAll();
            QApplication::processEvents();
        }
    }
}

TEST_F(EnterAndEscapeTest, EnterWithNothingChosenOpensNothingAndEscapeClosesAModalListCopyingNothing)
{
    for (const ListCase& c : listCases) {
        SCOPED_TRACE(c.name);
        const OpenedList opened = openList(t, c);
        ASSERT_NE(opened.list, nullptr);
        QPointer<QWidget> window(opened.window);
        focusByKeyboard(opened);
        EXPECT_TRUE(opened.list->selectedItems().isEmpty());
        QTest::keyClick(opened.list, Qt::Key_Return);
        if (opened.typeAhead) {
            // A surname no one has: the type-ahead chose nothing.
            opened.typeAhead->setFocus();
            QTest::keyClicks(opened.typeAhead, QStringLiteral("zz"));
            QTest::keyClick(opened.typeAhead, Qt::Key_Enter, Qt::KeypadModifier);
        }
        QApplication::processEvents();
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(untouched(c));
        EXPECT_TRUE(t.messages.asked().isEmpty());

        if (!isCatalogue(c)) {
            // Escape after an entry was chosen: the list closes as its door closes it, and hands nothing.
            opened.typeAhead->clear();
            QTest::keyClicks(opened.typeAhead, QStringLiteral("ro"));
            ASSERT_FALSE(opened.list->selectedItems().isEmpty());
            QTest::keyClick(opened.typeAhead, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_TRUE(window.isNull());
            EXPECT_TRUE(untouched(c));
        }
        t.windows.closeAll();
        QApplication::processEvents();
    }
}

TEST_F(EnterAndEscapeTest, EscapeClosesTheInformationWindowsAsTheirOwnCloseDoes)
{
    struct Row {
        const char* window;
        std::function<void()> open;
        const char* next; // the window that shows once it has closed
    };
    const Row rows[] = {
        { "frmInfoVNB",
            [this] {
                t.windows.show(QStringLiteral("frmArchivio"));
                t.windows.find<ArchiveWindow>(QStringLiteral("frmArchivio"))->showProgramInformation();
            },
            "frmArchivio" },
        { "Autore", [this] { t.windows.show(QStringLiteral("Autore")); }, "frmVernubo3" },
        { "frmInfoEuro", [this] { t.windows.show(QStringLiteral("frmInfoEuro")); }, "frmEuro" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        const QString name = QString::fromLatin1(row.window);
        row.open();
        QPointer<QWidget> window(t.windows.find(name));
        ASSERT_FALSE(window.isNull());
        ASSERT_TRUE(window->isVisible());
        QApplication::setActiveWindow(window);
        QWidget* focused = window->focusWidget() ? window->focusWidget() : window.data();
        QTest::keyClick(focused, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(window.isNull());
        EXPECT_TRUE(isOpen(QString::fromLatin1(row.next)));
        t.windows.closeAll();
        QApplication::processEvents();
    }
}

// A record list opened by the keyboard (Space on the command that opens it) shows its first entry
// chosen at once, drawn as chosen, its hint shown and told as chosen to a screen reader, and Enter
// hands that person over; opened by the mouse, it shows nothing chosen, as before.
TEST_F(EnterAndEscapeTest, ARecordListOpenedByTheKeyboardShowsItsFirstEntryChosenAtOnce)
{
    struct Case {
        const char* list;
        const char* caller;
        const char* command;
    };
    const Case cases[] = {
        { "Elenco", "frmArchivio", "imgTrova" },
        { "FindCity", "frmNascita", "picDati" },
        { "FindCode", "frmBrimol", "imgImport" },
    };
    for (const Case& c : cases) {
        for (const bool byKeyboard : { true, false }) {
            SCOPED_TRACE(std::string(c.list) + (byKeyboard ? ", by the keyboard" : ", by the mouse"));
            const QString callerName = QString::fromLatin1(c.caller);
            t.windows.show(callerName);
            QWidget* caller = t.windows.find(callerName);
            ASSERT_NE(caller, nullptr);
            QApplication::setActiveWindow(caller);
            auto* command = caller->findChild<QAbstractButton*>(QString::fromLatin1(c.command));
            ASSERT_NE(command, nullptr);
            if (byKeyboard) {
                command->setFocus(Qt::TabFocusReason);
                QTest::keyClick(command, Qt::Key_Space);
            } else {
                QTest::mouseClick(command, Qt::LeftButton);
            }
            auto* picker = t.windows.find<ArchiveRecordPicker>(QString::fromLatin1(c.list));
            ASSERT_NE(picker, nullptr);
            QApplication::setActiveWindow(picker);
            QApplication::processEvents();
            QListWidget* list = picker->list1();
            EXPECT_TRUE(list->hasFocus());
            QWidget* hint = picker->findChild<QWidget*>(QStringLiteral("lblClick"));
            ASSERT_NE(hint, nullptr);
            QAccessibleInterface* first = QAccessible::queryAccessibleInterface(list)->child(0);
            ASSERT_NE(first, nullptr);
            EXPECT_TRUE(first->text(QAccessible::Name).startsWith(QStringLiteral("BIANCHI ANNA")));
            if (!byKeyboard) {
                EXPECT_TRUE(list->selectedItems().isEmpty());
                EXPECT_FALSE(first->state().selected);
                EXPECT_TRUE(hint->isHidden());
                t.windows.closeAll();
                QApplication::processEvents();
                continue;
            }
            EXPECT_EQ(list->currentRow(), 0);
            ASSERT_EQ(list->selectedItems().size(), 1);
            EXPECT_TRUE(first->state().selected);
            EXPECT_TRUE(first->state().focused);
            EXPECT_FALSE(hint->isHidden());
            QTest::keyClick(list, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(surnameIn(callerName), QStringLiteral("BIANCHI"));
            t.windows.closeAll();
            QApplication::processEvents();
        }
    }
}
