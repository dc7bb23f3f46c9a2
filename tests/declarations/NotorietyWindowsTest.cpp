// The declarations in lieu of the act of notoriety: the two sides of their sheet, the hints of the
// window's own, the office's page, their prompts and, for the Chamber of Commerce, its second page
// and its two groups of inputs.

#include "DeclarationWindowFixture.h"
#include "PageChecks.h"

#include "archive/RubricaRecord.h"
#include "declarations/notoriety/NotorietyPage.h"
#include "declarations/picker/FindCity.h"
#include "declarations/picker/PickerWindows.h"
#include "windowing/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// The caption every one of the four windows opens with; the opening test compares each window's
// title with it.
const QString NotorietyCaption = QStringLiteral("Vernubo 3.0 - Dichiarazione Sostitutiva dell'Atto di Notorietà");
// The title of the last message when a print fails with the printer unavailable, for both sides of
// the sheet.
const QString PrinterErrorTitle = QStringLiteral("Vernubo 3.0 - Errore nella periferica di stampa");
// The head of that failure message. The office-side test checks only this head followed by a blank
// line, because the tail differs between windows: the three notoriety windows and the Chamber of
// Commerce each add their own sentence.
const QString CannotPrint = QStringLiteral("Impossibile stampare la dichiarazione sostitutiva dell'atto di notorietà.");
// The tail of the insufficient-data prompt on all four windows. The Chamber's prompt differs only
// in the words before it. Its two buttons are what the tests answer: Cancel to go on typing, OK to
// print the blank model.
const QString Rest = QStringLiteral("\r\n\r\nPremere Annulla se si desidera completare l'inserimento dei dati.\r\n\r\n"
                                    "Premere OK per stampare un modello in bianco da compilare manualmente.");

// The three windows whose txtCodFisc holds the declared body. It is a multi-line plain text edit
// on two of them and a single line on frmGiudizio, as the Enter test checks. The Chamber is kept
// apart because its txtCodFisc is a list of capacities.
const QStringList Notoriety { QStringLiteral("frmNotorio"), QStringLiteral("frmConforme"),
    QStringLiteral("frmGiudizio") };
// The three notoriety windows plus the Chamber, for the behaviour the four share: caption, sheet
// turning, hints, office side and emptying.
const QStringList AllFour = Notoriety + QStringList { QStringLiteral("frmCommerci") };

// The declarant's inputs in the order Enter walks them on the three notoriety windows. The
// emptying test also uses them as the inputs every window must clear.
const QStringList TwelveInputs { QStringLiteral("txtCognome"), QStringLiteral("txtNome"),
    QStringLiteral("txtLuogoNasc"), QStringLiteral("txtDataNasc"), QStringLiteral("txtCitta"),
    QStringLiteral("txtProv"), QStringLiteral("txtCAP"), QStringLiteral("txtVia"), QStringLiteral("txtNum"),
    QStringLiteral("txtCodFisc"), QStringLiteral("txtQua"), QStringLiteral("txtOggi") };
// The Chamber's company inputs. By the walk test, txtImpresa and txtSede are reached on the front,
// and txtNumIsc onward only on the second page. fill writes each as its name without the
// three-letter prefix plus " dell'impresa", e.g. "txtCapSoc" gives "CapSoc dell'impresa".
const QStringList CompanyInputs { QStringLiteral("txtImpresa"), QStringLiteral("txtSede"), QStringLiteral("txtNumIsc"),
    QStringLiteral("txtDataIsc"), QStringLiteral("txtForma"), QStringLiteral("txtCodIsc"), QStringLiteral("txtSedeLeg"),
    QStringLiteral("txtDataAtto"), QStringLiteral("txtCapSoc"), QStringLiteral("txtDura"), QStringLiteral("txtSoci"),
    QStringLiteral("txtDirect") };
// The import and blank-model commands. The office side hides them and the return to the front
// shows them again, while print, help and close stay visible.
const QStringList FrontCommands { QStringLiteral("picDati"), QStringLiteral("lblDati"), QStringLiteral("picVuota"),
    QStringLiteral("lblVuota") };
// The pattern that both people lists (txtSoci and txtDirect) open with; fill overwrites it.
const QString ListPattern = QStringLiteral("1. Cognome, nome, data e luogo di nascita, qualifica;\n"
                                           "2. Cognome, nome, data e luogo di nascita, qualifica; ecc.");
// The pattern that txtDataAtto opens with; fill overwrites it as well.
const QString DeedPattern = QStringLiteral("Costituita con atto in data .......... a ................... .");

// Small lookups by object name and a print helper that every test shares. Each test opens its
// windows through the fixture's open() and closes them itself.
class NotorietyWindowsTest : public DeclarationWindowFixture {
protected:
    // isVisible is true only when the control and every ancestor are shown, so a control on a
    // hidden page or hidden side counts as not shown.
    static bool shown(DeclarationWindow* window, const char* name)
    {
        return control(window, QString::fromLatin1(name))->isVisible();
    }

