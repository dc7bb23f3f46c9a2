/*
 * Exercises the template window's hooks on variants of frmVita's description: an extra option
 * group, a form with no option groups, a subclass that prints a back page, and a second group of
 * required inputs with the form's own messages. Each test builds a DeclarationWindow over a fresh
 * TestServices and drives it with clicks and lblStampa_Click. It then reads the captions, the
 * focus, and the message boxes and printed documents that the scripted services record.
 */
#include "declarations/template/DeclarationForms.h"
#include "declarations/template/DeclarationWindow.h"
#include "declarations/template/SheetRows.h"
#include "support/TestServices.h"
#include "support/UserClick.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// The template's hooks, on made-up windows shaped like the later declarations: a second option
// group, no sex choice, a back page printed instead, their own messages and two groups of inputs.

namespace {

// A window with a back page that, while it shows, is what "Stampa" prints.
class BackPageWindow : public DeclarationWindow {
public:
    using DeclarationWindow::DeclarationWindow;
    // Public so a test can switch the back page on after the window is shown; printsOtherPage
    // reads it at each print.
    bool backPageShowing = false;

protected:
    // While this returns true, lblStampa_Click prints the back page instead of the declaration,
    // and the test below shows it skips the check for empty inputs.
    bool printsOtherPage() const override { return backPageShowing; }
    void printOtherPage() override
    {
        // Printing goes through the shared printer service, so the recording printer in
        // TestServices captures the one line and can be made to fail.
        Printer& printer = services().printer;
        printer.setStartOfJob(1);
        printer.printLine(QStringLiteral("SPAZIO RISERVATO ALL'UFFICIO RICEVENTE"));
        printer.endDocument();
    }
};

void click(QWidget* widget)
{
    userClick(widget);
}

} // namespace

TEST(DeclarationHooks, ASecondOptionGroupSetsItsOwnCaptionsOnly)
{
    TestServices t;
    // Starts from frmVita and adds a second group with its own buttons FM and FF and its own
    // caption lblFiglio, so two groups live in one window.
    DeclarationDescription form = frmVita();
    OptionGroup child;
    child.masculine = QStringLiteral("FM");
    child.feminine = QStringLiteral("FF");
    child.rows = OptionGroup::optionFrame(
        QStringLiteral("frmFiglio"), { 7080, 3000 }, child.masculine, child.feminine, QStringLiteral("Figlio"));
    child.captions = { { QStringLiteral("lblFiglio"), QStringLiteral("il figlio"), QStringLiteral("la figlia") } };
    // With focusesSurname false, choosing in this group leaves focus on the clicked button, as
    // checked below.
    child.focusesSurname = false;
    form.optionGroups.append(child);
    // The caption the group changes must exist on the sheet, or the group would have no control to
    // set.
    form.sheet.append(sheet::words(QStringLiteral("lblFiglio"), QStringLiteral("il/la figlio/a"), 240, 5000));

    DeclarationWindow window(t.windows, form);
    window.show();
    QApplication::setActiveWindow(&window);
    // The first group is set to its feminine option first, so the checks show that a click in the
    // child group leaves lblIo and optFemmina untouched.
    click(window.findChild<QWidget*>(QStringLiteral("optFemmina")));
    // Focus is moved away first, so the later check proves the click on FM left focus on FM.
    window.findChild<QWidget*>(QStringLiteral("txtQua"))->setFocus();
    click(window.findChild<QWidget*>(QStringLiteral("FM")));
    EXPECT_EQ(window.controlText(QStringLiteral("lblFiglio")), QStringLiteral("il figlio"));
    EXPECT_EQ(window.controlText(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_TRUE(window.findChild<QRadioButton*>(QStringLiteral("optFemmina"))->isChecked());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("FM")); // not sent to the surname
    // fieldValues carries the caption's current text, so what prints follows the option chosen.
    EXPECT_EQ(window.fieldValues().value(QStringLiteral("lblFiglio")), QStringLiteral("il figlio"));
}

TEST(DeclarationHooks, AWindowWithoutSexChoiceHasNoOptions)
{
    TestServices t;
    DeclarationDescription form = frmVita();
    // With no option groups, neither the frame nor its buttons are built, and lblIo keeps its
    // neutral caption.
    form.optionGroups.clear();
    DeclarationWindow window(t.windows, form);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("frmSesso")), nullptr);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("optMaschio")), nullptr);
    EXPECT_EQ(window.fieldValues().value(QStringLiteral("lblIo")), QStringLiteral("Il/La sottoscritto/a"));
}

