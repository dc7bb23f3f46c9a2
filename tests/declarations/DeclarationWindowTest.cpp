/*
 * Checks every declaration window against the behaviour it must show: its opening state, its
 * layout, Enter and Tab order, input rules, sex captions, printing, clearing, help, closing, hover
 * colours, paste limits and screen-reader names. Each fixture test opens a window through the
 * fixture, drives it with Qt test key and mouse events or direct handler calls, and then reads
 * controls by object name. It also reads the fixture's recording services: t.printer for printed
 * documents, t.messages for prompts and beeps, t.help for topics and t.windows for open windows.
 * The windowCases table supplies the per-window captions, input order and design free text that
 * most tests loop over, and fill types the shared page-table data. Where a click shows a prompt,
 * the test clears t.messages and sets its answer before the click, because the counts checked
 * afterwards include only what that click asked. The last test builds windows on its own
 * TestServices to compare a mouse click with a screen-reader toggle.
 */
#include "DeclarationWindowFixture.h"
#include "ListingRun.h"
#include "PageChecks.h"

#include "declarations/forms/DeclarationWindows.h"
#include "declarations/picker/FindCity.h"
#include "declarations/picker/PickerWindows.h"
#include "declarations/template/DeclarationPages.h"
#include "declarations/template/DeclarationWindow.h"
#include "support/TestServices.h"
#include "support/UserPaste.h"
#include "windowing/InputText.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Input order of the windows that carry the multi-line txtCodFisc box, which sits between the
// house number and txtQua; the birth place and date come right after the name here, while
// frmNascita puts them after the address.
const QStringList FreeTextOrder = names({ "txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv",
    "txtCAP", "txtVia", "txtNum", "txtCodFisc", "txtQua", "txtOggi" });

// One row per declaration window, used by the loops that must hold for every window in the table.
struct WindowCase {
    const char* name;
    // Text lblNasc shows before any sex option is chosen.
    QString designBirth;
    // Text lblNasc must show after optMaschio is clicked, and the caption expected on the printed
    // page for a masculine declaration.
    QString masculineBirth;
    // Text lblNasc must show after optFemmina is clicked.
    QString feminineBirth;
    // Inputs in the order Enter must visit them; the same list is what lblVuota must empty and
    // what must open empty apart from the date and free text.
    QStringList tabOrder;
    QString freeText; // the design text of txtCodFisc; empty for a window without it or whose box opens empty

    // Decided by the order list and not by freeText, because frmGenerica has the box but an empty
    // design text.
    bool hasFreeText() const { return tabOrder.contains(QStringLiteral("txtCodFisc")); }
};

// All rows except frmNascita share the short birth captions; rows using the fixture's CommonOrder
// have no free-text box and an empty freeText.
QList<WindowCase> windowCases()
{
    // The design caption covers both sexes; the two below replace it once an option is chosen.
    const QString design = QStringLiteral("nato/a a");
    const QString male = QStringLiteral("nato a");
    const QString female = QStringLiteral("nata a");
    return {
        { "frmNascita", QStringLiteral("di essere nato/a a"), QStringLiteral("di essere nato a"),
            QStringLiteral("di essere nata a"),
            names({ "txtCognome", "txtNome", "txtCitta", "txtProv", "txtCAP", "txtVia", "txtNum", "txtLuogoNasc",
                "txtDataNasc", "txtQua", "txtOggi" }),
            {} },
        { "frmResidenz", design, male, female, CommonOrder, {} },
        { "frmVita", design, male, female, CommonOrder, {} },
        { "frmPolitici", design, male, female, CommonOrder, {} },
        { "frmPenale", design, male, female, CommonOrder, {} },
        { "frmAssolvo", design, male, female, FreeTextOrder,
            QStringLiteral("di aver assolto...(dichiarare l'assolvimento di specifici obblighi contributivi con "
                           "l'indicazione dell'ammontare corrisposto).") },
        { "frmTutore", design, male, female, FreeTextOrder,
            QStringLiteral(
                "di essere... (indicare la qualità di legale rappresentante di persone fisiche o giuridiche, "
                "di tutore, di curatore e simili).") },
        { "frmRegistri", design, male, female, FreeTextOrder,
            QStringLiteral(
                "(indicare i dati contenuti nei registri dello stato civile di cui si è a diretta conoscenza).") },
        { "frmDisoccup", design, male, female, FreeTextOrder,
            QStringLiteral("(indicare lo stato di disoccupazione con eventuale riferimento ai dati di iscrizione "
                           "presso il proprio ufficio di collocamento).") },
        { "frmGenerica", design, male, female, FreeTextOrder, {} }, // the box opens empty
        { "frmCarico", design, male, female, FreeTextOrder,
            QStringLiteral("di vivere a carico di (specificare le generalità e l'indirizzo della persona di cui si è "
                           "a carico).") },
    };
}

// Compared exactly with the text of the error message, so the CR-LF pairs and the blank line
// between the two sentences are part of the expectation.
const QString PrinterErrorText = QStringLiteral("Impossibile stampare l'autocertificazione corrente.\r\n\r\n"
                                                "La stampante potrebbe non essere configurata correttamente.");

// Adds the typing helper shared by the printing, clearing and picker tests to the fixture's window
// and service set-up.
class DeclarationWindowTest : public DeclarationWindowFixture {
protected:
    // Every required input filled with the data of the page tables.
    static void fill(DeclarationWindow* window)
    {
        // Each key of the page-table data is an input name, so every required input gets the value
        // the expected page tables print.
        const FieldValues data = expected::typedData();
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            setText(window, it.key(), it.value());
        }
        // Only windows with the free-text box get this line; a plain page would otherwise try to
        // set an input it does not have. CompleteDataAreConfirmedAndPrintedAsTyped expects exactly
        // this text on the page.
        if (window->findChild<QWidget*>(QStringLiteral("txtCodFisc"))) {
            setText(window, QStringLiteral("txtCodFisc"), QStringLiteral("di aver versato i contributi"));
        }
    }
};

} // namespace