    // Every required input of the window filled.
    static void fill(DeclarationWindow* window)
    {
        // Writes every value of expected::typedData through the fixture's setText, so the
        // notoriety windows have all required inputs filled and can print.
        const FieldValues data = expected::typedData();
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            setText(window, it.key(), it.value());
        }
        // "titolare" is the first item of the Chamber's capacity list. On the other three windows
        // it is just a non-blank body.
        setText(window, QStringLiteral("txtCodFisc"), QStringLiteral("titolare"));
        // Only the Chamber has company inputs. On the others, CompanyInputs names controls that
        // are never written.
        if (window->objectName() == QLatin1String("frmCommerci")) {
            for (const QString& input : CompanyInputs) {
                // mid(3) drops "txt": "txtSoci" becomes "Soci dell'impresa". The share-capital
                // test looks for texts built this way in the printout.
                setText(window, input, input.mid(3) + QStringLiteral(" dell'impresa"));
            }
        }
    }

    // Hovers the pointer over a control found by name. The hint tests use this to show and hide
    // captions.
    static void move(DeclarationWindow* window, const char* name)
    {
        moveOver(control(window, QString::fromLatin1(name)));
    }

    // The Window role of the palette is the label's background fill, which the held-button check
    // reads.
    static QColor backgroundOf(DeclarationWindow* window, const char* label)
    {
        return control(window, QString::fromLatin1(label))->palette().color(QPalette::Window);
    }

    // A click on "Stampa" with the first message answered so (the others with OK).
    void stampa(DeclarationWindow* window, MessageAnswer first = MessageAnswer::Ok)
    {
        // Clearing first means asked() afterwards holds only this click's prompts, so each test
        // can compare its size with 1 or 2.
        t.messages.clear();
        // Only the first prompt takes the given answer; by the helper's own comment, later ones
        // are answered OK.
        t.messages.answer(first);
        click(control(window, QStringLiteral("lblStampa")));
    }

    // "Stampa" with no printer installed: what was asked, the printer-error message last.
    QList<ScriptedMessageBoxes::Asked> printWithoutPrinter(DeclarationWindow* window)
    {
        // Availability is restored right after the click, so later prints in the same test reach
        // the recording printer again.
        t.printer.setUnavailable(true);
        stampa(window);
        t.printer.setUnavailable(false);
        // The confirmation comes first and the printer error last, which is why callers expect
        // exactly two entries.
        return t.messages.asked();
    }
};

} // namespace

// Each of the four windows opens maximized on its front, with nothing typed, neither sex chosen,
// and the office side and its hints hidden.
TEST_F(NotorietyWindowsTest, OpenOnTheFrontWithTheirCaptionHelpTopicAndDesignTexts)
{
    for (const QString& name : AllFour) {
        SCOPED_TRACE(name.toStdString());
        DeclarationWindow* window = open(name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), NotorietyCaption);
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(window->controlText(QStringLiteral("txtOggi")), QStringLiteral("12/12/2026"));
        EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("Il/La sottoscritto/a"));
        EXPECT_EQ(window->controlText(QStringLiteral("lblNasc")), QStringLiteral("nato/a a"));
        EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), QString());
        EXPECT_EQ(window->controlText(QStringLiteral("Label35")),
            QStringLiteral(
                "(art. 4, legge 4 gennaio 1968, n. 15, come modificato dal d.p.r. 20 ottobre 1998, n. 403)"));
        EXPECT_FALSE(qobject_cast<QRadioButton*>(control(window, QStringLiteral("optMaschio")))->isChecked());
        EXPECT_FALSE(qobject_cast<QRadioButton*>(control(window, QStringLiteral("optFemmina")))->isChecked());
        // The office side, the front's caption, the stamp note, the back arrow's frame and the
        // second close button all start hidden.
        for (const char* hidden : { "picRetro", "lblSpazio", "lblBollo", "shpBack", "picClose02" }) {
            EXPECT_FALSE(shown(window, hidden)) << hidden;
        }
        for (const char* button : { "picDati", "lblDati", "picStampa", "lblStampa", "picVuota", "lblVuota", "picGuida",
                 "lblGuida", "picClose01", "lblClose" }) {
            EXPECT_TRUE(shown(window, button)) << button;
        }
        // The first input to take focus is the surname, which the Enter walk also starts from.
        EXPECT_EQ(QApplication::focusWidget(), control(window, Surname));
        click(control(window, QStringLiteral("lblGuida")));
        // Lets any handling queued by the help click finish before the window closes.
        QApplication::processEvents();
        window->close();
    }
    // One help request per window, four in all, each with the same topic.
    EXPECT_EQ(t.help.topics(), QList<int>(4, 1006));
}

// Only the Chamber has a second page, a capacity list in place of the body, and pattern texts in
// its company inputs.
TEST_F(NotorietyWindowsTest, TheChamberOfCommerceOpensWithItsListsPatternsAndSecondPageHidden)
{
    DeclarationWindow* window = open(QStringLiteral("frmCommerci"));
    EXPECT_FALSE(shown(window, "picDue"));
    auto* capacity = qobject_cast<QComboBox*>(control(window, QStringLiteral("txtCodFisc")));
    ASSERT_NE(capacity, nullptr);
    QStringList items;
    for (int i = 0; i < capacity->count(); ++i) {
        items.append(capacity->itemText(i));
    }
    EXPECT_EQ(items,
        (QStringList { QStringLiteral("titolare"), QStringLiteral("legale rappresentante"),
            QStringLiteral("procuratore"), QStringLiteral("altro (specificare)") }));
    // The list holds four capacities but starts with none chosen.
    EXPECT_EQ(capacity->currentText(), QString());
    EXPECT_EQ(window->controlText(QStringLiteral("txtSoci")), ListPattern);
    EXPECT_EQ(window->controlText(QStringLiteral("txtDirect")), ListPattern);
    EXPECT_EQ(window->controlText(QStringLiteral("txtDataAtto")), DeedPattern);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(control(window, QStringLiteral("chkSoc")))->isChecked());
    // The first seven company inputs have no pattern and open empty. The next three checks cover
    // the ones that do.
    for (const QString& input : CompanyInputs.mid(0, 7)) {
        EXPECT_EQ(window->controlText(input), QString()) << input.toStdString();
    }
    // The check box follows the sex options.
    click(control(window, QStringLiteral("imgGoUp")));
    control(window, QStringLiteral("optFemmina"))->setFocus();
    // Tab from the last sex option lands on the box, so chkSoc follows the options in the focus
    // order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("chkSoc"));
}

