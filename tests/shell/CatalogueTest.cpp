#include "ShellTest.h"

#include "declarations/index/DeclarationIndex.h"
#include "shell/frmVernubo.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace {

class CatalogueTest : public ShellTest {
protected:
    frmVernubo* openCatalogue()
    {
        auto* main = open<frmVernubo>(u"frmVernubo"_s);
        stoppedTimer(main);
        click(main->controls()[u"imgModuli"_s]);
        return main;
    }

    static QListWidget* list(frmVernubo* main) { return main->controls().get<QListWidget>(u"lstCert"_s); }

    static QStringList texts(QListWidget* list)
    {
        QStringList all;
        for (int row = 0; row < list->count(); ++row) {
            all << list->item(row)->text();
        }
        return all;
    }

    // A double click at the first row's place, whatever is selected.
    static void doubleClick(QListWidget* list)
    {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }
};

} // namespace

// The one test that names how many declarations there are and which come first and last: every
// other test walks declarationIndex(), so a new declaration changes only this test and its listings.
TEST_F(CatalogueTest, ModulisticaShowsTheThirtyDeclarationsInTheirOrderOnceEachTime)
{
    frmVernubo* main = openCatalogue();
    QListWidget* lstCert = list(main);
    EXPECT_FALSE(main->controls()[u"frmLista"_s]->isHidden());
    const QStringList shown = texts(lstCert);
    ASSERT_EQ(shown.size(), 30);
    EXPECT_EQ(shown.first(), u" - Nascita"_s);
    EXPECT_EQ(shown[9], u" - Qualit\u00e0 di legale rappresentante di persone fisiche o giuridiche, ecc."_s);
    EXPECT_EQ(shown[23], u" - Qualit\u00e0 di vivenza a carico"_s);
    EXPECT_EQ(shown[26], u" - Dichiarazione generica sostitutiva dell'atto di notoriet\u00e0"_s);
    EXPECT_EQ(shown[27], u" - Atto di notoriet\u00e0: Conformit\u00e0 di documento all'originale"_s);
    EXPECT_EQ(shown.last(), u" - Atto di notoriet\u00e0: Iscrizione alla Camera di Commercio"_s);
    for (const QString& text : shown) {
        EXPECT_TRUE(text.startsWith(u" - "_s)) << text.toStdString();
        EXPECT_TRUE(text.isSimpleText()) << text.toStdString();
        EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C)) << text.toStdString();
    }
    EXPECT_TRUE(lstCert->selectedItems().isEmpty());

    lstCert->setCurrentRow(12);
    click(main->controls()[u"cvrModuli"_s]);
    EXPECT_EQ(texts(lstCert), shown);
    EXPECT_TRUE(lstCert->selectedItems().isEmpty());
}

TEST_F(CatalogueTest, EveryEntryOpensItsOwnWindowByDoubleClickOnTheSelection)
{
    const QList<DeclarationEntry>& catalogue = declarationIndex();
    QStringList windowNames;
    for (const DeclarationEntry& entry : catalogue) {
        registerWorkingWindow(entry.window);
        windowNames << entry.window;
    }
    windowNames.removeDuplicates();
    EXPECT_EQ(windowNames.size(), catalogue.size());

    for (int row = 0; row < catalogue.size(); ++row) {
        const DeclarationEntry& entry = catalogue[row];
        SCOPED_TRACE(entry.catalogueText.toStdString());
        frmVernubo* main = openCatalogue();
        QListWidget* lstCert = list(main);
        ASSERT_EQ(lstCert->count(), catalogue.size());
        ASSERT_EQ(lstCert->item(row)->text(), entry.catalogueText);
        lstCert->setCurrentRow(row);
        // The pointer is over the first row: the selection decides, not the row under it.
        doubleClick(lstCert);
        EXPECT_EQ(t.windows.find(u"frmVernubo"_s), nullptr);
        ASSERT_TRUE(isOpen(entry.window));
        for (const QString& other : windowNames) {
            if (other != entry.window) {
                EXPECT_EQ(t.windows.find(other), nullptr) << other.toStdString();
            }
        }
        t.windows.find(entry.window)->close();
        auto* back = t.windows.find<frmVernubo>(u"frmVernubo"_s);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->controls()[u"frmLista"_s]->isHidden());
        back->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(programEnds, catalogue.size());
}

