// The declarations of a child's birth, of family status, of pensioner status and of enrolment in
// public registers: what their windows do beyond the template that every window shares.

#include "DeclarationWindowFixture.h"
#include "PageChecks.h"

#include "archive/RubricaRecord.h"
#include "declarations/picker/FindCity.h"
#include "declarations/picker/PickerWindows.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>

namespace {

// The declarant's words before either sex option is chosen; the windows open with them, and Enter
// on an option must leave them in place.
const QString Neutral = QStringLiteral("Il/La sottoscritto/a");

// One row per window, describing what OpenWithTheirOwnTexts, the Enter walk, the blank checks and
// Vuota expect of it.
struct OwnInputsCase {
    const char* name;
    QString title; // lblTitolo
    QString label14; // its caption when the window opens
    QString ownText; // txtCodFisc when the window opens
    bool multiLine; // txtCodFisc takes Enter as a line break
    QStringList tabOrder; // the inputs, then the options
    QStringList required; // the order the print command tests them in
    QStringList emptied; // the order "Vuota" empties them in
    QString filledOwn; // a value of txtCodFisc for a filled page
};

// Returns the four windows in a fixed order: frmFiglio, frmFamiglia, frmPensione, frmAlbo. Later
// tests take first() as the child's window and at(1) as the family's, so reordering this list
// breaks them.
QList<OwnInputsCase> ownInputsCases()
{
    // The nine inputs every window shares, in tab order. The window's own inputs follow them in
    // the tab order, but in the required order they come after the signing pair instead.
    const QStringList common = names({ "txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv",
        "txtCAP", "txtVia", "txtNum" });
    const QStringList signing = names({ "txtQua", "txtOggi" });
    // Vuota's order differs from the tab order: the address comes before the birth place and date,
    // and txtOggi is emptied too.
    const QStringList emptied = names({ "txtCognome", "txtNome", "txtCitta", "txtProv", "txtCAP", "txtVia", "txtNum",
        "txtLuogoNasc", "txtDataNasc", "txtQua", "txtOggi" });
    const QStringList sexOptions = names({ "optMaschio", "optFemmina" });
    // Only the child's window has txtNato and txtData; the other three have txtCodFisc alone as
    // their own input.
    const QStringList child = names({ "txtCodFisc", "txtNato", "txtData" });
    const QStringList own = names({ "txtCodFisc" });
    // For frmFiglio the tab order runs 9 + 3 + 2 inputs and then FF, FM, optFemmina, optMaschio,
    // 18 stops in all. The other windows end with 12 inputs and then optMaschio, optFemmina. Only
    // frmFiglio opens with an empty, single-line own box.
    return {
        { "frmFiglio", QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita del figlio"),
            QStringLiteral("che il/la figlio/a di nome"), QString(), false,
            common + child + signing + names({ "FF", "FM", "optFemmina", "optMaschio" }), common + signing + child,
            emptied + child, QStringLiteral("Luca") },
        { "frmFamiglia", QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di famiglia"),
            QStringLiteral("che la famiglia convivente è così composta:"),
            QStringLiteral("1. Il dichiarante;\n2. (cognome e nome), (luogo e data di nascita), (rapporto di "
                           "parentela);\n3. (come sopra); ecc."),
            true, common + own + signing + sexOptions, common + signing + own, emptied + own,
            QStringLiteral("1. Il dichiarante;\n2. Rossi Anna, Roma 03/04/1935, moglie.") },
        { "frmPensione",
            QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di pensionato e della "
                           "categoria di pensione"),
            QStringLiteral("di essere"),
            QStringLiteral("(indicare lo stato di pensionato e la categoria di pensione)."), true,
            common + own + signing + sexOptions, common + signing + own, emptied + own,
            QStringLiteral("pensionato di vecchiaia") },
        { "frmAlbo",
            QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione in albi o elenchi tenuti "
                           "dalla pubblica amministrazione"),
            QStringLiteral("di essere iscritto/a nei seguenti albi o elenchi tenuti dalla pubblica amministrazione:"),
            QStringLiteral("(denominazione albo) dal (data di iscrizione)."), true, common + own + signing + sexOptions,
            common + signing + own, emptied + own, QStringLiteral("Albo dei giornalisti dal 10/05/1995") },
    };
}