// On each notoriety window, Enter moves focus through the twelve inputs in order, except where the
// body takes it as a line break.
TEST_F(NotorietyWindowsTest, EnterWalksTheTwelveInputsAndOnlyTheCityTakesNoLineBreak)
{
    for (const QString& name : Notoriety) {
        SCOPED_TRACE(name.toStdString());
        DeclarationWindow* window = open(name);
        // qobject_cast yields null for the single-line body of frmGiudizio, so multiLine is false
        // only there.
        const bool multiLine = qobject_cast<QPlainTextEdit*>(control(window, QStringLiteral("txtCodFisc")));
        EXPECT_EQ(multiLine, name != QLatin1String("frmGiudizio"));
        QStringList walked;
        for (int i = 0; i < TwelveInputs.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            walked.append(focused->objectName());
            // Typing "a" into each input leaves a trace, so the body's final text shows whether
            // Enter added a newline.
            QTest::keyClicks(focused, QStringLiteral("a"));
            QTest::keyClick(focused, Qt::Key_Return);
            QApplication::processEvents();
            // Focus that stays put means Enter went into the text; Tab then moves on so the walk
            // still visits twelve inputs.
            if (QApplication::focusWidget() == focused) {
                // A multi-line body takes Enter as a line break; Tab moves on.
                QTest::keyClick(focused, Qt::Key_Tab);
            }
        }
        EXPECT_EQ(walked, TwelveInputs);
        // The multi-line body ends "a\n" from the swallowed Enter; frmGiudizio's single line keeps
        // just "a".
        EXPECT_EQ(
            window->controlText(QStringLiteral("txtCodFisc")), multiLine ? QStringLiteral("a\n") : QStringLiteral("a"));
        // After the twelfth input, focus reaches the male option.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("optMaschio"));
        window->close();
    }
}

TEST_F(NotorietyWindowsTest, TheChamberOfCommerceWalksItsFrontThenItsSecondPage)
{
    DeclarationWindow* window = open(QStringLiteral("frmCommerci"));
    // Records the name of the focused control for count steps, plus the one reached at the end.
    // walk(12) therefore returns 13 names. It types nothing, so only Enter's own effect shows in
    // the texts.
    const auto walk = [](int count) {
        QStringList walked;
        for (int i = 0; i < count; ++i) {
            QWidget* focused = QApplication::focusWidget();
            walked.append(focused->objectName());
            QTest::keyClick(focused, Qt::Key_Return);
            QApplication::processEvents();
            if (QApplication::focusWidget() == focused) {
                QTest::keyClick(focused, Qt::Key_Tab);
            }
        }
        walked.append(QApplication::focusWidget()->objectName());
        return walked;
    };
    // The second page is hidden: its inputs are passed over.
    const QStringList front = TwelveInputs.mid(0, 10)
        + QStringList { QStringLiteral("txtImpresa"), QStringLiteral("txtSede"), QStringLiteral("optMaschio") };
    EXPECT_EQ(walk(12), front);

    // On the second page the front's options lie under it: the date of signing leads to the check box.
    click(control(window, QStringLiteral("imgGoUp")));
    // Showing the second page puts focus on its first input.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtNumIsc"));
    // The ten second-page inputs, then txtQua, txtOggi and the box: 13 names again, matching
    // walk(12).
    const QStringList second = CompanyInputs.mid(2)
        + QStringList { QStringLiteral("txtQua"), QStringLiteral("txtOggi"), QStringLiteral("chkSoc") };
    EXPECT_EQ(walk(12), second);
    // Enter in the two lists made a new line; elsewhere it only moved on.
    EXPECT_EQ(window->controlText(QStringLiteral("txtSoci")), QStringLiteral("\n") + ListPattern);
    // txtNumIsc stays empty because single-line inputs only pass Enter on.
    EXPECT_EQ(window->controlText(QStringLiteral("txtNumIsc")), QString());
}

// Turning to the office side by the arrow or by its caption hides import and blank-model commands
// only, and coming back restores them without touching typed data.
TEST_F(NotorietyWindowsTest, TurningTheSheetHidesImportAndClearAndKeepsEverything)
{
    for (const QString& name : AllFour) {
        SCOPED_TRACE(name.toStdString());
        DeclarationWindow* window = open(name);
        fill(window);
        click(control(window, QStringLiteral("optFemmina")));
        // Taken after the female option is chosen, so the final comparison also covers the
        // options.
        const FieldValues typed = window->fieldValues();
        // Both ways of turning run in the same window, so the check at the end covers two round
        // trips.
        for (const char* arrow : { "imgFuoco", "lblSpazio" }) {
            click(control(window, QString::fromLatin1(arrow)));
            EXPECT_TRUE(shown(window, "picRetro")) << arrow;
            for (const QString& command : FrontCommands) {
                EXPECT_FALSE(control(window, command)->isVisible()) << command.toStdString();
            }
            for (const char* stays : { "picStampa", "lblStampa", "picGuida", "lblGuida", "lblClose" }) {
                EXPECT_TRUE(shown(window, stays)) << stays;
            }
            // Image3 is the office side's back arrow; it always returns to the front.
            click(control(window, QStringLiteral("Image3")));
            EXPECT_FALSE(shown(window, "picRetro"));
            for (const QString& command : FrontCommands) {
                EXPECT_TRUE(control(window, command)->isVisible()) << command.toStdString();
            }
        }
        EXPECT_EQ(window->fieldValues(), typed);
        window->close();
    }
}

