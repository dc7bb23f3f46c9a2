#include "support/QueryWatch.h"
#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "declarations/forms/DeclarationWindows.h"
#include "legislation/RegulationTexts.h"
#include "windowing/AccessibleInterfaces.h"
#include "windowing/PictureButton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Every window of the program: every declaration and the others.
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

    // Opens every window of the program in turn, hands it to visit, and closes it again.
    void visitEveryWindow(const std::function<void(const QString& name, QWidget* window)>& visit)
    {
        for (const QString& name : everyWindow()) {
            ASSERT_TRUE(t.windows.isRegistered(name)) << name.toStdString();
            QWidget* window = t.windows.use(name);
            ASSERT_NE(window, nullptr) << name.toStdString();
            visit(name, window);
            window->close();
            QApplication::processEvents();
        }
    }
};

} // namespace

TEST_F(AccessibleNamesTest, EveryInputAndButtonOfEveryWindowHasAName)
{
    QStringList offenders;
    visitEveryWindow([&offenders](const QString& name, QWidget* window) {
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
    });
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
        { "frmEuro", "imgNewEuro", "Nuovo, conversione in Euro", " Nuovo " },
        { "frmEuro", "imgCopyEuro", "Copia, conversione in Euro", " Copia " },
        { "frmEuro", "imgNewLire", "Nuovo, conversione in Lire", " Nuovo " },
        { "frmEuro", "imgCopyLire", "Copia, conversione in Lire", " Copia " },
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
        { "frmGuida", "cvr04", "Capo I - Disposizioni in materia di dichiarazioni sostitutive.", "" },
        { "frmGuida", "cvr01", "Capo II - Acquisizione ed esibizione di documenti.", "" },
        { "frmGuida", "cvr02", "Capo III - Attestazioni di soggetti privati e certificati non sostituibili.", "" },
        { "frmGuida", "cvr03", "Capo IV - Disposizioni finali.", "" },
        { "frmNotorio", "imgFuoco", "Mostra Spazio Ufficio Ricevente", "" },
        { "frmNotorio", "Image3", "Indietro", " Indietro " },
        { "frmCommerci", "imgGoUp", "Avanti", " Avanti " },
        { "frmCommerci", "imgTorna", "Indietro", " Indietro " },
        { "frmVernubo", "cvrInfo", "Euro/Lire", "" },
        { "frmVernubo", "Image1", "Chiudi", "" },
        { "frmArchivio", "lblCallFatti", "Stati, Fatti e Qualità Personali", "" },
        { "frmArchivio", "lblCallAnagrafe", "Dati Anagrafici e Recapiti", "" },
    };
    for (const Case& c : cases) {
        checkControl(c.window, c.picture, [&c](QWidget* control) {
            auto* button = qobject_cast<QAbstractButton*>(control);
            ASSERT_NE(button, nullptr) << "not a button";
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            EXPECT_EQ(accessible ? accessible->role() : QAccessible::NoRole, QAccessible::Button);
            EXPECT_EQ(spokenName(button).toStdString(), c.name);
            EXPECT_EQ(button->toolTip().toStdString(), c.toolTip);
            EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
        });
    }
}

// The caption the rule finds for inputs of the real windows, where a looser or stricter rule goes
// wrong: a sheet's red hint wins over the words before the box and over the statement above it, a
// hint never names the box of the row under it, the archive's caption stands above its box, the
// converter's unit stands to its right.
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

namespace {

// Puts a value in every input of a window, as a user has done before a screen reader reads it: the
// first entry of a list that has entries, else "10". No handler of the window runs.
void fillEveryInput(QWidget* window)
{
    const QString typed = QStringLiteral("10");
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QSignalBlocker quiet(widget);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->count() > 0) {
                combo->setCurrentIndex(0);
            } else {
                combo->setEditText(typed);
            }
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            list->setCurrentRow(0);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget);
                   edit && !qobject_cast<QComboBox*>(edit->parentWidget())) {
            edit->setText(typed);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            plain->setPlainText(typed);
        }
    }
}

// The controls that act as one with a picture button: its face, its caption or title, its closed
// door.
QSet<QWidget*> partsOfPictureButtons(QWidget* window)
{
    QSet<QWidget*> parts;
    for (PictureButton* button : window->findChildren<PictureButton*>()) {
        parts << button->partner() << button->closedDoor();
        for (QWidget* face : button->findChildren<QWidget*>()) {
            parts << face;
        }
    }
    parts.remove(nullptr);
    return parts;
}

