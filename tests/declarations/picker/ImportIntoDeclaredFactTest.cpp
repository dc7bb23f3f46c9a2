/*
 * Builds an archive file with two people and imports them into four declaration windows through
 * the real picker. One person has no education or civil status; the other has fields padded with
 * blanks. Each test opens a window, types or chooses something, and imports a person by
 * double-clicking the list entry that starts with the surname. It then checks the declared fact in
 * txtCodFisc: the studies window replaces it with the trimmed education after "di possedere ", the
 * civil status window puts the trimmed status in its combo box, and the student and income windows
 * leave it alone. Other tests follow the import on into printing, a screen reader's announcement
 * and the refusal of characters typed afterwards.
 */
#include "support/TestServices.h"
#include "support/ToldWords.h"
#include "support/UserClick.h"

#include "archive/RubricaRecord.h"
#include "declarations/forms/DeclarationWindows.h"
#include "declarations/picker/FindCity.h"
#include "declarations/picker/PickerWindows.h"
#include "declarations/template/DeclarationWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// "Importa Dati" in the declarations of studies, student status, civil status and income, through
// the real picker on a real archive file: what each copies into its own declared fact, and what it
// leaves there.
namespace {

// gtest builds a new fixture for each test, so each test has its own TestServices. Within one
// test, beeps and messages add up from window to window, as the last test relies on.
class ImportIntoDeclaredFact : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDeclarationWindows(t.windows);
        registerPickerWindows(t.windows);
        // One person with neither education nor civil status, one whose fields carry blanks around them.
        RubricaRecord bare;
        bare.setField(RubricaRecord::Cognome, QStringLiteral("BIANCHI"));
        bare.setField(RubricaRecord::Nome, QStringLiteral("LUCIA"));
        bare.setField(RubricaRecord::Citta, QStringLiteral("PAVIA"));
        RubricaRecord full;
        full.setField(RubricaRecord::Cognome, QStringLiteral("VERDI"));
        full.setField(RubricaRecord::Nome, QStringLiteral("ANNA"));
        full.setField(RubricaRecord::Citta, QStringLiteral("COMO"));
        // The blanks around these values show that the import trims: the expected texts have none.
        full.setField(RubricaRecord::Studio, QStringLiteral("  la laurea in lettere  "));
        full.setField(RubricaRecord::Civile, QStringLiteral("  separata di fatto  "));
        QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile is closed when it goes out of scope at the end of SetUp, so the data is on
        // disk before any test opens the picker.
        file.write(bare.toBytes() + full.toBytes());
    }

    // EXPECT is used rather than ASSERT because gtest's ASSERT macros can only be used in
    // functions returning void. The caller gets whatever find returns.
    DeclarationWindow* open(const QString& name)
    {
        EXPECT_TRUE(t.windows.show(name));
        return t.windows.find<DeclarationWindow>(name);
    }

    // The person whose list entry begins with surname, chosen by a double click.
    void importPerson(DeclarationWindow* form, const QString& surname)
    {
        form->picDati_Click();
        auto* picker = t.windows.find<FindCity>(QStringLiteral("FindCity"));
        ASSERT_NE(picker, nullptr);
        // Matching the start of the entry text works because entries begin with the surname.
        // Requiring exactly one match keeps the two people apart.
        const QList<QListWidgetItem*> entries = picker->list1()->findItems(surname, Qt::MatchStartsWith);
        ASSERT_EQ(entries.size(), 1);
        picker->list1()->setCurrentItem(entries.first());
        const QRect place = picker->list1()->visualItemRect(entries.first());
        QTest::mouseDClick(picker->list1()->viewport(), Qt::LeftButton, {}, place.center());
        QApplication::processEvents();
        // An ASSERT in this helper only leaves the helper, so the calling test goes on and reports
        // its own checks too.
        ASSERT_EQ(t.windows.find(QStringLiteral("FindCity")), nullptr);
    }

    static void click(DeclarationWindow* form, const QString& name) { userClick(form->controls()[name]); }

    TestServices t;
};

} // namespace

TEST_F(ImportIntoDeclaredFact, AScreenReaderHearsThePersonOnceTheDeclarationIsActiveAgain)
{
    DeclarationWindow* form = open(QStringLiteral("frmStudio"));
    // The window is made active before the import and again after it, because the announcement is
    // expected once the declaration is active again after the picker has gone.
    QApplication::setActiveWindow(form);
    importPerson(form, QStringLiteral("VERDI"));
    QApplication::setActiveWindow(form);
    QApplication::processEvents();
    EXPECT_EQ(lastWordsToldIn(form), QStringLiteral("Dati importati: VERDI ANNA"));
    EXPECT_EQ(form->controlText(QStringLiteral("txtCognome")), QStringLiteral("VERDI"));
}