// Hover effects on all four windows: the front's caption, the bar captions' colour, the stamp note
// and the back arrow's frame.
TEST_F(NotorietyWindowsTest, TheHintsShowAndHideAsThePointerCrossesTheSheet)
{
    for (const QString& name : AllFour) {
        SCOPED_TRACE(name.toStdString());
        DeclarationWindow* window = open(name);
        const QColor red(255, 0, 0);
        const QColor black(0, 0, 0);

        // The front's caption: shown by the arrow, kept over itself, hidden by the legal basis, the
        // sheet or the title band.
        for (const char* hiding : { "Label35", "Picture1", "Image5" }) {
            // Hovering lblStampa first resets the hints from the previous round, so the arrow
            // shows the caption afresh each time.
            move(window, "lblStampa");
            move(window, "imgFuoco");
            EXPECT_TRUE(shown(window, "lblSpazio")) << hiding;
            move(window, "lblSpazio");
            EXPECT_TRUE(shown(window, "lblSpazio")) << hiding;
            move(window, hiding);
            EXPECT_FALSE(shown(window, "lblSpazio")) << hiding;
        }
        // Only the backgrounds reset the bar's captions; the legal basis does not.
        move(window, "lblStampa");
        // The legal-basis label hides the caption but leaves the bar's colour alone.
        move(window, "Label35");
        EXPECT_EQ(colourOf(window, "lblStampa"), red);
        // The title band, being a background, resets the bar caption to black.
        move(window, "Image5");
        EXPECT_EQ(colourOf(window, "lblStampa"), black);

        // A held button colours the caption light cyan; the release makes it yellow again.
        QWidget* arrow = control(window, QStringLiteral("imgFuoco"));
        // A press inside the arrow gives the caption its held colour (128, 255, 255).
        QTest::mousePress(arrow, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_EQ(backgroundOf(window, "lblSpazio"), QColor(128, 255, 255));
        // Releasing at (-300, 400) falls outside the arrow, so the caption goes back to yellow and
        // the sheet does not turn.
        QTest::mouseRelease(arrow, Qt::RightButton, {}, QPoint(-300, 400)); // released elsewhere: no turn
        EXPECT_EQ(backgroundOf(window, "lblSpazio"), QColor(255, 255, 0));
        EXPECT_FALSE(shown(window, "picRetro"));

        // The office side: the stamp's note and the back arrow's frame, which the side's own surface
        // hides while the front's caption stays as it was.
        move(window, "imgFuoco");
        click(arrow);
        move(window, "Image1");
        move(window, "lblBollo");
        EXPECT_TRUE(shown(window, "lblBollo"));
        move(window, "Image3");
        EXPECT_TRUE(shown(window, "shpBack"));
        move(window, "lblStampa");
        // The office side's own surface hides the stamp note and the frame. Unlike the legal
        // basis, it also returns lblStampa from red to black.
        move(window, "picRetro");
        EXPECT_FALSE(shown(window, "lblBollo"));
        EXPECT_FALSE(shown(window, "shpBack"));
        EXPECT_TRUE(control(window, QStringLiteral("lblSpazio"))->isVisibleTo(window));
        EXPECT_EQ(colourOf(window, "lblStampa"), black);

        // The frame around the back arrow is a ShapeOutline whose pen style shows the pressed
        // state: dash-dot-dot while held, solid once released.
        auto* frame = window->findChild<ShapeOutline*>(QStringLiteral("shpBack"));
        QWidget* back = control(window, QStringLiteral("Image3"));
        QTest::mousePress(back, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(frame->penStyle(), Qt::DashDotDotLine);
        QTest::mouseRelease(back, Qt::LeftButton, {}, QPoint(-300, 400));
        EXPECT_EQ(frame->penStyle(), Qt::SolidLine);

        // The heading, the attestation and the panel hide all three.
        QStringList backgrounds { QStringLiteral("Image2"), QStringLiteral("Image4"), QStringLiteral("Picture2") };
        if (name == QLatin1String("frmCommerci")) {
            backgrounds << QStringLiteral("picDue") << QStringLiteral("Label38");
        }
        // Each round re-arms all hints (front caption, stamp note, frame, Guida caption coloured)
        // before hovering one background, so each background is tested alone.
        for (const QString& background : backgrounds) {
            move(window, "imgFuoco");
            move(window, "Image1");
            move(window, "Image3");
            move(window, "lblGuida");
            moveOver(control(window, background));
            EXPECT_FALSE(control(window, QStringLiteral("lblSpazio"))->isVisibleTo(window)) << background.toStdString();
            EXPECT_FALSE(shown(window, "lblBollo")) << background.toStdString();
            EXPECT_FALSE(shown(window, "shpBack")) << background.toStdString();
            EXPECT_EQ(colourOf(window, "lblGuida"), black) << background.toStdString();
        }
        window->close();
    }
}

// Every window's office side asks for its own confirmation, and on OK prints a page identical to
// the one PrintOfficeSpace draws on a separate recorder.
TEST_F(NotorietyWindowsTest, TheOfficeSideRunsItsOwnConfirmationAndPrintsTheSamePageForAll)
{
    RecordingPrinter office;
    PrintOfficeSpace(office);
    for (const QString& name : AllFour) {
        SCOPED_TRACE(name.toStdString());
        DeclarationWindow* window = open(name);
        // The inputs are emptied first, so this side must print even with nothing typed.
        window->picVuota_Click(); // nothing is tested on this side: not even the date of signing
        click(control(window, QStringLiteral("imgFuoco")));
        // The document count before printing; each later check measures additions from it.
        const qsizetype documents = t.printer.documents().size();

        // Cancel at the confirmation must leave the printer untouched.
        stampa(window, MessageAnswer::Cancel);
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().text,
            QStringLiteral("Premere OK per dare inizio alla stampa dello spazio riservato all'Ufficio ricevente."));
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Stampa Retro Dichiarazione"));
        EXPECT_EQ(t.messages.asked().first().code, MessageCode::OkCancel);
        EXPECT_EQ(t.printer.documents().size(), documents);

        // No answer is queued, so the confirmation takes OK. Clicking the picture, not the
        // caption, also prints.
        t.messages.clear();
        click(control(window, QStringLiteral("picStampa")));
        ASSERT_EQ(t.messages.asked().size(), 1);
        // The confirmation does not beep.
        EXPECT_EQ(t.messages.beeps(), 0);
        ASSERT_EQ(t.printer.documents().size(), documents + 1);
        // dump makes the two recordings comparable, so all four windows print the same office
        // page.
        EXPECT_EQ(dump(t.printer.documents().last()), dump(office.documents().last()));

        // A failure is told with the window's own printer-error message.
        const auto asked = printWithoutPrinter(window);
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked.last().title, PrinterErrorTitle);
        EXPECT_TRUE(asked.last().text.startsWith(CannotPrint + QStringLiteral("\r\n\r\n")));
        window->close();
    }
}