// A picture or a caption that the pointer turns into a hand, and so one a user clicks, that no
// screen reader can press by a name: neither a button nor a part of one, nor a caption that speaks
// its own words.
bool isUnnamedClickablePicture(QWidget* widget, const QSet<QWidget*>& partsOfButtons)
{
    if (!widget->testAttribute(Qt::WA_SetCursor) || widget->cursor().shape() != Qt::PointingHandCursor
        || qobject_cast<QAbstractButton*>(widget) || partsOfButtons.contains(widget)) {
        return false;
    }
    auto* label = qobject_cast<QLabel*>(widget);
    const QString words = label ? label->text() : QString();
    return std::none_of(words.begin(), words.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

// A screen reader walking a filled window finds every input and every clickable picture named, no
// choice list named after the value chosen in it, and no two inputs under one name, save those that
// stand for the same thing.
TEST_F(AccessibleNamesTest, AFilledWindowNamesEachInputAndPictureOnceAndNoListByItsValue)
{
    // Inputs that share a name because they hold the same thing.
    const QSet<QString> sameThing = {};
    // The regulation viewer's pictures with a hand that are no buttons: the ring of the topic shown,
    // which answers no click.
    const QSet<QString> notButtons = { QStringLiteral("frmGuida imgChiPieno"), QStringLiteral("frmGuida imgDovePieno"),
        QStringLiteral("frmGuida imgQuandoPieno"), QStringLiteral("frmGuida imgCosaPieno") };
    QStringList offenders;
    visitEveryWindow([&](const QString& name, QWidget* window) {
        fillEveryInput(window);
        const QSet<QWidget*> partsOfButtons = partsOfPictureButtons(window);
        QHash<QString, QStringList> inputsByName;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->objectName().startsWith(u"qt_")) {
                continue;
            }
            const QString where = name + u' ' + widget->objectName();
            if (isUnnamedClickablePicture(widget, partsOfButtons) && !notButtons.contains(where)) {
                offenders << where + QStringLiteral(": a clickable picture that is no named button");
            }
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && spokenName(button).isEmpty()) {
                offenders << where + QStringLiteral(": a button without a name");
            }
            if (!isInput(widget)) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            const QString spoken = spokenName(widget);
            if (spoken.isEmpty()) {
                offenders << where + QStringLiteral(": an input without a name");
                continue;
            }
            if (qobject_cast<QComboBox*>(widget)) {
                const QString value = accessible->text(QAccessible::Value);
                if (spoken != widget->accessibleName() || value.isEmpty() || spoken == value) {
                    offenders << where + QStringLiteral(": a list named \"") + spoken + QStringLiteral("\" holding \"")
                            + value + u'"';
                }
            }
            inputsByName[spoken].append(widget->objectName());
        }
        for (auto shared = inputsByName.cbegin(); shared != inputsByName.cend(); ++shared) {
            if (shared.value().size() > 1 && !sameThing.contains(name + u' ' + shared.key())) {
                offenders << name + QStringLiteral(": \"") + shared.key() + QStringLiteral("\" names ")
                        + shared.value().join(QStringLiteral(", "));
            }
        }
    });
    EXPECT_TRUE(offenders.isEmpty()) << qPrintable(offenders.join(u'\n'));
}

namespace {

// Whether a description says only what the name says: its words, blanks and case set aside, stand
// in the name.
bool repeatsTheName(const QString& description, const QString& name)
{
    const QString said = description.simplified();
    return !said.isEmpty() && name.simplified().contains(said, Qt::CaseInsensitive);
}

// The offsets a screen reader asks a text about: every one of a short text, the edges and the middle
// of a long one (the regulation's chapters), the end and the caret (-1, -2) and past the end.
QList<int> offsetsToAsk(int length)
{
    QList<int> offsets { -2, -1, length + 1 };
    for (int offset = 0; offset <= length; offset += length <= 64 ? 1 : std::max(1, length / 16)) {
        offsets << offset;
    }
    return offsets << length - 1 << length;
}

} // namespace