// Every window opens maximised with no sex option checked; all its inputs are empty except the
// date of signing and, where present, the design free text. The expectations passed to
// openCertification are checked by the fixture helper.
TEST_F(DeclarationWindowTest, OpensWithTodaysDateTheDesignCaptionsAndNoSexChosen)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = openCertification(c.name,
            { .subject = QStringLiteral("Il/La sottoscritto/a"),
                .birth = c.designBirth,
                .date = QStringLiteral("12/12/2026") });
        // Asserted because every later line dereferences the window.
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isMaximized());
        // The cast assumes both option controls are radio buttons; a different widget type would
        // give a null pointer here.
        EXPECT_FALSE(qobject_cast<QRadioButton*>(control(window, QStringLiteral("optMaschio")))->isChecked());
        EXPECT_FALSE(qobject_cast<QRadioButton*>(control(window, QStringLiteral("optFemmina")))->isChecked());
        for (const QString& input : c.tabOrder) {
            // txtOggi must hold the fixture's fixed date, txtCodFisc its design text (empty for
            // frmGenerica), and every other input nothing.
            const QString expectedText = input == QLatin1String("txtOggi") ? QStringLiteral("12/12/2026")
                : input == QLatin1String("txtCodFisc")                     ? c.freeText
                                                                           : QString();
            EXPECT_EQ(window->controlText(input), expectedText) << input.toStdString();
        }
        // The box must exist exactly when the row's order lists it, so a window cannot gain or
        // lose the free text unnoticed.
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("txtCodFisc")) != nullptr, c.hasFreeText());
        // The panel behind the command bar keeps its grey design background.
        EXPECT_EQ(
            control(window, QStringLiteral("Picture2"))->palette().color(QPalette::Window), QColor(192, 192, 192));
        window->close();
    }
}

// Each window has exactly eleven guide labels, recognised by their leading "- ". Each must fit on
// one line and overlap no other guide. The place-of-signing caption must end in a comma.
TEST_F(DeclarationWindowTest, EveryGuideLineShowsWholeOnItsLineAndTheCommaAfterThePlaceOfSigning)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        QList<QLabel*> guides;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("- "))) {
                guides.append(label);
            }
        }
        // A label that loses its prefix or an extra one matching it changes the count and fails
        // here before the layout checks.
        ASSERT_EQ(guides.size(), 11);
        for (QLabel* guide : guides) {
            SCOPED_TRACE(guide->objectName().toStdString());
            // Drawn on one line inside its label: nothing wraps out of sight.
            EXPECT_LE(QFontMetrics(guide->font()).horizontalAdvance(guide->text()), guide->width());
            // Pairwise check: with eleven guides each is compared with the ten others, skipping
            // itself.
            for (QLabel* other : guides) {
                EXPECT_TRUE(other == guide || !other->geometry().intersects(guide->geometry()))
                    << other->objectName().toStdString();
            }
        }
        // Label36 is the caption before the date of signing; its trailing comma separates the
        // place from the date.
        EXPECT_TRUE(qobject_cast<QLabel*>(control(window, QStringLiteral("Label36")))->text().endsWith(u','));
        window->close();
    }
}

// Leaving the maximised state must give each window its design client size, in pixels at 15 twips
// per pixel: 9435 / 15 = 629, 9495 / 15 = 633 and 6450 / 15 = 430.
TEST_F(DeclarationWindowTest, RestoredFromMaximizedAWindowTakesItsDesignSize)
{
    // 9435 or 9495 by 6450 twips inside.
    const QMap<QString, int> widths { { "frmNascita", 629 }, { "frmResidenz", 633 }, { "frmVita", 633 },
        { "frmPolitici", 633 }, { "frmPenale", 633 }, { "frmAssolvo", 629 }, { "frmTutore", 629 } };
    // Only the seven windows listed in the map are checked for size.
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        DeclarationWindow* window = open(it.key());
        ASSERT_TRUE(window->isMaximized());
        // Events are processed so the restored geometry is applied before the size is read.
        window->setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), QSize(it.value(), 430));
        window->close();
    }
}

// The date of signing is formatted day/month/year with leading zeros.
TEST_F(DeclarationWindowTest, TheDateOfSigningIsTodayWithTwoDigitDayAndMonth)
{
    // A day and a month that cannot be mistaken for each other, both under ten.
    t.date = QDate(2027, 3, 7);
    // t.date is set before opening, because the window fills txtOggi when it is built; 7 March
    // 2027 must read 07/03/2027, and a swapped day and month would give 03/07/2027.
    DeclarationWindow* window = open(QStringLiteral("frmNascita"));
    EXPECT_EQ(window->controlText(QStringLiteral("txtOggi")), QStringLiteral("07/03/2027"));
}

// Starting at the first input, Enter must move the focus through every input in the row's order,
// then on to optMaschio. The Enter itself must add nothing to the text, and on an option it must
// move on without choosing it.
TEST_F(DeclarationWindowTest, EnterWalksTheInputsInTheWindowsOrder)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        QStringList walked;
        // The walk starts from the first listed input; every later focus change comes only from
        // the keys sent below.
        control(window, c.tabOrder.first())->setFocus();
        // One step per listed input: the focused control is recorded before its key, so a skipped
        // or repeated input shows up in the walked list.
        for (int i = 0; i < c.tabOrder.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            walked.append(focused->objectName());
            // The free-text box is the one input where Enter must stay in place and add a line
            // break, so Tab is sent to leave it.
            if (focused->objectName() == QLatin1String("txtCodFisc")) {
                // A multi-line free text takes Enter as a line break; Tab moves on.
                QTest::keyClick(focused, Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_EQ(QApplication::focusWidget(), focused);
                EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(focused)->toPlainText().contains(u'\n'));
                QTest::keyClick(focused, Qt::Key_Tab);
            } else {
                // A letter is typed before Enter so the check on txtNome can tell whether Enter
                // inserted anything besides it.
                QTest::keyClicks(focused, QStringLiteral("a"));
                QTest::keyClick(focused, Qt::Key_Return);
            }
            QApplication::processEvents();
        }
        // The recorded names must match the order exactly, input by input.
        EXPECT_EQ(walked, c.tabOrder);
        // The Enter itself reached the input unchanged: only the typed letter was added.
        EXPECT_EQ(window->controlText(QStringLiteral("txtNome")), QStringLiteral("a"));
        // After the last input, txtOggi, the focus lands on the masculine option.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("optMaschio"));
        // Enter on an option moves on too, as Tab would, and chooses nothing.
        QWidget* option = QApplication::focusWidget();
        QTest::keyClick(option, Qt::Key_Return);
        QApplication::processEvents();
        // Focus must have left the option, and the unchanged design caption shows the option was
        // not checked by Enter.
        EXPECT_NE(QApplication::focusWidget(), option);
        EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("Il/La sottoscritto/a"));
        window->close();
    }
}

