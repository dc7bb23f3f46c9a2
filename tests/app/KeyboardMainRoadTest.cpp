#include "support/PageListing.h"
#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "archive/RubricaRecord.h"
#include "windowing/InputText.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a screen reader calls a widget, else its name.
QString accessibleNameOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).simplified() : QString();
}

QString described(QWidget* widget)
{
    if (!widget) {
        return QStringLiteral("(none)");
    }
    const QString name = accessibleNameOf(widget);
    return name.isEmpty() || name == widget->objectName() ? widget->objectName()
                                                          : widget->objectName() + QStringLiteral(" \"") + name + u'"';
}

bool isCalled(QWidget* widget, const QString& wanted)
{
    return widget && (widget->objectName() == wanted || accessibleNameOf(widget) == wanted);
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

// A key as the user presses it: to the widget that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = focused();
    ASSERT_NE(focus, nullptr) << "no widget has the focus for the key";
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
}

void type(const QString& text)
{
    QWidget* focus = focused();
    ASSERT_NE(focus, nullptr) << "no widget has the focus for the typing";
    QTest::keyClicks(focus, text);
    QApplication::processEvents();
}

// Presses Tab until the focus is on the widget called so, at most once round the window's chain.
::testing::AssertionResult tabTo(const QString& wanted)
{
    QWidget* start = focused();
    QStringList walked;
    for (int step = 0; step < 100; ++step) {
        QWidget* focus = focused();
        if (!focus) {
            return ::testing::AssertionFailure()
                << "the focus left every widget after: " << walked.join(" > ").toStdString();
        }
        if (isCalled(focus, wanted)) {
            return ::testing::AssertionSuccess();
        }
        if (step > 0 && focus == start) {
            break;
        }
        walked << described(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
        QApplication::processEvents();
    }
    return ::testing::AssertionFailure() << "Tab never reaches \"" << wanted.toStdString()
                                         << "\"; the chain walked: " << walked.join(" > ").toStdString();
}

// The person the road imports, with the data of the birth declaration's golden page, and a second
// one listed before him.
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
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(isOpen(QStringLiteral("FindCode")));
    ASSERT_TRUE(backIn(QStringLiteral("frmBrimol")));
    for (const auto& [input, text] : { std::pair { "txtCognome", "Bianchi" }, std::pair { "txtNome", "Anna" },
             std::pair { "txtComune", "Torino" } }) {
        EXPECT_EQ(textOf(QStringLiteral("frmBrimol"), QString::fromLatin1(input)), QString::fromLatin1(text)) << input;
    }
}