// On the three notoriety windows, a blank body brings the insufficient-data prompt with a beep.
// Cancel sends focus to the surname; OK prints the blank model without a further question.
TEST_F(NotorietyWindowsTest, MissingDataGetTheNotorietyPromptAndCancelGoesToTheSurname)
{
    for (const QString& name : Notoriety) {
        SCOPED_TRACE(name.toStdString());
        DeclarationWindow* window = open(name);
        fill(window);
        // Two spaces count as empty; every other input stays filled.
        setText(window, QStringLiteral("txtCodFisc"), QStringLiteral("  ")); // only the body, and only blanks
        // Focus is placed elsewhere first, so the move to the surname can be seen.
        control(window, QStringLiteral("txtQua"))->setFocus();
        const qsizetype documents = t.printer.documents().size();

        stampa(window, MessageAnswer::Cancel);
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().text,
            QStringLiteral("Per stampare la dichiarazione sostitutiva dell'atto di notorietà è necessario riempire il "
                           "modello in tutte le sue parti.")
                + Rest);
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Dati insufficienti"));
        EXPECT_EQ(t.messages.asked().first().code, MessageCode::OkCancelInformation);
        EXPECT_EQ(t.messages.beeps(), 1);
        EXPECT_EQ(QApplication::focusWidget(), control(window, Surname));
        EXPECT_EQ(t.printer.documents().size(), documents);

        // OK prints at once: the one prompt is still the insufficient-data one, and a single
        // document is added.
        stampa(window); // OK: the blank model, with nothing more asked
        ASSERT_EQ(t.messages.asked().size(), 1);
        ASSERT_EQ(t.printer.documents().size(), documents + 1);
        // The printed texts are searched for "Rossi", which must be absent from the blank model.
        EXPECT_FALSE(t.printer.lastTexts().join(u' ').contains(QStringLiteral("Rossi")));

        // With the body filled the data is complete, so the plain print confirmation replaces the
        // prompt.
        setText(window, QStringLiteral("txtCodFisc"), QStringLiteral("Reggio Emilia"));
        stampa(window, MessageAnswer::Cancel);
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().text, QStringLiteral("Premere OK per dare inizio alla stampa."));
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Stampa Dichiarazione"));
        EXPECT_EQ(t.messages.asked().first().code, MessageCode::OkCancel);
        // Cancelling that confirmation prints nothing: the count stays at one added document.
        EXPECT_EQ(t.printer.documents().size(), documents + 1);

        const auto asked = printWithoutPrinter(window);
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked.last().text,
            CannotPrint + QStringLiteral("\r\n\r\nLa stampante potrebbe non essere configurata correttamente."));
        EXPECT_EQ(asked.last().code, MessageCode::OkExclamation);
        // A failed print leaves the typed body in place.
        EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), QStringLiteral("Reggio Emilia"));
        window->close();
    }
}

