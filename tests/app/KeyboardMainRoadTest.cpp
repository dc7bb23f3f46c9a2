#include "support/FocusKeys.h"
#include "support/PageListing.h"
#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "archive/RubricaRecord.h"
#include "declarations/index/DeclarationIndex.h"
#include "shell/frmVernubo3.h"
#include "windowing/InputText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

void type(const QString& text)
{
    QWidget* focus = focused();
    ASSERT_NE(focus, nullptr) << "no widget has the focus for the typing";
    QTest::keyClicks(focus, text);
    QApplication::processEvents();
}

RubricaRecord person(const QList<std::pair<RubricaRecord::Field, const char*>>& fields)
{
    RubricaRecord record;
    for (const auto& [field, text] : fields) {
        record.setField(field, QString::fromUtf8(text));
    }
    return record;
}

struct KeyboardMainRoadTest : ::testing::Test {
    TestServices t;
    int programEnds = 0;

    // The archive holds the person the road imports, with the data of the birth declaration's golden
    // page, and a second one, listed before him.
    KeyboardMainRoadTest()
    {
        registerAllWindows(t.windows, [this] { ++programEnds; });
        using F = RubricaRecord;
        QDir().mkpath(t.archive.folder());
        QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
        file.open(QIODevice::WriteOnly);
        file.write(person({ { F::Cognome, "Rossi" }, { F::Nome, "Mario" }, { F::LuogoNasc, "Roma" },
                              { F::DataNasc, "01/02/1930" }, { F::Indirizzo, "Via Verdi" }, { F::Num, "3" },
                              { F::Citta, "Milano" }, { F::Prov, "MI" }, { F::CodPostale, "20100" } })
                       .toBytes());
        file.write(person({ { F::Cognome, "Bianchi" }, { F::Nome, "Anna" }, { F::LuogoNasc, "Torino" } }).toBytes());
    }

    bool isOpen(const QString& name) const
    {
        QWidget* window = t.windows.find(name);
        return window && window->isVisible();
    }

    // The window that has the focus is the one the road expects.
    ::testing::AssertionResult focusIn(const QString& window) const
    {
        QWidget* focus = focused();
        if (focus && focus->window() == t.windows.find(window)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the focus is on " << described(focus).toStdString() << " of "
                                             << (focus ? focus->window()->objectName().toStdString() : "no window")
                                             << ", not in " << window.toStdString();
    }

    // Where a window closes over another, the window manager gives the activation back to the one under
    // it; the offscreen platform has no window manager, so the test does it when nothing is active.
    ::testing::AssertionResult backIn(const QString& window) const
    {
        if (!QApplication::activeWindow()) {
            if (QWidget* under = t.windows.find(window)) {
                QApplication::setActiveWindow(under);
                QApplication::processEvents();
            }
        }
        return focusIn(window);
    }

    QString textOf(const QString& window, const QString& input) const
    {
        QWidget* live = t.windows.find(window);
        QWidget* control = live ? live->findChild<QWidget*>(input) : nullptr;
        return control ? inputText(control) : QStringLiteral("(no %1)").arg(input);
    }
};

} // namespace

// Start screen, catalogue, birth declaration, a person imported, printed and the window closed, by keys.
TEST_F(KeyboardMainRoadTest, FromTheStartScreenToAPrintedBirthDeclarationAndBack)
{
    t.windows.show(QStringLiteral("frmVernubo3"));
    QApplication::processEvents();
    ASSERT_TRUE(focusIn(QStringLiteral("frmVernubo3")));
    ASSERT_TRUE(isCalled(focused(), QStringLiteral("Avvia")));
    press(Qt::Key_Space);
    ASSERT_TRUE(focusIn(QStringLiteral("frmVernubo")));

    ASSERT_TRUE(tabTo(QStringLiteral("Modulistica")));
    press(Qt::Key_Return);
    auto* catalogue = qobject_cast<QListWidget*>(focused());
    ASSERT_NE(catalogue, nullptr) << "the catalogue did not take the focus: " << described(focused()).toStdString();
    for (int step = 0; step < catalogue->count()
         && !(catalogue->currentItem() && catalogue->currentItem()->text() == QStringLiteral(" - Nascita"));
         ++step) {
        press(Qt::Key_Down);
    }
    ASSERT_NE(catalogue->currentItem(), nullptr);
    ASSERT_EQ(catalogue->currentItem()->text(), QStringLiteral(" - Nascita"));
    press(Qt::Key_Return);
    ASSERT_TRUE(isOpen(QStringLiteral("frmNascita")));
    ASSERT_TRUE(focusIn(QStringLiteral("frmNascita")));

    ASSERT_TRUE(tabTo(QStringLiteral("optMaschio")));
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo(QStringLiteral("Importa Dati")));
    press(Qt::Key_Space);
    ASSERT_TRUE(isOpen(QStringLiteral("FindCity")));
    ASSERT_TRUE(focusIn(QStringLiteral("FindCity")));
    ASSERT_TRUE(tabTo(QStringLiteral("Text1")));
    type(QStringLiteral("ro"));
    press(Qt::Key_Return);
    EXPECT_FALSE(isOpen(QStringLiteral("FindCity")));
    ASSERT_TRUE(backIn(QStringLiteral("frmNascita")));
    EXPECT_EQ(textOf(QStringLiteral("frmNascita"), QStringLiteral("txtCognome")), QStringLiteral("Rossi"));

    t.messages.answer(MessageAnswer::Ok);
    ASSERT_TRUE(tabTo(QStringLiteral("Stampa")));
    press(Qt::Key_Return);
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().first().text, QStringLiteral("Premere OK per dare inizio alla stampa."));
    ASSERT_EQ(t.printer.documents().size(), 1);
    EXPECT_TRUE(listing::matches(
        t.printer.documents().first(), listing::read(QStringLiteral(LISTINGS_DIR "/frmNascita.filled.txt"))));
    EXPECT_EQ(t.printer.jobNames(), QStringList { QStringLiteral("Nascita - ROSSI MARIO") });

    ASSERT_TRUE(tabTo(QStringLiteral("Chiudi")));
    press(Qt::Key_Space);
    EXPECT_EQ(t.windows.find(QStringLiteral("frmNascita")), nullptr);
    EXPECT_TRUE(isOpen(QStringLiteral("frmVernubo")));
    EXPECT_TRUE(focusIn(QStringLiteral("frmVernubo")));
    EXPECT_EQ(programEnds, 0);
}

