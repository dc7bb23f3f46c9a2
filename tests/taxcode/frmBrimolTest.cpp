/*
 * Drives the tax-code calculator window through its widgets as a user would: typing, clicking,
 * pasting, dropping, an input method and Enter. It then checks the captions, the focus, the
 * messages recorded by the scripted message boxes, the clipboard, the printer, the help and the
 * words told to a screen reader. Each test gets a fresh fixture that registers the windows, opens
 * frmBrimol and makes it active. An archive file of Rubrica records, written on demand, feeds the
 * FindCode picker, whose chosen entry is copied back into the calculator.
 */
#include "taxcode/frmBrimol.h"

#include "support/RegisterSlices.h"

#include "archive/RubricaRecord.h"
#include "support/SavedPages.h"
#include "support/TestServices.h"
#include "support/ToldWords.h"
#include "support/UserPaste.h"
#include "taxcode/FindCode.h"
#include "taxcode/TaxCodeComputation.h"
#include "taxcode/TaxcodeWindows.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Title carried by every message that refuses a character or a length in the province, day and
// month boxes.
const QString invalidTitle = u"Vernubo 3.0 - Dati non validi"_s;

// Fixture that owns the test services and a pointer to the open calculator. Its helpers look
// controls up by object name, so each name used here must match a child widget of that type.
class CalculatorTest : public ::testing::Test {
protected:
    CalculatorTest()
    {
        // The main window is registered as well, so that closing the calculator has a window to
        // return to; the help test checks that it becomes visible.
        registerTaxcodeWindows(t.windows);
        t.windows.registerMainWindow(u"frmVernubo"_s, [](Windows& windows) {
            WindowSpec windowSpec;
            windowSpec.name = u"frmVernubo"_s;
            windowSpec.size = QSize(3000, 3000);
            return new VernuboWindow(windows, windowSpec);
        });
        // The calculator is shown before it is looked up, so the pointer refers to the instance
        // the tests drive.
        t.windows.show(u"frmBrimol"_s);
        window = t.windows.find<frmBrimol>(u"frmBrimol"_s);
        // Making the window active lets focus changes and key events reach its controls as they
        // would for a user.
        QApplication::setActiveWindow(window);
    }

    // Returns nullptr when no child of type T carries that object name.
    template <typename T> T* control(const QString& name) const { return window->findChild<T*>(name); }
    QLineEdit* edit(const QString& name) const { return control<QLineEdit>(name); }
    QComboBox* combo(const QString& name) const { return control<QComboBox>(name); }
    // Expects the label to exist: the result of findChild is dereferenced without a check.
    QString caption(const QString& name) const { return control<QLabel>(name)->text(); }

    void type(QWidget* input, const QString& text)
    {
        // Focus is given first so the box's focus handling runs before any key; for the date boxes
        // this is where the placeholder gives way.
        input->setFocus();
        QTest::keyClicks(input, text);
    }

    // Fills every input with one complete, valid person. Its code is RSSMRA80A01A001B and its
    // place gives postal code 35031 and prefix 049, which the tests expect after Calcola.
    void fillRossiMario()
    {
        type(edit(u"txtCognome"_s), u"Rossi"_s);
        type(edit(u"txtNome"_s), u"Mario"_s);
        // Index 0 of the sex list is "M"; the opening test checks the order of the items.
        combo(u"txtSesso"_s)->setCurrentIndex(0);
        type(edit(u"txtComune"_s), u"Abano Terme"_s);
        // Typed in small letters on purpose: the province box turns them into capitals.
        type(combo(u"txtProv"_s), u"pd"_s);
        type(combo(u"txtGiorno"_s), u"01"_s);
        type(combo(u"txtMese"_s), u"01"_s);
        type(edit(u"txtAnno"_s), u"1980"_s);
    }

    void calcola() { QTest::mouseClick(control<QPushButton>(u"cmdCalcola"_s), Qt::LeftButton); }

    void release(const QString& image, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* picture = control<QWidget>(image);
        QTest::mousePress(picture, button);
        QTest::mouseRelease(picture, button);
    }

    // A picture of the window for a look by eye, when VERNUBO_SCREENSHOTS names a folder.
    void saveScreenshot(const QString& tag) const
    {
        // Without the environment variable, nothing is saved.
        const QString folder = qEnvironmentVariable("VERNUBO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            window->grab().save(QDir(folder).filePath(u"frmBrimol-"_s + tag + u".png"_s));
        }
    }

    QStringList shownTexts() const
    {
        // The texts of all recorded messages in the order they were shown, for comparing with
        // expected lists and for failure output.
        QStringList texts;
        for (const auto& asked : t.messages.asked()) {
            texts << asked.text;
        }
        return texts;
    }