// Adds helpers to the shared window fixture for filling, focus walking, option state and printing.
class OwnInputsTest : public DeclarationWindowFixture {
protected:
    // Every required input filled.
    static void fill(DeclarationWindow* window, const OwnInputsCase& c)
    {
        // typedData holds eleven values, including txtQua and txtOggi, so after this and the own
        // box every required input is filled.
        const FieldValues data = expected::typedData();
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            setText(window, it.key(), it.value());
        }
        setText(window, QStringLiteral("txtCodFisc"), c.filledOwn);
        // findChild finds txtNato only in the child's window, so txtNato and txtData are set only
        // there.
        if (window->findChild<QWidget*>(QStringLiteral("txtNato"))) {
            setText(window, QStringLiteral("txtNato"), QStringLiteral("Milano"));
            setText(window, QStringLiteral("txtData"), QStringLiteral("03/04/2020"));
        }
    }

    // The next control of the focus chain that Tab stops at.
    static QWidget* nextTabStop(QWidget* from)
    {
        // Goes round the focus chain once, starting after from. It returns nullptr if it comes
        // back to from without meeting a visible, enabled widget that accepts Tab focus.
        for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
                return next;
            }
        }
        return nullptr;
    }

    // The named control must be a radio button (FF, FM, optMaschio or optFemmina); otherwise the
    // cast yields null and the call dereferences it.
    static bool checked(DeclarationWindow* window, const char* option)
    {
        return qobject_cast<QRadioButton*>(control(window, QString::fromLatin1(option)))->isChecked();
    }

    // Prints the filled declaration (every message answered OK) and returns its texts.
    QStringList printFilled(DeclarationWindow* window)
    {
        // Clearing first makes asked() count only this print's messages. The caller sets the
        // answer beforehand, and exactly one message (the confirmation) and one new document are
        // expected.
        t.messages.clear();
        const qsizetype before = t.printer.documents().size();
        window->lblStampa_Click();
        EXPECT_EQ(t.printer.documents().size(), before + 1);
        EXPECT_EQ(t.messages.asked().size(), 1);
        return t.printer.lastTexts();
    }
};

} // namespace

// Each window is opened through the template check with its own title, caption and own text, and
// with the date the fixture supplies.
TEST_F(OwnInputsTest, OpenWithTheirOwnTextsAndNoOptionChosen)
{
    for (const OwnInputsCase& c : ownInputsCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = openCertification(c.name,
            { .title = c.title,
                .introduction = c.label14,
                .own = c.ownText,
                .ownTakesLines = c.multiLine,
                .subject = Neutral,
                .birth = QStringLiteral("nato/a a"),
                .date = QStringLiteral("12/12/2026") });
        ASSERT_NE(window, nullptr);
        // Radio buttons must be unchecked and text inputs empty. txtOggi is skipped because it
        // opens holding a date, and txtCodFisc because openCertification has already compared it
        // with ownText.
        for (const QString& name : c.tabOrder) {
            if (auto* option = qobject_cast<QRadioButton*>(control(window, name))) {
                EXPECT_FALSE(option->isChecked()) << name.toStdString();
            } else if (name != QLatin1String("txtOggi") && name != QLatin1String("txtCodFisc")) {
                EXPECT_EQ(window->controlText(name), QString()) << name.toStdString();
            }
        }
        // Focus starts on the surname input.
        EXPECT_EQ(QApplication::focusWidget(), control(window, Surname));
        window->close();
    }
    // The child's options stand in a box of their own, either side of the arrow.
    DeclarationWindow* child = open(QStringLiteral("frmFiglio"));
    // The child's window has a birth caption of its own, separate from the declarant's lblNasc.
    EXPECT_EQ(child->controlText(QStringLiteral("lblNato")), QStringLiteral("è nato/a a"));
    // FM, FF and the arrow Image1 must all be children of Picture3.
    for (const char* inBox : { "FM", "FF", "Image1" }) {
        EXPECT_EQ(
            control(child, QString::fromLatin1(inBox))->parentWidget(), control(child, QStringLiteral("Picture3")));
    }
    // controlText gives an empty string for FM because it is a button.
    EXPECT_EQ(child->controlText(QStringLiteral("FM")), QString()); // a button, not a text
    EXPECT_TRUE(child->controlText(QStringLiteral("Label40")).endsWith(u'.'));
}

