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

#include <functional>

namespace {

// Every window of the program: the thirty declarations and the others.
QStringList everyWindow()
{
    QStringList names;
    for (const DeclarationEntry& declaration : declarationIndex()) {
        names << declaration.window;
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

    // Opens the window of that name, finds the control of that name in it, checks it, and closes the
    // window again.
    void checkControl(const char* window, const char* control, const std::function<void(QWidget*)>& check)
    {
        SCOPED_TRACE(std::string(window) + " " + control);
        QWidget* opened = t.windows.use(QString::fromLatin1(window));
        ASSERT_NE(opened, nullptr);
        QWidget* found = opened->findChild<QWidget*>(QString::fromLatin1(control));
        EXPECT_NE(found, nullptr);
        if (found) {
            check(found);
        }
        opened->close();
        QApplication::processEvents();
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
                const bool buttonRole
                    = role == QAccessible::Button || role == QAccessible::RadioButton || role == QAccessible::CheckBox;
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

// The pictures that act as buttons are buttons to a screen reader: each says it is a button and
// what it does, by its caption, its tooltip's words or the words it shows. A tooltip shows from the
// button, which takes the pointer over its picture.
TEST_F(AccessibleNamesTest, EveryPictureThatActsAsAButtonSaysSo)
{
    struct Case {
        const char* window;
        const char* picture;
        const char* name;
        const char* toolTip;
    };
    const Case cases[] = {
        { "frmVernubo3", "cvrBtn", "Avvia", "" },
        { "frmVernubo3", "cvrGuida", "Guida", "" },
        { "frmVernubo3", "cvrEsci", "Esci", "" },
        { "frmVernubo3", "cvrInfo", "Informazioni sul Programma", " Informazioni sul Programma " },
        { "frmVernubo3", "imgPresent", "Informazioni", "" },
        { "frmEuro", "imgInfoEur", "Informazioni sull'Euro", " Informazioni sull'Euro " },
        { "frmEuro", "imgGuida", "Guida", " Guida " },
        { "frmEuro", "imgNewEuro", "Nuovo", " Nuovo " },
        { "frmEuro", "imgCopyEuro", "Copia", " Copia " },
        { "frmEuro", "imgNewLire", "Nuovo", " Nuovo " },
        { "frmEuro", "imgCopyLire", "Copia", " Copia " },
        { "frmBrimol", "imgGuida", "Guida", " Guida " },
        { "frmBrimol", "imgImport", "Importa Dati", " Importa Dati " },
        { "frmBrimol", "imgNuovo", "Nuovo", " Nuovo " },
        { "frmBrimol", "imgCopia", "Copia", " Copia " },
        { "frmGuida", "imgPrint", "Copia negli Appunti", " Copia negli Appunti " },
        { "frmGuida", "imgOpen", "Chiudi", "" },
        { "frmGuida", "imgChi", "CHI", "" },
        { "frmGuida", "imgQuando", "QUANDO", "" },
        { "frmGuida", "imgDove", "DOVE", "" },
        { "frmGuida", "imgCosa", "COSA", "" },
        { "frmNotorio", "imgFuoco", "Mostra Spazio Ufficio Ricevente", "" },
        { "frmNotorio", "Image3", "Indietro", " Indietro " },
        { "frmCommerci", "imgGoUp", "Avanti", " Avanti " },
        { "frmCommerci", "imgTorna", "Indietro", " Indietro " },
    };
    for (const Case& c : cases) {
        checkControl(c.window, c.picture, [&c](QWidget* control) {
            auto* button = qobject_cast<QAbstractButton*>(control);
            ASSERT_NE(button, nullptr) << "not a button";
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            EXPECT_EQ(accessible ? accessible->role() : QAccessible::NoRole, QAccessible::Button);
            EXPECT_EQ(spokenName(button).toStdString(), c.name);
            EXPECT_EQ(button->toolTip().toStdString(), c.toolTip);
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        });
    }
}

// The caption the rule finds for inputs of the real windows, where a looser or stricter rule goes
// wrong: a sheet's red hint wins over the words before the box and over the statement above it, a
// hint never names the box of the row under it, the archive's caption stands above its box, the
// converter's unit stands to its right, "DICHIARA" stands centred over a body box.
TEST_F(AccessibleNamesTest, EachInputIsNamedAfterTheCaptionThatLabelsIt)
{
    struct Case {
        const char* window;
        const char* input;
        const char* name;
        const char* caption; // the label that becomes the input's buddy; empty: the row names the input
    };
    const Case cases[] = {
        { "frmNascita", "txtCognome", "cognome", "Label2" },
        { "frmNascita", "txtCAP", "CAP", "Label7" },
        { "frmNascita", "txtNum", "n.", "Label11" },
        { "frmResidenz", "txtLuogoNasc", "luogo di nascita", "Label16" },
        { "frmVita", "txtCitta", "città", "Label5" },
        { "frmIva", "txtQua", "luogo", "Label37" },
        { "frmIva", "txtCodFisc", "che il numero della propria partita IVA è il seguente", "Label14" },
        { "frmGenerica", "txtCodFisc", "DICHIARA", "Label13" },
        { "frmStatoCiv", "txtCodFisc", "di essere", "Label14" },
        { "frmArchivio", "txtCodFisc", "Codice Fiscale", "lblCodFisc" },
        { "frmArchivio", "txtProv", "Prov.", "Label1" },
        { "Elenco", "Text1", "Digitare le prime lettere del COGNOME nel riquadro sottostante", "Label3" },
        { "FindCode", "Text1", "Digitare le prime lettere del COGNOME nel riquadro sottostante", "Label3" },
        { "frmEuro", "Text1", "Euro", "lblEuro" },
        { "frmEuro", "Text2", "Lire", "lblLire" },
        { "frmBrimol", "txtGiorno", "Giorno di nascita", "" },
        { "frmMorte", "txtLuogoMorte", "luogo del decesso", "" },
    };
    for (const Case& c : cases) {
        checkControl(c.window, c.input, [&c](QWidget* input) {
            EXPECT_EQ(input->accessibleName().toStdString(), c.name);
            if (!qobject_cast<QComboBox*>(input)) {
                EXPECT_EQ(spokenName(input).toStdString(), c.name);
            }
            if (*c.caption) {
                auto* caption = input->window()->findChild<QLabel*>(QString::fromLatin1(c.caption));
                ASSERT_NE(caption, nullptr);
                EXPECT_EQ(caption->buddy(), input);
            }
        });
    }
}
