// The declarations of studies, student status, civil status and income: what each window shows and
// does beyond what every declaration window does.

#include "DeclarationWindowFixture.h"
#include "ListingRun.h"
#include "PageChecks.h"

#include "declarations/forms/DeclarationWindows.h"
#include "declarations/template/DeclarationPages.h"
#include "support/TestServices.h"
#include "support/UserClick.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace {

// Object names of the four declaration windows, used both to build them and as trace labels. Fact
// names the input that holds the declared fact in each one: a combo list in the civil status
// window and a text box in the other three.
const QString Studio = QStringLiteral("frmStudio");
const QString Studente = QStringLiteral("frmStudente");
const QString StatoCiv = QStringLiteral("frmStatoCiv");
const QString Reddito = QStringLiteral("frmReddito");
const QString Fact = QStringLiteral("txtCodFisc");

// These hints are what the windows put in the fact input when they open. The print test checks
// them against the printed lines joined again with single spaces.
const QString StudioHint = QStringLiteral(
    "di possedere... (indicare il titolo di studio o la qualifica professionale posseduta; gli esami sostenuti; il "
    "titolo di specializzazione, di abilitazione, di formazione, di aggiornamento e di qualificazione tecnica).");
const QString StudenteHint
    = QStringLiteral("di essere studente/ssa (indicare l'anno scolastico o accademico, l'anno di "
                     "iscrizione e la scuola, istituto o facoltà).");
const QString RedditoHint = QStringLiteral("(indicare l'importo annuale percepito).");
const QString RedditoIntroduction = QStringLiteral("di essere nella seguente posizione reddituale o economica:");

// The same five statuses in three wordings, in the same order in each list. The list tests compare
// whole lists, so both the order and every character count.
const QStringList NeutralStatuses = {
    QStringLiteral("celibe/nubile."),
    QStringLiteral("coniugato/a con (cognome e nome) dal (data del matrimonio)."),
    QStringLiteral("separato/a con (cognome e nome) dal (data della separazione)."),
    QStringLiteral("divorziato/a da (cognome e nome) dal (data del divorzio)."),
    QStringLiteral("vedovo/a di (cognome e nome) dal (data della morte del coniuge)."),
};
const QStringList MasculineStatuses = {
    QStringLiteral("celibe."),
    QStringLiteral("coniugato con (cognome e nome) dal (data del matrimonio)."),
    QStringLiteral("separato con (cognome e nome) dal (data della separazione)."),
    QStringLiteral("divorziato da (cognome e nome) dal (data del divorzio)."),
    QStringLiteral("vedovo di (cognome e nome) dal (data della morte del coniuge)."),
};
const QStringList FeminineStatuses = {
    QStringLiteral("nubile."),
    QStringLiteral("coniugata con (cognome e nome) dal (data del matrimonio)."),
    QStringLiteral("separata con (cognome e nome) dal (data della separazione)."),
    QStringLiteral("divorziata da (cognome e nome) dal (data del divorzio)."),
    QStringLiteral("vedova di (cognome e nome) dal (data della morte del coniuge)."),
};

// One row per window for the opening checks. Opening is empty only for civil status, whose list
// starts with nothing chosen.
struct OpeningCase {
    QString name;
    QString title; // lblTitolo
    QString introduction; // Label14, empty where the sheet has none
    QString opening; // what txtCodFisc holds when the window opens
};

// Only the civil status and income rows have an introduction, and only the civil status row lacks
// an opening text. The tests skip or branch on these empty fields.
const QList<OpeningCase> Cases = {
    { Studio, QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), {}, StudioHint },
    { Studente, QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di studente"), {},
        StudenteHint },
    { StatoCiv, QStringLiteral("Dichiarazione sostitutiva della certificazione di stato civile"),
        QStringLiteral("di essere"), {} },
    { Reddito, QStringLiteral("Dichiarazione sostitutiva della certificazione della posizione reddituale o economica"),
        RedditoIntroduction, RedditoHint },
};

// The twelve inputs in the order Return is expected to visit them, with the fact between the
// street number and txtQua. The Vuota test also uses this list as the inputs that must come back
// empty.
const QStringList FactTabOrder = { QStringLiteral("txtCognome"), QStringLiteral("txtNome"),
    QStringLiteral("txtLuogoNasc"), QStringLiteral("txtDataNasc"), QStringLiteral("txtCitta"),
    QStringLiteral("txtProv"), QStringLiteral("txtCAP"), QStringLiteral("txtVia"), QStringLiteral("txtNum"), Fact,
    QStringLiteral("txtQua"), QStringLiteral("txtOggi") };