    // Only the four archive fields the picker and the copy use are set; other fields of the record
    // stay as RubricaRecord leaves them.
    struct Person {
        QString surname;
        QString name;
        QString placeOfBirth;
        QString town;
    };
    void writeArchive(const QList<Person>& people)
    {
        // The archive folder is created if missing, and WriteOnly truncates any earlier file, so
        // the archive holds exactly these people.
        QDir().mkpath(t.archive.folder());
        QFile file(QDir(t.archive.folder()).filePath(u"Rubrica.edb"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Records are written in list order, and the picker numbers them from 1 in that order, as
        // "(Rec. 1)" in the tests shows.
        for (const Person& person : people) {
            RubricaRecord record;
            record.setField(RubricaRecord::Cognome, person.surname);
            record.setField(RubricaRecord::Nome, person.name);
            record.setField(RubricaRecord::LuogoNasc, person.placeOfBirth);
            record.setField(RubricaRecord::Citta, person.town);
            file.write(record.toBytes());
        }
    }

    // The services the window talks to, each one scripted or recorded: windows, messages,
    // clipboard, printer, save dialog, help and the archive folder.
    TestServices t;
    frmBrimol* window = nullptr;
};

} // namespace

// The opening state: date placeholders, an empty province, no sex chosen, the placeholder code,
// the contents of the lists, and a tab order that matches the form's visual order.
TEST_F(CalculatorTest, OpensWithPlaceholdersListsAndTabOrder)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), u"Vernubo 3.0 - Calcola Codice Fiscale"_s);
    EXPECT_EQ(combo(u"txtGiorno"_s)->currentText(), u"GG"_s);
    EXPECT_EQ(combo(u"txtMese"_s)->currentText(), u"MM"_s);
    EXPECT_EQ(edit(u"txtAnno"_s)->text(), u"ANNO"_s);
    EXPECT_EQ(combo(u"txtProv"_s)->currentText(), QString());
    // An index of -1 means no sex is preselected; only Nuovo keeps a sex chosen earlier.
    EXPECT_EQ(combo(u"txtSesso"_s)->currentIndex(), -1);
    EXPECT_EQ(caption(u"lblCodice"_s), taxCodePlaceholder);
    EXPECT_EQ(caption(u"lblRisulta"_s), QString());

    QStringList provinces;
    for (int i = 0; i < combo(u"txtProv"_s)->count(); ++i) {
        provinces << combo(u"txtProv"_s)->itemText(i);
    }
    // 104 province codes, from AG to VV.
    ASSERT_EQ(provinces.size(), 104);
    EXPECT_EQ(provinces.first(), u"AG"_s);
    EXPECT_EQ(provinces.last(), u"VV"_s);
    // EE sits right after CZ and right before EN, in its alphabetical place rather than at the
    // end.
    EXPECT_EQ(provinces.indexOf(u"EE"_s), provinces.indexOf(u"CZ"_s) + 1);
    EXPECT_EQ(provinces.indexOf(u"EN"_s), provinces.indexOf(u"EE"_s) + 1);
    // The list offers exactly the provinces the register holds.
    QStringList registered;
    for (const std::string_view code : MunicipalityRegister::provinceCodes()) {
        registered << QString::fromLatin1(code.data(), qsizetype(code.size()));
    }
    // The list and the register's province codes must agree item by item, order included.
    EXPECT_EQ(provinces, registered);
    saveScreenshot(u"opened"_s);
    EXPECT_EQ(combo(u"txtGiorno"_s)->count(), 31);
    EXPECT_EQ(combo(u"txtGiorno"_s)->itemText(0), u"01"_s);
    EXPECT_EQ(combo(u"txtMese"_s)->count(), 12);
    EXPECT_EQ(combo(u"txtMese"_s)->itemText(11), u"12"_s);
    EXPECT_EQ(combo(u"txtSesso"_s)->itemText(0), u"M"_s);
    EXPECT_EQ(combo(u"txtSesso"_s)->itemText(1), u"F"_s);

    const QStringList order = { u"txtCognome"_s, u"txtNome"_s, u"txtSesso"_s, u"txtComune"_s, u"txtProv"_s,
        u"txtGiorno"_s, u"txtMese"_s, u"txtAnno"_s, u"cmdCalcola"_s };
    // Follows the focus chain from each input; widgets in between whose names start with neither
    // "txt" nor "cmd" are passed over, so only the next named input or command is compared.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = control<QWidget>(order[i])->nextInFocusChain();
        while (next && !next->objectName().startsWith(u"txt"_s) && !next->objectName().startsWith(u"cmd"_s)) {
            next = next->nextInFocusChain();
        }
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->objectName(), order[i + 1]);
    }
}

TEST_F(CalculatorTest, ThePlaceholdersShowWholeInsideTheirNarrowBoxes)
{
    // The two date combos are checked through their inner line edits, where their placeholder text
    // is drawn.
    const std::pair<QLineEdit*, const char*> boxes[] = {
        { combo(u"txtGiorno"_s)->lineEdit(), "GG" },
        { combo(u"txtMese"_s)->lineEdit(), "MM" },
        { edit(u"txtAnno"_s), "ANNO" },
    };
    for (const auto& [box, placeholder] : boxes) {
        SCOPED_TRACE(placeholder);
        ASSERT_EQ(box->text(), QString::fromLatin1(placeholder));
        // Without focus the placeholder is still present; focusing the box would erase it.
        ASSERT_FALSE(box->hasFocus());
        // The columns the letters are drawn in keep clear of both edges of the text field.
        const QImage image = box->grab().toImage();
        // first starts past the last column and last before the first, so an image with no dark
        // pixel leaves last at -1 and fails the next assertion.
        int first = image.width();
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                // A pixel with a gray level under 100 counts as part of the letters.
                if (qGray(image.pixel(x, y)) < 100) {
                    first = std::min(first, x);
                    last = x;
                }
            }
        }
        ASSERT_GE(last, 0);
        // Two clear columns on each side: in a box 40 pixels wide, the text may span at most
        // columns 2 to 37.
        EXPECT_GE(first, 2);
        EXPECT_LE(last, image.width() - 3);
    }
}

TEST_F(CalculatorTest, CalcolaShowsTheCodeAndTheSentenceAndCopiaCopiesIt)
{
    fillRossiMario();
    // A complete and valid person typed key by key raises no message before Calcola.
    EXPECT_TRUE(t.messages.asked().isEmpty()) << shownTexts().join(u'|').toStdString();
    calcola();
    EXPECT_EQ(caption(u"lblCodice"_s), u"RSSMRA80A01A001B"_s);
    EXPECT_EQ(
        caption(u"lblRisulta"_s), u"Il CAP del Comune di nascita è 35031 mentre il suo prefisso telefonico è 049."_s);
    // The day label repeats the day as typed, "01".
    EXPECT_EQ(caption(u"lblGiorno"_s), u"01"_s);
    // Calcola sets a wait cursor while it computes and must restore it, including on this path
    // where a result is shown.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the hourglass is gone
    saveScreenshot(u"computed"_s);

    // The right button copies as well, and the only message is the confirmation of the copy.
    release(u"imgCopia"_s, Qt::RightButton);
    EXPECT_EQ(t.clipboard.text(), u"RSSMRA80A01A001B"_s);
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(
        t.messages.asked().back().text, u"Il Codice Fiscale corrente è stato copiato negli Appunti con successo."_s);
    EXPECT_EQ(t.messages.asked().back().title, u"Vernubo 3.0"_s);
    EXPECT_EQ(t.messages.asked().back().code, MessageCode::OkInformation);
}

TEST_F(CalculatorTest, AFailedCopyIsReportedAsAFailure)
{
    fillRossiMario();
    calcola();
    // The clipboard now fails to take the text, and the single message reports a failed operation
    // rather than success.
    t.clipboard.setFailing(true);
    release(u"imgCopia"_s);
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().back().text,
        u"Impossibile copiare negli Appunti. Il Codice Fiscale corrente non è stato copiato."_s);
    EXPECT_EQ(t.messages.asked().back().title, u"Vernubo 3.0 - Operazione non riuscita"_s);
}