// The province box keeps at most two characters and capitalises plain letters as they are typed;
// other inputs keep their case.
TEST_F(DeclarationWindowTest, TheProvinceTakesTwoCharactersAndLettersInCapitals)
{
    DeclarationWindow* window = open(QStringLiteral("frmPenale"));
    auto* province = qobject_cast<QLineEdit*>(control(window, QStringLiteral("txtProv")));
    province->setFocus();
    // Three letters typed: the third is dropped by the two-character limit and the first two come
    // out in capitals, giving "MI".
    QTest::keyClicks(province, QStringLiteral("mix"));
    EXPECT_EQ(province->text(), QStringLiteral("MI"));
    province->clear();
    // A digit passes as typed, and the accented key sent as a raw key event with its own text is
    // kept lower case, giving "1à".
    QTest::keyClicks(province, QStringLiteral("1"));
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Agrave, Qt::NoModifier, QStringLiteral("à"));
    QApplication::sendEvent(province, &accented);
    EXPECT_EQ(province->text(), QStringLiteral("1à"));
    // Other inputs keep the case they are typed in.
    auto* town = qobject_cast<QLineEdit*>(control(window, QStringLiteral("txtCitta")));
    QTest::keyClicks(town, QStringLiteral("milano"));
    EXPECT_EQ(town->text(), QStringLiteral("milano"));
}

// In every window, clicking an option changes the subject and birth captions to the chosen sex and
// moves the focus to the surname. Switching sex leaves typed text alone.
TEST_F(DeclarationWindowTest, TheSexOptionsSetTheCaptionsAndPutTheFocusInTheSurname)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        // A name is typed and the focus is parked on txtQua so the focus check proves the click
        // moved it to the surname.
        setText(window, QStringLiteral("txtNome"), QStringLiteral("Maria"));
        control(window, QStringLiteral("txtQua"))->setFocus();
        click(control(window, QStringLiteral("optFemmina")));
        EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
        EXPECT_EQ(window->controlText(QStringLiteral("lblNasc")), c.feminineBirth);
        EXPECT_EQ(QApplication::focusWidget(), control(window, Surname));
        click(control(window, QStringLiteral("optMaschio")));
        EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("Il sottoscritto"));
        EXPECT_EQ(window->controlText(QStringLiteral("lblNasc")), c.masculineBirth);
        // The name typed before both clicks survives the switch, showing the options only change
        // captions and focus.
        EXPECT_EQ(window->controlText(QStringLiteral("txtNome")), QStringLiteral("Maria"));
        window->close();
    }
}

// With one required input left blank, printing must show the missing-data prompt. Answering OK
// then prints the blank model with none of the typed data on it.
TEST_F(DeclarationWindowTest, IncompleteDataGetTheExactPromptThenTheBlankModelOnOk)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        fill(window);
        // The last input tested holds only blanks: that counts as empty.
        const QString last = c.hasFreeText() ? QStringLiteral("txtCodFisc") : QStringLiteral("txtOggi");
        setText(window, last, QStringLiteral("   "));
        control(window, QStringLiteral("txtQua"))->setFocus();
        // The count before the job, so the checks below see exactly one new document.
        const int documents = int(t.printer.documents().size());

        // The fixture helper checks the prompt text shown for missing data, starting from a click
        // on lblStampa.
        expectAsksForTheMissingData(window, control(window, QStringLiteral("lblStampa")));

        t.messages.clear();
        t.messages.answer(MessageAnswer::Ok);
        click(control(window, QStringLiteral("picStampa")));
        // Only the missing-data prompt is asked; the blank model does not ask for the print
        // confirmation first.
        ASSERT_EQ(t.messages.asked().size(), 1); // no confirmation before the blank model
        ASSERT_EQ(t.printer.documents().size(), documents + 1);
        RecordingPrinter model;
        // The expected output is printed from the same page description into a separate recording
        // printer, so the two dumps must match line for line.
        PrintBlankModel(model, window->description().page);
        EXPECT_EQ(dump(t.printer.documents().last()), dump(model.documents().last()));
        // The typed surname must appear nowhere in the printed texts.
        EXPECT_FALSE(t.printer.lastTexts().join(u' ').contains(QStringLiteral("Rossi")));
        window->close();
    }
}