// Checks the Tab chain pair by pair, then presses Enter through every input and checks where focus
// ends.
TEST_F(OwnInputsTest, EnterWalksTheInputsThenTheOptionsInTheWindowsOrder)
{
    for (const OwnInputsCase& c : ownInputsCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        // The focus chain, as Tab walks it.
        for (qsizetype i = 1; i < c.tabOrder.size(); ++i) {
            // Each stop must lead to the next one; for frmFiglio, for example, txtNum leads to
            // txtCodFisc and txtOggi leads to FF.
            EXPECT_EQ(nextTabStop(control(window, c.tabOrder.at(i - 1))), control(window, c.tabOrder.at(i)))
                << c.tabOrder.at(i - 1).toStdString();
        }
        // Enter moves on in every single-line input; a multi-line box takes it as a line break.
        const qsizetype inputs = std::count_if(c.tabOrder.begin(), c.tabOrder.end(),
            [](const QString& name) { return !name.startsWith(u'o') && !name.startsWith(u'F'); });
        // inputs counts the names that start with neither 'o' nor 'F', because every option is
        // named optX, FF or FM: 14 for frmFiglio and 12 for the others.
        QStringList walked;
        control(window, Surname)->setFocus();
        for (qsizetype i = 0; i < inputs; ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            walked.append(focused->objectName());
            // Enter is sent to whatever holds focus, so a broken chain shows up as a wrong name in
            // walked rather than as a crash.
            QTest::keyClick(focused, Qt::Key_Return);
            QApplication::processEvents();
            // A multi-line box keeps focus and gains a newline. Tab then moves on so that each
            // pass still advances by one input.
            if (qobject_cast<QPlainTextEdit*>(focused)) {
                EXPECT_EQ(QApplication::focusWidget(), focused);
                EXPECT_TRUE(window->controlText(focused->objectName()).contains(u'\n'));
                QTest::keyClick(focused, Qt::Key_Tab);
                QApplication::processEvents();
            }
        }
        EXPECT_EQ(walked, c.tabOrder.mid(0, inputs));
        // After the last input, txtOggi, Enter lands on the first option: FF in the child's
        // window, optMaschio elsewhere.
        EXPECT_EQ(QApplication::focusWidget(), control(window, c.tabOrder.at(inputs)));
        window->close();
    }
}

// Enter on FF or FM must keep focus on the button, while on optFemmina or optMaschio it must move
// on. Neither case may check the option.
TEST_F(OwnInputsTest, EnterOnTheChildsOptionsStaysAndOnTheDeclarantsMovesOn)
{
    DeclarationWindow* window = open(QStringLiteral("frmFiglio"));
    // Each pair gives the option's name and whether Enter should take focus away from it.
    for (const auto& [option, movesOn] :
        { std::pair { "FF", false }, { "FM", false }, { "optFemmina", true }, { "optMaschio", true } }) {
        SCOPED_TRACE(option);
        QWidget* button = control(window, QString::fromLatin1(option));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget() != button, movesOn);
        EXPECT_FALSE(checked(window, option)); // Enter chooses nothing
    }
    // Because Enter checked nothing, the captions must still hold their neutral wording.
    EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), Neutral);
    EXPECT_EQ(window->controlText(QStringLiteral("Label14")), QStringLiteral("che il/la figlio/a di nome"));
}