// A screen reader says a button's description after its name: a picture button's tooltip, which
// repeats its name with blanks around it or a part of it, is not given as the description, and
// still shows on the screen. No control of any window says its name again as its description.
TEST_F(AccessibleNamesTest, NoControlSaysItsNameAgainAsItsDescription)
{
    struct Case {
        const char* window;
        const char* button;
        const char* toolTip;
    };
    const Case cases[] = {
        { "frmBrimol", "imgImport", " Importa Dati " },
        { "frmBrimol", "imgGuida", " Guida " },
        { "frmVernubo3", "cvrInfo", " Informazioni sul Programma " },
        { "frmEuro", "imgGuida", " Guida " },
        { "frmEuro", "imgInfoEur", " Informazioni sull'Euro " },
        { "frmEuro", "imgCopyEuro", " Copia " },
        { "frmEuro", "imgNewLire", " Nuovo " },
        { "frmGuida", "imgPrint", " Copia negli Appunti " },
        { "frmCommerci", "imgGoUp", " Avanti " },
    };
    for (const Case& c : cases) {
        checkControl(c.window, c.button, [&c](QWidget* control) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
            EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), "");
            EXPECT_EQ(control->toolTip().toStdString(), c.toolTip);
        });
    }
    QStringList offenders;
    visitEveryWindow([&offenders](const QString& name, QWidget* window) {
        fillEveryInput(window);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible) {
                continue;
            }
            const QString description = accessible->text(QAccessible::Description);
            if (repeatsTheName(description, accessible->text(QAccessible::Name))) {
                offenders << name + u' ' + widget->objectName() + QStringLiteral(": \"") + description + u'"';
            }
        }
    });
    EXPECT_TRUE(offenders.isEmpty()) << qPrintable(offenders.join(u'\n'));
}

// A tooltip that says more than the name stays the description.
TEST_F(AccessibleNamesTest, ATooltipThatSaysMoreThanTheNameIsTheDescription)
{
    struct Case {
        const char* name;
        const char* toolTip;
        const char* description;
    };
    const Case cases[] = {
        { "Guida", " Guida ", "" },
        { "Guida", "GUIDA", "" },
        { "Copia, conversione in Euro", " Copia ", "" },
        { "Copia, conversione in Euro", "conversione in", "" },
        { "Guida", "Apre la guida in linea", "Apre la guida in linea" },
        { "Importa", " Importa Dati ", " Importa Dati " },
        { "Copia, conversione in Euro", "Copia in Euro", "Copia in Euro" },
    };
    installAccessibleInterfaces();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.toolTip);
        QPushButton button;
        button.setAccessibleName(QString::fromUtf8(c.name));
        button.setToolTip(QString::fromUtf8(c.toolTip));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), c.description);
    }
}

// A screen reader asks every text of a window for its characters, words, sentences, lines and
// paragraphs at, before and after an offset; the birth declaration's "cognome" holding ROSSI, asked
// for the word at the end of its text as Orca asks on Ctrl+Left and Ctrl+Right, kept the program
// busy for good. Every text of every window, filled, answers every query at once with a stretch of
// its text.
TEST_F(AccessibleNamesTest, EveryTextOfAFilledWindowAnswersEveryTextQueryAtOnce)
{
    constexpr QAccessible::TextBoundaryType boundaries[]
        = { QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary };
    QueryWatch watch;
    int texts = 0;
    visitEveryWindow([&watch, &boundaries, &texts](const QString& name, QWidget* window) {
        fillEveryInput(window);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
            if (!text) {
                continue;
            }
            ++texts;
            const int length = text->characterCount();
            const QString shown = text->text(0, length);
            for (QAccessible::TextBoundaryType boundary : boundaries) {
                for (int offset : offsetsToAsk(length)) {
                    for (auto ask : { &QAccessibleTextInterface::textBeforeOffset,
                             &QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textAfterOffset }) {
                        const std::string query = (name + u' ' + widget->objectName()).toStdString() + " boundary "
                            + std::to_string(int(boundary)) + " offset " + std::to_string(offset);
                        SCOPED_TRACE(query);
                        watch.asking(query);
                        int start = -5;
                        int end = -5;
                        const QString answer = (text->*ask)(offset, boundary, &start, &end);
                        if (offset < -2 || offset > length) {
                            EXPECT_EQ(start, -1);
                            continue;
                        }
                        ASSERT_TRUE(0 <= start && start <= end && end <= length) << start << " " << end;
                        EXPECT_EQ(answer, shown.mid(start, end - start));
                    }
                }
            }
        }
    });
    EXPECT_GT(texts, 100); // the windows' line boxes, multi-line boxes and lists
}