// With every input filled and a sex chosen, printing first asks for confirmation; Cancel prints
// nothing. A second print then prints the page with the typed data and the masculine captions, and
// leaves the window unchanged.
TEST_F(DeclarationWindowTest, CompleteDataAreConfirmedAndPrintedAsTyped)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        fill(window);
        click(control(window, QStringLiteral("optMaschio")));
        const int documents = int(t.printer.documents().size());

        t.messages.clear();
        // Cancel makes the first click stop after the confirmation, with the document count
        // unchanged and no beep.
        t.messages.answer(MessageAnswer::Cancel);
        click(control(window, QStringLiteral("lblStampa")));
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().text, QStringLiteral("Premere OK per dare inizio alla stampa."));
        EXPECT_EQ(t.messages.asked().first().code, MessageCode::OkCancel);
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione"));
        EXPECT_EQ(t.messages.beeps(), 0);
        EXPECT_EQ(t.printer.documents().size(), documents);

        t.messages.clear();
        click(control(window, QStringLiteral("lblStampa")));
        ASSERT_EQ(t.printer.documents().size(), documents + 1);
        // The expected page is the typed data plus the captions the masculine option set and the
        // free text that fill typed.
        FieldValues typed = expected::typedData();
        typed.insert(QStringLiteral("lblIo"), QStringLiteral("Il sottoscritto"));
        typed.insert(QStringLiteral("lblNasc"), c.masculineBirth);
        typed.insert(QStringLiteral("txtCodFisc"), QStringLiteral("di aver versato i contributi"));
        RecordingPrinter page;
        // Printing into a separate recording printer gives the reference to compare with what the
        // window sent.
        PrintFilledDeclaration(page, window->description().page, typed);
        EXPECT_EQ(dump(t.printer.documents().last()), dump(page.documents().last()));
        // Printing changes nothing in the window.
        EXPECT_EQ(window->controlText(Surname), QStringLiteral("Rossi"));
        EXPECT_EQ(window->controlText(QStringLiteral("txtOggi")), QStringLiteral("12/12/2026"));
        window->close();
    }
}

// The test counts the printer operations of one good job, then makes each operation in turn fail.
// Every failure must show the printer error after the usual first message, send nothing and keep
// every field. Both the filled declaration and the blank model are checked.
TEST_F(DeclarationWindowTest, APrinterFailureAtAnyOperationIsReportedAndKeepsEveryField)
{
    for (const WindowCase& c : windowCases()) {
        for (const bool blank : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (blank ? " blank model" : " filled declaration"));
            DeclarationWindow* window = open(QString::fromLatin1(c.name));
            fill(window);
            click(control(window, QStringLiteral("optFemmina")));
            // Emptying the postcode makes the data incomplete, so this pass follows the
            // blank-model path through the missing-data prompt.
            if (blank) {
                setText(window, QStringLiteral("txtCAP"), QString());
            }
            // Snapshot of every field, compared after each failed job to show the failure changed
            // nothing in the window.
            const FieldValues typed = window->fieldValues();

            // The counter is cumulative, so the difference from before the good job gives that
            // job's own number of operations.
            const int before = t.printer.operationCount();
            window->lblStampa_Click();
            const int operations = t.printer.operationCount() - before;
            const qsizetype documents = t.printer.documents().size();
            const QString good = dump(t.printer.documents().last());
            // Over thirty operations proves the loop below covers the whole page set-up and
            // drawing, not just a few calls.
            ASSERT_GT(operations, 30); // every set-up, line and measure of a page

            // failAt(k) makes the k-th operation of the next job fail, so every operation from the
            // first to the last gets its own failing run.
            for (int k = 1; k <= operations; ++k) {
                SCOPED_TRACE(k);
                t.messages.clear();
                t.printer.failAt(k);
                window->lblStampa_Click();
                // Two messages: the confirmation or missing-data prompt, then the printer error.
                ASSERT_EQ(t.messages.asked().size(), 2);
                EXPECT_EQ(t.messages.asked().last().text, PrinterErrorText);
                EXPECT_EQ(t.messages.asked().last().code, MessageCode::OkExclamation);
                EXPECT_EQ(
                    t.messages.asked().last().title, QStringLiteral("Vernubo 3.0 - Errore nella periferica di stampa"));
                // The blank path beeps once more than the filled one.
                EXPECT_EQ(t.messages.beeps(), blank ? 2 : 1);
                // A failure at any point, even at the last operation, must leave the printed
                // document list as it was.
                EXPECT_EQ(t.printer.documents().size(), documents); // nothing of the job was sent
                EXPECT_EQ(window->fieldValues(), typed);
            }
            // The next job starts clean and prints the whole page again.
            t.printer.failAt(0);
            window->lblStampa_Click();
            ASSERT_EQ(t.printer.documents().size(), documents + 1);
            EXPECT_EQ(dump(t.printer.documents().last()), good);
            window->close();
        }
    }
}

// With no printer at all, the confirmation still comes first and the printer error second. Nothing
// is printed and the typed data stay.
TEST_F(DeclarationWindowTest, NoPrinterShowsThePrinterErrorAfterTheConfirmation)
{
    DeclarationWindow* window = open(QStringLiteral("frmVita"));
    fill(window);
    t.printer.setUnavailable(true);
    click(control(window, QStringLiteral("lblStampa")));
    ASSERT_EQ(t.messages.asked().size(), 2);
    EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione"));
    EXPECT_EQ(t.messages.asked().last().text, PrinterErrorText);
    EXPECT_TRUE(t.printer.documents().isEmpty());
    EXPECT_EQ(window->controlText(Surname), QStringLiteral("Rossi"));
}

// The empty command clears every listed input while the chosen sex, its caption and the option
// stay. The focus goes back to the surname.
TEST_F(DeclarationWindowTest, VuotaEmptiesEveryInputButKeepsTheSexChoice)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        fill(window);
        click(control(window, QStringLiteral("optFemmina")));
        // The focus is moved elsewhere first, so the last check proves the command put it on the
        // surname.
        control(window, QStringLiteral("txtQua"))->setFocus();
        click(control(window, QStringLiteral("lblVuota")));
        for (const QString& input : c.tabOrder) {
            EXPECT_EQ(window->controlText(input), QString()) << input.toStdString();
        }
        EXPECT_TRUE(qobject_cast<QRadioButton*>(control(window, QStringLiteral("optFemmina")))->isChecked());
        EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
        EXPECT_EQ(QApplication::focusWidget(), control(window, Surname));
        window->close();
    }
}