TEST(DeclarationHooks, TheBackPageIsPrintedInsteadUnderTheSameTrap)
{
    TestServices t;
    DeclarationDescription form = frmVita();
    form.messages.printerErrorFirst
        = QStringLiteral("Impossibile stampare la dichiarazione sostitutiva dell'atto di notorietà.");
    BackPageWindow window(t.windows, form);
    window.show();
    // Set after show, since the flag only matters when printing.
    window.backPageShowing = true;

    window.lblStampa_Click(); // inputs are empty, yet nothing is asked
    EXPECT_TRUE(t.messages.asked().isEmpty());
    EXPECT_EQ(t.printer.lastTexts(), QStringList { QStringLiteral("SPAZIO RISERVATO ALL'UFFICIO RICEVENTE") });

    // The next job fails at the printer's second operation; the error box uses the form's
    // printerErrorFirst, and the document count stays at one, so the failed job added nothing.
    t.printer.failAt(2);
    window.lblStampa_Click();
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_TRUE(t.messages.asked().first().text.startsWith(
        QStringLiteral("Impossibile stampare la dichiarazione sostitutiva dell'atto di notorietà.\r\n\r\n")));
    EXPECT_EQ(t.printer.documents().size(), 1);
}

TEST(DeclarationHooks, TwoGroupsOfInputsAreTestedInTurnWithTheWindowsMessages)
{
    TestServices t;
    DeclarationDescription form = frmVita();
    // A new input forms a required group of its own, tested after the group of common inputs.
    form.sheet += sheet::input(QStringLiteral("txtImpresa"), 240, 5000, 2000);
    form.requiredGroups.append({ QStringLiteral("txtImpresa") });
    form.messages.incompleteFirst = QStringLiteral("Per stampare la dichiarazione sostitutiva dell'atto di notorietà "
                                                   "è necessario riempire il modello in tutte le sue parti su "
                                                   "entrambe le facciate.");
    form.messages.confirmationSubject = QStringLiteral("Stampa Dichiarazione");
    // With cancelFocusesSurname false, cancelling the incomplete-form box leaves focus where it
    // was, on txtQua.
    form.messages.cancelFocusesSurname = false;
    DeclarationWindow window(t.windows, form);
    window.show();
    QApplication::setActiveWindow(&window);
    // Every common input is filled, so only the second group is incomplete.
    for (const QString& name : commonInputs()) {
        window.findChild<QLineEdit*>(name)->setText(QStringLiteral("x"));
    }
    window.findChild<QWidget*>(QStringLiteral("txtQua"))->setFocus();

    // The answer is scripted before the click, for the box that lblStampa_Click raises.
    t.messages.answer(MessageAnswer::Cancel);
    window.lblStampa_Click(); // the first group is complete, the second is not
    ASSERT_EQ(t.messages.asked().size(), 1);
    // Only the start is checked: the form's own incompleteFirst followed by a blank line.
    EXPECT_TRUE(t.messages.asked().first().text.startsWith(form.messages.incompleteFirst + QStringLiteral("\r\n\r\n")));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtQua"));

    // With both groups filled, the box raised is the confirmation, whose title carries the form's
    // confirmationSubject.
    window.findChild<QLineEdit*>(QStringLiteral("txtImpresa"))->setText(QStringLiteral("Rossi S.p.A."));
    // clear drops the earlier box, so the size check counts only this click.
    t.messages.clear();
    t.messages.answer(MessageAnswer::Cancel);
    window.lblStampa_Click();
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Stampa Dichiarazione"));
}