// Opens one declaration window at a time, reaches its controls by object name, and drives printing
// through the scripted message boxes and recording printer held in t.
class OpeningTextAndCivilStatus : public ::testing::Test {
protected:
    DeclarationWindow& open(const QString& name)
    {
        if (const DeclarationEntry* declaration = findDeclaration(name)) {
            // reset deletes any window opened earlier in the same test before the new one takes
            // its place, so the looping tests never hold two windows.
            m_window.reset(buildDeclarationWindow(t.windows, *declaration));
        }
        EXPECT_NE(m_window, nullptr) << name.toStdString();
        // Showing the window and making it active lets focus changes and simulated key clicks
        // reach its inputs.
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        return *m_window;
    }

    QWidget* control(const QString& name) const
    {
        // The EXPECT reports the missing name when the window's control map has no such entry.
        QWidget* widget = m_window->controls()[name];
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // This only makes sense on the civil status window; elsewhere Fact is not a combo box and the
    // cast yields nullptr.
    QComboBox* statusList() const { return qobject_cast<QComboBox*>(control(Fact)); }

    void type(const QString& name, const QString& text) const { listing::setText(control(name), text); }

    // Every input but the declared fact, as a person's data.
    void fillPerson() const
    {
        // Each key of the expected data is a control name. The fact is not among them, so the fact
        // input keeps whatever it held.
        const FieldValues data = expected::typedData();
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            type(it.key(), it.value());
        }
    }

    void click(const QString& name) const { userClick(control(name)); }

    // The print command with the answer given to its first message; what it asked.
    QList<ScriptedMessageBoxes::Asked> print(MessageAnswer answer)
    {
        // Clearing first makes the returned list hold only what this click asked. The answer is
        // queued before the click because the message comes up during the click.
        t.messages.clear();
        t.messages.answer(answer);
        click(QStringLiteral("lblStampa"));
        return t.messages.asked();
    }

    // Members are destroyed in reverse order of declaration, so the window goes before the
    // services it was built with.
    TestServices t;
    std::unique_ptr<DeclarationWindow> m_window;
};

} // namespace

// For each window this checks the shared layout, then which kind of fact input it has and that
// neither sex option starts checked.
TEST_F(OpeningTextAndCivilStatus, OpenWithTheirTitleTheirDeclaredFactAndTodaysDate)
{
    for (const OpeningCase& c : Cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Only the civil status is chosen from a list; the others are typed in a box of several lines.
        expectOpensAsCertification(open(c.name),
            { .title = c.title,
                .introduction = c.introduction,
                .own = c.opening,
                .ownTakesLines = c.name != StatoCiv,
                .subject = QStringLiteral("Il/La sottoscritto/a"),
                .birth = QStringLiteral("nato/a a"),
                .date = QStringLiteral("12/12/2026") });
        // True for the civil status window only: its fact is a combo box, while the other three
        // use a text box.
        EXPECT_EQ(qobject_cast<QComboBox*>(control(Fact)) != nullptr, c.name == StatoCiv);
        EXPECT_FALSE(qobject_cast<QRadioButton*>(control(QStringLiteral("optMaschio")))->isChecked());
        EXPECT_FALSE(qobject_cast<QRadioButton*>(control(QStringLiteral("optFemmina")))->isChecked());
    }
    // Pins the student hint at 119 characters.
    EXPECT_EQ(StudenteHint.size(), 119);
}

TEST_F(OpeningTextAndCivilStatus, TheCivilStatusListOpensNeutralWithNothingChosen)
{
    open(StatoCiv);
    QComboBox* list = statusList();
    QStringList offered;
    for (int i = 0; i < list->count(); ++i) {
        offered.append(list->itemText(i));
    }
    // The list opens in the neutral wording with no index chosen and is editable, so a phrase
    // outside the list can be typed.
    EXPECT_EQ(offered, NeutralStatuses);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_TRUE(list->isEditable());
    // Its sheet has guide lines of its own lengths.
    EXPECT_EQ(m_window->controlText(QStringLiteral("Label24")), QStringLiteral("- ").repeated(28).trimmed());
    EXPECT_EQ(m_window->controlText(QStringLiteral("Label30")), QStringLiteral("- ").repeated(15).trimmed());
    EXPECT_EQ(m_window->controlText(QStringLiteral("Label31")), QStringLiteral("- - - - - - - - - -  -"));
}