TEST_F(CatalogueTest, NothingOpensWithoutASelectionOrForAWindowTheProgramDoesNotHave)
{
    registerWorkingWindow(u"frmNascita"_s);
    frmVernubo* main = openCatalogue();
    QListWidget* lstCert = list(main);

    doubleClick(lstCert);
    // The list itself selects the row under the pointer only after the double click was handled.
    EXPECT_TRUE(isOpen(u"frmVernubo"_s));
    EXPECT_FALSE(isOpen(u"frmNascita"_s));

    lstCert->clearSelection();
    QApplication::setActiveWindow(main);
    lstCert->setFocus();
    QTest::keyClick(lstCert, Qt::Key_Return);
    QTest::keyClick(lstCert, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(isOpen(u"frmVernubo"_s));
    EXPECT_FALSE(isOpen(u"frmNascita"_s));

    lstCert->setCurrentRow(1); // " - Residenza": no such window yet
    doubleClick(lstCert);
    QTest::keyClick(lstCert, Qt::Key_Return);
    EXPECT_TRUE(isOpen(u"frmVernubo"_s));
    EXPECT_FALSE(main->controls()[u"frmLista"_s]->isHidden());
    EXPECT_TRUE(main->controls().get<QLabel>(u"lblNewForm"_s)->text().isEmpty());
}

TEST_F(CatalogueTest, TheCloseTipFollowsThePointerAndTheCloseBoxHidesThePanel)
{
    frmVernubo* main = openCatalogue();
    const Controls& c = main->controls();
    EXPECT_FALSE(c[u"lblCroce"_s]->isHidden());
    move(c[u"lstCert"_s]->findChild<QWidget*>(u"qt_scrollarea_viewport"_s));
    EXPECT_TRUE(c[u"lblCroce"_s]->isHidden());
    move(c[u"Image1"_s]);
    EXPECT_FALSE(c[u"lblCroce"_s]->isHidden());
    move(c[u"frmLista"_s]);
    EXPECT_TRUE(c[u"lblCroce"_s]->isHidden());

    // The panel leaves the small items usable beside it.
    move(c[u"lblGuida"_s]);
    EXPECT_TRUE(c[u"lblGuida"_s]->autoFillBackground());
    move(c[u"frmLista"_s]);
    EXPECT_FALSE(c[u"lblGuida"_s]->autoFillBackground());

    // A move over the tip itself changes nothing.
    move(c[u"Image1"_s]);
    move(c[u"lblCroce"_s]);
    EXPECT_FALSE(c[u"lblCroce"_s]->isHidden());

    click(c[u"Image1"_s]);
    EXPECT_TRUE(c[u"frmLista"_s]->isHidden());
    main->ShowCatalogue();
    click(c[u"lblCroce"_s]);
    EXPECT_TRUE(c[u"frmLista"_s]->isHidden());

    // The tip keeps its state while the panel is closed.
    main->ShowCatalogue();
    move(c[u"frmLista"_s]);
    click(c[u"Image1"_s]);
    main->ShowCatalogue();
    EXPECT_TRUE(c[u"lblCroce"_s]->isHidden());
}

TEST(DeclarationCatalogue, ComparesTheChosenTextExactly)
{
    struct Row {
        QString chosen;
        QString window;
    };
    const Row rows[] = {
        { u" - Esistenza in vita"_s, u"frmVita"_s },
        { u" - Atto di notoriet\u00e0: Casellario giudiziale"_s, u"frmGiudizio"_s },
        { u" - Atto di notorieta\u0300: Casellario giudiziale"_s, {} }, // a decomposed accent is another text
        { u" - esistenza in vita"_s, {} },
        { u"Esistenza in vita"_s, {} },
        { u" - Nascita "_s, {} },
        { {}, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chosen.toStdString());
        EXPECT_EQ(declarationWindowFor(row.chosen), row.window);
    }
}

// Opened by the keyboard, the catalogue takes the focus into its list; the items it lies over are out
// of Tab's reach while it shows; its close box, pressed by key, hands the focus back to "Modulistica".
TEST_F(CatalogueTest, TheKeyboardGoesIntoTheCatalogueAndBackToTheItemThatOpenedIt)
{
    auto* main = open<frmVernubo>(u"frmVernubo"_s);
    stoppedTimer(main);
    QApplication::setActiveWindow(main);
    QWidget* moduli = main->controls()[u"cvrModuli"_s];
    moduli->setFocus(Qt::TabFocusReason);
    QTest::keyClick(moduli, Qt::Key_Space);
    ASSERT_FALSE(main->controls()[u"frmLista"_s]->isHidden());
    EXPECT_TRUE(list(main)->hasFocus());

    QStringList walked;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(
        walked, QStringList({ u"cvrWeb"_s, u"cvrInfo"_s, u"cvrGuida"_s, u"cvrChiudi"_s, u"Image1"_s, u"lstCert"_s }));

    QTest::keyClick(list(main), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), u"Image1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(main->controls()[u"frmLista"_s]->isHidden());
    EXPECT_TRUE(moduli->hasFocus());
    QTest::keyClick(moduli, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"cvrArchivio"_s);
}

TEST_F(CatalogueTest, APressThatOpensTheCatalogueOverTheFocusedItemTakesTheFocusIntoTheList)
{
    auto* main = open<frmVernubo>(u"frmVernubo"_s);
    stoppedTimer(main);
    QApplication::setActiveWindow(main);
    QWidget* normativa = main->controls()[u"cvrNorme"_s];
    normativa->setFocus(Qt::TabFocusReason);
    // A screen reader presses "Modulistica" without moving the focus, as a click does not move it.
    QAccessible::queryAccessibleInterface(main->controls()[u"cvrModuli"_s])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!main->controls()[u"frmLista"_s]->isHidden());
    EXPECT_TRUE(list(main)->hasFocus());
    EXPECT_EQ(normativa->focusPolicy(), Qt::NoFocus);
}