// lblVuota empties every input on all four windows and returns focus to the surname. Neither the
// sex option, the Chamber's box nor its capacity list is reset.
TEST_F(NotorietyWindowsTest, VuotaEmptiesEveryInputAndReturnsToTheFront)
{
    for (const QString& name : AllFour) {
        SCOPED_TRACE(name.toStdString());
        DeclarationWindow* window = open(name);
        const bool commerci = name == QLatin1String("frmCommerci");
        fill(window);
        click(control(window, QStringLiteral("optFemmina")));
        // On the Chamber the box is ticked and the second page opened, so the reset of the page
        // and the keeping of the box can both be checked.
        if (commerci) {
            click(control(window, QStringLiteral("chkSoc")));
            click(control(window, QStringLiteral("imgGoUp")));
        }
        control(window, QStringLiteral("txtQua"))->setFocus();
        click(control(window, QStringLiteral("lblVuota")));
        // The Chamber's company inputs are cleared too, the pattern ones included.
        for (const QString& input : TwelveInputs + (commerci ? CompanyInputs : QStringList())) {
            EXPECT_EQ(window->controlText(input), QString()) << input.toStdString();
        }
        EXPECT_EQ(QApplication::focusWidget(), control(window, Surname));
        // The feminine texts remain because the female option stays chosen.
        EXPECT_EQ(window->controlText(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
        EXPECT_EQ(window->controlText(QStringLiteral("lblNasc")), QStringLiteral("nata a"));
        if (commerci) {
            EXPECT_FALSE(shown(window, "picDue"));
            EXPECT_TRUE(qobject_cast<QCheckBox*>(control(window, QStringLiteral("chkSoc")))->isChecked());
            // Emptying clears the capacity text but keeps the four items.
            EXPECT_EQ(qobject_cast<QComboBox*>(control(window, QStringLiteral("txtCodFisc")))->count(), 4);
        }
        window->close();
    }
}

// The second page keeps the front's commands visible, turns back on any release of " Indietro ",
// and the office side always returns to the front.
TEST_F(NotorietyWindowsTest, TheChamberOfCommercePagesTakeTurnsOnTheSheet)
{
    DeclarationWindow* window = open(QStringLiteral("frmCommerci"));
    click(control(window, QStringLiteral("imgGoUp")));
    EXPECT_TRUE(shown(window, "picDue"));
    EXPECT_FALSE(shown(window, "picRetro"));
    for (const QString& command : FrontCommands) {
        EXPECT_TRUE(control(window, command)->isVisible()) << command.toStdString();
    }
    // " Indietro " turns back on the release, wherever it happens.
    QWidget* back = control(window, QStringLiteral("imgTorna"));
    // A press alone does not turn the page.
    QTest::mousePress(back, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(shown(window, "picDue"));
    // A release far outside the control still turns back, unlike the arrow on the front.
    QTest::mouseRelease(back, Qt::LeftButton, {}, QPoint(-500, 300));
    EXPECT_FALSE(shown(window, "picDue"));

    // The office side opens from the front and leads back to the front, not to the second page.
    click(control(window, QStringLiteral("imgFuoco")));
    EXPECT_TRUE(shown(window, "picRetro"));
    EXPECT_FALSE(shown(window, "picDue"));
    click(control(window, QStringLiteral("Image3")));
    EXPECT_FALSE(shown(window, "picRetro"));
    EXPECT_FALSE(shown(window, "picDue"));
    EXPECT_TRUE(shown(window, "lblVuota"));
}

// The Chamber shows the insufficient-data prompt for any blank declarant or company input. Cancel
// leaves focus where it was; OK prints the two-page blank model.
TEST_F(NotorietyWindowsTest, TheChamberOfCommerceTestsTheDeclarantThenTheCompany)
{
    DeclarationWindow* window = open(QStringLiteral("frmCommerci"));
    fill(window);
    const QString incomplete
        = QStringLiteral("Per stampare la dichiarazione sostitutiva dell'atto di notorietà è necessario riempire il "
                         "modello in tutte le sue parti su entrambe le facciate.")
        + Rest;
    struct Case {
        const char* blank;
        // The second blank makes sure two empty inputs still give a single prompt.
        const char* other; // a second blank input, or nullptr
    };
    // The share capital is required although the box is not ticked; two blanks give one prompt.
    for (const Case& c : { Case { "txtCapSoc", nullptr }, Case { "txtCodFisc", nullptr },
             Case { "txtNome", "txtDirect" }, Case { "txtSoci", nullptr } }) {
        SCOPED_TRACE(c.blank);
        // Refilling before each case leaves only that case's blanks.
        fill(window);
        setText(window, QString::fromLatin1(c.blank), QStringLiteral(" "));
        if (c.other) {
            setText(window, QString::fromLatin1(c.other), QString());
        }
        control(window, QStringLiteral("txtImpresa"))->setFocus();
        stampa(window, MessageAnswer::Cancel);
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().text, incomplete);
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Dati insufficienti"));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtImpresa")); // Cancel moves nothing
    }
    // All four Cancels printed nothing.
    EXPECT_TRUE(t.printer.documents().isEmpty());

    // OK prints the model at once, with no confirmation.
    stampa(window);
    ASSERT_EQ(t.messages.asked().size(), 1);
    ASSERT_EQ(t.printer.documents().size(), 1);
    // The last recorded item of that document lies on page 2.
    EXPECT_EQ(t.printer.documents().last().last().page, 2);

    fill(window);
    // Refilled, so the first message is the confirmation rather than the prompt.
    const auto asked = printWithoutPrinter(window);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.first().title, QStringLiteral("Vernubo 3.0 - Stampa Dichiarazione"));
    EXPECT_EQ(asked.last().text,
        CannotPrint + QStringLiteral("\r\n\r\nAccertarsi che la stampante sia configurata correttamente."));
    EXPECT_EQ(asked.last().title, PrinterErrorTitle);
    // A single beep is counted for the two messages of this print.
    EXPECT_EQ(t.messages.beeps(), 1);
}