TEST_F(OpeningTextAndCivilStatus, EnterWalksTheInputsInOrderAndBreaksLinesOnlyInABox)
{
    for (const OpeningCase& c : Cases) {
        SCOPED_TRACE(c.name.toStdString());
        open(c.name);
        // Emptying the fact first means one typed letter followed by Return leaves exactly "a\n"
        // in a box and "a" in the list.
        type(Fact, QString());
        // Each pass starts from the focused input, types one letter, presses Return and records
        // the name of the input it was in.
        control(FactTabOrder.first())->setFocus();
        QStringList walked;
        for (qsizetype i = 0; i < FactTabOrder.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            // The list's own text takes the keys: name the list.
            const QString name
                = focused->objectName().isEmpty() ? focused->parentWidget()->objectName() : focused->objectName();
            walked.append(name);
            QTest::keyClicks(focused, QStringLiteral("a"));
            QTest::keyClick(focused, Qt::Key_Return);
            QApplication::processEvents();
            // Without the extra Tab the box would keep the focus, and the next pass would record
            // Fact a second time.
            if (name == Fact && c.name != StatoCiv) {
                // The box takes Enter as a new line and keeps the focus; Tab moves on.
                EXPECT_EQ(m_window->controlText(Fact), QStringLiteral("a\n"));
                EXPECT_EQ(QApplication::focusWidget(), focused);
                QTest::keyClick(focused, Qt::Key_Tab);
                QApplication::processEvents();
            }
        }
        // All twelve inputs were visited once each, in order.
        EXPECT_EQ(walked, FactTabOrder);
        if (c.name == StatoCiv) {
            EXPECT_EQ(m_window->controlText(Fact), QStringLiteral("a")); // one line, no line break
        }
        // Return in today's date moves on past the inputs to the masculine option.
        EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("optMaschio")));
    }
}

TEST_F(OpeningTextAndCivilStatus, TheOpeningTextCountsAsTypedAndPrintsWordForWord)
{
    for (const OpeningCase& c : Cases) {
        // Civil status has no opening text to print, so it is skipped.
        if (c.opening.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(c.name.toStdString());
        open(c.name);
        fillPerson();
        // The person's data plus the unchanged hint count as a complete declaration. The one
        // message is the print confirmation, and Ok lets the page go out.
        const auto asked = print(MessageAnswer::Ok);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().title, QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione"));
        ASSERT_EQ(t.printer.documents().size(), 1);
        // The wrapped lines of the fact, joined again, are the opening text, whole and unchanged.
        const QStringList printed = t.printer.lastTexts();
        // The fact begins two lines below the DICHIARA heading. With an introduction, that line
        // and an empty one come first. For the income window the fact therefore starts at heading
        // plus four.
        const qsizetype heading = printed.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GE(heading, 0);
        qsizetype first = heading + 2;
        if (!c.introduction.isEmpty()) {
            EXPECT_EQ(printed.at(first), c.introduction);
            EXPECT_EQ(printed.at(first + 1), QString());
            first += 2;
        }
        // The fact runs to the next empty line, and the line after that starts the consent
        // paragraph.
        const qsizetype end = printed.indexOf(QString(), first);
        EXPECT_EQ(printed.mid(first, end - first).join(u' '), c.opening);
        EXPECT_TRUE(printed.at(end + 1).startsWith(QStringLiteral("Il/La sottoscritto/a autorizza")));
        // Resetting the printer makes the next case's document count start from zero.
        t.printer.reset();
    }
}

TEST_F(OpeningTextAndCivilStatus, AFactOfBlanksOnlyIsMissingAndOkPrintsTheBlankModel)
{
    for (const OpeningCase& c : Cases) {
        SCOPED_TRACE(c.name.toStdString());
        open(c.name);
        fillPerson();
        // Three blanks and nothing else are trimmed to nothing, so the fact counts as missing.
        type(Fact, QStringLiteral("   "));
        // Focus is moved away first so the test can see the incomplete message send it back to the
        // surname.
        control(QStringLiteral("txtQua"))->setFocus();

        // Cancel on the OK/Cancel information message leaves nothing printed and puts the focus on
        // the surname.
        auto asked = print(MessageAnswer::Cancel);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().text, IncompleteText);
        EXPECT_EQ(asked.first().code, MessageCode::OkCancelInformation);
        EXPECT_EQ(asked.first().title, QStringLiteral("Vernubo 3.0 - Dati insufficienti"));
        EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("txtCognome")));
        EXPECT_TRUE(t.printer.documents().isEmpty());

        // Ok on the same message prints the blank model at once, with no second message.
        asked = print(MessageAnswer::Ok);
        ASSERT_EQ(asked.size(), 1); // the blank model goes out at once
        ASSERT_EQ(t.printer.documents().size(), 1);
        RecordingPrinter model;
        // The reference is the blank model printed from this window's own page description,
        // compared through dump.
        PrintBlankModel(model, m_window->description().page);
        EXPECT_EQ(dump(t.printer.documents().last()), dump(model.documents().last()));
        // Printing the blank model does not clear the three typed blanks.
        EXPECT_EQ(m_window->controlText(Fact), QStringLiteral("   ")); // nothing typed is lost
        t.printer.reset();
    }
}