// Blanks each required input in turn while the rest stay filled; every blank must bring the
// missing-data message.
TEST_F(OwnInputsTest, EachRequiredInputIsTestedByItselfAndOnlyBlanksAreEmpty)
{
    for (const OwnInputsCase& c : ownInputsCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        fill(window, c);
        for (const QString& input : c.required) {
            SCOPED_TRACE(input.toStdString());
            const QString kept = window->controlText(input);
            // Three spaces must count as empty, so the check is on trimmed text rather than on
            // length.
            setText(window, input, QStringLiteral("   "));
            // Focus is moved off the blanked input before the print command runs.
            control(window, QStringLiteral("txtQua"))->setFocus();
            expectAsksForTheMissingData(window);
            setText(window, input, kept);
        }
        // None of the blank attempts may have printed a document.
        EXPECT_TRUE(t.printer.documents().isEmpty());
        // A box holding only line breaks is filled: the confirmation comes, not the blank model.
        if (c.multiLine) {
            // A multi-line box holding only "\n\n" is set here and must still lead to the print
            // offer.
            setText(window, QStringLiteral("txtCodFisc"), QStringLiteral("\n\n"));
        }
        expectOffersThePrint(window);
        window->close();
    }
}

TEST_F(OwnInputsTest, VuotaEmptiesTheWindowsInputsAndKeepsEveryOptionAndCaption)
{
    for (const OwnInputsCase& c : ownInputsCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        fill(window, c);
        // FF exists only in the child's window, so its presence identifies that window.
        const bool child = window->findChild<QWidget*>(QStringLiteral("FF")) != nullptr;
        if (child) {
            click(control(window, QStringLiteral("FF")));
        }
        click(control(window, QStringLiteral("optFemmina")));
        // The snapshot is taken after the options are clicked, so it already holds their captions.
        const FieldValues before = window->fieldValues();
        control(window, QStringLiteral("txtQua"))->setFocus();
        click(control(window, QStringLiteral("lblVuota")));
        FieldValues after = window->fieldValues();
        // take() both checks each emptied input and removes it from after. The loop below then
        // compares only the fields Vuota must leave alone.
        for (const QString& input : c.emptied) {
            EXPECT_EQ(after.take(input), QString()) << input.toStdString();
        }
        // Nothing else changed: no caption, and no words the page takes from the options.
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            EXPECT_EQ(it.value(), before.value(it.key())) << it.key().toStdString();
        }
        EXPECT_TRUE(checked(window, "optFemmina"));
        // In other windows both sides are false. In the child's window, FF must still be checked;
        // the && keeps checked() from being called on a missing FF.
        EXPECT_EQ(child, child && checked(window, "FF"));
        EXPECT_EQ(QApplication::focusWidget(), control(window, Surname));
        // Today's date is not put back: the filled page cannot be printed until a date is typed.
        fill(window, c);
        setText(window, QStringLiteral("txtOggi"), QString());
        t.messages.answer(MessageAnswer::Cancel);
        window->lblStampa_Click();
        EXPECT_EQ(t.messages.asked().last().text, IncompleteText);
        window->close();
    }
}

// Of the four windows, only frmAlbo changes Label14 with the declarant's sex: iscritto becomes
// iscritta.
TEST_F(OwnInputsTest, TheSexOptionsSetTheDeclarantsWordsAndTheWindowsOwn)
{
    const QString enrolled = QStringLiteral(" nei seguenti albi o elenchi tenuti dalla pubblica amministrazione:");
    struct Row {
        const char* window;
        QString masculine14;
        QString feminine14;
    };
    const Row rows[] = {
        { "frmFiglio", QStringLiteral("che il/la figlio/a di nome"), QStringLiteral("che il/la figlio/a di nome") },
        { "frmFamiglia", QStringLiteral("che la famiglia convivente è così composta:"),
            QStringLiteral("che la famiglia convivente è così composta:") },
        { "frmPensione", QStringLiteral("di essere"), QStringLiteral("di essere") },
        { "frmAlbo", QStringLiteral("di essere iscritto") + enrolled, QStringLiteral("di essere iscritta") + enrolled },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        DeclarationWindow* window = open(QString::fromLatin1(row.window));
        setText(window, QStringLiteral("txtNome"), QStringLiteral("Maria"));
        // Feminine, masculine, then feminine again, so switching back is checked as well as the
        // first choice.
        for (const bool masculine : { false, true, false }) {
            control(window, QStringLiteral("txtQua"))->setFocus();
            click(control(window, masculine ? QStringLiteral("optMaschio") : QStringLiteral("optFemmina")));
            // Each click rewrites lblIo and lblNasc and sends focus back to the surname, while
            // leaving typed text such as txtNome alone.
            EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), masculine ? "Il sottoscritto" : "La sottoscritta");
            EXPECT_EQ(window->controlText(QStringLiteral("lblNasc")), masculine ? "nato a" : "nata a");
            EXPECT_EQ(window->controlText(QStringLiteral("Label14")), masculine ? row.masculine14 : row.feminine14);
            EXPECT_EQ(QApplication::focusWidget(), control(window, Surname));
            EXPECT_EQ(window->controlText(QStringLiteral("txtNome")), QStringLiteral("Maria"));
        }
        window->close();
    }
}