// Each listed window shows its own title. Its data-import command, from the icon or the caption,
// opens the picker carrying that window's own tag, and leaves the typed data alone.
TEST_F(DeclarationWindowTest, EachWindowShowsItsTitleAndImportaDatiHandsItsOwnTagToThePicker)
{
    const struct {
        const char* name;
        QString title; // lblTitolo
        QString tag;
    } cases[] = {
        { "frmNascita", QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita"),
            QStringLiteral("KeepNascita") },
        { "frmResidenz", QStringLiteral("Dichiarazione sostitutiva della certificazione di residenza"),
            QStringLiteral("KeepResidenz") },
        { "frmVita", QStringLiteral("Dichiarazione sostitutiva della certificazione di esistenza in vita"),
            QStringLiteral("KeepVita") },
        { "frmPolitici",
            QStringLiteral("Dichiarazione sostitutiva della certificazione di godimento dei diritti politici"),
            QStringLiteral("KeepPolitici") },
        { "frmPenale",
            QStringLiteral("Dichiarazione sostitutiva della certificazione di non aver riportato condanne penali"),
            QStringLiteral("KeepPenale") },
        { "frmAssolvo",
            QStringLiteral("Dichiarazione sostitutiva della certificazione di assolvimento di specifici obblighi "
                           "contributivi"),
            QStringLiteral("KeepAssolvo") },
        { "frmTutore", QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), QStringLiteral("KeepTutore") },
    };
    // The picker is registered only once, because t.windows lives across the loop; the first
    // window also checks the command before registration.
    bool pickerKnown = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        EXPECT_EQ(window->controlText(QStringLiteral("lblTitolo")), c.title);
        fill(window);
        // Before registerPickerWindows the command must do nothing, shown by the surname keeping
        // its typed value.
        if (!pickerKnown) {
            // Without the picker in the program the command does nothing.
            click(control(window, QStringLiteral("lblDati")));
            EXPECT_EQ(window->controlText(Surname), QStringLiteral("Rossi"));
            registerPickerWindows(t.windows);
            pickerKnown = true;
        }
        // The icon and its caption are separate controls, and both must open the picker.
        for (const char* part : { "picDati", "lblDati" }) {
            click(control(window, QString::fromLatin1(part)));
            auto* picker = t.windows.find<FindCity>(QStringLiteral("FindCity"));
            ASSERT_NE(picker, nullptr);
            EXPECT_TRUE(picker->isVisible());
            // The tag passed from the window lets the picker know which declaration called it.
            EXPECT_EQ(picker->callerTag(), c.tag);
            // Events are processed after closing, so the picker's close is handled before the next
            // click opens it again.
            picker->close();
            QApplication::processEvents();
        }
        EXPECT_EQ(window->controlText(Surname), QStringLiteral("Rossi"));
        window->close();
    }
}

// The name a screen reader gets is the shared title bar text plus the declaration's own part,
// while the title bar shows only the shared text. Three spot checks come first, then every entry
// of the index.
TEST_F(DeclarationWindowTest, EveryDeclarationNamesItselfToAScreenReaderUnderItsSharedTitle)
{
    const struct {
        const char* name;
        QString spoken;
    } cases[] = {
        { "frmNascita", QStringLiteral("Vernubo 3.0 - Dichiarazione Sostitutiva di Certificazione - Nascita") },
        { "frmPenale",
            QStringLiteral("Vernubo 3.0 - Dichiarazione Sostitutiva di Certificazione - Di non aver riportato condanne "
                           "penali") },
        { "frmStatoCiv", QStringLiteral("Vernubo 3.0 - Dichiarazione Sostitutiva di Certificazione - Stato civile") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(QString::fromLatin1(c.name));
        ASSERT_NE(window, nullptr);
        // The accessible name is read through QAccessible, as an assistive tool would read it.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), c.spoken);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Dichiarazione Sostitutiva di Certificazione"));
        window->close();
    }
    // Every one, by the words the catalogue shows for it, and its title bar as it was.
    for (const DeclarationEntry& entry : declarationIndex()) {
        SCOPED_TRACE(entry.window.toStdString());
        DeclarationWindow* window = open(entry.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name),
            window->windowSpec().caption + QStringLiteral(" - ") + entry.catalogueText.mid(3));
        EXPECT_EQ(window->windowTitle(), window->windowSpec().caption);
        window->close();
    }
}

// Both the help icon and its caption must request the same help topic, once each.
TEST_F(DeclarationWindowTest, GuidaOpensTheHelpAtTheDeclarationsTopic)
{
    DeclarationWindow* window = open(QStringLiteral("frmResidenz"));
    click(control(window, QStringLiteral("picGuida")));
    click(control(window, QStringLiteral("lblGuida")));
    QApplication::processEvents();
    EXPECT_EQ(t.help.topics(), (QList<int> { 1005, 1005 }));
}

// Hovering over a command caption or its icon turns that caption red and the others black. Inputs
// and sheet labels leave the highlight as it is, and only the white sheet or the grey panel turns
// it back.
TEST_F(DeclarationWindowTest, TheCaptionUnderThePointerTurnsRedUntilThePointerCrossesTheBackground)
{
    DeclarationWindow* window = open(QStringLiteral("frmVita"));
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    moveOver(control(window, QStringLiteral("lblStampa")));
    EXPECT_EQ(colourOf(window, "lblStampa"), red);
    for (const char* other : { "lblDati", "lblVuota", "lblGuida", "lblClose" }) {
        EXPECT_EQ(colourOf(window, other), black) << other;
    }
    // Moving to another command's icon moves the highlight: that caption turns red and the
    // previous one black.
    moveOver(control(window, QStringLiteral("picVuota")));
    EXPECT_EQ(colourOf(window, "lblVuota"), red);
    EXPECT_EQ(colourOf(window, "lblStampa"), black);
    // Inputs and sheet labels leave the highlight alone; the sheet's white background resets it.
    moveOver(control(window, Surname));
    moveOver(control(window, QStringLiteral("Label21")));
    EXPECT_EQ(colourOf(window, "lblVuota"), red);
    moveOver(control(window, QStringLiteral("Picture1")));
    EXPECT_EQ(colourOf(window, "lblVuota"), black);
    // The close icon highlights lblClose; the grey panel resets it as the sheet resets the others.
    moveOver(control(window, QStringLiteral("picClose01")));
    EXPECT_EQ(colourOf(window, "lblClose"), red);
    moveOver(control(window, QStringLiteral("Picture2")));
    EXPECT_EQ(colourOf(window, "lblClose"), black);
}