// Opened by the keyboard or by a screen reader's press, the list shows its first entry chosen at
// once, drawn as chosen and told as chosen to a screen reader, and Enter opens it; opened by the
// mouse, the list shows nothing chosen, as before.
TEST_F(CatalogueTest, OpenedByTheKeyboardTheListShowsItsFirstEntryChosenAtOnce)
{
    enum class Opening { Key, ScreenReader, Mouse };
    const Opening openings[] = { Opening::Key, Opening::ScreenReader, Opening::Mouse };
    registerWorkingWindow(u"frmNascita"_s);
    for (const Opening opening : openings) {
        SCOPED_TRACE(static_cast<int>(opening));
        auto* main = open<frmVernubo>(u"frmVernubo"_s);
        stoppedTimer(main);
        QApplication::setActiveWindow(main);
        QWidget* moduli = main->controls()[u"cvrModuli"_s];
        switch (opening) {
        case Opening::Key:
            moduli->setFocus(Qt::TabFocusReason);
            QTest::keyClick(moduli, Qt::Key_Space);
            break;
        case Opening::ScreenReader:
            main->controls()[u"cvrNorme"_s]->setFocus(Qt::TabFocusReason);
            QAccessible::queryAccessibleInterface(moduli)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            QApplication::processEvents();
            break;
        case Opening::Mouse:
            click(main->controls()[u"imgModuli"_s]);
            break;
        }
        QListWidget* lstCert = list(main);
        ASSERT_FALSE(main->controls()[u"frmLista"_s]->isHidden());
        QAccessibleInterface* first = QAccessible::queryAccessibleInterface(lstCert)->child(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text(QAccessible::Name), u" - Nascita"_s);
        if (opening == Opening::Mouse) {
            EXPECT_EQ(lstCert->currentRow(), -1);
            EXPECT_TRUE(lstCert->selectedItems().isEmpty());
            EXPECT_FALSE(first->state().selected);
            main->close();
            continue;
        }
        EXPECT_TRUE(lstCert->hasFocus());
        EXPECT_EQ(lstCert->currentRow(), 0);
        ASSERT_EQ(lstCert->selectedItems().size(), 1);
        EXPECT_EQ(lstCert->selectedItems().first()->text(), u" - Nascita"_s);
        EXPECT_TRUE(first->state().selected);
        EXPECT_TRUE(first->state().focused);
        QTest::keyClick(lstCert, Qt::Key_Return);
        ASSERT_TRUE(isOpen(u"frmNascita"_s));
        t.windows.find(u"frmNascita"_s)->close();
        QApplication::processEvents();
    }
}
