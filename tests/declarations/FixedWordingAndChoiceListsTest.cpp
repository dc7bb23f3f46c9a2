// The housewife's, the military-service and the bereavement declarations: what their windows do
// beyond the template's common behaviour (fixed wording, the list of positions, the deceased's sex
// and the list of relatives, their required inputs).

#include "DeclarationWindowFixture.h"
#include "ListingRun.h"
#include "PageChecks.h"

#include "archive/RubricaRecord.h"
#include "declarations/forms/DeclarationWindows.h"
#include "declarations/picker/FindCity.h"
#include "declarations/picker/PickerWindows.h"
#include "declarations/template/DeclarationWindow.h"
#include "support/TestServices.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

namespace {

// The seven entries the military-service list must show when it opens, in this order. The import
// test also expects the list to be unchanged after a position is filled from the archive.
const QStringList Positions = {
    QStringLiteral("obblighi di leva assolti senza demerito."),
    QStringLiteral("obblighi di leva rinviati per motivi di studio."),
    QStringLiteral("esentato dagli obblighi di leva."),
    QStringLiteral("dispensato dagli obblighi di leva."),
    QStringLiteral("riformato dagli obblighi di leva."),
    QStringLiteral("arruolato in attesa di chiamata."),
    QStringLiteral("congedato per fine ferma."),
};
// The relatives' list before any sex of the deceased is chosen: both sexes' words, with "nipote"
// only once. A reopened bereavement window must show exactly this again.
const QStringList EveryRelative
    = names({ "marito", "moglie", "figlio", "figlia", "padre", "madre", "nonno", "nonna", "nipote" });
// The list after FM is clicked. "nipote" is in both this list and the female one, which is why a
// typed "nipote" survives either choice in the refill test.
const QStringList MaleRelatives = names({ "marito", "figlio", "padre", "nonno", "nipote" });
// The list after FF is clicked. Its order matters: the refill test picks "figlia" by its index in
// this list.
const QStringList FemaleRelatives = names({ "moglie", "figlia", "madre", "nonna", "nipote" });

// Tab order of frmLeva. Here txtCodFisc is the list of positions, read through list(), and it
// stands between the address and txtQua.
const QStringList LevaOrder = names({ "txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv",
    "txtCAP", "txtVia", "txtNum", "txtCodFisc", "txtQua", "txtOggi" });
// Tab order of frmMorte: cboParente follows the house number, and the deceased's inputs come
// before txtQua. The radio options are not listed, so neither the Enter walk nor the
// required-input test touches them.
const QStringList MorteOrder = names(
    { "txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv", "txtCAP", "txtVia", "txtNum",
        "cboParente", "txtCodFisc", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte", "txtQua", "txtOggi" });

// One row per window, shared by the opening, Enter-walk, code-page, required-input and Vuota
// tests.
struct WordingCase {
    // Object name passed to open() and openCertification().
    const char* name;
    QString subject; // lblIo when the window opens
    QString birth; // lblNasc when the window opens
    // Whether the window has frmSesso and the declarant's two options. For the bereavement window,
    // the tests also gate the deceased's options and the female relatives' list on it.
    bool sexChoice;
    // Also the focus order the Enter walk must record, and the set that fill() writes.
    QStringList inputs; // every input, in tab order: all of them are required
    // Object name of the combobox, empty when the window has none. For frmLeva it is txtCodFisc.
    QString list; // the window's choice list, if any
    // Compared item by item with entriesOf(), so order counts.
    QStringList entries; // its entries when the window opens
};

// frmCasaling takes the fixture's CommonOrder and has no list. The opening test also checks that
// it alone has no txtCodFisc.
QList<WordingCase> wordingCases()
{
    return {
        { "frmCasaling", QStringLiteral("La sottoscritta"), QStringLiteral("nata a"), false, CommonOrder, {}, {} },
        { "frmLeva", QStringLiteral("Il sottoscritto"), QStringLiteral("nato a"), false, LevaOrder,
            QStringLiteral("txtCodFisc"), Positions },
        { "frmMorte", QStringLiteral("Il/La sottoscritto/a"), QStringLiteral("nato/a a"), true, MorteOrder,
            QStringLiteral("cboParente"), EveryRelative },
    };
}

// The printed lines from first up to the next empty line: one fixed line as the page continued it.
QStringList lineRun(const QStringList& texts, qsizetype first)
{
    // Stops at the first empty text or at the end. If first is already at an empty text, the
    // result is empty and the callers' size checks fail.
    QStringList lines;
    // Example: texts {"posizione1 … posizione20", "posizione21 … posizione30", "", …} with first 0
    // give two lines.
    for (qsizetype i = first; i < texts.size() && !texts.at(i).isEmpty(); ++i) {
        lines.append(texts.at(i));
    }
    return lines;
}

// Adds the choice-list, sex and import checks to the fixture's common window handling.
class FixedWordingAndChoiceListsTest : public DeclarationWindowFixture {
protected:
    // The base SetUp runs first so that t and its window registry exist before the pickers are
    // added.
    void SetUp() override
    {
        DeclarationWindowFixture::SetUp();
        // Registering the picker windows lets picDati_Click show FindCity, which the import test
        // then finds through t.windows.
        registerPickerWindows(t.windows);
    }

    // Returns the control as a combobox. The cast gives null when the named control is another
    // kind of widget.
    static QComboBox* list(DeclarationWindow* window, const QString& name)
    {
        return qobject_cast<QComboBox*>(control(window, name));
    }

    // Reads only the items, in index order. The edit text is not among them, so comparing with the
    // expected entries shows whether typed text was added as an item.
    static QStringList entriesOf(QComboBox* box)
    {
        QStringList entries;
        for (int i = 0; i < box->count(); ++i) {
            entries.append(box->itemText(i));
        }
        return entries;
    }

    // The checked state of the named radio option.
    static bool checked(DeclarationWindow* window, const char* option)
    {
        return qobject_cast<QRadioButton*>(control(window, QString::fromLatin1(option)))->isChecked();
    }

    // Every input filled: the person of the page tables and, for the window's own inputs, a word.
    static void fill(DeclarationWindow* window, const QStringList& inputs)
    {
        // Values come from typedData under the input's own name. Inputs it has no value for, such
        // as cboParente or txtNato, get "padre", a word from the relatives' list.
        const FieldValues data = expected::typedData();
        for (const QString& input : inputs) {
            // listing::setText handles both line edits and the editable lists, since inputs mixes
            // the two.
            listing::setText(control(window, input), data.value(input, QStringLiteral("padre")));
        }
    }

    // Gives an empty name when nothing has focus, so a comparison fails instead of dereferencing
    // null.
    static QString focused()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // The texts of the last printed page joined by blanks: a paragraph reads as one text whatever
    // its line breaks.
    QString printedText() const { return t.printer.lastTexts().join(u' '); }
};

} // namespace

TEST_F(FixedWordingAndChoiceListsTest, OpenWithTheirWordingTheirListsAndTodaysDate)
{
    // Each window is opened, checked and closed before the next one, so no state carries over.
    for (const WordingCase& c : wordingCases()) {
        SCOPED_TRACE(c.name);
        // Passes the lblIo and lblNasc wording the window must show when it opens.
        DeclarationWindow* window = openCertification(c.name, { .subject = c.subject, .birth = c.birth });
        ASSERT_NE(window, nullptr);
        // A window for one sex only has no frame to choose it.
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("frmSesso")) != nullptr, c.sexChoice);
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("optMaschio")) != nullptr, c.sexChoice);
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("optFemmina")) != nullptr, c.sexChoice);
        // Every input opens empty except txtOggi, which already holds the date of signing.
        for (const QString& input : c.inputs) {
            EXPECT_EQ(window->controlText(input),
                input == QLatin1String("txtOggi") ? QStringLiteral("12/12/2026") : QString())
                << input.toStdString();
        }
        // Focus starts at the surname, the first input of every tab order above.
        EXPECT_EQ(focused(), QStringLiteral("txtCognome"));
        // Editable with currentIndex -1: the entries are there, but none is chosen until the user
        // picks or types.
        if (!c.list.isEmpty()) {
            QComboBox* box = list(window, c.list);
            EXPECT_TRUE(box->isEditable());
            EXPECT_EQ(entriesOf(box), c.entries);
            EXPECT_EQ(box->currentIndex(), -1);
        }
        // frmCasaling has no txtCodFisc at all; in frmLeva the name belongs to the list of
        // positions.
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("txtCodFisc")) != nullptr,
            QString::fromLatin1(c.name) != QLatin1String("frmCasaling"));
        window->close();
    }
}

