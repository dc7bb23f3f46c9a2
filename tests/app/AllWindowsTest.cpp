/*
 * Runs the whole program on test doubles and drives its windows by simulated clicks and keys. Each
 * test shows windows through the registry in t.windows and pumps the event loop after each action.
 * It then checks which names the registry still finds and whether they are visible. A window that
 * hands over to another is expected to leave the registry: find gives nullptr for it. The
 * fixture's end-of-program callback only counts, so a test can check when the program would have
 * ended.
 */
#include "FixedSizeWindows.h"

#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "archive/ArchiveRecordPicker.h"
#include "archive/RubricaRecord.h"
#include "declarations/forms/DeclarationWindows.h"
#include "declarations/index/DeclarationIndex.h"
#include "shell/frmVernubo.h"

#include <QDir>
#include <QFile>

#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The whole program on test doubles, with the end of the program counted instead of carried out.
struct AllWindowsTest : ::testing::Test {
    TestServices t;
    // Stays 0 in every test except the start-screen one, where closing the main window must raise
    // it to exactly 1.
    int programEnds = 0;

    AllWindowsTest()
    {
        registerAllWindows(t.windows, [this] { ++programEnds; });
    }

    // False both for a name the registry has dropped and for a window that exists but is hidden.
    bool isOpen(const QString& name) const
    {
        QWidget* window = t.windows.find(name);
        return window && window->isVisible();
    }

    // Shows first, then looks up, so the pointer belongs to whatever instance the registry holds
    // after show.
    frmVernubo* openMainWindow()
    {
        t.windows.show(QStringLiteral("frmVernubo"));
        return t.windows.find<frmVernubo>(QStringLiteral("frmVernubo"));
    }

    // Press and release at (2,2), inside the control's top-left corner, make one click; the
    // control must be at least 3×3 pixels for the point to land on it.
    static void pressAndRelease(QWidget* control)
    {
        QTest::mousePress(control, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(2, 2));
    }
};

} // namespace

TEST_F(AllWindowsTest, EveryDoorOfTheMainWindowOpensItsWindowAndComesBack)
{
    const QList<QPair<QString, QString>> doors = {
        { "cvrNorme", "frmGuida" },
        { "cvrArchivio", "frmArchivio" },
        { "cvrWeb", "frmBrimol" },
        { "cvrInfo", "frmEuro" },
    };
    for (const auto& [cover, target] : doors) {
        SCOPED_TRACE(target.toStdString());
        // Reopened each round, because leaving by a door removes the main window from the
        // registry.
        frmVernubo* main = openMainWindow();
        ASSERT_NE(main, nullptr);
        pressAndRelease(main->findChild<QWidget*>(cover));
        // The switch between windows happens through queued events, so the checks must wait until
        // they are processed.
        QApplication::processEvents();
        ASSERT_TRUE(isOpen(target));
        EXPECT_EQ(t.windows.find(QStringLiteral("frmVernubo")), nullptr);

        t.windows.find(target)->close();
        QApplication::processEvents();
        EXPECT_TRUE(isOpen(QStringLiteral("frmVernubo")));
        EXPECT_EQ(t.windows.find(target), nullptr);
    }
    EXPECT_EQ(programEnds, 0);
}

TEST_F(AllWindowsTest, EveryEntryOfTheCatalogueOpensItsDeclarationAndComesBack)
{
    // Keyed by the text the list shows, so each row can be traced back to the window its
    // declaration names.
    QMap<QString, QString> windowOf;
    for (const DeclarationEntry& entry : declarationIndex()) {
        windowOf.insert(entry.catalogueText, entry.window);
    }
    QSet<QString> opened;
    frmVernubo* main = openMainWindow();
    ASSERT_NE(main, nullptr);
    main->ShowCatalogue();
    auto* list = main->findChild<QListWidget*>(QStringLiteral("lstCert"));
    ASSERT_EQ(list->count(), declarationIndex().size());
    for (int row = 0; row < list->count(); ++row) {
        const QString entry = list->item(row)->text();
        SCOPED_TRACE(entry.toStdString());
        ASSERT_TRUE(windowOf.contains(entry));
        const QString window = windowOf.value(entry);
        list->setCurrentRow(row);
        main->OpenChosenDeclaration();
        QApplication::processEvents();
        ASSERT_TRUE(isOpen(window));
        EXPECT_EQ(t.windows.find(QStringLiteral("frmVernubo")), nullptr);
        opened.insert(window);
        t.windows.find(window)->close();
        QApplication::processEvents();
        // Looked up again because the registry gave nullptr for the main window while the
        // declaration was open. The old pointer and list are not reused.
        main = t.windows.find<frmVernubo>(QStringLiteral("frmVernubo"));
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isVisible());
        main->ShowCatalogue();
        list = main->findChild<QListWidget*>(QStringLiteral("lstCert"));
    }
    // One entry a declaration, each opening a different window, each one a registered declaration.
    EXPECT_EQ(opened.size(), declarationIndex().size());
    for (const DeclarationEntry& declaration : declarationIndex()) {
        EXPECT_TRUE(opened.contains(declaration.window)) << declaration.window.toStdString();
    }
    EXPECT_EQ(programEnds, 0);
}