// A press on the print icon or its caption sinks the icon by one pixel, and the release puts it
// back. Only a left-button click runs the command, so right-button presses and releases print and
// ask nothing.
TEST_F(DeclarationWindowTest, APressSinksTheIconAndOnlyAClickRunsTheCommand)
{
    DeclarationWindow* window = open(QStringLiteral("frmVita"));
    fill(window);
    QWidget* icon = control(window, QStringLiteral("picStampa"));
    const QPoint rest = icon->pos();
    // The design position, so the one-pixel offset below is measured from a known rest point.
    EXPECT_EQ(rest, QPoint(560, 112));
    for (const char* part : { "picStampa", "lblStampa" }) {
        SCOPED_TRACE(part);
        QWidget* pressed = control(window, QString::fromLatin1(part));
        QTest::mousePress(pressed, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_EQ(icon->pos(), rest + QPoint(1, 1));
        // Released far outside the control, at a negative x, and with the right button, so no
        // click is delivered.
        QTest::mouseRelease(pressed, Qt::RightButton, {}, QPoint(-300, 400));
        EXPECT_EQ(icon->pos(), rest);
    }
    EXPECT_TRUE(t.messages.asked().isEmpty());
    EXPECT_TRUE(t.printer.documents().isEmpty());
}

// A left press on the close caption swaps the open-door picture for the closed one. The release
// closes the window even far outside the caption, and the main window comes back into view.
TEST_F(DeclarationWindowTest, ChiudiClosesOnTheReleaseAnywhereAndTheMainWindowComesBack)
{
    DeclarationWindow* window = open(QStringLiteral("frmNascita"));
    QPointer<DeclarationWindow> guard(window);
    QWidget* caption = control(window, QStringLiteral("lblClose"));
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(control(window, QStringLiteral("picClose02"))->isVisible());
    EXPECT_FALSE(control(window, QStringLiteral("picClose01"))->isVisible());
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(-400, -300));
    // A closed window is no longer found by the window registry.
    EXPECT_EQ(t.windows.find(QStringLiteral("frmNascita")), nullptr);
    QWidget* main = t.windows.find(QStringLiteral("frmVernubo"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
}

// Once the close door is pressed, the window closes at the next click on the door, or at a move
// over the closed door, the sheet, the panel or the window itself. Moves over an input or a sheet
// label keep it open.
TEST_F(DeclarationWindowTest, AnArmedDoorClosesAtTheNextEventOnTheBarOrTheBackground)
{
    // After the press on the open door: its click, a move over the closed door that took its place,
    // or a move over the sheet, the panel or the window's background.
    for (const char* closing : { "picClose01", "picClose02", "Picture1", "Picture2", "frmPolitici" }) {
        SCOPED_TRACE(closing);
        DeclarationWindow* window = open(QStringLiteral("frmPolitici"));
        QWidget* door = control(window, QStringLiteral("picClose01"));
        QTest::mousePress(door, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(control(window, QStringLiteral("picClose02"))->isVisible());
        moveOver(control(window, Surname)); // an input does not close it
        moveOver(control(window, QStringLiteral("Label21"))); // nor does a sheet label
        // The window must still be open after the harmless moves, so the closing step below is the
        // one that closes it.
        ASSERT_NE(t.windows.find(QStringLiteral("frmPolitici")), nullptr);
        // The door itself closes on its release; the window's own background needs a move over the
        // window; the others get a move over the named control.
        if (QString::fromLatin1(closing) == QLatin1String("picClose01")) {
            QTest::mouseRelease(door, Qt::LeftButton, {}, QPoint(3, 3));
        } else if (QString::fromLatin1(closing) == QLatin1String("frmPolitici")) {
            moveOver(window);
        } else {
            moveOver(control(window, QString::fromLatin1(closing)));
        }
        EXPECT_EQ(t.windows.find(QStringLiteral("frmPolitici")), nullptr);
    }
}

// On the printed page, words are split only at plain blanks. A run of blanks prints as one, a tab
// or no-break space stays inside its word, and an empty line prints as an empty text line.
TEST_F(DeclarationWindowTest, TheFreeTextPrintsItsTabsAndNoBreakSpacesAsTyped)
{
    // Only the blank separates words: a tab or a no-break space stays inside its word.
    DeclarationWindow* window = open(QStringLiteral("frmTutore"));
    fill(window);
    const QString typed = QStringLiteral("di essere\u00A0tutore\tdel  minore\n\ncon nomina del 2020.");
    setText(window, QStringLiteral("txtCodFisc"), typed);
    // The box must keep the typed text exactly, so any change seen in print comes from printing
    // alone.
    EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), typed);
    t.messages.answer(MessageAnswer::Ok);
    click(control(window, QStringLiteral("lblStampa")));
    const QStringList printed = t.printer.lastTexts();
    // The two blanks between "del" and "minore" print as one, while the no-break space and the tab
    // are kept as typed.
    const qsizetype first = printed.indexOf(QStringLiteral("di essere\u00A0tutore\tdel minore"));
    ASSERT_GE(first, 0) << printed.join(u'|').toStdString();
    // The blank line between the two paragraphs is printed as an empty text, followed by the
    // second paragraph on the next line.
    EXPECT_EQ(printed.at(first + 1), QString());
    EXPECT_EQ(printed.at(first + 2), QStringLiteral("con nomina del 2020."));
}

// Closing and reopening a window must give a fresh one: empty inputs, today's date, the design
// caption and the design free text, with no trace of the earlier data or sex choice.
TEST_F(DeclarationWindowTest, AReopenedWindowStartsFresh)
{
    DeclarationWindow* window = open(QStringLiteral("frmAssolvo"));
    fill(window);
    click(control(window, QStringLiteral("optMaschio")));
    window->close();
    window = open(QStringLiteral("frmAssolvo"));
    EXPECT_EQ(window->controlText(Surname), QString());
    EXPECT_EQ(window->controlText(QStringLiteral("txtOggi")), QStringLiteral("12/12/2026"));
    EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("Il/La sottoscritto/a"));
    EXPECT_TRUE(window->controlText(QStringLiteral("txtCodFisc")).startsWith(QStringLiteral("di aver assolto...")));
}