// What Orca says of a box the focus comes to, where the caret stands at the end of its text: the
// word and the line there, and the text told as one run of attributes, which Orca reads to its end
// ("ROSS" was said for ROSSI and "13/12/202" for the date of signing).
TEST_F(AccessibleNamesTest, TheTextOfAFilledBoxIsReadWholeWithTheCaretAtItsEnd)
{
    struct Case {
        const char* window;
        const char* box;
        QString typed;
        QString lastWord;
    };
    const Case cases[] = {
        { "frmNascita", "txtCognome", QStringLiteral("ROSSI"), QStringLiteral("ROSSI") },
        { "frmNascita", "txtOggi", QStringLiteral("13/12/2026"), QStringLiteral("2026") },
        { "frmArchivio", "txtCognome", QStringLiteral("ROSSI"), QStringLiteral("ROSSI") },
    };
    QueryWatch watch;
    for (const Case& c : cases) {
        checkControl(c.window, c.box, [&c, &watch](QWidget* control) {
            auto* box = qobject_cast<QLineEdit*>(control);
            ASSERT_NE(box, nullptr);
            box->clear();
            QTest::keyClicks(box, c.typed);
            QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
            ASSERT_NE(text, nullptr);
            const int length = int(c.typed.size());
            ASSERT_EQ(text->cursorPosition(), length);
            int start = -5;
            int end = -5;
            watch.asking(std::string(c.window) + " " + c.box + " word at the caret");
            EXPECT_EQ(text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), c.lastWord);
            EXPECT_EQ(end, length);
            watch.asking(std::string(c.window) + " " + c.box + " word at the end");
            EXPECT_EQ(text->textAtOffset(length, QAccessible::WordBoundary, &start, &end), c.lastWord);
            watch.asking(std::string(c.window) + " " + c.box + " line at the caret");
            EXPECT_EQ(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), c.typed);
            EXPECT_EQ(text->attributes(0, &start, &end), QString());
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, length);
        });
    }
}

// Where the caption by an input says too little, or says what another input of the window says, the
// input is named for what it holds: the free-text boxes under "DICHIARA", the child's and the
// deceased's date of birth beside the declarant's, and their sex choices beside the declarant's "M"
// and "F", in a box named for whose sex it is.
TEST_F(AccessibleNamesTest, AControlIsNamedForWhatItHoldsWhereItsCaptionSaysTooLittle)
{
    struct Case {
        const char* window;
        const char* control;
        const char* name;
    };
    const Case cases[] = {
        { "frmDisoccup", "txtCodFisc", "stato di disoccupazione" },
        { "frmStudente", "txtCodFisc", "stato di studente" },
        { "frmTutore", "txtCodFisc", "qualità di legale rappresentante, tutore o curatore" },
        { "frmStudio", "txtCodFisc", "titolo di studio o qualifica professionale" },
        { "frmAssolvo", "txtCodFisc", "obblighi contributivi assolti" },
        { "frmCarico", "txtCodFisc", "persona di cui si vive a carico" },
        { "frmRegistri", "txtCodFisc", "dati dei registri dello stato civile" },
        { "frmGenerica", "txtCodFisc", "contenuto della dichiarazione" },
        { "frmNotorio", "txtCodFisc", "contenuto della dichiarazione" },
        { "frmFiglio", "txtData", "data di nascita del figlio o della figlia" },
        { "frmFiglio", "Picture3", "sesso del figlio o della figlia" },
        { "frmFiglio", "FM", "M, figlio" },
        { "frmFiglio", "FF", "F, figlia" },
        { "frmMorte", "txtData", "data di nascita della persona deceduta" },
        { "frmMorte", "Picture3", "sesso della persona deceduta" },
        { "frmMorte", "FM", "M, deceduto" },
        { "frmMorte", "FF", "F, deceduta" },
    };
    for (const Case& c : cases) {
        checkControl(c.window, c.control, [&c](QWidget* control) {
            EXPECT_EQ(spokenName(control).toStdString(), c.name);
            // The declarant's own sex choice keeps its letters.
            if (qobject_cast<QAbstractButton*>(control)) {
                auto* declarant = control->window()->findChild<QAbstractButton*>(QStringLiteral("optMaschio"));
                ASSERT_NE(declarant, nullptr);
                EXPECT_EQ(spokenName(declarant), QStringLiteral("M"));
            }
        });
    }
}