TEST_F(AllWindowsTest, TheStartScreenLeadsToTheMainWindowAndTheExitEndsTheProgram)
{
    t.windows.show(QStringLiteral("frmVernubo3"));
    QWidget* start = t.windows.find(QStringLiteral("frmVernubo3"));
    ASSERT_NE(start, nullptr);
    pressAndRelease(start->findChild<QWidget*>(QStringLiteral("cvrBtn")));
    QApplication::processEvents();
    EXPECT_TRUE(isOpen(QStringLiteral("frmVernubo")));
    EXPECT_EQ(t.windows.find(QStringLiteral("frmVernubo3")), nullptr);

    // Closing the main window directly, rather than through a door, is the program's exit.
    t.windows.find(QStringLiteral("frmVernubo"))->close();
    QApplication::processEvents();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(AllWindowsTest, EveryRecordPickerOpensWithNoEntryMarked)
{
    // A two-record Rubrica.edb (ROSSI, BIANCHI) in the archive folder gives each picker exactly
    // two entries.
    QDir().mkpath(t.archive.folder());
    QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const char* surname : { "ROSSI", "BIANCHI" }) {
        RubricaRecord record;
        record.setField(RubricaRecord::Cognome, QString::fromLatin1(surname));
        file.write(record.toBytes());
    }
    file.close();

    for (const QString& name : { QStringLiteral("Elenco"), QStringLiteral("FindCity"), QStringLiteral("FindCode") }) {
        SCOPED_TRACE(name.toStdString());
        t.windows.showModal(name);
        auto* picker = t.windows.find<ArchiveRecordPicker>(name);
        ASSERT_NE(picker, nullptr);
        // Activating the picker lets its list take keyboard focus, which the hasFocus check below
        // needs.
        QApplication::setActiveWindow(picker);
        QApplication::processEvents();
        QListWidget* list = picker->list1();
        ASSERT_EQ(list->count(), 2);
        ASSERT_TRUE(list->hasFocus());
        // Nothing is chosen, and no entry looks chosen either: no current-item bar on the first.
        EXPECT_EQ(list->currentItem(), nullptr);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        // The arrow keys still walk the list from its first entry.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(picker->selectedEntry(), list->item(0)->text());
        picker->close();
        QApplication::processEvents();
    }
}

TEST_F(AllWindowsTest, AWindowOfFixedSizeOffersNoMaximiseAndAMaximiseLeavesItAsItIs)
{
    for (const QString& name : fixedSizeWindows()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* window = showFixedSizeWindow(t, name);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        // Equal minimum and maximum sizes are what make the window fixed.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_FALSE(window->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint));
        const QSize size = window->size();
        // Text typed into the first line edit, when there is one, shows whether a maximise request
        // keeps the same window with its contents or rebuilds it.
        auto* box = window->findChild<QLineEdit*>();
        if (box) {
            QTest::keyClicks(box, QStringLiteral("ROSSI"));
        }
        const QString typed = box ? box->text() : QString();

        // As the maximise button of the title bar Qt draws on Wayland asks, and then full screen.
        for (Qt::WindowState filling : { Qt::WindowMaximized, Qt::WindowFullScreen }) {
            // Each request goes straight to the native window. Afterwards the registry must hold
            // the same object, its state must be back to none, and its size and typed text must be
            // unchanged.
            window->windowHandle()->setWindowStates(filling);
            QApplication::processEvents();
            EXPECT_EQ(t.windows.find(name), window);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->windowHandle()->windowStates(), Qt::WindowNoState);
            EXPECT_EQ(window->size(), size);
            if (box) {
                EXPECT_EQ(box->text(), typed);
            }
        }
        window->close();
        QApplication::processEvents();
    }
}