TEST_F(CalculatorTest, AnyChangeOfAnInputWithdrawsTheCode)
{
    // Five changes, one on each of five different inputs, made by key, by index or by setText:
    // each of these roads must withdraw the code.
    const std::function<void()> changes[] = {
        [this] { QTest::keyClick(edit(u"txtNome"_s), Qt::Key_A); },
        [this] { combo(u"txtSesso"_s)->setCurrentIndex(1); },
        [this] { combo(u"txtMese"_s)->setCurrentIndex(3); },
        [this] { QTest::keyClick(edit(u"txtAnno"_s), Qt::Key_Backspace); },
        [this] { edit(u"txtComune"_s)->setText(u"Padova"_s); },
    };
    fillRossiMario();
    for (const auto& change : changes) {
        // Each round starts from the person's full inputs, restored at the end of the previous
        // round, so Calcola shows a code again before the change.
        calcola();
        ASSERT_NE(caption(u"lblCodice"_s), taxCodePlaceholder);
        change();
        EXPECT_EQ(caption(u"lblCodice"_s), taxCodePlaceholder);
        EXPECT_EQ(caption(u"lblRisulta"_s), QString());
        // Restore the inputs for the next round.
        edit(u"txtCognome"_s)->setText(u"Rossi"_s);
        edit(u"txtNome"_s)->setText(u"Mario"_s);
        edit(u"txtComune"_s)->setText(u"Abano Terme"_s);
        combo(u"txtSesso"_s)->setCurrentIndex(0);
        combo(u"txtProv"_s)->setEditText(u"PD"_s);
        combo(u"txtGiorno"_s)->setEditText(u"01"_s);
        combo(u"txtMese"_s)->setEditText(u"01"_s);
        edit(u"txtAnno"_s)->setText(u"1980"_s);
    }
    // The last change left no current code, so both the copy and the print are refused with their
    // own texts and titles.
    t.messages.clear();
    release(u"imgCopia"_s);
    QTest::mouseClick(control<QPushButton>(u"cmdStampa"_s), Qt::LeftButton);
    ASSERT_EQ(t.messages.asked().size(), 2);
    EXPECT_EQ(t.messages.asked().at(0).text, u"Impossibile copiare negli Appunti. Nessun Codice Fiscale corrente."_s);
    EXPECT_EQ(t.messages.asked().at(0).title, u"Vernubo 3.0 - Operazione non applicabile"_s);
    EXPECT_EQ(t.messages.asked().at(1).text, u"Nessun Codice Fiscale corrente."_s);
    EXPECT_EQ(t.messages.asked().at(1).title, u"Vernubo 3.0 - Stampa non applicabile"_s);
    // Either an empty clipboard or the code copied earlier is accepted; the refused copy must not
    // write anything else.
    EXPECT_TRUE(t.clipboard.text().isEmpty() || t.clipboard.text() == u"RSSMRA80A01A001B"_s);
    // Printing is refused, so no document is recorded.
    EXPECT_TRUE(t.printer.documents().isEmpty());
}

TEST_F(CalculatorTest, AFailedCompletenessTestPutsThePlaceholderBack)
{
    fillRossiMario();
    calcola();
    // A surname made only of an apostrophe leaves the code incomplete, so the completeness message
    // appears and the earlier code is withdrawn.
    edit(u"txtCognome"_s)->setText(u"'"_s);
    calcola();
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().back().text,
        u"Per ottenere il Codice Fiscale è necessario immettere tutti i dati nelle apposite caselle."_s);
    EXPECT_EQ(caption(u"lblCodice"_s), taxCodePlaceholder);
    EXPECT_EQ(caption(u"lblRisulta"_s), QString());
}

TEST_F(CalculatorTest, ARefusedInputGetsTheFocus)
{
    // Only the surname is filled: the first missing input, the first name, is named in the message
    // and receives the focus.
    type(edit(u"txtCognome"_s), u"Rossi"_s);
    calcola();
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().back().text, u"Non è stato immesso il NOME."_s);
    EXPECT_EQ(window->focusWidget(), edit(u"txtNome"_s));
    EXPECT_EQ(caption(u"lblCodice"_s), taxCodePlaceholder);
}

TEST_F(CalculatorTest, APastedYearThatIsNoNumberIsRefusedAtCalcola)
{
    fillRossiMario();
    QLineEdit* year = edit(u"txtAnno"_s);
    // The system clipboard is set here, not the fixture's, because QLineEdit::paste reads from it.
    QGuiApplication::clipboard()->setText(u"19ab"_s);
    year->setFocus();
    year->selectAll();
    year->paste(); // the context menu's paste, which no key filter sees
    ASSERT_EQ(year->text(), u"19ab"_s);
    // Messages raised while filling the form are dropped, so only the message from Calcola is
    // counted.
    t.messages.clear();
    calcola();
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().back().text, u"L'anno di nascita non è stato indicato correttamente."_s);
    EXPECT_EQ(t.messages.asked().back().title, u"Vernubo 3.0 - Dati inesatti"_s);
    EXPECT_EQ(caption(u"lblCodice"_s), taxCodePlaceholder);
    // The focus returns to the year box, where the wrong text is.
    EXPECT_EQ(window->focusWidget(), year);
}

TEST_F(CalculatorTest, ADayTheMonthDoesNotHaveIsRefusedWithTheFocusOnTheDay)
{
    struct Row {
        QString day, month, year, message;
    };
    // February 1980 is a leap year and allows 29 days; 1900, divisible by 100 but not by 400,
    // allows 28. June with a two-digit year allows 30, and its message names only the month.
    const Row rows[] = {
        { u"31"_s, u"02"_s, u"1980"_s,
            u"Il giorno di nascita non può essere superiore a 29 per il mese e l'anno indicati."_s },
        { u"29"_s, u"02"_s, u"1900"_s,
            u"Il giorno di nascita non può essere superiore a 28 per il mese e l'anno indicati."_s },
        { u"31"_s, u"06"_s, u"80"_s, u"Il giorno di nascita non può essere superiore a 30 per il mese indicato."_s },
    };
    fillRossiMario();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.day.toStdString() + "/" + row.month.toStdString() + "/" + row.year.toStdString());
        // The values are set directly, past the key rules, so only the check made at Calcola can
        // refuse them.
        combo(u"txtGiorno"_s)->setEditText(row.day);
        combo(u"txtMese"_s)->setEditText(row.month);
        edit(u"txtAnno"_s)->setText(row.year);
        t.messages.clear();
        calcola();
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().back().text, row.message);
        EXPECT_EQ(t.messages.asked().back().title, u"Vernubo 3.0 - Dati inesatti"_s);
        // Every refusal in this table uses the OK-information kind of box.
        EXPECT_EQ(t.messages.asked().back().code, MessageCode::OkInformation);
        EXPECT_EQ(caption(u"lblCodice"_s), taxCodePlaceholder);
        EXPECT_EQ(window->focusWidget(), combo(u"txtGiorno"_s));
    }
}