namespace {

// What the child's window shows and prints after a sequence of option clicks: the last choice of
// each pair counts, and a pair never chosen keeps its neutral words.
struct ChildWording {
    // The defaults are the neutral words each caption shows before its pair is chosen.
    QString io = QStringLiteral("Il/La sottoscritto/a");
    QString nasc = QStringLiteral("nato/a a");
    QString label14 = QStringLiteral("che il/la figlio/a di nome");
    QString nato = QStringLiteral("è nato/a a");
    // In the neutral consent, the line ends with "del/la" and "figlio/a" opens the next line. Once
    // FM or FF is chosen, the noun joins the first line and the next line holds only the law.
    QString consentEnd = QStringLiteral("del/la");
    QString consentNext = QStringLiteral("figlio/a limitatamente a quanto previsto dalla legge 675/1996.");

    // Any name other than optMaschio, optFemmina and FM is treated as FF.
    void apply(const QString& option)
    {
        const QString law = QStringLiteral("limitatamente a quanto previsto dalla legge 675/1996.");
        if (option == QLatin1String("optMaschio")) {
            io = QStringLiteral("Il sottoscritto");
            nasc = QStringLiteral("nato a");
        } else if (option == QLatin1String("optFemmina")) {
            io = QStringLiteral("La sottoscritta");
            nasc = QStringLiteral("nata a");
        } else if (option == QLatin1String("FM")) {
            label14 = QStringLiteral("che il figlio di nome");
            nato = QStringLiteral("è nato a");
            consentEnd = QStringLiteral("del figlio");
            consentNext = law;
        } else {
            label14 = QStringLiteral("che la figlia di nome");
            nato = QStringLiteral("è nata a");
            consentEnd = QStringLiteral("della figlia");
            consentNext = law;
        }
    }
};

} // namespace