namespace {

// The value a screen reader reads after a choice list's role, as Orca does on Linux: the text of its
// text box when it has one (or that box's name, when the box holds no text), else its own text.
QString valueAsRead(QAccessibleInterface* list)
{
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* child = list->child(i);
        if (child && child->role() == QAccessible::EditableText) {
            QAccessibleTextInterface* typed = child->textInterface();
            const QString text = typed ? typed->text(0, typed->characterCount()) : QString();
            return text.isEmpty() ? child->text(QAccessible::Name) : text;
        }
    }
    QAccessibleTextInterface* shown = list->textInterface();
    return shown ? shown->text(0, shown->characterCount()) : QString();
}

} // namespace

// A choice list with a value chosen or typed says its caption as its name and the value as its value,
// and the caption that labels it on its panel as the label it is labelled by. A screen reader reads
// the value where it looks for it, and hears an empty list as empty: the text box of an editable list
// has no name of its own to be taken for its text.
TEST_F(AccessibleNamesTest, AChoiceListSaysItsCaptionAsItsNameAndWhatItHoldsAsItsValue)
{
    struct Case {
        const char* window;
        const char* list;
        const char* value; // typed into an editable list, else the entry chosen; empty: nothing
        const char* name;
        const char* caption; // the label it is labelled by; empty: none
    };
    const Case cases[] = {
        { "frmBrimol", "txtGiorno", "10", "Giorno di nascita", "" },
        { "frmBrimol", "txtMese", "10", "Mese di nascita", "" },
        { "frmBrimol", "txtSesso", "F", "Sesso", "" },
        { "frmBrimol", "txtSesso", "", "Sesso", "" },
        { "frmBrimol", "txtProv", "PD", "Provincia", "" },
        { "frmBrimol", "txtProv", "", "Provincia", "" },
        { "frmArchivio", "txtProv", "PD", "Prov.", "Label1" },
        { "frmArchivio", "txtProv", "", "Prov.", "Label1" },
        { "frmMorte", "cboParente", "moglie", "grado di parentela", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        checkControl(c.window, c.list, [&c](QWidget* control) {
            auto* list = qobject_cast<QComboBox*>(control);
            ASSERT_NE(list, nullptr);
            const QString value = QString::fromUtf8(c.value);
            if (list->isEditable()) {
                list->setEditText(value);
            } else {
                list->setCurrentIndex(list->findText(value));
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
            EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.name);
            EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), c.value);
            EXPECT_EQ(valueAsRead(accessible).toStdString(), c.value);
            if (list->isEditable()) {
                // The typing goes to its text box, which the list names.
                QAccessibleInterface* typed = accessible->focusChild();
                ASSERT_NE(typed, nullptr);
                EXPECT_EQ(typed->object(), list->lineEdit());
                EXPECT_EQ(typed->text(QAccessible::Name).toStdString(), "");
            }
            QStringList labels;
            for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
                labels << label->object()->objectName();
            }
            EXPECT_EQ(labels, *c.caption ? QStringList { QString::fromLatin1(c.caption) } : QStringList());
        });
    }
}