TEST_F(CalculatorTest, NuovoEmptiesTheInputsButKeepsTheSex)
{
    fillRossiMario();
    calcola();
    // Nuovo empties every text and editable box and withdraws the code, but leaves the sex that
    // was chosen.
    release(u"imgNuovo"_s);
    for (const QString& name : { u"txtCognome"_s, u"txtNome"_s, u"txtComune"_s, u"txtAnno"_s }) {
        EXPECT_EQ(edit(name)->text(), QString()) << name.toStdString();
    }
    for (const QString& name : { u"txtProv"_s, u"txtGiorno"_s, u"txtMese"_s }) {
        EXPECT_EQ(combo(name)->currentText(), QString()) << name.toStdString();
    }
    EXPECT_EQ(combo(u"txtSesso"_s)->currentText(), u"M"_s);
    EXPECT_EQ(caption(u"lblCodice"_s), taxCodePlaceholder);
    EXPECT_EQ(caption(u"lblRisulta"_s), QString());
    // The focus goes to the surname, the first input, ready for a new person.
    EXPECT_EQ(window->focusWidget(), edit(u"txtCognome"_s));
    EXPECT_TRUE(t.messages.asked().isEmpty());
}

TEST_F(CalculatorTest, NuovoOnAFreshWindowEmptiesTheDatePlaceholdersToo)
{
    // Nothing is typed, so the date boxes still show their placeholders; Nuovo must empty these as
    // well as any text typed into them.
    combo(u"txtSesso"_s)->setCurrentIndex(1);
    release(u"imgNuovo"_s, Qt::RightButton);
    EXPECT_EQ(combo(u"txtGiorno"_s)->currentText(), QString());
    EXPECT_EQ(combo(u"txtMese"_s)->currentText(), QString());
    EXPECT_EQ(edit(u"txtAnno"_s)->text(), QString());
    EXPECT_EQ(combo(u"txtSesso"_s)->currentText(), u"F"_s);
    // Emptying clears the edit text only; the province and day lists keep all their items.
    EXPECT_EQ(combo(u"txtProv"_s)->count(), 104); // the lists keep their items
    EXPECT_EQ(combo(u"txtGiorno"_s)->count(), 31);
}

TEST_F(CalculatorTest, DateFieldsTakeDigitsOnlyAndDropTheirPlaceholderOnFocus)
{
    QComboBox* day = combo(u"txtGiorno"_s);
    day->setFocus();
    // Focus removes the "GG" placeholder before any key arrives.
    EXPECT_EQ(day->currentText(), QString()); // "GG" gave way
    // The letter is refused with the digit message, and only the "1" goes in.
    QTest::keyClicks(day, u"1a"_s);
    EXPECT_EQ(day->currentText(), u"1"_s);
    // Ctrl+V is no character typed: it pastes, as Shift+Insert does.
    userPaste(day, u"2"_s, PasteWay::CtrlV);
    EXPECT_EQ(day->currentText(), u"12"_s);
    QTest::keyClick(day, Qt::Key_Backspace);
    QTest::keyClick(day, Qt::Key_Backspace);
    // After two Backspaces the box is empty; "12" goes in and the third digit is refused with the
    // day's length message.
    QTest::keyClicks(day, u"123"_s);
    EXPECT_EQ(day->currentText(), u"12"_s);
    // Two messages in total, in order: the one for the letter, then the one for the third digit.
    EXPECT_EQ(shownTexts(),
        QStringList({ u"Digitare solo caratteri numerici (massimo due cifre)."_s,
            u"Utilizzare non più di due cifre per indicare il giorno di nascita."_s }));
    for (const auto& asked : t.messages.asked()) {
        EXPECT_EQ(asked.title, invalidTitle);
        EXPECT_EQ(asked.code, MessageCode::OkInformation);
    }

    t.messages.clear();
    QComboBox* month = combo(u"txtMese"_s);
    month->setFocus();
    // The month refuses a third digit with its own message, naming the month.
    QTest::keyClicks(month, u"123"_s);
    EXPECT_EQ(month->currentText(), u"12"_s);
    EXPECT_EQ(shownTexts(), QStringList({ u"Utilizzare non più di due cifre per indicare il mese di nascita."_s }));

    t.messages.clear();
    QLineEdit* year = edit(u"txtAnno"_s);
    year->setFocus();
    EXPECT_EQ(year->text(), QString());
    // The "x" is refused with the year's digit message; 1, 9, 8 and 0 go in, and the final "5"
    // would be a fifth character, so it is dropped without a message.
    QTest::keyClicks(year, u"19x805"_s);
    EXPECT_EQ(year->text(), u"1980"_s); // the fifth digit is not taken, without a message
    EXPECT_EQ(shownTexts(), QStringList({ u"Digitare solo caratteri numerici (due o quattro cifre)."_s }));

    // Small letters are no placeholder.
    t.messages.clear();
    // The focus is moved away first so the month box really receives focus again after
    // setEditText.
    edit(u"txtNome"_s)->setFocus();
    month->setEditText(u"mm"_s);
    month->setFocus();
    // Only the capital placeholder is cleared on focus; "mm" stays as text the user typed.
    EXPECT_EQ(month->currentText(), u"mm"_s);
}