TEST_F(OpeningTextAndCivilStatus, ABoxHoldingOnlyLineBreaksIsFilled)
{
    // Only blanks are trimmed: the line breaks are text, and each prints as an empty line.
    for (const OpeningCase& c : Cases) {
        // The list holds a single line, so line breaks only matter in the boxes.
        if (c.name == StatoCiv) {
            continue;
        }
        SCOPED_TRACE(c.name.toStdString());
        open(c.name);
        fillPerson();
        // Two line breaks with no other text survive the blank trimming, so the declaration is
        // complete and prints after the single confirmation.
        type(Fact, QStringLiteral("\n\n"));
        const auto asked = print(MessageAnswer::Ok);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().title, QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione"));
        EXPECT_EQ(t.printer.documents().size(), 1);
        t.printer.reset();
    }
}

TEST_F(OpeningTextAndCivilStatus, VuotaEmptiesTheDeclaredFactForGood)
{
    for (const OpeningCase& c : Cases) {
        SCOPED_TRACE(c.name.toStdString());
        open(c.name);
        // Female is chosen before Vuota to show that the option and the subject label derived from
        // it both survive the clearing.
        click(QStringLiteral("optFemmina"));
        control(QStringLiteral("txtQua"))->setFocus();
        click(QStringLiteral("lblVuota"));
        // Every input in the walk order comes back empty, the fact included, so an opening hint is
        // not restored.
        for (const QString& input : FactTabOrder) {
            EXPECT_EQ(m_window->controlText(input), QString()) << input.toStdString();
        }
        EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("txtCognome")));
        EXPECT_TRUE(qobject_cast<QRadioButton*>(control(QStringLiteral("optFemmina")))->isChecked());
        EXPECT_EQ(m_window->controlText(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
        // The introduction is a label, not an input, so Vuota leaves it in place.
        if (!c.introduction.isEmpty()) {
            EXPECT_EQ(m_window->controlText(QStringLiteral("Label14")), c.introduction);
        }
        // Typing the person again is not enough: the declared fact is missing now.
        fillPerson();
        // Cancel keeps anything from printing; only the text of the message is checked.
        const auto asked = print(MessageAnswer::Cancel);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.first().text, IncompleteText);
    }
}