// A screen reader finds the archive's page tabs as buttons and turns the page with them.
TEST_F(AccessibleNamesTest, AScreenReaderTurnsTheArchivePageByItsTab)
{
    QWidget* archive = t.windows.use(QStringLiteral("frmArchivio"));
    ASSERT_NE(archive, nullptr);
    QWidget* facts = archive->findChild<QWidget*>(QStringLiteral("picFatti"));
    QWidget* personal = archive->findChild<QWidget*>(QStringLiteral("picAnagrafe"));
    struct Case {
        const char* tab;
        QWidget* shown;
        QWidget* hidden;
    };
    for (const Case& c : { Case { "lblCallFatti", facts, personal }, Case { "lblCallAnagrafe", personal, facts } }) {
        SCOPED_TRACE(c.tab);
        QAccessibleInterface* tab
            = QAccessible::queryAccessibleInterface(archive->findChild<QWidget*>(QString::fromLatin1(c.tab)));
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(tab->actionInterface(), nullptr);
        ASSERT_TRUE(tab->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press is answered first; the page turns as the program takes its next events.
        QApplication::processEvents();
        EXPECT_FALSE(c.shown->isHidden());
        EXPECT_TRUE(c.hidden->isHidden());
    }
    archive->close();
}

// A screen reader opens each chapter of the regulation viewer by pressing its row, which shows the
// chapter's text and leaves the row as the mouse leaves it after a release: title white, diamond
// unlit.
TEST_F(AccessibleNamesTest, AScreenReaderOpensEachChapterOfTheRegulationByItsRow)
{
    struct Case {
        const char* cover;
        const char* title;
        const char* pressedDiamond;
        RegulationChapter chapter;
    };
    const Case cases[] = {
        { "cvr04", "lblCapo4", "imgRec04b", RegulationChapter::CapoI },
        { "cvr01", "lblDpr", "imgRec01b", RegulationChapter::CapoII },
        { "cvr02", "lblMia", "imgRec02b", RegulationChapter::CapoIII },
        { "cvr03", "lblCir", "imgRec03b", RegulationChapter::CapoIV },
    };
    for (const Case& c : cases) {
        checkControl("frmGuida", c.cover, [&c](QWidget* row) {
            auto* shown = row->window()->findChild<QPlainTextEdit*>(QStringLiteral("txtExpla"));
            auto* title = row->window()->findChild<QLabel*>(QString::fromLatin1(c.title));
            QWidget* pressed = row->window()->findChild<QWidget*>(QString::fromLatin1(c.pressedDiamond));
            ASSERT_NE(shown, nullptr);
            ASSERT_NE(title, nullptr);
            ASSERT_NE(pressed, nullptr);
            ASSERT_TRUE(shown->isHidden());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Name), title->text().trimmed());
            ASSERT_NE(accessible->actionInterface(), nullptr);
            ASSERT_TRUE(
                accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_TRUE(QTest::qWaitFor([shown] { return !shown->isHidden(); }));
            EXPECT_EQ(shown->toPlainText(),
                RegulationTexts::chapterText(c.chapter).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(255, 255, 255));
            EXPECT_TRUE(pressed->isHidden());
        });
    }
}

// A press a screen reader makes on a menu item is answered before the command runs: a command that
// opens a box waiting for the user would keep the screen reader waiting for the answer until the box
// is closed. The command runs once the program takes its next events.
TEST_F(AccessibleNamesTest, AScreenReaderPressOfAMenuItemIsAnsweredBeforeItsCommandRuns)
{
    struct Case {
        const char* item;
        std::function<bool(TestServices&)> done;
    };
    const Case cases[] = {
        { "mnuInfo", [](TestServices& t) { return t.windows.find(QStringLiteral("frmInfoVNB")) != nullptr; } },
        { "mnuDimensioni", [](TestServices& t) { return !t.messages.asked().isEmpty(); } },
    };
    QWidget* archive = t.windows.use(QStringLiteral("frmArchivio"));
    ASSERT_NE(archive, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto* item = archive->findChild<QAction*>(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr);
        auto* menu = qobject_cast<QMenu*>(item->associatedObjects().value(0));
        ASSERT_NE(menu, nullptr);
        // As the menu hands it to a screen reader.
        QAccessibleInterface* spoken
            = QAccessible::queryAccessibleInterface(menu)->child(int(menu->actions().indexOf(item)));
        ASSERT_NE(spoken, nullptr);
        ASSERT_NE(spoken->actionInterface(), nullptr);
        spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_FALSE(c.done(t));
        QApplication::processEvents();
        EXPECT_TRUE(c.done(t));
    }
    archive->close();
}

// The help menu's item says its name and its key apart, not the blanks that set the key aside.
TEST_F(AccessibleNamesTest, TheArchiveHelpItemSaysItsNameAndItsKeyApart)
{
    QWidget* archive = t.windows.use(QStringLiteral("frmArchivio"));
    ASSERT_NE(archive, nullptr);
    auto* item = archive->findChild<QAction*>(QStringLiteral("mnuHowTo"));
    auto* menu = archive->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(menu, nullptr);
    // As the menu hands it to a screen reader.
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(items, nullptr);
    QAccessibleInterface* spoken = items->child(int(menu->actions().indexOf(item)));
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->object(), item);
    EXPECT_EQ(spoken->role(), QAccessible::MenuItem);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Guida di in linea"));
    EXPECT_EQ(spoken->text(QAccessible::Accelerator), QStringLiteral("F1"));
    EXPECT_EQ(items->indexOfChild(spoken), menu->actions().indexOf(item));
    EXPECT_EQ(item->text().size(), 40); // the menu still shows the key set aside by blanks
    archive->close();
}