TEST_F(CalculatorTest, ProvinceTakesCapitalsAndCompletesToTheFirstCode)
{
    QComboBox* province = combo(u"txtProv"_s);
    QLineEdit* text = province->lineEdit();
    province->setFocus();
    // A single letter completes to the first code with that initial, and the completed letter is
    // selected so the next key replaces it.
    QTest::keyClick(province, Qt::Key_A);
    EXPECT_EQ(province->currentText(), u"AG"_s);
    EXPECT_EQ(text->selectedText(), u"G"_s);
    // "Q" replaces the selected "G", giving a full code with nothing left selected.
    QTest::keyClick(province, Qt::Key_Q);
    EXPECT_EQ(province->currentText(), u"AQ"_s);
    EXPECT_EQ(text->selectedText(), QString());

    province->setEditText(QString());
    // Each initial completes to its first code in the list: M gives MC, V gives VA, S gives SA.
    QTest::keyClick(province, Qt::Key_M);
    EXPECT_EQ(province->currentText(), u"MC"_s);
    province->setEditText(QString());
    QTest::keyClick(province, Qt::Key_V);
    EXPECT_EQ(province->currentText(), u"VA"_s);
    // A second letter over the selected completion changes it to the code typed: VA becomes VE and
    // SA becomes SP.
    QTest::keyClick(province, Qt::Key_E);
    EXPECT_EQ(province->currentText(), u"VE"_s);

    province->setEditText(QString());
    QTest::keyClick(province, Qt::Key_S);
    EXPECT_EQ(province->currentText(), u"SA"_s);
    QTest::keyClick(province, Qt::Key_P);
    EXPECT_EQ(province->currentText(), u"SP"_s);
    EXPECT_TRUE(t.messages.asked().isEmpty());

    province->setEditText(QString());
    // A digit, a blank and a bracket are each refused, and the accented letter makes a fourth
    // refusal, each with the same message about two letters.
    QTest::keyClicks(province, u"1 ["_s);
    // A letter that QTest cannot type by name.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Egrave, Qt::NoModifier, u"è"_s);
    QCoreApplication::sendEvent(province, &accented);
    EXPECT_EQ(province->currentText(), QString());
    ASSERT_EQ(t.messages.asked().size(), 4);
    for (const auto& asked : t.messages.asked()) {
        EXPECT_EQ(asked.text, u"Indicare la sigla della provincia con due lettere dell'alfabeto."_s);
        EXPECT_EQ(asked.title, invalidTitle);
    }

    // A letter key with Ctrl or Alt types nothing and completes nothing, also in the empty field.
    t.messages.clear();
    // C, A and Z are each used as initials elsewhere, so an empty field after Ctrl shows that the
    // shortcut types and completes nothing.
    for (const Qt::Key key : { Qt::Key_C, Qt::Key_A, Qt::Key_Z }) {
        province->setEditText(QString());
        QTest::keyClick(province, key, Qt::ControlModifier);
        EXPECT_EQ(province->currentText(), QString()) << char(key);
    }
    // Qt's text box takes the letter of Alt+R, but nothing is completed after it.
    province->setEditText(QString());
    QTest::keyClick(province, Qt::Key_R, Qt::AltModifier);
    // At most the single letter may remain, never a completed two-letter code.
    EXPECT_LT(province->currentText().size(), 2) << province->currentText().toStdString();
    EXPECT_TRUE(t.messages.asked().isEmpty());

    // The paste shortcut passes the filter; a pasted text of four letters is refused whole, with the
    // box's message, and the box stays empty.
    province->setEditText(QString());
    t.messages.clear();
    QGuiApplication::clipboard()->setText(u"ROMA"_s);
    // Ctrl+V gets past the letter filter, but four letters would exceed two characters; the paste
    // is refused as a whole with the length message.
    QTest::keyClick(province, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(province->currentText(), QString());
    EXPECT_EQ(shownTexts(),
        QStringList({ u"Inserire soltanto le due lettere indicanti la sigla della Provincia di nascita."_s }));
    // Two letters over the whole text go in.
    t.messages.clear();
    province->setEditText(u"PD"_s);
    QGuiApplication::clipboard()->setText(u"MI"_s);
    // With the whole text selected, two pasted letters replace two and stay within the limit, so
    // they go in silently.
    text->selectAll();
    QTest::keyClick(province, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(province->currentText(), u"MI"_s);
    EXPECT_TRUE(t.messages.asked().isEmpty()) << shownTexts().join(u'|').toStdString();
}

// "Provincia", "Giorno di nascita" and "Mese di nascita" hold two characters at most: a text that would
// make more is refused whole before it goes in, at the start, in the middle or at the end, by every
// road (typed, pasted, dropped, a screen reader's insertion at its caret). The box keeps what it held,
// the code on show stays, and the box's message says why, or the key rule's own where it refuses the
// character; a dragged text is refused as it moves over the box, silently.
TEST_F(CalculatorTest, ATextThatWouldMakeATwoCharacterBoxLongerIsRefusedWholeWhereverItGoesIn)
{
    // The length messages of the three boxes, which differ only by the box they name.
    const QString province = u"Inserire soltanto le due lettere indicanti la sigla della Provincia di nascita."_s;
    const QString day = u"Utilizzare non più di due cifre per indicare il giorno di nascita."_s;
    const QString month = u"Utilizzare non più di due cifre per indicare il mese di nascita."_s;
    struct Row {
        const char* box;
        QString held;
        QString added;
        QString message;
    };
    // Each row pairs a held text with an addition that would bring the box past two characters;
    // "1" plus "12" makes three.
    const Row rows[] = {
        { "txtProv", u"PD"_s, u"M"_s, province },
        { "txtProv", u"PD"_s, u"m"_s, province }, // a small letter, typed as a capital by the box's key rule
        { "txtProv", u"PD"_s, u"MI"_s, province },
        { "txtGiorno", u"12"_s, u"3"_s, day },
        { "txtMese", u"01"_s, u"12"_s, month },
        { "txtMese", u"1"_s, u"12"_s, month },
        // A character the digit rule refuses says that rule's message, before the box's.
        { "txtGiorno", u"12"_s, u"a"_s, u"Digitare solo caratteri numerici (massimo due cifre)."_s },
    };
    // The roads a text takes into the box at a place of its text (at the caret, or where it is dropped),
    // and whether a refusal there is told.
    struct Road {
        // The label used in SCOPED_TRACE and in the check that skips the typed road.
        std::string name;
        // A drop is refused silently while the text is dragged over the box, so its road expects
        // no message.
        bool told;
        std::function<void(QComboBox* box, const QString& text, int place)> put;
    };
    std::vector<Road> roads = {
        { "typed", true, [](QComboBox* box, const QString& text, int) { QTest::keyClicks(box, text); } },
        { "an input method's text", true,
            [](QComboBox* box, const QString& text, int) {
                // An input method's commit string arrives as one piece of text, so the box must
                // judge it as a whole.
                QInputMethodEvent committed;
                committed.setCommitString(text);
                QCoreApplication::sendEvent(box, &committed);
            } },
        { nameOf(PasteWay::Drop), false,
            [](QComboBox* box, const QString& text, int place) {
                // The drop point is the pixel of the given text position inside the box's line
                // edit; taken must be false.
                const std::optional<QPoint> at = placeInLineBox(box->lineEdit(), place);
                ASSERT_TRUE(at);
                EXPECT_FALSE(dropOn(box, textData(text), Qt::MoveAction, at).taken);
            } },
    };
    // Only the paste ways that canPaste reports as available on this platform are added as roads.
    for (const PasteWay way :
        { PasteWay::Keys, PasteWay::CtrlV, PasteWay::Menu, PasteWay::MiddleClick, PasteWay::ScreenReaderInsert }) {
        if (canPaste(way)) {
            roads.push_back(
                { nameOf(way), true, [way](QComboBox* box, const QString& text, int) { userPaste(box, text, way); } });
        }
    }
    fillRossiMario();
    for (const Row& row : rows) {
        // Every insertion point from 0 to the length of the held text is tried: for "PD", before
        // P, between the letters and after D.
        for (int place = 0; place <= row.held.size(); ++place) {
            for (const Road& road : roads) {
                // Typed, a text goes in key by key: only a key into a full box is refused.
                if (road.name == "typed" && (row.held.size() < 2 || row.added.size() > 1)) {
                    continue;
                }
                SCOPED_TRACE(std::string(row.box) + " holding " + row.held.toStdString() + ", "
                    + row.added.toStdString() + " at " + std::to_string(place) + ", " + road.name);
                QComboBox* box = combo(QString::fromLatin1(row.box));
                // The held text must itself give a valid person, so Calcola shows a code whose
                // survival can then be checked.
                box->setEditText(row.held);
                calcola();
                const QString code = caption(u"lblCodice"_s);
                ASSERT_NE(code, taxCodePlaceholder) << shownTexts().join(u'|').toStdString();
                t.messages.clear();

                box->setFocus();
                // The caret is set where the text goes in, since typing, input methods and pastes
                // all insert there.
                box->lineEdit()->setCursorPosition(place);
                road.put(box, row.added, place);
                // The box keeps its text, the code stays, and only roads that report refusals show
                // the expected message; none of them beeps.
                EXPECT_EQ(box->currentText(), row.held);
                EXPECT_EQ(caption(u"lblCodice"_s), code);
                EXPECT_EQ(shownTexts(), road.told ? QStringList { row.message } : QStringList());
                EXPECT_EQ(t.messages.beeps(), 0);
            }
        }
        // The person's own again, for the next row.
        combo(QString::fromLatin1(row.box))->setEditText(std::string_view(row.box) == "txtProv" ? u"PD"_s : u"01"_s);
    }
}

TEST_F(CalculatorTest, EnterMovesAlongTheTabOrder)
{
    edit(u"txtCognome"_s)->setFocus();
    QTest::keyClick(edit(u"txtCognome"_s), Qt::Key_Return);
    // The focus moves in response to Return only after pending events are processed.
    QApplication::processEvents();
    EXPECT_EQ(window->focusWidget(), edit(u"txtNome"_s));

    combo(u"txtProv"_s)->setFocus();
    // Return in the province box moves to the day box, following the same chain as Tab.
    QTest::keyClick(combo(u"txtProv"_s), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(window->focusWidget(), combo(u"txtGiorno"_s));

    edit(u"txtAnno"_s)->setFocus();
    QTest::keyClick(edit(u"txtAnno"_s), Qt::Key_Return);
    QApplication::processEvents();
    // From the year box, Return lands on the Calcola button, the end of the tab order.
    EXPECT_EQ(window->focusWidget(), control<QWidget>(u"cmdCalcola"_s));
    EXPECT_TRUE(t.messages.asked().isEmpty());
}

TEST_F(CalculatorTest, AUserFillsTheWholeFormByKeyboardAlone)
{
    // Every key goes where the focus is, and Enter moves it on, as for someone typing.
    const auto typeAndEnter = [this](const QString& text) {
        // Keys go to whichever widget holds the focus; a missing focus fails the check and skips
        // the step.
        QWidget* focused = window->focusWidget();
        EXPECT_NE(focused, nullptr);
        if (!focused) {
            return;
        }
        QTest::keyClicks(focused, text);
        QTest::keyClick(focused, Qt::Key_Return);
        QApplication::processEvents();
    };
    edit(u"txtCognome"_s)->setFocus();
    // "F" typed into the sex list selects F, "pd" becomes PD, and the date goes in as "7", "1" and
    // "80" without leading zeros.
    for (const QString& text : { u"Rossi"_s, u"Maria"_s, u"F"_s, u"Abano Terme"_s, u"pd"_s, u"7"_s, u"1"_s, u"80"_s }) {
        typeAndEnter(text);
    }
    EXPECT_EQ(window->focusWidget(), control<QWidget>(u"cmdCalcola"_s));
    EXPECT_EQ(combo(u"txtSesso"_s)->currentText(), u"F"_s);
    EXPECT_EQ(combo(u"txtProv"_s)->currentText(), u"PD"_s);
    EXPECT_EQ(combo(u"txtGiorno"_s)->currentText(), u"7"_s); // "GG" gave way when the focus came
    EXPECT_EQ(combo(u"txtMese"_s)->currentText(), u"1"_s);
    EXPECT_EQ(edit(u"txtAnno"_s)->text(), u"80"_s);
    EXPECT_TRUE(t.messages.asked().isEmpty()) << shownTexts().join(u'|').toStdString();

    // Space on the focused Calcola button presses it. For a woman, 40 is added to the day, so the
    // 7th gives 47 in the code.
    QTest::keyClick(window->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(caption(u"lblCodice"_s), u"RSSMRA80A47A001W"_s);
}

TEST_F(CalculatorTest, StampaPrintsTheSheetAfterConfirmation)
{
    fillRossiMario();
    calcola();
    auto* stampa = control<QPushButton>(u"cmdStampa"_s);

    // The confirmation is answered with Cancel: nothing is printed, and the single message is the
    // OK/Cancel prompt.
    t.messages.answer(MessageAnswer::Cancel);
    QTest::mouseClick(stampa, Qt::LeftButton);
    EXPECT_TRUE(t.printer.documents().isEmpty());
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().back().text, u"Premere OK per dare inizio alla stampa."_s);
    EXPECT_EQ(t.messages.asked().back().title, u"Vernubo 3.0 - Stampa Scheda Codice Fiscale"_s);
    EXPECT_EQ(t.messages.asked().back().code, MessageCode::OkCancel);

    // The second click is confirmed, and exactly one sheet is recorded.
    QTest::mouseClick(stampa, Qt::LeftButton);
    ASSERT_EQ(t.printer.documents().size(), 1);
    // Each field in its place: the names upper-cased, the date, the sex and the code as shown.
    const QString rule(69, u'_');
    // Labels and values are on separate lines with a three-blank indent; the date is built from
    // the typed parts as "01/01/1980", and the sheet is framed by rules of 69 underscores.
    EXPECT_EQ(t.printer.lastTexts(),
        QStringList({ u" "_s, u"Vernubo 3.0 - Scheda Codice Fiscale"_s, rule, QString(), u"Cognome:"_s, u"   ROSSI"_s,
            QString(), u"Nome:"_s, u"   MARIO"_s, QString(), u"Luogo di nascita:"_s, u"   ABANO TERME - PROV. PD"_s,
            QString(), u"Data di nascita:"_s, u"   01/01/1980"_s, QString(), u"Sesso:"_s, u"   M"_s, QString(),
            u"Codice Fiscale:"_s, u"   RSSMRA80A01A001B"_s, QString(),
            u"Il CAP del Comune di nascita è 35031 mentre il suo prefisso telefonico è 049."_s, rule }));
    EXPECT_EQ(caption(u"lblCodice"_s), u"RSSMRA80A01A001B"_s); // printing changes nothing

    t.messages.clear();
    // With the printer unavailable, two messages are recorded: the confirmation and the error,
    // shown as an exclamation. No second document is recorded, and only the first job's name
    // remains.
    t.printer.setUnavailable(true);
    QTest::mouseClick(stampa, Qt::LeftButton);
    ASSERT_EQ(t.messages.asked().size(), 2);
    EXPECT_EQ(
        t.messages.asked().back().text, u"Si è verificato un errore durante la stampa della scheda Codice Fiscale."_s);
    EXPECT_EQ(t.messages.asked().back().title, u"Vernubo 3.0"_s);
    EXPECT_EQ(t.messages.asked().back().code, MessageCode::OkExclamation);
    EXPECT_EQ(t.printer.documents().size(), 1);
    EXPECT_EQ(t.printer.jobNames(), QStringList { u"Scheda Codice Fiscale - ROSSI MARIO"_s });
}

TEST_F(CalculatorTest, WithNoPrinterTheSheetIsSavedAsAPdfFile)
{
    fillRossiMario();
    calcola();
    auto* stampa = control<QPushButton>(u"cmdStampa"_s);
    QTest::mouseClick(stampa, Qt::LeftButton);
    ASSERT_EQ(t.printer.documents().size(), 1);

    t.messages.clear();
    // With no printer at all, the error is followed by a save dialog, scripted here to choose a
    // PDF path in the test folder.
    t.printer.setNoPrinter(true);
    const QString path = t.folder.filePath(u"codice.pdf"_s);
    t.saveDialog.choose(path);
    QTest::mouseClick(stampa, Qt::LeftButton);
    // The saved file must match the document printed earlier, after the same error text and under
    // the same title and job name.
    EXPECT_TRUE(savedAsPrinted(t, u"Si è verificato un errore durante la stampa della scheda Codice Fiscale."_s,
        u"Vernubo 3.0"_s, u"Scheda Codice Fiscale - ROSSI MARIO"_s, path, t.printer.documents().first()));
    EXPECT_EQ(caption(u"lblCodice"_s), u"RSSMRA80A01A001B"_s);
}

TEST_F(CalculatorTest, GuidaOpensHelpAndClosingReturnsToTheMainWindow)
{
    release(u"imgGuida"_s, Qt::RightButton);
    QApplication::processEvents();
    // Help opens on topic 1008, by the right button as well.
    EXPECT_EQ(t.help.topics(), QList<int>({ 1008 }));

    QTest::mouseClick(control<QPushButton>(u"cmdChiudi"_s), Qt::LeftButton);
    // Chiudi destroys the calculator, so find returns nullptr, and shows the main window again.
    EXPECT_EQ(t.windows.find(u"frmBrimol"_s), nullptr);
    QWidget* main = t.windows.find(u"frmVernubo"_s);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    // The main window is hidden again so that its visibility at the end can come only from the
    // second close.
    main->hide();

    // Opened again, the calculator starts afresh; its close box returns to the main window too.
    t.windows.show(u"frmBrimol"_s);
    auto* again = t.windows.find<frmBrimol>(u"frmBrimol"_s);
    ASSERT_NE(again, nullptr);
    // A new instance: the province list is refilled and the day placeholder is back.
    EXPECT_EQ(again->findChild<QComboBox*>(u"txtProv"_s)->count(), 104);
    EXPECT_EQ(again->findChild<QComboBox*>(u"txtGiorno"_s)->currentText(), u"GG"_s);
    // The window's own close path also destroys the calculator and brings back the main window.
    again->close();
    EXPECT_EQ(t.windows.find(u"frmBrimol"_s), nullptr);
    EXPECT_TRUE(t.windows.find(u"frmVernubo"_s)->isVisible());
}

TEST_F(CalculatorTest, ImportaDatiCopiesThePersonAndWithdrawsTheCode)
{
    writeArchive({ { u"Verdi"_s, u"Giuseppe"_s, u"Busseto"_s, u"Parma"_s } });

    fillRossiMario();
    calcola();
    // The import picture opens the picker, with one entry per archive record: surname, name, town
    // and record number.
    release(u"imgImport"_s);
    auto* picker = t.windows.find<FindCode>(u"FindCode"_s);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->list1()->count(), 1);
    EXPECT_EQ(picker->list1()->item(0)->text(), u"Verdi Giuseppe - Parma (Rec. 1)"_s);
    picker->list1()->setCurrentRow(0);
    // Opening the selected entry copies it into the calculator, then closes the picker.
    picker->openSelectedEntry();
    QApplication::processEvents();

    EXPECT_EQ(edit(u"txtCognome"_s)->text(), u"Verdi"_s);
    EXPECT_EQ(edit(u"txtNome"_s)->text(), u"Giuseppe"_s);
    // The municipality box gets the place of birth, not the town shown in the list.
    EXPECT_EQ(edit(u"txtComune"_s)->text(), u"Busseto"_s);
    // Province and date are emptied and the sex is kept, as Nuovo does, and the earlier code is
    // withdrawn.
    for (const QString& name : { u"txtProv"_s, u"txtGiorno"_s, u"txtMese"_s }) {
        EXPECT_EQ(combo(name)->currentText(), QString()) << name.toStdString();
    }
    EXPECT_EQ(edit(u"txtAnno"_s)->text(), QString());
    EXPECT_EQ(combo(u"txtSesso"_s)->currentText(), u"M"_s);
    EXPECT_EQ(caption(u"lblCodice"_s), taxCodePlaceholder);
    EXPECT_EQ(caption(u"lblRisulta"_s), QString());
    EXPECT_EQ(t.windows.find(u"FindCode"_s), nullptr);
}

TEST_F(CalculatorTest, AScreenReaderHearsTheCodeWithItsSentenceAndThePersonImported)
{
    writeArchive({ { u"Verdi"_s, u"Giuseppe"_s, u"Busseto"_s, u"Parma"_s } });
    fillRossiMario();
    auto* command = control<QPushButton>(u"cmdCalcola"_s);
    // The button has the focus during the computation, so the check afterwards shows the focus was
    // not moved.
    command->setFocus();
    calcola();
    // The code and the sentence are told together, joined by a full stop and a blank.
    EXPECT_EQ(lastWordsToldIn(window),
        u"RSSMRA80A01A001B. Il CAP del Comune di nascita è 35031 mentre il suo prefisso telefonico è 049."_s);
    EXPECT_EQ(window->focusWidget(), command);

    // A computation that stops tells its message, and nothing more.
    const size_t told = wordsToldIn(window).size();
    edit(u"txtCognome"_s)->setText(u"'"_s);
    command->setFocus();
    calcola();
    EXPECT_EQ(t.messages.asked().size(), 1) << shownTexts().join(u'|').toStdString();
    EXPECT_EQ(wordsToldIn(window).size(), told) << lastWordsToldIn(window).toStdString();

    // The person is told once the calculator is active again, after the picker.
    release(u"imgImport"_s);
    auto* picker = t.windows.find<FindCode>(u"FindCode"_s);
    ASSERT_NE(picker, nullptr);
    // The picker is made active as a user would make it, so that the calculator becoming active
    // again is a real change.
    QApplication::setActiveWindow(picker);
    picker->list1()->setCurrentRow(0);
    picker->openSelectedEntry();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    // The import is told, with the imported surname and first name, only when the calculator is
    // active again.
    EXPECT_EQ(lastWordsToldIn(window), u"Dati importati: Verdi Giuseppe"_s);

    // "Nuovo" empties the boxes and tells no person.
    release(u"imgNuovo"_s);
    QApplication::processEvents();
    // After Nuovo the last told words are still those of the import.
    EXPECT_EQ(lastWordsToldIn(window), u"Dati importati: Verdi Giuseppe"_s);
}

TEST_F(CalculatorTest, ThePickerSearchesBySurnameAndPrintsItsList)
{
    // The second record's surname is blanks only, so it is left out of the list. The third has no
    // name and no town, and shows blanks around its dash.
    writeArchive({ { u"Verdi"_s, u"Giuseppe"_s, u"Busseto"_s, u"Parma"_s },
        { u"   "_s, u"Senza"_s, u"Cognome"_s, u"Roma"_s }, { u"Bianchi"_s, QString(), u"Lodi"_s, QString() } });
    release(u"imgImport"_s);
    auto* picker = t.windows.find<FindCode>(u"FindCode"_s);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), u"Vernubo 3.0 - Lista Record"_s);
    QWidget* hint = picker->findChild<QWidget*>(u"lblClick"_s);

    // A double click with nothing selected does nothing.
    picker->openSelectedEntry();
    EXPECT_NE(t.windows.find(u"FindCode"_s), nullptr);

    // Typing the first letters selects the first matching entry, whatever the case of the letters,
    // and shows the click hint.
    QTest::keyClicks(picker->text1(), u"VE"_s);
    EXPECT_EQ(picker->selectedEntry(), u"Verdi Giuseppe - Parma (Rec. 1)"_s);
    EXPECT_TRUE(hint->isVisibleTo(picker));
    // With no match the selection empties and the hint hides, but the list keeps both entries.
    QTest::keyClicks(picker->text1(), u"x"_s);
    EXPECT_EQ(picker->selectedEntry(), QString());
    EXPECT_FALSE(hint->isVisibleTo(picker));
    EXPECT_EQ(picker->list1()->count(), 2); // the list is never filtered; no entry without a surname

    // The print picture asks for confirmation first; the answer is left to the scripted message
    // boxes.
    QTest::mouseClick(picker->findChild<QWidget*>(u"Picture2"_s), Qt::LeftButton);
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().back().text, u"Premere OK per dare inizio alla stampa."_s);
    EXPECT_EQ(t.messages.asked().back().title, u"Vernubo 3.0 - Stampa Lista Record"_s);
    EXPECT_EQ(t.messages.asked().back().code, MessageCode::OkCancel);
    const QStringList printed = t.printer.lastTexts();
    // Ten lines: title, rule, a blank line, the two entries, rule, a blank line, the total, rule,
    // and a final line with the print date and time.
    ASSERT_EQ(printed.size(), 10);
    const QString rule = u"    "_s + QString(30, u'_');
    // Entries are printed sorted by surname, so record 3 comes before record 1, each indented by
    // four blanks.
    EXPECT_EQ(printed.mid(0, 9),
        QStringList({ u"    Vernubo 3.0 - Lista Record"_s, rule, u"   "_s, u"    Bianchi  -  (Rec. 3)"_s,
            u"    Verdi Giuseppe - Parma (Rec. 1)"_s, rule, u"   "_s, u"     Totale Record: 2"_s, rule }));
    EXPECT_TRUE(printed.last().startsWith(u"      Scheda stampata in data 12/12/2026 alle ore "_s));

    // The copy writes into the calculator and closes the picker.
    picker->list1()->setCurrentRow(0);
    picker->openSelectedEntry();
    QApplication::processEvents();
    EXPECT_EQ(edit(u"txtCognome"_s)->text(), u"Bianchi"_s);
    EXPECT_EQ(edit(u"txtNome"_s)->text(), QString());
    EXPECT_EQ(edit(u"txtComune"_s)->text(), u"Lodi"_s);
    EXPECT_EQ(t.windows.find(u"FindCode"_s), nullptr);
}