TEST_F(FixedWordingAndChoiceListsTest, TheBereavementWindowOpensWithNeitherSexChosen)
{
    // Neither the declarant's options nor the deceased's FM and FF are checked, and the deceased's
    // captions keep their neutral il/la forms.
    DeclarationWindow* window = open(QStringLiteral("frmMorte"));
    for (const char* option : { "optMaschio", "optFemmina", "FM", "FF" }) {
        EXPECT_FALSE(checked(window, option)) << option;
    }
    EXPECT_EQ(window->controlText(QStringLiteral("lblChe")), QStringLiteral("che il/la"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblNato")), QStringLiteral("nato/a a"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblDataMorte")), QStringLiteral("è morto/a in data"));
    // The deceased's options stand in their own box, apart from the declarant's frame.
    EXPECT_EQ(control(window, QStringLiteral("FM"))->parentWidget()->objectName(), QStringLiteral("Picture3"));
    // Both the deceased's options and Image1 sit in Picture3, so this box is separate from
    // frmSesso.
    EXPECT_EQ(control(window, QStringLiteral("FF"))->parentWidget()->objectName(), QStringLiteral("Picture3"));
    EXPECT_EQ(control(window, QStringLiteral("Image1"))->parentWidget()->objectName(), QStringLiteral("Picture3"));
}