// Ordinary pasted text wraps at its blanks. An unbroken paste longer than any line switches the
// body to wrapping anywhere, and undoing the paste brings back word wrapping.
TEST_F(DeclarationWindowTest, TheBodyWrapsAnUnbrokenPasteAnywhereAndOrdinaryTextAtItsBlanks)
{
    DeclarationWindow* window = open(QStringLiteral("frmGenerica"));
    auto* body = qobject_cast<QPlainTextEdit*>(window->controls()[QStringLiteral("txtCodFisc")]);
    ASSERT_NE(body, nullptr);
    body->setFocus();

    // Ordinary text, however long, wraps at its blanks.
    const QString ordinary = QStringLiteral("di aver versato i contributi dovuti ").repeated(600);
    QApplication::clipboard()->setText(ordinary);
    body->paste();
    EXPECT_EQ(body->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QTextLayout* lines = body->document()->begin().layout();
    ASSERT_GT(lines->lineCount(), 10);
    // Every line but the last must end at a blank, so no word was split across lines.
    for (int i = 0; i + 1 < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        EXPECT_EQ(ordinary.at(line.textStart() + line.textLength() - 1), u' ') << "line " << i;
    }

    // A pasted run without a blank longer than any word is laid out anywhere, which takes time in
    // proportion to its length; the text is kept whole. Once it is gone, blanks rule again.
    body->clear();
    // Twenty thousand characters with no blank cannot wrap at a word.
    const QString unbroken(20000, u'x');
    QApplication::clipboard()->setText(unbroken);
    body->paste();
    EXPECT_EQ(typedText(body), unbroken);
    EXPECT_EQ(body->wordWrapMode(), QTextOption::WrapAnywhere);
    // Ctrl+Z undoes the paste: the body is empty again, and with the long run gone the wrap mode
    // goes back to word boundaries.
    QTest::keyClick(body, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(typedText(body), QString());
    EXPECT_EQ(body->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The body accepts a paste of up to 65,535 characters. A longer one is refused whole, leaving the
// text as it was, with a beep where the paste way tells of refusals. Once the body is full, Enter
// is refused with a beep too.
TEST_F(DeclarationWindowTest, TheBodyTakesAPasteUpToItsLimitAndRefusesALongerOneWholeWithABeep)
{
    // 65,535 characters of ordinary words in one paragraph, some twenty printed pages; ten
    // megabytes would keep the window busy at every blink of the cursor.
    const QString words = QStringLiteral("di aver versato i contributi dovuti ").repeated(2000);
    const QString full = words.left(65535);
    // 72,000 times 146 gives 10,512,000 characters.
    const QString tenMegabytes = words.repeated(146);
    for (const PasteWay way : { PasteWay::Menu, PasteWay::CtrlV, PasteWay::Keys, PasteWay::Drop }) {
        SCOPED_TRACE(nameOf(way));
        // A drag too long is refused as it moves over the body, without a beep.
        const int beep = refusalIsTold(way) ? 1 : 0;
        DeclarationWindow* window = open(QStringLiteral("frmGenerica"));
        auto* body = qobject_cast<QPlainTextEdit*>(window->controls()[QStringLiteral("txtCodFisc")]);
        ASSERT_NE(body, nullptr);
        const QString opening = typedText(body);
        body->setFocus();
        // The design text is selected so an accepted paste would replace it; the refused ones must
        // leave it unchanged.
        body->selectAll();
        t.messages.clear();
        userPaste(body, tenMegabytes, way);
        EXPECT_EQ(typedText(body), opening);
        EXPECT_EQ(t.messages.beeps(), beep);
        // 65,536 characters is one past the limit and must be refused just as the huge paste was.
        userPaste(body, words.left(65536), way);
        EXPECT_EQ(typedText(body), opening);
        EXPECT_EQ(t.messages.beeps(), 2 * beep);

        body->clear();
        // Exactly 65,535 characters fits and is kept whole, with no new beep.
        userPaste(body, full, way);
        EXPECT_EQ(typedText(body), full);
        EXPECT_EQ(t.messages.beeps(), 2 * beep);
        // With the body full, the line break from Return does not fit either: the text stays and
        // one beep is added whatever the paste way.
        QTest::keyClick(body, Qt::Key_Return);
        EXPECT_EQ(typedText(body), full);
        EXPECT_EQ(t.messages.beeps(), 2 * beep + 1);
        window->close();
    }
}

// Line boxes and editable lists refuse a paste longer than their limit whole, with one beep,
// leaving them empty. A paste that fits is then taken as given without a beep.
TEST_F(DeclarationWindowTest, APasteTooLongForALineOrAnEditableListIsRefusedWholeWithABeep)
{
    // A line box holds 32,767 characters (the province two): a longer paste is neither cut to the
    // limit without a word nor kept as a megabyte that slows every paint of the window.
    const QString pasted = QStringLiteral("Rossi Bianchi ").repeated(5000);
    const struct {
        const char* window;
        const char* box;
        QString fitting;
        QString tooLong;
    } boxes[] = {
        { "frmGenerica", "txtCognome", pasted.left(32767), pasted },
        { "frmStatoCiv", "txtCodFisc", pasted.left(32767), pasted.left(32768) },
        { "frmGenerica", "txtProv", QStringLiteral("RM"), QStringLiteral("ROMA") },
    };
    for (const auto& [windowName, boxName, fitting, tooLong] : boxes) {
        for (const PasteWay way : { PasteWay::Keys, PasteWay::Menu }) {
            SCOPED_TRACE(std::string(windowName) + " " + boxName + " " + nameOf(way));
            DeclarationWindow* window = open(QString::fromLatin1(windowName));
            QWidget* box = window->controls()[QString::fromLatin1(boxName)];
            QLineEdit* line = lineBoxOf(box);
            ASSERT_NE(line, nullptr);
            t.messages.clear();
            // The too-long paste comes first into an empty box, so an empty result shows nothing
            // of it was kept.
            userPaste(box, tooLong, way);
            EXPECT_EQ(line->text(), QString());
            EXPECT_EQ(t.messages.beeps(), 1);
            // The fitting paste after the refusal must be kept exactly and add no beep, so the
            // count stays at one.
            userPaste(box, fitting, way);
            EXPECT_EQ(line->text(), fitting);
            EXPECT_EQ(t.messages.beeps(), 1);
            window->close();
        }
    }
}

namespace {

// What a window shows and prints after its options were chosen one way or the other: every caption
// and the printed page, with the inputs its filled listing types.
struct Chosen {
    // Text of every named label after the options were chosen and the listing's inputs typed.
    QMap<QString, QString> captions;
    // The printed document rendered as written lines, empty if nothing was printed.
    QString page;
};

// Builds the named window on its own TestServices so its printer starts empty, then chooses the
// given options by mouse or by accessible toggle. It types the inputs from the window's filled
// listing, records the captions and prints once.
Chosen chooseAndPrint(const QString& name, const QStringList& options, bool byScreenReader)
{
    TestServices t;
    // The window is looked up in the declaration index by name, giving the entry
    // buildDeclarationWindow needs.
    const auto entry = std::find_if(declarationIndex().begin(), declarationIndex().end(),
        [&name](const DeclarationEntry& declaration) { return declaration.window == name; });
    EXPECT_NE(entry, declarationIndex().end());
    // The unique_ptr owns the window, so it is destroyed when this call returns, before the next
    // call builds another.
    std::unique_ptr<DeclarationWindow> window(buildDeclarationWindow(t.windows, *entry));
    window->show();
    for (const QString& option : options) {
        QWidget* control = window->controls()[option];
        EXPECT_NE(control, nullptr) << option.toStdString();
        if (!byScreenReader) {
            userClick(control);
            continue;
        }
        // The screen-reader path must see a radio button whose first action is toggle, and after
        // the toggle the option must report itself checked.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
        EXPECT_EQ(accessible->actionInterface()->actionNames().value(0), QAccessibleActionInterface::toggleAction());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // Events are processed so the toggle's effects reach the window before the next option or
        // the typing.
        QApplication::processEvents();
        EXPECT_TRUE(accessible->state().checked) << option.toStdString();
    }
    // Only the listing's SetText steps are applied; any other kind of step is skipped.
    const listing::Listing filled = listing::read(listing::ListingsDir + u'/' + name + QStringLiteral(".filled.txt"));
    for (const listing::Step& step : filled.steps) {
        if (step.kind == listing::Step::SetText) {
            listing::setText(window->controls()[step.control], step.text);
        }
    }
    Chosen chosen;
    // Unnamed labels are left out, so the map only holds captions that can be matched by name
    // between runs.
    for (QLabel* caption : window->findChildren<QLabel*>()) {
        if (!caption->objectName().isEmpty()) {
            chosen.captions.insert(caption->objectName(), caption->text());
        }
    }
    window->lblStampa_Click();
    // Exactly one document must come from the single print; the page is read only if one exists,
    // so a failed print gives an empty page instead of a crash.
    EXPECT_EQ(t.printer.documents().size(), 1);
    if (!t.printer.documents().isEmpty()) {
        chosen.page = listing::written(listing::linesOf(t.printer.documents().first()));
    }
    return chosen;
}

} // namespace

// An option toggled by a screen reader runs what a click runs: the window's words for that sex on the
// sheet, and a printed page that says the same sex throughout, in each group of options.
TEST(DeclarationOptionToggles, AToggleOfASexOptionRunsWhatAClickRuns)
{
    struct Case {
        const char* window;
        QStringList options;
    };
    // Each window is tried with the feminine and the masculine option; frmFiglio and frmMorte also
    // choose a second option in the same run.
    const Case cases[] = {
        { "frmNascita", { QStringLiteral("optFemmina") } },
        { "frmNascita", { QStringLiteral("optMaschio") } },
        { "frmFiglio", { QStringLiteral("optFemmina"), QStringLiteral("FM") } },
        { "frmFiglio", { QStringLiteral("optMaschio"), QStringLiteral("FF") } },
        { "frmMorte", { QStringLiteral("optFemmina"), QStringLiteral("FM") } },
        { "frmMorte", { QStringLiteral("optMaschio"), QStringLiteral("FF") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.options.join(u' ').toStdString());
        const QString name = QString::fromLatin1(c.window);
        // A run with no option chosen is the baseline; clicks must change both captions and page,
        // or the equality of toggle and click below would prove nothing.
        const Chosen none = chooseAndPrint(name, {}, false);
        const Chosen clicked = chooseAndPrint(name, c.options, false);
        const Chosen toggled = chooseAndPrint(name, c.options, true);
        EXPECT_NE(clicked.captions, none.captions);
        EXPECT_NE(clicked.page, none.page);
        // The toggle must leave exactly the captions and the printed page that the click left.
        EXPECT_EQ(toggled.captions, clicked.captions);
        EXPECT_EQ(toggled.page, clicked.page);
    }
}