TEST_F(OwnInputsTest, TheChildsCaptionsAndConsentFollowEverySequenceOfClicks)
{
    // Every sequence of up to three clicks on the four options, each on a fresh window.
    const QStringList options = names({ "optMaschio", "optFemmina", "FM", "FF" });
    // Starts from the empty sequence. Each pass appends every option to every sequence one
    // shorter, giving 1 + 4 + 16 + 64 = 85 sequences.
    QList<QStringList> sequences { {} };
    for (int length = 1; length <= 3; ++length) {
        // A copy is iterated because appending to sequences while walking it would invalidate the
        // loop.
        for (const QStringList& shorter : QList<QStringList>(sequences)) {
            if (shorter.size() == length - 1) {
                for (const QString& option : options) {
                    sequences.append(shorter + QStringList { option });
                }
            }
        }
    }
    ASSERT_EQ(sequences.size(), 1 + 4 + 16 + 64);
    // The first case is frmFiglio, whose filledOwn is "Luca".
    const OwnInputsCase figlio = ownInputsCases().first();
    for (const QStringList& sequence : sequences) {
        SCOPED_TRACE(sequence.join(u' ').toStdString());
        DeclarationWindow* window = open(QStringLiteral("frmFiglio"));
        fill(window, figlio);
        ChildWording wording;
        for (const QString& option : sequence) {
            control(window, QStringLiteral("txtQua"))->setFocus();
            click(control(window, option));
            // The model is updated after every click, so each step of a sequence is checked, not
            // only its end.
            wording.apply(option);
            EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), wording.io);
            EXPECT_EQ(window->controlText(QStringLiteral("lblNasc")), wording.nasc);
            EXPECT_EQ(window->controlText(QStringLiteral("Label14")), wording.label14);
            EXPECT_EQ(window->controlText(QStringLiteral("lblNato")), wording.nato);
            // The declarant's pair goes back to the surname, the child's to the child's name.
            EXPECT_EQ(QApplication::focusWidget(),
                control(window, option.startsWith(u'F') ? QStringLiteral("txtCodFisc") : Surname));
            // The option just clicked must be checked.
            EXPECT_TRUE(checked(window, option.toLatin1().constData()));
        }
        // The two pairs never clear each other.
        const auto last = [&](const char* a, const char* b) {
            const qsizetype ia = sequence.lastIndexOf(QString::fromLatin1(a));
            const qsizetype ib = sequence.lastIndexOf(QString::fromLatin1(b));
            return std::pair { ia >= 0 && ia > ib, ib >= 0 && ib > ia };
        };
        EXPECT_EQ((std::pair { checked(window, "optMaschio"), checked(window, "optFemmina") }),
            last("optMaschio", "optFemmina"));
        EXPECT_EQ((std::pair { checked(window, "FM"), checked(window, "FF") }), last("FM", "FF"));

        // After FM the expected line is, for example, "che il figlio di nome Luca è nato a Milano
        // il 03/04/2020."
        t.messages.answer(MessageAnswer::Ok);
        const QStringList printed = printFilled(window);
        EXPECT_TRUE(printed.contains(
            wording.label14 + QStringLiteral(" Luca ") + wording.nato + QStringLiteral(" Milano il 03/04/2020.")));
        EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const QString& text) {
            // The surname typed as Rossi is expected in capitals in the declarant's line.
            return text.startsWith(wording.io + QStringLiteral(" ROSSI Mario, ") + wording.nasc + u' ');
        }));
        const qsizetype consent = printed.indexOf(wording.io
            + QStringLiteral(" autorizza il trattamento dei propri dati personali e di quelli ") + wording.consentEnd);
        // On failure, every printed line is shown, joined by '|'.
        ASSERT_GE(consent, 0) << printed.join(u'|').toStdString();
        // The consent sentence continues on the printed line right after the one found.
        EXPECT_EQ(printed.at(consent + 1), wording.consentNext);
        window->close();
    }
}

// Fills only the common data, so each own box keeps its design text. That text must be printed,
// with its line breaks as separate lines.
TEST_F(OwnInputsTest, UntouchedBoxesPrintTheirDesignText)
{
    struct Row {
        const char* window;
        QStringList printed; // consecutive lines after "DICHIARA"
    };
    const Row rows[] = {
        { "frmFamiglia",
            { QStringLiteral("che la famiglia convivente è così composta:"), QString(),
                QStringLiteral("1. Il dichiarante;"),
                QStringLiteral("2. (cognome e nome), (luogo e data di nascita), (rapporto di parentela);"),
                QStringLiteral("3. (come sopra); ecc."), QString() } },
        { "frmPensione",
            { QStringLiteral("di essere (indicare lo stato di pensionato e la categoria di pensione)."), QString() } },
        { "frmAlbo",
            { QStringLiteral("di essere iscritto/a nei seguenti albi o elenchi tenuti dalla pubblica amministrazione:"),
                QString(), QStringLiteral("(denominazione albo) dal (data di iscrizione)."), QString() } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        DeclarationWindow* window = open(QString::fromLatin1(row.window));
        const FieldValues data = expected::typedData();
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            setText(window, it.key(), it.value());
        }
        // The own box still holds its design text, and the print is expected to ask exactly one
        // question.
        t.messages.answer(MessageAnswer::Ok);
        const QStringList printed = printFilled(window);
        const qsizetype heading = printed.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GE(heading, 0);
        // The rows start two lines after "DICHIARA", skipping the line between; blank entries are
        // the empty lines the page puts between paragraphs.
        EXPECT_EQ(printed.mid(heading + 2, row.printed.size()), row.printed);
        window->close();
    }
}