// Ticking chkSoc inserts the deed, capital and duration rows into the printout and changes nothing
// else.
TEST_F(NotorietyWindowsTest, TheShareCapitalRowsPrintOnlyWhileTheBoxIsTicked)
{
    DeclarationWindow* window = open(QStringLiteral("frmCommerci"));
    fill(window);
    // printed[0] is taken unticked (fill does not tick the box) and printed[1] ticked. The loop's
    // last click leaves the box unticked again.
    QStringList printed[2];
    for (QStringList& texts : printed) {
        click(control(window, QStringLiteral("lblStampa")));
        texts = t.printer.lastTexts();
        click(control(window, QStringLiteral("chkSoc")));
    }
    const QStringList capital { QStringLiteral("Estremi dell'atto di costituzione:"),
        QStringLiteral("DataAtto dell'impresa"), QStringLiteral(""), QStringLiteral("Capitale sociale:"),
        QStringLiteral("CapSoc dell'impresa"), QStringLiteral(""), QStringLiteral("Durata della società:"),
        QStringLiteral("Dura dell'impresa"), underscores(48), QStringLiteral("") };
    // indexOf yields -1 when the value is missing, making rule 0, which the next assertion
    // catches.
    const qsizetype rule = printed[0].indexOf(QStringLiteral("SedeLeg dell'impresa")) + 1;
    ASSERT_GT(rule, 0);
    EXPECT_EQ(printed[0].at(rule), underscores(48));
    // Unticked, the people-list heading follows the rule after one more line.
    EXPECT_EQ(printed[0].mid(rule + 2, 1),
        QStringList { QStringLiteral("Rappresentanti legali e altri titolari o, "
                                     "solo per le società di persone, elenco dei "
                                     "soci o, nel caso di") });
    QStringList ticked = printed[1];
    // Ticked, the ten capital lines start where that heading stood.
    EXPECT_EQ(ticked.mid(rule + 2, capital.size()), capital);
    // Removing them must leave exactly the unticked printout.
    ticked.remove(rule + 2, capital.size());
    EXPECT_EQ(ticked, printed[0]);
}

// A body of many lines, or of one long run of words, is printed in full across at least three
// pages.
TEST_F(NotorietyWindowsTest, ABodyOfManyLinesOrCharactersPrintsWholeOverSeveralPages)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i) {
        lines.append(QStringLiteral("riga %1 del testo dichiarato").arg(i));
    }
    QStringList words;
    // Words are "parola" plus a five-digit index, 11 characters each. n words joined take 12n-1
    // characters, so the loop stops at n = 3334, a body of 40007 characters.
    while (words.join(u' ').size() < 40000) {
        words.append(QStringLiteral("parola%1").arg(words.size(), 5, 10, QLatin1Char('0')));
    }
    for (const QString& body : { lines.join(u'\n'), words.join(u' ') }) {
        SCOPED_TRACE(body.size());
        DeclarationWindow* window = open(QStringLiteral("frmNotorio"));
        fill(window);
        setText(window, QStringLiteral("txtCodFisc"), body);
        click(control(window, QStringLiteral("lblStampa")));
        ASSERT_EQ(t.printer.documents().size(), 1);
        const RecordingPrinter::Document& page = t.printer.documents().last();
        const QStringList texts = t.printer.lastTexts();
        // indexOf returns -1 for a missing heading, making from 1. The assertion on to and from
        // catches a missing consent line.
        const qsizetype from = texts.indexOf(QStringLiteral("DICHIARA³")) + 2;
        const qsizetype to = texts.indexOf(QStringLiteral(
            "Il/La sottoscritto/a autorizza il trattamento dei propri dati personali limitatamente a quanto"));
        ASSERT_GT(to, from);
        // The body lies between the two markers, without the line just before the consent line.
        const QStringList bodyLines = texts.mid(from, to - from - 1);
        if (body.contains(u'\n')) {
            EXPECT_EQ(bodyLines, lines);
        } else {
            // Rejoining with spaces must give back the body, so wrapping breaks only at spaces and
            // loses none.
            EXPECT_EQ(bodyLines.join(u' '), body);
        }
        EXPECT_GE(page.last().page, 3);
        window->close();
        // Each body gets a fresh recording, because the size check expects one document.
        t.printer.reset();
    }
}

// Each kind of Chamber input accepts text the code page can hold. An insertion with any character
// outside it is refused whole, with one beep and no message.
TEST_F(NotorietyWindowsTest, TheChamberOfCommerceRefusesWhatTheCodePageCannotHoldInEveryKindOfInput)
{
    DeclarationWindow* window = open(QStringLiteral("frmCommerci"));
    click(control(window, QStringLiteral("imgGoUp")));
    // The capacity list, a company box on each page and a list of people: each typed into as a user
    // would, then given a character the code page has no room for.
    int beeps = 0;
    for (const char* name : { "txtCodFisc", "txtImpresa", "txtSedeLeg", "txtSoci" }) {
        SCOPED_TRACE(name);
        const QString input = QString::fromLatin1(name);
        setText(window, input, QString());
        QWidget* box = control(window, input);
        // The capacity list is typed into through its line edit.
        if (auto* list = qobject_cast<QComboBox*>(box)) {
            box = list->lineEdit();
        }
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Rossi"));
        // Inserts as a paste would, into whichever text control the input is.
        const auto paste = [box](const QString& text) {
            if (auto* line = qobject_cast<QLineEdit*>(box)) {
                line->insert(text);
            } else {
                qobject_cast<QPlainTextEdit*>(box)->insertPlainText(text);
            }
        };
        // Accented letters and the euro sign fit the code page, so no beep.
        paste(QStringLiteral(" & C. società, € 3"));
        EXPECT_EQ(t.messages.beeps(), beeps);
        paste(QStringLiteral(" Ω 日本"));
        // The whole second paste was refused, its leading space included.
        EXPECT_EQ(window->controlText(input), QStringLiteral("Rossi & C. società, € 3"));
        // One beep per refused paste, counted across the four inputs.
        EXPECT_EQ(t.messages.beeps(), ++beeps);
    }
    // Refusals only beep; no message box is shown.
    EXPECT_TRUE(t.messages.asked().isEmpty());
}