TEST_F(FixedWordingAndChoiceListsTest, EnterWalksTheInputsAndAListNeitherCompletesNorKeepsTheText)
{
    // For each window, start at the first input and press Enter once per input, recording the
    // focused widget before typing into it.
    for (const WordingCase& c : wordingCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        // Focus is set directly on the first input; the walk then relies only on Enter to move it.
        control(window, c.inputs.first())->setFocus();
        QStringList walked;
        for (qsizetype i = 0; i < c.inputs.size(); ++i) {
            QWidget* input = QApplication::focusWidget();
            ASSERT_NE(input, nullptr);
            walked.append(input->objectName());
            // The first letter of an entry: a list that completed would show the whole entry.
            QTest::keyClicks(
                input, input->objectName() == QLatin1String("txtCodFisc") ? QStringLiteral("o") : QStringLiteral("m"));
            // processEvents lets the focus change caused by Enter take effect before the next step
            // reads focusWidget.
            QTest::keyClick(input, Qt::Key_Return);
            QApplication::processEvents();
        }
        // The recorded names must match the tab order exactly, so an input skipped or visited
        // twice fails.
        EXPECT_EQ(walked, c.inputs);
        if (!c.list.isEmpty()) {
            QComboBox* box = list(window, c.list);
            // "o" for positions and "m" for relatives are first letters of entries ("obblighi",
            // "marito"). Finding just that letter proves the list did not complete it.
            EXPECT_EQ(
                box->currentText(), c.list == QLatin1String("txtCodFisc") ? QStringLiteral("o") : QStringLiteral("m"));
            EXPECT_EQ(entriesOf(box), c.entries); // Enter added nothing to the list
        }
        window->close();
    }
}