// Moving over lblStampa turns it red. Only frmAlbo turns it black again when the pointer moves
// over Label21 or the own box.
TEST_F(OwnInputsTest, TheRegistersSentenceAndBoxResetTheBarAsTheSheetDoes)
{
    const QColor black(0, 0, 0);
    const QColor red(255, 0, 0);
    for (const char* name : { "frmAlbo", "frmFamiglia", "frmPensione", "frmFiglio" }) {
        SCOPED_TRACE(name);
        const bool resets = QString::fromLatin1(name) == QLatin1String("frmAlbo");
        DeclarationWindow* window = open(QString::fromLatin1(name));
        QWidget* box = control(window, QStringLiteral("txtCodFisc"));
        // A QPlainTextEdit receives mouse moves on its viewport, so the pointer is moved there.
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            box = plain->viewport();
        }
        for (QWidget* over : { control(window, QStringLiteral("Label21")), box }) {
            moveOver(control(window, QStringLiteral("lblStampa")));
            ASSERT_EQ(colourOf(window, "lblStampa"), red);
            moveOver(over);
            EXPECT_EQ(colourOf(window, "lblStampa"), resets ? black : red) << over->objectName().toStdString();
        }
        // With the door pressed, the same move closes the window.
        QTest::mousePress(control(window, QStringLiteral("picClose01")), Qt::LeftButton, {}, QPoint(3, 3));
        moveOver(box);
        EXPECT_EQ(t.windows.find(QString::fromLatin1(name)) == nullptr, resets);
        if (!resets) {
            window->close();
        }
    }
    // The child's option box and its arrow keep the pointer to themselves.
    DeclarationWindow* window = open(QStringLiteral("frmFiglio"));
    moveOver(control(window, QStringLiteral("lblStampa")));
    moveOver(control(window, QStringLiteral("Picture3")));
    moveOver(control(window, QStringLiteral("Image1")));
    EXPECT_EQ(colourOf(window, "lblStampa"), red);
}

TEST_F(OwnInputsTest, LongTypedTextGoesOnAtTheNextLineWithEveryWord)
{
    // The child's name and place in a wrapped paragraph, the place of signing in a fixed line: each
    // wider than the page, and nothing lost.
    const OwnInputsCase figlio = ownInputsCases().first();
    DeclarationWindow* window = open(QStringLiteral("frmFiglio"));
    fill(window, figlio);
    const QString name = QStringLiteral("Giovanni Battista Maria Francesco Saverio Luigi Gonzaga Alessandro "
                                        "Massimiliano Ferdinando Vittorio Emanuele Carlo Alberto");
    const QString place = QStringLiteral("Sant'Angelo in Lizzola Montecchio Vallefoglia Pesaro e Urbino");
    // "Castelnuovo" followed by twelve " della Daunia" makes 11 + 12 × 13 = 167 characters, wider
    // than the fixed line.
    const QString signing = QStringLiteral("Castelnuovo") + QStringLiteral(" della Daunia").repeated(12);
    setText(window, QStringLiteral("txtCodFisc"), name);
    setText(window, QStringLiteral("txtNato"), place);
    setText(window, QStringLiteral("txtQua"), signing);
    t.messages.answer(MessageAnswer::Ok);
    printFilled(window);
    const RecordingPrinter::Document& page = t.printer.documents().last();
    // The printed lines from the one that starts so to the next empty line.
    const auto linesFrom = [&page](const QString& start) {
        auto at = std::find_if(page.begin(), page.end(),
            [&start](const RecordingPrinter::Text& text) { return text.text.startsWith(start); });
        QStringList lines;
        for (; at != page.end() && !at->text.isEmpty(); ++at) {
            lines.append(at->text);
        }
        return lines;
    };
    const QStringList child = linesFrom(QStringLiteral("che il/la figlio/a di nome"));
    EXPECT_GE(child.size(), 3);
    // Joining with single spaces must rebuild the whole sentence, so wrapping may only break at
    // spaces and must drop no word.
    EXPECT_EQ(child.join(u' '),
        QStringLiteral("che il/la figlio/a di nome ") + name + QStringLiteral(" è nato/a a ") + place
            + QStringLiteral(" il 03/04/2020."));
    const QStringList placeAndDate = linesFrom(QStringLiteral("Castelnuovo della Daunia"));
    // The signing line wraps onto exactly two lines and ends with the fixture's date.
    EXPECT_EQ(placeAndDate.size(), 2);
    EXPECT_EQ(placeAndDate.join(u' '), signing + QStringLiteral(", 12/12/2026."));
    // The long texts must not push the page onto a second sheet.
    EXPECT_EQ(page.first().page, page.last().page);
}