// The archive's record list, reached by its picture button and by Ctrl+T, opens the chosen record by
// Enter, whether chosen by typing or by the arrows; Escape closes it copying nothing.
TEST_F(KeyboardMainRoadTest, TheArchiveFindsARecordByKeysAndEscapeLeavesTheShownOne)
{
    t.windows.show(QStringLiteral("frmVernubo"));
    QApplication::processEvents();
    ASSERT_TRUE(tabTo(QStringLiteral("Archivio Dati")));
    press(Qt::Key_Space);
    ASSERT_TRUE(isOpen(QStringLiteral("frmArchivio")));
    ASSERT_TRUE(focusIn(QStringLiteral("frmArchivio")));
    const auto shown = [this] {
        return textOf(QStringLiteral("frmArchivio"), QStringLiteral("txtCognome")) + u' '
            + textOf(QStringLiteral("frmArchivio"), QStringLiteral("txtNome"));
    };

    ASSERT_TRUE(tabTo(QStringLiteral("Trova")));
    press(Qt::Key_Space);
    ASSERT_TRUE(focusIn(QStringLiteral("Elenco")));
    ASSERT_TRUE(tabTo(QStringLiteral("Text1")));
    type(QStringLiteral("bi"));
    press(Qt::Key_Return);
    EXPECT_FALSE(isOpen(QStringLiteral("Elenco")));
    ASSERT_TRUE(backIn(QStringLiteral("frmArchivio")));
    EXPECT_EQ(shown(), QStringLiteral("Bianchi Anna"));

    press(Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(focusIn(QStringLiteral("Elenco")));
    ASSERT_TRUE(tabTo(QStringLiteral("List1")));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(isOpen(QStringLiteral("Elenco")));
    ASSERT_TRUE(backIn(QStringLiteral("frmArchivio")));
    EXPECT_EQ(shown(), QStringLiteral("Rossi Mario"));

    press(Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(focusIn(QStringLiteral("Elenco")));
    ASSERT_TRUE(tabTo(QStringLiteral("List1")));
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    EXPECT_EQ(t.windows.find(QStringLiteral("Elenco")), nullptr);
    ASSERT_TRUE(backIn(QStringLiteral("frmArchivio")));
    EXPECT_EQ(shown(), QStringLiteral("Rossi Mario"));
    EXPECT_TRUE(t.messages.asked().isEmpty());
}

// The tax-code window's "Importa Dati" and its picker, by keys.
TEST_F(KeyboardMainRoadTest, TheTaxCodeWindowImportsAPersonByKeys)
{
    t.windows.show(QStringLiteral("frmVernubo"));
    QApplication::processEvents();
    ASSERT_TRUE(tabTo(QStringLiteral("Codice Fiscale")));
    press(Qt::Key_Space);
    ASSERT_TRUE(isOpen(QStringLiteral("frmBrimol")));
    ASSERT_TRUE(focusIn(QStringLiteral("frmBrimol")));

    ASSERT_TRUE(tabTo(QStringLiteral("Importa Dati")));
    press(Qt::Key_Space);
    ASSERT_TRUE(focusIn(QStringLiteral("FindCode")));
    ASSERT_TRUE(tabTo(QStringLiteral("List1")));
    // Opened by a key, the list shows its first entry chosen: Enter takes it.
    press(Qt::Key_Return);
    EXPECT_FALSE(isOpen(QStringLiteral("FindCode")));
    ASSERT_TRUE(backIn(QStringLiteral("frmBrimol")));
    for (const auto& [input, text] : { std::pair { "txtCognome", "Bianchi" }, std::pair { "txtNome", "Anna" },
             std::pair { "txtComune", "Torino" } }) {
        EXPECT_EQ(textOf(QStringLiteral("frmBrimol"), QString::fromLatin1(input)), QString::fromLatin1(text)) << input;
    }
}

namespace {

// An option of an exclusive group is one Tab stop with the rest of its group: the arrows move
// between them. It is reached when the arrows lead to it from an option of its group that Tab reached.
bool reachedByArrows(QAbstractButton* option, const QSet<QWidget*>& reached)
{
    QButtonGroup* group = option->group();
    if (!qobject_cast<QRadioButton*>(option) || !group || !group->exclusive()) {
        return false;
    }
    for (QAbstractButton* member : group->buttons()) {
        if (!reached.contains(member) || !tabTo(member->objectName())) {
            continue;
        }
        for (const Qt::Key arrow : { Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up }) {
            for (qsizetype step = 0; step < group->buttons().size() && focused() != option; ++step) {
                press(arrow);
            }
        }
        if (focused() == option) {
            return true;
        }
    }
    return false;
}

// A button the mouse cannot reach either, under a panel that lies over it (the main window's
// catalogue over its menu): the mouse finds another widget at its middle.
bool isUnderAPanel(QAbstractButton* button)
{
    QWidget* window = button->window();
    QWidget* there = window->childAt(button->mapTo(window, button->rect().center()));
    return there && there != button && !button->isAncestorOf(there);
}

} // namespace

// Every button a user sees and may press takes the focus from the keyboard: it is a stop of its
// window's Tab chain, walked from the focus the window opens with, or an option the arrows reach
// from its group's stop.
TEST_F(KeyboardMainRoadTest, EveryButtonOfEveryWindowTakesTheFocusFromTheKeyboard)
{
    // A window as it opens, or as the user turns it to show buttons it hides at first.
    struct Row {
        QString window;
        const char* state;
        std::function<void(QWidget* window)> turn;
    };
    const auto byKey = [](const char* command, Qt::Key key) {
        return [command, key](QWidget*) {
            ASSERT_TRUE(tabTo(QString::fromUtf8(command)));
            press(key);
        };
    };
    QList<Row> rows;
    for (const char* name : { "frmVernubo3", "Autore", "frmVernubo", "frmInfoVNB", "frmArchivio", "Elenco", "FindCity",
             "FindCode", "frmBrimol", "frmEuro", "frmInfoEuro", "frmGuida" }) {
        rows.append({ QString::fromLatin1(name), "as it opens", {} });
    }
    for (const DeclarationEntry& entry : declarationIndex()) {
        rows.append({ entry.window, "as it opens", {} });
    }
    rows += {
        // The credit shows once the banner has passed, as time goes by.
        { "frmVernubo3", "after the banner's first pass",
            [](QWidget* start) {
                for (int tick = 0; tick < 2000 && start->findChild<QWidget*>("imgPresent")->isHidden(); ++tick) {
                    static_cast<frmVernubo3*>(start)->ScrollBanner();
                }
            } },
        { "frmVernubo", "with its catalogue", byKey("Modulistica", Qt::Key_Return) },
        { "frmArchivio", "on its page of facts", byKey("Stati, Fatti e Qualità Personali", Qt::Key_Space) },
        { "frmCommerci", "on its second page", byKey("Avanti", Qt::Key_Space) },
        { "frmCommerci", "on the office's side", byKey("Mostra Spazio Ufficio Ricevente", Qt::Key_Space) },
        { "frmNotorio", "on the office's side", byKey("Mostra Spazio Ufficio Ricevente", Qt::Key_Space) },
        { "frmGuida", "with a chapter shown", byKey("cvr01", Qt::Key_Space) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window.toStdString() + ", " + row.state);
        t.windows.show(row.window);
        QApplication::processEvents();
        QWidget* window = t.windows.find(row.window);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(focusIn(row.window));
        if (row.turn) {
            row.turn(window);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(focusIn(row.window));
        }
        QWidget* start = focused();
        QSet<QWidget*> reached;
        QStringList walked;
        for (int step = 0; step < 300; ++step) {
            QWidget* focus = focused();
            if (!focus || (step > 0 && focus == start)) {
                break;
            }
            reached.insert(focus);
            walked << described(focus);
            press(Qt::Key_Tab);
        }
        QStringList unreached;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() && !isUnderAPanel(button) && !reached.contains(button)
                && !reachedByArrows(button, reached)) {
                unreached << described(button);
            }
        }
        EXPECT_TRUE(unreached.isEmpty()) << "not reached: " << unreached.join(", ").toStdString()
                                         << "\nthe chain: " << walked.join(" > ").toStdString();
        t.windows.closeAll();
        QApplication::processEvents();
    }
}