TEST_F(FixedWordingAndChoiceListsTest, AListsTextRefusesWhatTheCodePageCannotHold)
{
    // Only windows with a choice list take part: the bereavement and military-service windows.
    for (const WordingCase& c : wordingCases()) {
        if (c.list.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        QComboBox* box = list(window, c.list);
        box->setFocus();
        // keyClicks goes to the combobox's line edit, so "nonn" is typed as if by the user.
        QTest::keyClicks(box, QStringLiteral("nonn"));
        box->lineEdit()->insert(QStringLiteral("ò")); // the code page holds it
        // The baseline is taken after the accepted "ò", so only the refusal of Ω adds a beep.
        const int beeps = t.messages.beeps();
        box->lineEdit()->insert(QStringLiteral("Ω"));
        // Ω is refused as it arrives: the text keeps "nonnò" with nothing added.
        EXPECT_EQ(box->currentText(), QStringLiteral("nonnò"));
        EXPECT_EQ(t.messages.beeps(), beeps + 1);
        // Picking an entry afterwards still works: the list keeps its entries and takes the pick.
        box->setCurrentIndex(1);
        // Index 1 is "obblighi di leva rinviati per motivi di studio." for frmLeva and "moglie"
        // for frmMorte.
        EXPECT_EQ(box->currentText(), c.entries.at(1));
        EXPECT_EQ(entriesOf(box), c.entries);
        EXPECT_EQ(t.messages.beeps(), beeps + 1);
        window->close();
    }
}

TEST_F(FixedWordingAndChoiceListsTest, EnterOnTheDeclarantsSexMovesOnButOnTheDeceasedsDoesNothing)
{
    DeclarationWindow* window = open(QStringLiteral("frmMorte"));
    // txtOggi is the last input, so Enter there must reach optMaschio, the declarant's first
    // option.
    control(window, QStringLiteral("txtOggi"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(focused(), QStringLiteral("optMaschio"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    // Enter on optMaschio moves focus away. lblIo keeps its neutral wording, so the option was not
    // checked by Enter.
    EXPECT_NE(focused(), QStringLiteral("optMaschio"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("Il/La sottoscritto/a"));

    // On the deceased's options, Enter neither moves focus nor checks the option.
    for (const char* option : { "FM", "FF" }) {
        QWidget* deceased = control(window, QString::fromLatin1(option));
        deceased->setFocus();
        QTest::keyClick(deceased, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(focused(), QString::fromLatin1(option));
        EXPECT_FALSE(checked(window, option));
    }
}

TEST_F(FixedWordingAndChoiceListsTest, TheDeceasedsSexRefillsTheListAndTurnsTheRelativeNamed)
{
    struct Case {
        const char* typed;
        const char* option;
        const char* then; // the relationship after the choice
    };
    // An exact entry turns into its counterpart for the chosen sex ("madre" then FM gives
    // "padre"). A word already of that sex, and "nipote", stays. Anything not exactly an entry is
    // cleared: different case, added blanks, an unknown word, or nothing.
    const Case cases[] = {
        { "madre", "FM", "padre" },
        { "padre", "FF", "madre" },
        { "marito", "FF", "moglie" },
        { "moglie", "FF", "moglie" },
        { "figlia", "FM", "figlio" },
        { "nonno", "FF", "nonna" },
        { "nipote", "FM", "nipote" },
        { "nipote", "FF", "nipote" },
        // None of the words exactly as the list writes them: emptied.
        { "Madre", "FM", "" },
        { "moglie ", "FF", "" },
        { " padre", "FM", "" },
        { "cognato", "FM", "" },
        { "", "FF", "" },
    };
    DeclarationWindow* window = open(QStringLiteral("frmMorte"));
    QComboBox* relatives = list(window, QStringLiteral("cboParente"));
    // One window serves every row. Rows such as "marito" then FF click an option that is already
    // checked and still expect the word turned, so a repeated click refills too.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " then " + c.option);
        const bool male = QString::fromLatin1(c.option) == QLatin1String("FM");
        // setEditText sets the text without choosing an entry, as typing would.
        relatives->setEditText(QString::fromUtf8(c.typed));
        click(control(window, QString::fromLatin1(c.option)));
        EXPECT_EQ(relatives->currentText(), QString::fromUtf8(c.then));
        EXPECT_EQ(entriesOf(relatives), male ? MaleRelatives : FemaleRelatives);
        // After the refill no entry is selected, even when the text equals one of them.
        EXPECT_EQ(relatives->currentIndex(), -1);
        // The deceased's three captions follow the option just clicked.
        EXPECT_EQ(
            window->controlText(QStringLiteral("lblChe")), male ? QStringLiteral("che il") : QStringLiteral("che la"));
        EXPECT_EQ(
            window->controlText(QStringLiteral("lblNato")), male ? QStringLiteral("nato a") : QStringLiteral("nata a"));
        EXPECT_EQ(window->controlText(QStringLiteral("lblDataMorte")),
            male ? QStringLiteral("è morto in data") : QStringLiteral("è morta in data"));
    }
    // A word picked from the list goes the same way.
    click(control(window, QStringLiteral("FF")));
    // The index is taken from the female list because FF was clicked just before.
    relatives->setCurrentIndex(FemaleRelatives.indexOf(QStringLiteral("figlia")));
    click(control(window, QStringLiteral("FM")));
    EXPECT_EQ(relatives->currentText(), QStringLiteral("figlio"));
}

TEST_F(FixedWordingAndChoiceListsTest, TheTwoSexesAreChosenApartAndOnlyTheDeclarantsMovesTheFocus)
{
    DeclarationWindow* window = open(QStringLiteral("frmMorte"));
    // Picking a relative chooses no sex: the deceased's wording stays neutral.
    list(window, QStringLiteral("cboParente"))->setCurrentIndex(EveryRelative.indexOf(QStringLiteral("moglie")));
    // FF stays unchecked and lblChe keeps its neutral form: a picked word does not set the
    // deceased's sex.
    EXPECT_FALSE(checked(window, "FF"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblChe")), QStringLiteral("che il/la"));

    // Focus is left on txtData, so that a click which moves the focus shows up.
    control(window, QStringLiteral("txtData"))->setFocus();
    // Clicking FM leaves focus where it was, while clicking optFemmina sends it to the surname.
    qobject_cast<QRadioButton*>(control(window, QStringLiteral("FM")))->click();
    EXPECT_EQ(focused(), QStringLiteral("txtData"));
    qobject_cast<QRadioButton*>(control(window, QStringLiteral("optFemmina")))->click();
    EXPECT_EQ(focused(), QStringLiteral("txtCognome"));

    // The two choices hold together: female wording for the declarant, male for the deceased.
    EXPECT_TRUE(checked(window, "optFemmina"));
    EXPECT_TRUE(checked(window, "FM"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblNasc")), QStringLiteral("nata a"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblChe")), QStringLiteral("che il"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblNato")), QStringLiteral("nato a"));
    // "moglie", picked earlier, was turned into "marito" by the FM click.
    EXPECT_EQ(window->controlText(QStringLiteral("cboParente")), QStringLiteral("marito"));

    click(control(window, QStringLiteral("optMaschio")));
    // Changing the declarant's option changes neither the deceased's option nor its wording.
    EXPECT_TRUE(checked(window, "FM")); // the deceased's choice stays
    EXPECT_EQ(window->controlText(QStringLiteral("lblChe")), QStringLiteral("che il"));
}

TEST_F(FixedWordingAndChoiceListsTest, EachRequiredInputLeftBlankGetsThePromptAndCancelGoesToTheSurname)
{
    for (const WordingCase& c : wordingCases()) {
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        // For each required input, all inputs are filled again and then only this one is blanked,
        // so each prompt has exactly one cause.
        for (const QString& blank : c.inputs) {
            SCOPED_TRACE(std::string(c.name) + " " + blank.toStdString());
            fill(window, c.inputs);
            listing::setText(control(window, blank), QStringLiteral("   ")); // blanks only count as empty
            // Focus moves off the surname first, so that Cancel sending it back there can be seen.
            control(window, QStringLiteral("txtQua"))->setFocus();
            expectAsksForTheMissingData(window);
        }
        // Nothing else is required: every input filled, no sex chosen, and the print is offered.
        SCOPED_TRACE(c.name);
        // Filled once more with no sex chosen, to show that the options are not required.
        fill(window, c.inputs);
        expectOffersThePrint(window);
        window->close();
    }
}

TEST_F(FixedWordingAndChoiceListsTest, VuotaEmptiesEveryInputAndKeepsTheListsEntriesAndTheCaptions)
{
    for (const WordingCase& c : wordingCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        fill(window, c.inputs);
        // Only the bereavement window chooses both sexes before Vuota.
        if (c.sexChoice) {
            click(control(window, QStringLiteral("optFemmina")));
            click(control(window, QStringLiteral("FF")));
        }
        // Focus is on txtQua, so that Vuota's move to the surname is visible.
        control(window, QStringLiteral("txtQua"))->setFocus();
        click(control(window, QStringLiteral("lblVuota")));
        for (const QString& input : c.inputs) {
            EXPECT_EQ(window->controlText(input), QString()) << input.toStdString();
        }
        EXPECT_EQ(focused(), QStringLiteral("txtCognome"));
        if (c.sexChoice) {
            // Vuota keeps FF, the female list and the female wording chosen before: only the
            // inputs are emptied.
            EXPECT_EQ(entriesOf(list(window, c.list)), FemaleRelatives);
            EXPECT_TRUE(checked(window, "FF"));
            EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
            EXPECT_EQ(window->controlText(QStringLiteral("lblDataMorte")), QStringLiteral("è morta in data"));
        } else if (!c.list.isEmpty()) {
            EXPECT_EQ(entriesOf(list(window, c.list)), c.entries);
        }
        // For frmMorte, lblIo still shows the wording that optFemmina set before Vuota.
        EXPECT_EQ(
            window->controlText(QStringLiteral("lblIo")), c.sexChoice ? QStringLiteral("La sottoscritta") : c.subject);
        // The date of signing was emptied too: the print asks for the missing data.
        t.messages.clear();
        // Cancel is queued so the prompt closes without printing.
        t.messages.answer(MessageAnswer::Cancel);
        window->lblStampa_Click();
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Dati insufficienti"));
        window->close();
    }
}

TEST_F(FixedWordingAndChoiceListsTest, TheFilledBereavementPagePrintsTheCaptionsAsTheyStand)
{
    struct Case {
        const char* name;
        QStringList clicks;
        QStringList printed; // pieces of the page, in this order
    };
    // With no sex chosen, the page prints the neutral forms. With optMaschio and FF, each caption
    // takes its own sex.
    const Case cases[] = {
        { "no sex chosen", {},
            { QStringLiteral("Il/La sottoscritto/a ROSSI Mario, nato/a a Roma"),
                QStringLiteral("che il/la cognata di nome Carla Neri nato/a a Genova il 1/1/1950 è morto/a in data "
                               "2/2/2026 a Pisa."),
                QStringLiteral("Il/La sottoscritto/a autorizza il trattamento") } },
        { "a man declares a woman's death", names({ "optMaschio", "FF" }),
            { QStringLiteral("Il sottoscritto ROSSI Mario, nato a Roma"),
                QStringLiteral(
                    "che la cognata di nome Carla Neri nata a Genova il 1/1/1950 è morta in data 2/2/2026 a Pisa."),
                QStringLiteral("Il sottoscritto autorizza il trattamento") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QStringLiteral("frmMorte"));
        // Every input is filled first; the deceased's inputs are then overwritten with the texts
        // below.
        fill(window, MorteOrder);
        for (const QString& option : c.clicks) {
            click(control(window, option));
        }
        // A relationship typed by hand prints as typed; runs of blanks in the paragraph collapse.
        for (const auto& [input, text] :
            { std::pair { "cboParente", "cognata" }, { "txtCodFisc", "Carla   Neri" }, { "txtNato", " Genova" },
                { "txtData", "1/1/1950" }, { "txtDataMorte", "2/2/2026" }, { "txtLuogoMorte", "Pisa" } }) {
            listing::setText(control(window, QString::fromLatin1(input)), QString::fromLatin1(text));
        }
        window->lblStampa_Click();
        ASSERT_EQ(t.printer.documents().size(), 1);
        // All texts of the page joined by blanks, so a piece split across printed lines still
        // matches.
        const QString page = printedText();
        // Each piece is searched from where the previous one was found, so the pieces must appear
        // in order. std::max keeps from in place when a piece is missing and at is -1.
        qsizetype from = 0;
        for (const QString& piece : c.printed) {
            const qsizetype at = page.indexOf(piece, from);
            EXPECT_GE(at, 0) << piece.toStdString() << "\nin: " << page.toStdString();
            from = std::max(from, at);
        }
        window->close();
        // The reset keeps documents().size() at 1 for the next case.
        t.printer.reset();
    }
}

TEST_F(FixedWordingAndChoiceListsTest, APositionPrintsAsTypedAndALongOneGoesOnAtTheNextLine)
{
    DeclarationWindow* window = open(QStringLiteral("frmLeva"));
    fill(window, LevaOrder);
    // Typed by hand, with blanks around it: printed as it stands, not one of the list's entries.
    const QString typed = QStringLiteral("  in servizio civile sostitutivo  ");
    // setEditText puts the text straight into the list's edit field, surrounding blanks included.
    list(window, QStringLiteral("txtCodFisc"))->setEditText(typed);
    window->lblStampa_Click();
    ASSERT_EQ(t.printer.documents().size(), 1);
    // One printed text equals the typed position exactly, with its outer blanks.
    EXPECT_TRUE(t.printer.lastTexts().contains(typed));

    // Wider than the page: nothing is cut, the rest follows on the next line.
    QString longer;
    // Thirty words, "posizione1" to "posizione30", trimmed: wider than one printed line.
    for (int i = 1; i <= 30; ++i) {
        longer += QStringLiteral("posizione%1 ").arg(i);
    }
    longer = longer.trimmed();
    list(window, QStringLiteral("txtCodFisc"))->setEditText(longer);
    window->lblStampa_Click();
    // Two documents, because the printer was not reset after the first print.
    ASSERT_EQ(t.printer.documents().size(), 2);
    const QStringList texts = t.printer.lastTexts();
    // The anchor is the printed text that begins with "posizione1 ".
    const qsizetype first = texts.indexOf(QRegularExpression(QStringLiteral("^posizione1 .*")));
    ASSERT_GE(first, 0);
    const QStringList lines = lineRun(texts, first);
    EXPECT_GE(lines.size(), 2);
    // Joined with blanks, the lines give back the whole position: a break only replaces a blank.
    EXPECT_EQ(lines.join(u' ').toStdString(), longer.toStdString());
    // The longer position still fits on the first page.
    for (const RecordingPrinter::Text& text : t.printer.documents().last()) {
        EXPECT_EQ(text.page, 1);
    }
}

TEST_F(FixedWordingAndChoiceListsTest, ThePlaceAndDateLineKeepsItsBlanksAndALongPlaceGoesOn)
{
    DeclarationWindow* window = open(QStringLiteral("frmCasaling"));
    fill(window, CommonOrder);
    // A double blank inside the place name is kept in the printed "place, date." text.
    listing::setText(control(window, QStringLiteral("txtQua")), QStringLiteral("San  Giovanni"));
    window->lblStampa_Click();
    EXPECT_TRUE(t.printer.lastTexts().contains(QStringLiteral("San  Giovanni, 12/12/2026.")));

    // "Frazione " followed by eight repetitions of the name, trimmed: too long for one line.
    const QString place = QStringLiteral("Frazione ") + QStringLiteral("Sant'Angelo in Vado ").repeated(8).trimmed();
    listing::setText(control(window, QStringLiteral("txtQua")), place);
    window->lblStampa_Click();
    const QStringList texts = t.printer.lastTexts();
    const qsizetype first = texts.indexOf(QRegularExpression(QStringLiteral("^Frazione .*")));
    ASSERT_GE(first, 0);
    const QStringList lines = lineRun(texts, first);
    EXPECT_GE(lines.size(), 2);
    // The continued lines read as the place, ", ", the date and a full stop.
    EXPECT_EQ(lines.join(u' ').toStdString(), (place + QStringLiteral(", 12/12/2026.")).toStdString());
}

TEST_F(FixedWordingAndChoiceListsTest, TheDeceasedsBoxLeavesTheHoverAlone)
{
    DeclarationWindow* window = open(QStringLiteral("frmMorte"));
    // Reads the colour that lblStampa's text is drawn in.
    const auto stampa = [window] {
        return qobject_cast<QLabel*>(control(window, QStringLiteral("lblStampa")))
            ->palette()
            .color(QPalette::WindowText);
    };
    // Hovering lblStampa turns it red. Passing over Picture3 and then Image1 leaves it red; only
    // Picture1 turns it back to black.
    moveOver(control(window, QStringLiteral("lblStampa")));
    ASSERT_EQ(stampa(), QColor(255, 0, 0));
    moveOver(control(window, QStringLiteral("Picture3")));
    moveOver(control(window, QStringLiteral("Image1")));
    EXPECT_EQ(stampa(), QColor(255, 0, 0));
    moveOver(control(window, QStringLiteral("Picture1")));
    EXPECT_EQ(stampa(), QColor(0, 0, 0));
}

TEST_F(FixedWordingAndChoiceListsTest, ImportaDatiFillsThePositionButNoneOfTheDeceasedsData)
{
    // Two archive records: PIETRO with a position padded by leading blanks, and PAOLO, a copy with
    // no position.
    RubricaRecord person;
    person.setField(RubricaRecord::Cognome, QStringLiteral("GALLI"));
    person.setField(RubricaRecord::Nome, QStringLiteral("PIETRO"));
    person.setField(RubricaRecord::Citta, QStringLiteral("LECCO"));
    person.setField(RubricaRecord::Leva, QStringLiteral("  congedato per fine ferma."));
    RubricaRecord noPosition = person;
    noPosition.setField(RubricaRecord::Nome, QStringLiteral("PAOLO"));
    noPosition.setField(RubricaRecord::Leva, QString());
    // Both records are written one after the other into Rubrica.edb in the archive folder.
    QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(person.toBytes());
    file.write(noPosition.toBytes());
    file.close();

    // An ASSERT inside the lambda returns only from the lambda, and the test goes on.
    const auto import = [this](DeclarationWindow* window, const QString& name) {
        window->picDati_Click();
        auto* picker = t.windows.find<FindCity>(QStringLiteral("FindCity"));
        ASSERT_NE(picker, nullptr);
        // Exactly one list entry may start with the given name.
        const QList<QListWidgetItem*> found = picker->list1()->findItems(name, Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1);
        QListWidgetItem* entry = found.first();
        chooseEntry(picker->list1(), entry);
    };

    DeclarationWindow* leva = open(QStringLiteral("frmLeva"));
    // A position is chosen first, so that its replacement by the imported one can be seen.
    list(leva, QStringLiteral("txtCodFisc"))->setCurrentIndex(2);
    import(leva, QStringLiteral("GALLI PIETRO"));
    EXPECT_EQ(leva->controlText(QStringLiteral("txtCognome")), QStringLiteral("GALLI"));
    // The leading blanks are gone and the text equals the list's last entry.
    EXPECT_EQ(leva->controlText(QStringLiteral("txtCodFisc")), QStringLiteral("congedato per fine ferma."));
    EXPECT_EQ(entriesOf(list(leva, QStringLiteral("txtCodFisc"))), Positions);
    // A person with no position on file empties the one chosen before.
    import(leva, QStringLiteral("GALLI PAOLO"));
    EXPECT_EQ(leva->controlText(QStringLiteral("txtNome")), QStringLiteral("PAOLO"));
    // The import writes an empty position too: the one chosen before is not kept.
    EXPECT_EQ(leva->controlText(QStringLiteral("txtCodFisc")), QString());
    leva->close();

    DeclarationWindow* morte = open(QStringLiteral("frmMorte"));
    fill(morte, MorteOrder);
    // FF is chosen before the import, to see whether the import changes the deceased's sex or
    // list.
    click(control(morte, QStringLiteral("FF")));
    // Snapshot of every input and caption, compared after the import.
    const FieldValues before = morte->fieldValues();
    import(morte, QStringLiteral("GALLI PIETRO"));
    const FieldValues after = morte->fieldValues();
    EXPECT_EQ(after.value(QStringLiteral("txtCognome")), QStringLiteral("GALLI"));
    // txtQua takes the imported city, LECCO.
    EXPECT_EQ(after.value(QStringLiteral("txtQua")), QStringLiteral("LECCO"));
    // None of the deceased's inputs, the relationship, the date of signing or the captions change.
    for (const char* kept : { "cboParente", "txtCodFisc", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte",
             "txtOggi", "lblChe", "lblNato", "lblDataMorte", "lblIo" }) {
        EXPECT_EQ(after.value(QString::fromLatin1(kept)), before.value(QString::fromLatin1(kept))) << kept;
    }
    EXPECT_TRUE(checked(morte, "FF"));
    EXPECT_EQ(entriesOf(list(morte, QStringLiteral("cboParente"))), FemaleRelatives);
}

TEST_F(FixedWordingAndChoiceListsTest, AReopenedBereavementWindowStartsFromTheFullList)
{
    // Sexes are chosen and the window is closed; a fresh open must show none of those choices.
    DeclarationWindow* window = open(QStringLiteral("frmMorte"));
    click(control(window, QStringLiteral("FM")));
    click(control(window, QStringLiteral("optFemmina")));
    window->close();
    window = open(QStringLiteral("frmMorte"));
    EXPECT_EQ(entriesOf(list(window, QStringLiteral("cboParente"))), EveryRelative);
    EXPECT_FALSE(checked(window, "FM"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblChe")), QStringLiteral("che il/la"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("Il/La sottoscritto/a"));
}