TEST_F(ImportIntoDeclaredFact, TheEducationReplacesTheDeclaredFactAfterDiPossedere)
{
    DeclarationWindow* form = open(QStringLiteral("frmStudio"));
    const auto fact = [form] { return form->controlText(QStringLiteral("txtCodFisc")); };
    importPerson(form, QStringLiteral("VERDI"));
    EXPECT_EQ(fact(), QStringLiteral("di possedere la laurea in lettere"));

    // An empty education leaves the words with their blank: typed text is gone, and the fact is not
    // missing, so the page declares "di possedere" alone.
    qobject_cast<QPlainTextEdit*>(form->controls()[QStringLiteral("txtCodFisc")])->setPlainText(QStringLiteral("x"));
    importPerson(form, QStringLiteral("BIANCHI"));
    EXPECT_EQ(fact(), QStringLiteral("di possedere "));
    // These inputs get any text so that printing does not stop for missing data, leaving the
    // declared fact as the only thing under test.
    for (const char* input : { "txtLuogoNasc", "txtDataNasc", "txtVia", "txtNum", "txtProv", "txtCAP" }) {
        form->findChild<QLineEdit*>(QString::fromLatin1(input))->setText(QStringLiteral("1"));
    }
    // Printing asks exactly one message, carrying the print title rather than a missing-data
    // warning.
    form->lblStampa_Click();
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione"));
    const QStringList printed = t.printer.lastTexts();
    // The fact line sits two places after the DICHIARA heading. It is printed as "di possedere"
    // without its trailing blank, followed by an empty line.
    const qsizetype heading = printed.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(printed.mid(heading + 2, 2), (QStringList { QStringLiteral("di possedere"), QString() }));
}

TEST_F(ImportIntoDeclaredFact, TheCivilStatusReplacesTheListsTextAndNothingElse)
{
    DeclarationWindow* form = open(QStringLiteral("frmStatoCiv"));
    // In this window txtCodFisc is a combo box. Its edit text is set before the import so the test
    // can show that the import replaces it.
    auto* list = qobject_cast<QComboBox*>(form->controls()[QStringLiteral("txtCodFisc")]);
    click(form, QStringLiteral("optFemmina"));
    list->setEditText(QStringLiteral("nubile."));

    importPerson(form, QStringLiteral("VERDI"));
    EXPECT_EQ(list->currentText(), QStringLiteral("separata di fatto"));
    // The import changes only the edit text. The list keeps its five items with the first still
    // "nubile.", and the female choice with its "La sottoscritta" label stays.
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->itemText(0), QStringLiteral("nubile."));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(form->controls()[QStringLiteral("optFemmina")])->isChecked());
    EXPECT_EQ(form->controlText(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_EQ(form->controlText(QStringLiteral("txtOggi")), QStringLiteral("12/12/2026"));

    // An empty civil status empties the text, and the print command finds it missing.
    importPerson(form, QStringLiteral("BIANCHI"));
    EXPECT_EQ(list->currentText(), QString());
    // Cancel is set as the answer beforehand so the insufficient-data warning gets answered, and
    // nothing reaches the printer.
    t.messages.answer(MessageAnswer::Cancel);
    form->lblStampa_Click();
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Dati insufficienti"));
    EXPECT_TRUE(t.printer.documents().isEmpty());
}

TEST_F(ImportIntoDeclaredFact, TheStudentAndIncomeDeclarationsKeepWhatWasTyped)
{
    // Both windows keep a two-line typed fact, while the person's surname and city still arrive in
    // their own inputs.
    for (const char* name : { "frmStudente", "frmReddito" }) {
        SCOPED_TRACE(name);
        DeclarationWindow* form = open(QString::fromLatin1(name));
        auto* fact = qobject_cast<QPlainTextEdit*>(form->controls()[QStringLiteral("txtCodFisc")]);
        fact->setPlainText(QStringLiteral("scritto a mano\nsu due righe"));
        importPerson(form, QStringLiteral("VERDI"));
        EXPECT_EQ(form->controlText(QStringLiteral("txtCognome")), QStringLiteral("VERDI"));
        EXPECT_EQ(form->controlText(QStringLiteral("txtCitta")), QStringLiteral("COMO"));
        EXPECT_EQ(form->controlText(QStringLiteral("txtQua")), QStringLiteral("COMO"));
        EXPECT_EQ(fact->toPlainText(), QStringLiteral("scritto a mano\nsu due righe"));
        form->close();
        QApplication::processEvents();
    }
}

TEST_F(ImportIntoDeclaredFact, ACharacterRefusedAfterAnImportKeepsWhatWasImported)
{
    // The import writes without running the form's rules; a character the code page cannot hold,
    // typed afterwards, must still take the input back to the imported text, not to the one before.
    DeclarationWindow* form = open(QStringLiteral("frmStatoCiv"));
    auto* list = qobject_cast<QComboBox*>(form->controls()[QStringLiteral("txtCodFisc")]);
    list->setEditText(QStringLiteral("nubile."));
    importPerson(form, QStringLiteral("VERDI"));

    // Each character inserted here is one the code page cannot hold. Each refusal beeps and puts
    // back the imported text, not the text typed before the import.
    list->lineEdit()->insert(QStringLiteral("Ω"));
    EXPECT_EQ(list->currentText(), QStringLiteral("separata di fatto"));
    auto* surname = form->findChild<QLineEdit*>(QStringLiteral("txtCognome"));
    surname->insert(QStringLiteral("Ω"));
    EXPECT_EQ(surname->text(), QStringLiteral("VERDI"));
    // Two beeps, one per refused insert. The third comes from the studies window below, since the
    // count carries on within the test.
    EXPECT_EQ(t.messages.beeps(), 2);
    form->close();
    QApplication::processEvents();

    form = open(QStringLiteral("frmStudio"));
    auto* fact = qobject_cast<QPlainTextEdit*>(form->controls()[QStringLiteral("txtCodFisc")]);
    importPerson(form, QStringLiteral("VERDI"));
    // The cursor is moved to the end so the refused characters would follow the imported
    // education.
    fact->moveCursor(QTextCursor::End);
    fact->insertPlainText(QStringLiteral("日本"));
    EXPECT_EQ(fact->toPlainText(), QStringLiteral("di possedere la laurea in lettere"));
    EXPECT_EQ(t.messages.beeps(), 3);
}