TEST_F(OwnInputsTest, AFamilyOfMoreThanAHundredLinesPrintsEveryLine)
{
    // The family text has no limit of lines: every member reaches the page.
    DeclarationWindow* window = open(QStringLiteral("frmFamiglia"));
    fill(window, ownInputsCases().at(1));
    QStringList members;
    // 130 lines, each numbered, so that a missing or reordered member changes the compared list.
    for (int i = 1; i <= 130; ++i) {
        members.append(QStringLiteral("%1. componente").arg(i));
    }
    setText(window, QStringLiteral("txtCodFisc"), members.join(u'\n'));
    t.messages.answer(MessageAnswer::Ok);
    const QStringList printed = printFilled(window);
    const qsizetype first = printed.indexOf(members.first());
    ASSERT_GE(first, 0);
    // The members must appear consecutively and in order.
    EXPECT_EQ(printed.mid(first, members.size()), members);
}

TEST_F(OwnInputsTest, ImportingAPersonLeavesTheChildAloneAndReplacesTheOwnBox)
{
    // Registers the picker windows so that picDati_Click can open FindCity.
    registerPickerWindows(t.windows);
    RubricaRecord person;
    person.setField(RubricaRecord::Cognome, QStringLiteral("VERDI"));
    person.setField(RubricaRecord::Nome, QStringLiteral("ANNA"));
    person.setField(RubricaRecord::Citta, QStringLiteral("COMO"));
    // The family is stored with CRLF breaks; the family window must show them as plain newlines.
    person.setField(RubricaRecord::Famiglia, QStringLiteral("VERDI ANNA\r\nBIANCHI LUCA, marito"));
    // The archived pension category and registers are blank.
    QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(person.toBytes());
    file.close();

    struct Row {
        const char* window;
        QString own; // txtCodFisc after the import
    };
    const Row rows[] = {
        { "frmFiglio", QStringLiteral("Luca") },
        { "frmFamiglia", QStringLiteral("VERDI ANNA\nBIANCHI LUCA, marito") },
        { "frmPensione", QString() },
        { "frmAlbo", QString() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        DeclarationWindow* window = open(QString::fromLatin1(row.window));
        setText(window, QStringLiteral("txtCodFisc"), QStringLiteral("Luca"));
        const bool child = window->findChild<QWidget*>(QStringLiteral("FF")) != nullptr;
        if (child) {
            setText(window, QStringLiteral("txtNato"), QStringLiteral("Lecco"));
            setText(window, QStringLiteral("txtData"), QStringLiteral("01/01/2021"));
            click(control(window, QStringLiteral("FF")));
        }
        click(control(window, QStringLiteral("optMaschio")));
        FieldValues before = window->fieldValues();
        // Opens the picker; choosing its first entry imports the person into the window.
        window->picDati_Click();
        auto* picker = t.windows.find<FindCity>(QStringLiteral("FindCity"));
        ASSERT_NE(picker, nullptr);
        QListWidgetItem* entry = picker->list1()->item(0);
        ASSERT_NE(entry, nullptr);
        chooseEntry(picker->list1(), entry);

        EXPECT_EQ(window->controlText(Surname), QStringLiteral("VERDI"));
        // The person's city also becomes the place of signing.
        EXPECT_EQ(window->controlText(QStringLiteral("txtQua")), QStringLiteral("COMO"));
        EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), row.own);
        // Nothing but the person's fields changed: not the options, their captions, nor the child.
        for (const char* kept : { "lblIo", "lblNasc", "Label14", "lblNato", "txtNato", "txtData", "txtOggi" }) {
            // None of the captions, the child's birth inputs or the date may change on import.
            EXPECT_EQ(window->fieldValues().value(QString::fromLatin1(kept)), before.value(QString::fromLatin1(kept)))
                << kept;
        }
        EXPECT_TRUE(checked(window, "optMaschio"));
        EXPECT_EQ(child, child && checked(window, "FF"));
        window->close();
        // Lets pending events run after closing, before the next window is opened.
        QApplication::processEvents();
    }
}