TEST_F(OpeningTextAndCivilStatus, TheCivilStatusListFollowsTheSexAndKeepsItsText)
{
    open(StatoCiv);
    QComboBox* list = statusList();
    // Reads the list's current items on each call, so every step sees the result of the click that
    // came before it.
    const auto offered = [list] {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items.append(list->itemText(i));
        }
        return items;
    };
    struct Step {
        const char* option;
        // Steps run in order on one window, each starting from the state the previous step left.
        const char* typed; // nullptr: the text is left as it stands
        int picked; // the phrase picked after the click, -1 for none
        QStringList offered;
        QString text;
        QString lblIo;
    };
    const Step steps[] = {
        { "optMaschio", nullptr, 4, MasculineStatuses, MasculineStatuses.at(4), QStringLiteral("Il sottoscritto") },
        // The picked phrase stays as it was: it is not turned into the other sex's wording.
        { "optFemmina", nullptr, -1, FeminineStatuses, MasculineStatuses.at(4), QStringLiteral("La sottoscritta") },
        // Choosing the same sex again refills the same five phrases, never ten.
        { "optFemmina", nullptr, -1, FeminineStatuses, MasculineStatuses.at(4), QStringLiteral("La sottoscritta") },
        { "optMaschio", "  separato di fatto", -1, MasculineStatuses, QStringLiteral("  separato di fatto"),
            QStringLiteral("Il sottoscritto") },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.option);
        if (step.typed) {
            type(Fact, QString::fromUtf8(step.typed));
        }
        // Focus is moved to txtQua before each click so the check that focus returns to the
        // surname means something.
        control(QStringLiteral("txtQua"))->setFocus();
        click(QString::fromLatin1(step.option));
        // The pick comes after the click because the click refills the list with that sex's
        // wording. Index 4 in the masculine list is the widowed phrase.
        if (step.picked >= 0) {
            list->setCurrentIndex(step.picked);
        }
        EXPECT_EQ(offered(), step.offered);
        EXPECT_EQ(list->currentText(), step.text);
        EXPECT_EQ(m_window->controlText(QStringLiteral("lblIo")), step.lblIo);
        EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("txtCognome")));
    }

    // "Vuota" empties the text and keeps the masculine phrases and the choice.
    click(QStringLiteral("lblVuota"));
    // Vuota empties the text but keeps the masculine phrases and the male choice.
    EXPECT_EQ(list->currentText(), QString());
    EXPECT_EQ(offered(), MasculineStatuses);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(control(QStringLiteral("optMaschio")))->isChecked());
}

TEST_F(OpeningTextAndCivilStatus, TheCivilStatusPrintsVerbatimOnOneFixedLine)
{
    struct Row {
        const char* name;
        QString text;
        QStringList printed; // the lines it takes before the empty line
    };
    // A phrase of exactly 100 characters, asserted below, too wide for one printed line.
    const QString hundred
        = QStringLiteral("coniugato con Verdi Anna Maria dal 12/05/1990, matrimonio celebrato nel Comune "
                         "di Cassano d'Adda MI.");
    // Each row lists the lines the status takes after "di essere ". In the long row the 100
    // characters split as 81 on the first line, after the 10 characters of "di essere ", and 18 on
    // the next, with the blank between them in neither.
    const Row rows[] = {
        { "a phrase of the list", NeutralStatuses.at(0), { QStringLiteral("di essere celibe/nubile.") } },
        // Typed freely: leading blanks and blanks between words stay, nothing is wrapped.
        { "typed freely", QStringLiteral("  separata   di fatto"),
            { QStringLiteral("di essere   separata   di fatto") } },
        // Wider than the page: the rest goes on at the margin of the next line, none of it is lost.
        { "as long as the archive holds", hundred,
            { QStringLiteral(
                  "di essere coniugato con Verdi Anna Maria dal 12/05/1990, matrimonio celebrato nel Comune di"),
                QStringLiteral("Cassano d'Adda MI.") } },
    };
    ASSERT_EQ(hundred.size(), 100);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        open(StatoCiv);
        fillPerson();
        type(Fact, row.text);
        print(MessageAnswer::Ok);
        ASSERT_EQ(t.printer.documents().size(), 1);
        const RecordingPrinter::Document& page = t.printer.documents().last();
        qsizetype at = 0;
        // Scans the recorded page for the heading. The status line sits two entries below it.
        while (at < page.size() && page.at(at).text != QLatin1String("DICHIARA")) {
            ++at;
        }
        // Makes sure the expected lines and the empty line after them lie within the page before
        // they are read.
        ASSERT_LT(at + 2 + row.printed.size(), page.size());
        at += 2;
        for (const QString& line : row.printed) {
            EXPECT_EQ(page.at(at).text, line);
            // Every status line, continuation included, uses size 14, no bold, no tab and the same
            // x of 600, so a wrapped line restarts at the margin.
            EXPECT_EQ(page.at(at).size, 14);
            EXPECT_FALSE(page.at(at).bold);
            EXPECT_EQ(page.at(at).tab, 0);
            EXPECT_EQ(page.at(at).x, 600);
            ++at;
        }
        EXPECT_EQ(page.at(at).text, QString()); // exactly one empty line before the consent
        EXPECT_EQ(page.at(at + 1).text,
            QStringLiteral("Il/La sottoscritto/a autorizza il trattamento dei propri dati personali limitatamente a "
                           "quanto"));
        // Resetting the printer keeps each row's document count at one.
        t.printer.reset();
    }
}