// Importing a person from the address archive while the second page is shown copies the archived
// fields into the declarant inputs only, and the page stays open.
TEST_F(NotorietyWindowsTest, AnImportFromTheSecondPageFillsThePersonAndLeavesTheCompanyAndThePage)
{
    registerPickerWindows(t.windows);
    RubricaRecord person;
    const struct {
        RubricaRecord::Field field;
        const char* value;
    } archived[] = {
        { RubricaRecord::Cognome, "VERDI" },
        { RubricaRecord::Nome, "ANNA" },
        { RubricaRecord::LuogoNasc, "LECCO" },
        { RubricaRecord::DataNasc, "02/03/1970" },
        { RubricaRecord::Indirizzo, "Via Manzoni" },
        { RubricaRecord::Num, "7" },
        { RubricaRecord::Citta, "COMO" },
        { RubricaRecord::Prov, "CO" },
        { RubricaRecord::CodPostale, "22100" },
    };
    for (const auto& field : archived) {
        person.setField(field.field, QString::fromLatin1(field.value));
    }
    // The archive file holds just this one record, so the picker's first entry is expected to be
    // this person.
    QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(person.toBytes());
    file.close();

    DeclarationWindow* window = open(QStringLiteral("frmCommerci"));
    fill(window);
    click(control(window, QStringLiteral("chkSoc")));
    click(control(window, QStringLiteral("imgGoUp")));
    // The values before the import, with the box ticked and the page open, as the baseline for the
    // final comparison.
    FieldValues expected = window->fieldValues();
    const QStringList copied { QStringLiteral("txtCognome"), QStringLiteral("txtNome"), QStringLiteral("txtLuogoNasc"),
        QStringLiteral("txtDataNasc"), QStringLiteral("txtVia"), QStringLiteral("txtNum"), QStringLiteral("txtCitta"),
        QStringLiteral("txtQua"), QStringLiteral("txtProv"), QStringLiteral("txtCAP") };
    // The archived city fills both txtCitta and txtQua.
    const QStringList values { QStringLiteral("VERDI"), QStringLiteral("ANNA"), QStringLiteral("LECCO"),
        QStringLiteral("02/03/1970"), QStringLiteral("Via Manzoni"), QStringLiteral("7"), QStringLiteral("COMO"),
        QStringLiteral("COMO"), QStringLiteral("CO"), QStringLiteral("22100") };
    for (qsizetype i = 0; i < copied.size(); ++i) {
        expected.insert(copied.at(i), values.at(i));
    }

    // The import command is visible on the second page, as the page-turning test shows.
    click(control(window, QStringLiteral("lblDati")));
    auto* picker = t.windows.find<FindCity>(QStringLiteral("FindCity"));
    ASSERT_NE(picker, nullptr);
    // The caller tag the picker receives from the Chamber.
    EXPECT_EQ(picker->callerTag(), QStringLiteral("KeepCommerci"));
    QListWidgetItem* entry = picker->list1()->item(0);
    ASSERT_NE(entry, nullptr);
    chooseEntry(picker->list1(), entry);

    // The capacity, the company, the box and the options keep what they held; the page stays.
    EXPECT_EQ(window->fieldValues(), expected);
    EXPECT_TRUE(shown(window, "picDue"));
}

// Values with blanks around them count as filled and print unchanged, blanks included.
TEST_F(NotorietyWindowsTest, ACompanyValueWithBlanksAroundItIsFilledAndPrintsWithThem)
{
    DeclarationWindow* window = open(QStringLiteral("frmCommerci"));
    fill(window);
    // Ticking the box makes the duration row print at all.
    click(control(window, QStringLiteral("chkSoc")));
    const struct {
        const char* input;
        const char* label;
        QString value;
    } rows[] = {
        { "txtNumIsc", "Numero di iscrizione:", QStringLiteral("  123456 ") },
        { "txtDura", "Durata della società:", QStringLiteral(" fino al 2050  ") },
    };
    for (const auto& row : rows) {
        setText(window, QString::fromLatin1(row.input), row.value);
    }
    stampa(window);
    ASSERT_EQ(t.messages.asked().size(), 1);
    // The plain confirmation shows that neither padded value was taken as blank.
    EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Stampa Dichiarazione"));
    const QStringList printed = t.printer.lastTexts();
    for (const auto& row : rows) {
        const qsizetype label = printed.indexOf(QString::fromUtf8(row.label));
        ASSERT_GE(label, 0) << row.label;
        // Each value prints on the line right after its label, blanks kept.
        EXPECT_EQ(printed.at(label + 1), row.value);
    }
}
