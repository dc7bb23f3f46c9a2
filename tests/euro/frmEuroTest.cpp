/*
 * These tests drive the euro/lire converter window through its controls, found by object name, and
 * check what the user sees. They cover layout, pictures, conversion by button and Enter,
 * screen-reader announcements, refusal messages, key filters, pastes, stale results, copying,
 * clearing, help, the decimal separator and moving between windows. Each test gets a fresh
 * ConverterTest fixture, which opens the converter before the test body runs. Messages, clipboard
 * and help requests are recorded by the fixture's TestServices. Table-driven tests clear the
 * recorded messages before each row, so counts refer to that row alone.
 */
#include "EuroWindowTest.h"
#include "QStringPrinting.h"

#include "support/ToldWords.h"
#include "support/UserPaste.h"

#include "euro/frmInfoEuro.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>

#include "windowing/Pictures.h"

#include <QTextLayout>

#include <cmath>

namespace {

// Titles and texts shared by the key-filter tables; a non-numeric key gets the same text and title
// in both boxes.
const QString attention = QStringLiteral("Vernubo 3.0 - Attenzione!");
const QString invalidData = QStringLiteral("Vernubo 3.0 - Dati non validi");
const QString numericOnly = QStringLiteral("Digitare solo caratteri numerici.");

// A result label shows its whole text, in no less than 8 points: laid out as the label lays it out,
// every line lies inside the label, and no word is broken (a number stays whole; only its unit may
// go to the next line). Returns the lines.
QStringList expectWholeAndReadable(const QLabel* label)
{
    // Tags every failure with the label's object name, since both result labels are checked with
    // this helper.
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_GE(label->font().pointSizeF(), 8);
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option;
    // Lines wrap here only if the label wraps, so an unwrapped label gives one line, and that line
    // is held to the label's width.
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    qreal height = 0;
    QStringList lines;
    layout.beginLayout();
    // Each line is given the label's content width, so QTextLayout breaks the text where the label
    // would.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        // A natural width above the content width means the line runs past the label's side and is
        // clipped.
        EXPECT_LE(line.naturalTextWidth(), label->contentsRect().width());
        height += line.height();
        // Each line is trimmed so that joining with single spaces must give back the text exactly.
        // For example, "1,78589385737915E+18" and "Lire." join back to the full result, but a
        // break inside the number would not join back equal.
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    // The summed line heights must fit the label's height; otherwise the lower lines are cut off.
    EXPECT_LE(height, label->contentsRect().height());
    EXPECT_EQ(lines.join(u' '), text);
    // Words in a line as wide as the label are no excuse: each word fits the label's width whole.
    const QFontMetricsF metrics(label->font());
    for (const QString& word : text.split(u' ')) {
        EXPECT_LE(metrics.horizontalAdvance(word), label->contentsRect().width()) << word.toStdString();
    }
    return lines;
}

// Opens the converter for every test; window is null if opening failed, which only the first test
// asserts against.
class ConverterTest : public EuroWindowTest {
protected:
    ConverterTest()
        : window(open<frmEuro>(QStringLiteral("frmEuro")))
    {
    }

    // findChild searches the whole tree under the window, so controls inside the two panels are
    // found; returns null if the name is absent or the control is not a T.
    template <typename T = QWidget> T* control(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Text1, the euro entry, feeds Label1, which shows lire; Text2, the lire entry, feeds Label2,
    // which shows euro. That is why lireResult reads Label1.
    QLineEdit* euroBox() const { return control<QLineEdit>("Text1"); }
    QLineEdit* lireBox() const { return control<QLineEdit>("Text2"); }
    QString lireResult() const { return control<QLabel>("Label1")->text(); }
    QString euroResult() const { return control<QLabel>("Label2")->text(); }

    // The next control that Tab reaches.
    QWidget* nextByTab(QWidget* from) const
    {
        // Follows the focus chain, skipping widgets that Tab cannot reach or that are hidden in
        // the window; if none qualifies, the loop comes back round and returns from itself.
        QWidget* next = from->nextInFocusChain();
        while (next != from && !((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(window))) {
            next = next->nextInFocusChain();
        }
        return next;
    }

    const ScriptedMessageBoxes::Asked* lastMessage() const
    {
        // Null when nothing was asked; the tests assert the message count before dereferencing it.
        return t.messages.asked().isEmpty() ? nullptr : &t.messages.asked().last();
    }

    frmEuro* window;
};

} // namespace

TEST_F(ConverterTest, OpensCentredAsADialogWithItsControlsInPlace)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vernubo 3.0 - Convertitore Euro/Lire"));
    EXPECT_EQ(window->size(), QSize(510, 366));
    EXPECT_EQ(window->windowSpec().helpTopic, 1009);

    struct Row {
        const char* name;
        const char* parent;
        QRect pixels;
        const char* text;
    };
    // Rectangles are in the parent's coordinates; picture controls have no text, so their tooltip
    // stands in the text column, e.g. imgNewEuro's " Nuovo ".
    const Row rows[] = {
        { "imgFrame01", "frmEuro", { 12, 12, 487, 83 }, "" },
        { "picToEuro", "frmEuro", { 12, 108, 244, 216 }, "" },
        { "Text2", "picToEuro", { 20, 48, 185, 25 }, "" },
        { "lblLire", "picToEuro", { 212, 60, 17, 13 }, "Lire" },
        { "Command2", "picToEuro", { 68, 96, 109, 61 }, "Converti in Euro" },
        { "imgNewEuro", "picToEuro", { 28, 120, 16, 15 }, " Nuovo " },
        { "imgCopyEuro", "picToEuro", { 196, 120, 16, 15 }, " Copia " },
        { "Label2", "picToEuro", { 73, 176, 101, 19 }, "Risultato in Euro" },
        { "picToLire", "frmEuro", { 256, 108, 244, 216 }, "" },
        { "Text1", "picToLire", { 20, 48, 181, 25 }, "" },
        { "lblEuro", "picToLire", { 208, 60, 22, 13 }, "Euro" },
        { "Command1", "picToLire", { 68, 96, 109, 61 }, "Converti in Lire" },
        { "imgNewLire", "picToLire", { 28, 120, 16, 15 }, " Nuovo " },
        { "imgCopyLire", "picToLire", { 196, 120, 16, 15 }, " Copia " },
        { "Label1", "picToLire", { 76, 176, 95, 19 }, "Risultato in Lire" },
        { "imgGuida", "frmEuro", { 16, 328, 32, 32 }, " Guida " },
        { "cmdChiudi", "frmEuro", { 216, 332, 85, 25 }, "Chiudi" },
        { "lblTieni", "frmEuro", { 320, 336, 3, 13 }, "" },
        { "imgInfoEur", "frmEuro", { 464, 328, 32, 32 }, " Informazioni sull'Euro " },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* widget = control(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(row.parent));
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            text = edit->text();
        } else {
            text = widget->toolTip();
        }
        EXPECT_EQ(text, QString::fromUtf8(row.text));
        QRect placed = widget->geometry();
        // Comparing through QByteArray compares the name's characters, not the pointer.
        if (row.name == QByteArray("lblLire") || row.name == QByteArray("lblEuro")) {
            // A unit label grows to its word rather than cut it.
            EXPECT_GE(placed.width(), row.pixels.width());
            EXPECT_GE(placed.width(), QFontMetrics(widget->font()).horizontalAdvance(text));
            // After its own width checks, the expected width is put back so that the full
            // comparison below still checks position and height.
            placed.setWidth(row.pixels.width());
        }
        EXPECT_EQ(placed, row.pixels);
    }
    // The placeholders stand whole in their labels from the start.
    for (const char* name : { "Label1", "Label2" }) {
        auto* label = control<QLabel>(name);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << name;
    }
    // lblTieni exists in the window but must stay hidden.
    EXPECT_FALSE(control("lblTieni")->isVisibleTo(window));
    EXPECT_EQ(control<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(control<QLabel>("Label2")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(euroBox()->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(euroBox()->font().pointSize(), 12);

    // Tab order: the lire box, "Converti in Euro", the euro box, "Converti in Lire".
    EXPECT_EQ(nextByTab(lireBox()), control("Command2"));
    EXPECT_EQ(nextByTab(control("Command2")), euroBox());
    EXPECT_EQ(nextByTab(euroBox()), control("Command1"));
}

TEST_F(ConverterTest, EveryPictureOfBothWindowsIsDrawn)
{
    // Built directly rather than through the registry, and deleted at the end, so only its
    // pictures are counted.
    auto* info = new frmInfoEuro(t.windows);
    QList<PictureBox*> pictures = window->findChildren<PictureBox*>() + info->findChildren<PictureBox*>();
    // The count is the sum over both windows, so a picture added to or lost from either one fails
    // here before any drawing is checked.
    EXPECT_EQ(pictures.size(), 9 + 20);
    for (PictureBox* picture : pictures) {
        SCOPED_TRACE(picture->objectName().toStdString());
        // An invalid renderer means the picture's data cannot be drawn as SVG.
        QSvgRenderer renderer(picture->picture());
        EXPECT_TRUE(renderer.isValid());
        // Drawn to the size of its control, without distortion.
        const QSizeF own = renderer.defaultSize();
        // The SVG's own aspect ratio must match the control's within 0.05, so scaling it to the
        // control does not visibly stretch it.
        EXPECT_NEAR(own.width() / own.height(), double(picture->width()) / picture->height(), 0.05);
    }
    delete info;
}

TEST_F(ConverterTest, ButtonsAndEnterConvertEachTheirOwnPanel)
{
    // Both boxes hold text, but Command2 converts only the lire box: 1000 lire gives about 0.5165,
    // shown with two decimals and a comma as "0,52".
    QTest::keyClicks(lireBox(), QStringLiteral("1000"));
    QTest::keyClicks(euroBox(), QStringLiteral("0.52"));
    QTest::mouseClick(control("Command2"), Qt::LeftButton);
    EXPECT_EQ(euroResult(), QStringLiteral("0,52 Euro."));
    EXPECT_EQ(lireResult(), QStringLiteral("Risultato in Lire"));

    // Return in the euro box converts that panel alone: 0.52 × 1936.27 = 1006.8604, and the euro
    // result stays as it was.
    QTest::keyClick(euroBox(), Qt::Key_Return);
    EXPECT_EQ(lireResult(), QStringLiteral("1006,8604 Lire."));
    EXPECT_EQ(euroResult(), QStringLiteral("0,52 Euro."));
    // The entry texts stay as typed; no message was needed.
    EXPECT_EQ(lireBox()->text(), QStringLiteral("1000"));
    EXPECT_EQ(euroBox()->text(), QStringLiteral("0.52"));
    EXPECT_TRUE(t.messages.asked().isEmpty());

    lireBox()->setText(QStringLiteral("637411611978554"));
    // Key_Enter, the keypad key, converts like Return: 637411611978554 lire gives 329195624566,07
    // Euro.
    QTest::keyClick(lireBox(), Qt::Key_Enter);
    EXPECT_EQ(euroResult(), QStringLiteral("329195624566,07 Euro."));
    // 922337203685000 is the largest accepted value, going by the refusal text in the
    // refused-entries test. Times 1936.27 it exceeds 10^18, so the result appears in exponent form
    // with fifteen significant digits.
    euroBox()->setText(QStringLiteral("922337203685000"));
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    EXPECT_EQ(lireResult(), QStringLiteral("1,78589385737915E+18 Lire."));
    // A long result is drawn smaller, and over more lines when even the smallest readable size is
    // too wide, never cut off.
    for (const char* name : { "Label1", "Label2" }) {
        expectWholeAndReadable(control<QLabel>(name));
    }
    euroBox()->setText(QStringLiteral("1"));
    // A short result after a long one must bring the label back to 12 points, so the shrinking
    // does not carry over.
    QTest::keyClick(euroBox(), Qt::Key_Return);
    EXPECT_EQ(control<QLabel>("Label1")->font().pointSize(), 12);
}

TEST_F(ConverterTest, AScreenReaderHearsEachConvertedAmountAsItIsShown)
{
    // Focus is put in the box first so the check below proves that converting leaves it there.
    lireBox()->setFocus();
    QTest::keyClicks(lireBox(), QStringLiteral("1000000"));
    QTest::keyClick(lireBox(), Qt::Key_Return);
    // 1000000 / 1936.27 ≈ 516.46; the announced words must equal the label's text, not some other
    // wording.
    EXPECT_EQ(lastWordsToldIn(window), QStringLiteral("516,46 Euro."));
    EXPECT_EQ(lastWordsToldIn(window), euroResult());
    EXPECT_EQ(window->focusWidget(), lireBox());

    euroBox()->setText(QStringLiteral("0.52"));
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    EXPECT_EQ(lastWordsToldIn(window), QStringLiteral("1006,8604 Lire."));

    // A refused entry tells its message, and no amount.
    const size_t told = wordsToldIn(window).size();
    lireBox()->clear();
    QTest::mouseClick(control("Command2"), Qt::LeftButton);
    EXPECT_FALSE(t.messages.asked().isEmpty());
    EXPECT_EQ(wordsToldIn(window).size(), told);
}

TEST_F(ConverterTest, TheLargestResultStaysReadableAndWholeInsideItsPanel)
{
    auto* label1 = control<QLabel>("Label1");
    // The geometry as built is the baseline for how far the label grows and for its restoration at
    // the end.
    const QRect built = label1->geometry();
    euroBox()->setText(QStringLiteral("922337203685000"));
    QTest::keyClick(euroBox(), Qt::Key_Return);
    // Asserted, since the line split and font checks below assume exactly this text.
    ASSERT_EQ(lireResult(), QStringLiteral("1,78589385737915E+18 Lire."));
    // The number stays whole on its line, the unit goes to the next.
    EXPECT_EQ(expectWholeAndReadable(label1),
        QStringList({ QStringLiteral("1,78589385737915E+18"), QStringLiteral("Lire.") }));
    // 8 points is the floor the helper enforces; this result is long enough to reach it.
    EXPECT_EQ(label1->font().pointSizeF(), 8);
    // It grows downwards, and sideways about its middle as far as the number needs, inside its panel.
    EXPECT_EQ(label1->y(), built.y());
    EXPECT_GE(label1->width(), built.width());
    // Centres compared with integer halves, so a difference of one pixel from rounding is allowed.
    EXPECT_LE(std::abs((label1->x() + label1->width() / 2) - (built.x() + built.width() / 2)), 1);
    // The grown label must stay within its panel on the left, right and bottom edges.
    EXPECT_GE(label1->x(), 0);
    EXPECT_LE(label1->geometry().right(), label1->parentWidget()->width() - 1);
    EXPECT_LE(label1->geometry().bottom(), label1->parentWidget()->height() - 1);

    // A result that fits keeps the entry boxes' size, and the label its place.
    euroBox()->setText(QStringLiteral("1"));
    QTest::keyClick(euroBox(), Qt::Key_Return);
    EXPECT_EQ(label1->font().pointSizeF(), 12);
    EXPECT_EQ(label1->geometry(), built);
    expectWholeAndReadable(label1);
}

TEST_F(ConverterTest, RefusedEntriesKeepTheResultAndPutTheFocusBack)
{
    struct Row {
        const char* box;
        QString text;
        const char* button;
        QString message;
    };
    const QString tooLarge = QStringLiteral("Il valore immesso non può essere superiore a 922337203685000.");
    const QString notANumber = QStringLiteral("Il valore immesso non è un numero valido. Utilizzare il punto per "
                                              "separare i decimali e non separare le migliaia (ad esempio "
                                              "1000000.50).");
    const Row rows[] = {
        { "Text1", QString(), "Command1",
            QStringLiteral("E' necessario immettere un valore in Euro nella casella di testo prima di premere questo "
                           "pulsante.") },
        { "Text2", QStringLiteral("   "), "Command2",
            QStringLiteral("E' necessario immettere un valore in Lire nella casella di testo prima di premere questo "
                           "pulsante.") },
        { "Text2", QStringLiteral("922337203685001"), "Command2", tooLarge },
        { "Text2", QString(400, QLatin1Char('9')), "Command2", tooLarge },
        { "Text1", QStringLiteral("1e400"), "Command1", tooLarge },
        { "Text1", QStringLiteral("-5"), "Command1",
            QStringLiteral("Il valore immesso non può essere inferiore a 0.") },
        { "Text1", QStringLiteral("-1e400"), "Command1",
            QStringLiteral("Il valore immesso non può essere inferiore a 0.") },
        // Amounts written the Italian way are refused whole, not converted by their head.
        { "Text1", QStringLiteral("1.000.000,50"), "Command1", notANumber },
        { "Text1", QStringLiteral("0,52"), "Command1", notANumber },
        { "Text2", QStringLiteral("1.000.000"), "Command2", notANumber },
        { "Text2", QStringLiteral("mille"), "Command2", notANumber },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.left(20).toStdString());
        t.messages.clear();
        auto* box = control<QLineEdit>(row.box);
        auto* label = control<QLabel>(row.box == QByteArray("Text1") ? "Label1" : "Label2");
        // Converting "1" first puts a real result in the label, so the refusal can be shown to
        // leave it untouched.
        box->setText(QStringLiteral("1"));
        QTest::mouseClick(control(row.button), Qt::LeftButton);
        const QString before = label->text();
        box->setText(row.text);
        // Changing the box's text resets its result to the placeholder, as the stale-result test
        // shows, so the result is restored here.
        label->setText(before); // as if the result were still current
        // Focus is moved onto the button so that finding it back on the box proves the refusal
        // moved it there.
        control(row.button)->setFocus();
        QTest::mouseClick(control(row.button), Qt::LeftButton);
        // Exactly one message per refusal; an extra one stops this row.
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(lastMessage()->text, row.message);
        EXPECT_EQ(lastMessage()->title, QStringLiteral("Vernubo 3.0 - Valore non valido"));
        EXPECT_EQ(lastMessage()->code, MessageCode::OkInformation);
        EXPECT_EQ(label->text(), before);
        EXPECT_EQ(box->text(), row.text);
        EXPECT_EQ(window->focusWidget(), box);
    }
}

TEST_F(ConverterTest, KeyFiltersLetThroughOnlyWhatEachBoxTakes)
{
    struct Row {
        const char* box;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* typed;
        QString message; // empty: no message
        QString title;
        const char* textAfter;
    };
    const QString comma = QStringLiteral(
        "Utilizzare il punto (e NON la virgola) per separare i centesimi di Euro, come in una comune calcolatrice.");
    const QString wholeNumbers
        = QStringLiteral("Digitare solo caratteri numerici e utilizzare unicamente numeri interi.");
    // Every row starts from "12" in the box. A key that passes is appended, Backspace drops the
    // last digit, and a refused key leaves "12" with one message.
    const Row rows[] = {
        { "Text1", Qt::Key_Comma, Qt::NoModifier, ",", comma, attention, "12" },
        { "Text1", Qt::Key_Period, Qt::NoModifier, ".", {}, {}, "12." },
        { "Text1", Qt::Key_7, Qt::NoModifier, "7", {}, {}, "127" },
        { "Text1", Qt::Key_Backspace, Qt::NoModifier, "", {}, {}, "1" },
        { "Text1", Qt::Key_Minus, Qt::NoModifier, "-", numericOnly, invalidData, "12" },
        { "Text1", Qt::Key_Space, Qt::NoModifier, " ", numericOnly, invalidData, "12" },
        { "Text1", Qt::Key_E, Qt::NoModifier, "e", numericOnly, invalidData, "12" },
        { "Text1", Qt::Key_Escape, Qt::NoModifier, "", numericOnly, invalidData, "12" },
        // Ctrl+V pastes what the clipboard holds ("3"), as X sends it and without its text.
        { "Text1", Qt::Key_V, Qt::ControlModifier, "\x16", {}, {}, "123" },
        { "Text1", Qt::Key_V, Qt::ControlModifier, "", {}, {}, "123" },
        { "Text2", Qt::Key_Comma, Qt::NoModifier, ",", wholeNumbers, attention, "12" },
        { "Text2", Qt::Key_Period, Qt::NoModifier, ".", wholeNumbers, attention, "12" },
        { "Text2", Qt::Key_0, Qt::NoModifier, "0", {}, {}, "120" },
        { "Text2", Qt::Key_Backspace, Qt::NoModifier, "", {}, {}, "1" },
        { "Text2", Qt::Key_A, Qt::NoModifier, "a", numericOnly, invalidData, "12" },
        { "Text2", Qt::Key_Plus, Qt::NoModifier, "+", numericOnly, invalidData, "12" },
        { "Text2", Qt::Key_C, Qt::ControlModifier, "", numericOnly, invalidData, "12" },
        { "Text2", Qt::Key_C, Qt::ControlModifier, "\x03", numericOnly, invalidData, "12" },
        { "Text2", Qt::Key_V, Qt::ControlModifier, "\x16", {}, {}, "123" },
    };
    // The clipboard holds "3", so the Ctrl+V rows expect "12" to become "123".
    QApplication::clipboard()->setText(QStringLiteral("3"));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.box) + " " + row.typed + " " + row.textAfter);
        t.messages.clear();
        auto* box = control<QLineEdit>(row.box);
        box->setText(QStringLiteral("12"));
        box->setFocus();
        // Press and release are sent separately with an explicit text, so control characters such
        // as "\x03" and "\x16" reach the filters exactly as given.
        QTest::sendKeyEvent(QTest::Press, box, row.key, QString::fromLatin1(row.typed), row.modifiers);
        QTest::sendKeyEvent(QTest::Release, box, row.key, QString::fromLatin1(row.typed), row.modifiers);
        EXPECT_EQ(box->text(), QString::fromLatin1(row.textAfter));
        if (row.message.isEmpty()) {
            EXPECT_TRUE(t.messages.asked().isEmpty());
        } else {
            ASSERT_EQ(t.messages.asked().size(), 1);
            EXPECT_EQ(lastMessage()->text, row.message);
            EXPECT_EQ(lastMessage()->title, row.title);
            EXPECT_EQ(lastMessage()->code, MessageCode::OkInformation);
        }
    }

    // Any number of points may be typed into the euro box, before the first digit too.
    euroBox()->clear();
    QTest::keyClicks(euroBox(), QStringLiteral("..5"));
    EXPECT_EQ(euroBox()->text(), QStringLiteral("..5"));
    // Such a text is no number: Enter refuses it rather than converting what stands before the second point.
    t.messages.clear();
    // Return in the euro box sends "..5" to the converter, which must refuse it and leave the
    // placeholder.
    QTest::keyClick(euroBox(), Qt::Key_Return);
    EXPECT_EQ(lireResult(), QStringLiteral("Risultato in Lire"));
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_TRUE(lastMessage()->text.startsWith(QStringLiteral("Il valore immesso non è un numero valido.")));
}

TEST_F(ConverterTest, PastedTextsGoThroughTheKeyRulesAndGroupedEuroAreRefused)
{
    // Typed is sent key by key through QTest; every other way goes through userPaste.
    enum class Way { Typed, Keys, Menu, Drop, CtrlV };
    struct Row {
        const char* box;
        Way way;
        QString text;
        QString message; // at the input; empty: none
        QString boxAfter;
        QString outcome; // the result on Enter, or the refusal it shows
    };
    const QString comma = QStringLiteral(
        "Utilizzare il punto (e NON la virgola) per separare i centesimi di Euro, come in una comune calcolatrice.");
    const QString wholeNumbers
        = QStringLiteral("Digitare solo caratteri numerici e utilizzare unicamente numeri interi.");
    const QString grouped = QStringLiteral("Il valore immesso non è un numero valido. Utilizzare il punto per "
                                           "separare i decimali e non separare le migliaia (ad esempio "
                                           "1000000.50).");
    const QString empty = QStringLiteral(
        "E' necessario immettere un valore in Lire nella casella di testo prima di premere questo pulsante.");
    const QString emptyEuro = QStringLiteral(
        "E' necessario immettere un valore in Euro nella casella di testo prima di premere questo pulsante.");
    const Row rows[] = {
        // The lire box: a point is refused however it comes, and a refused paste leaves the box empty.
        { "Text2", Way::Menu, QStringLiteral("1.000"), wholeNumbers, QString(), empty },
        { "Text2", Way::Keys, QStringLiteral("1.000"), wholeNumbers, QString(), empty },
        // Dragged, it is refused as it moves over the box, where the pointer says so and nothing else.
        { "Text2", Way::Drop, QStringLiteral("1.000"), QString(), QString(), empty },
        { "Text2", Way::Typed, QStringLiteral("1.000"), wholeNumbers, QStringLiteral("1000"),
            QStringLiteral("0,52 Euro.") },
        { "Text2", Way::Menu, QStringLiteral("1000"), QString(), QStringLiteral("1000"), QStringLiteral("0,52 Euro.") },
        { "Text2", Way::Menu, QStringLiteral("-5"), numericOnly, QString(), empty },
        { "Text2", Way::Menu, QStringLiteral("mille"), numericOnly, QString(), empty },
        { "Text2", Way::Menu, QStringLiteral("1000\n"), numericOnly, QString(), empty },
        { "Text2", Way::Keys, QStringLiteral("1 000"), numericOnly, QString(), empty },
        // The euro box: the point passes, but a point before exactly three digits groups thousands.
        { "Text1", Way::Menu, QStringLiteral("1.000"), QString(), QStringLiteral("1.000"), grouped },
        { "Text1", Way::Typed, QStringLiteral("1.000"), QString(), QStringLiteral("1.000"), grouped },
        { "Text1", Way::Typed, QStringLiteral("12.500"), QString(), QStringLiteral("12.500"), grouped },
        { "Text1", Way::Keys, QStringLiteral("1.000.000"), QString(), QStringLiteral("1.000.000"), grouped },
        { "Text1", Way::Typed, QStringLiteral("12.5"), QString(), QStringLiteral("12.5"),
            QStringLiteral("24203,375 Lire.") },
        { "Text1", Way::Menu, QStringLiteral("12.50"), QString(), QStringLiteral("12.50"),
            QStringLiteral("24203,375 Lire.") },
        { "Text1", Way::Drop, QStringLiteral("1000"), QString(), QStringLiteral("1000"),
            QStringLiteral("1936270 Lire.") },
        { "Text1", Way::Menu, QStringLiteral("0,52"), comma, QString(), emptyEuro },
        { "Text1", Way::Keys, QStringLiteral("1e3"), numericOnly, QString(), emptyEuro },
        { "Text1", Way::Menu, QStringLiteral("-5"), numericOnly, QString(), emptyEuro },
        // Ctrl+V, as X sends it, pastes through the same rules as every other way.
        { "Text2", Way::CtrlV, QStringLiteral("1000"), QString(), QStringLiteral("1000"),
            QStringLiteral("0,52 Euro.") },
        { "Text2", Way::CtrlV, QStringLiteral("1.000"), wholeNumbers, QString(), empty },
        { "Text2", Way::CtrlV, QStringLiteral("mille"), numericOnly, QString(), empty },
        { "Text1", Way::CtrlV, QStringLiteral("12.5"), QString(), QStringLiteral("12.5"),
            QStringLiteral("24203,375 Lire.") },
        { "Text1", Way::CtrlV, QStringLiteral("1000"), QString(), QStringLiteral("1000"),
            QStringLiteral("1936270 Lire.") },
        { "Text1", Way::CtrlV, QStringLiteral("1.000"), QString(), QStringLiteral("1.000"), grouped },
        { "Text1", Way::CtrlV, QStringLiteral("0,52"), comma, QString(), emptyEuro },
    };
    for (const Row& row : rows) {
        // The cast relies on the members after Typed lining up, in order, with PasteWay's values
        // counted from zero; reordering either enum breaks every row.
        const char* way = row.way == Way::Typed ? "typed" : nameOf(PasteWay(int(row.way) - 1));
        SCOPED_TRACE(std::string(row.box) + " " + way + " " + row.text.toStdString());
        auto* box = control<QLineEdit>(row.box);
        auto* label = control<QLabel>(row.box == QByteArray("Text1") ? "Label1" : "Label2");
        // The box is emptied before each row, so boxAfter is what the input alone left. A refused
        // paste therefore shows as an empty box.
        box->clear();
        t.messages.clear();
        if (row.way == Way::Typed) {
            box->setFocus();
            // Typed text meets the filter one key at a time: for "1.000" in the lire box, only the
            // point is refused, so the box keeps "1000" with one message.
            QTest::keyClicks(box, row.text);
        } else {
            userPaste(box, row.text, PasteWay(int(row.way) - 1));
        }
        EXPECT_EQ(box->text(), row.boxAfter);
        if (row.message.isEmpty()) {
            EXPECT_TRUE(t.messages.asked().isEmpty());
        } else {
            // One message for the whole paste; typed, one for each refused key.
            ASSERT_EQ(t.messages.asked().size(), 1);
            EXPECT_EQ(lastMessage()->text, row.message);
        }
        t.messages.clear();
        // Return gives either a result in the label or a refusal. An empty box gives the empty-box
        // message, and a grouped euro amount gives the not-a-number text.
        QTest::keyClick(box, Qt::Key_Return);
        if (t.messages.asked().isEmpty()) {
            EXPECT_EQ(label->text(), row.outcome);
        } else {
            EXPECT_EQ(lastMessage()->text, row.outcome);
        }
    }

    // A refused paste changes nothing: the result stays current.
    lireBox()->setText(QStringLiteral("1000"));
    QTest::keyClick(lireBox(), Qt::Key_Return);
    ASSERT_EQ(euroResult(), QStringLiteral("0,52 Euro."));
    t.messages.clear();
    userPaste(lireBox(), QStringLiteral("1.000"), PasteWay::Menu);
    EXPECT_EQ(lireBox()->text(), QStringLiteral("1000"));
    EXPECT_EQ(euroResult(), QStringLiteral("0,52 Euro."));
    EXPECT_EQ(t.messages.asked().size(), 1);
}

TEST_F(ConverterTest, AChangedEntryMakesItsResultStaleAndUncopyable)
{
    // Both panels are converted, so each has a current result before one entry changes.
    QTest::keyClicks(lireBox(), QStringLiteral("1000"));
    QTest::keyClick(lireBox(), Qt::Key_Return);
    QTest::keyClicks(euroBox(), QStringLiteral("1"));
    QTest::keyClick(euroBox(), Qt::Key_Return);
    ASSERT_EQ(euroResult(), QStringLiteral("0,52 Euro."));

    // Typing into the lire box resets only its own result, the euro one; the lire result from the
    // other panel stays.
    QTest::keyClicks(lireBox(), QStringLiteral("0"));
    EXPECT_EQ(euroResult(), QStringLiteral("Risultato in Euro"));
    EXPECT_EQ(lireResult(), QStringLiteral("1936,27 Lire."));

    // Copying a stale result is refused with a message, and the clipboard keeps its empty text.
    release(control("imgCopyEuro"));
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(lastMessage()->text,
        QStringLiteral("Impossibile copiare negli Appunti. Nessuna conversione in Euro corrente."));
    EXPECT_EQ(lastMessage()->title, QStringLiteral("Vernubo 3.0 - Operazione non applicabile"));
    EXPECT_EQ(t.clipboard.text(), QString());

    // Text that arrives without typing (a paste) passes no key filter but still makes the result stale.
    euroBox()->setText(QStringLiteral("abc"));
    EXPECT_EQ(lireResult(), QStringLiteral("Risultato in Lire"));
    // The copy control answers the middle button as well.
    release(control("imgCopyLire"), Qt::MiddleButton);
    EXPECT_EQ(lastMessage()->text,
        QStringLiteral("Impossibile copiare negli Appunti. Nessuna conversione in Lire corrente."));
    // "abc" reached the box without passing a key filter, so only Return catches it, as not a
    // number.
    QTest::keyClick(euroBox(), Qt::Key_Return);
    EXPECT_EQ(lireResult(), QStringLiteral("Risultato in Lire"));
    EXPECT_TRUE(lastMessage()->text.startsWith(QStringLiteral("Il valore immesso non è un numero valido.")));
}

TEST_F(ConverterTest, CopyPutsTheResultExactlyOnTheClipboardOrSaysItFailed)
{
    struct Row {
        const char* box;
        const char* copy;
        const char* entry;
        QString caption;
        QString success;
        QString failure;
    };
    const Row rows[] = {
        { "Text1", "imgCopyLire", "0.52", QStringLiteral("1006,8604 Lire."),
            QStringLiteral("Il risultato della conversione in Lire è stato copiato negli Appunti con successo."),
            QStringLiteral("Impossibile copiare negli Appunti. Il risultato della conversione in Lire non è "
                           "stato copiato.") },
        { "Text2", "imgCopyEuro", "1927", QStringLiteral("1 Euro."),
            QStringLiteral("Il risultato della conversione in Euro è stato copiato negli Appunti con successo."),
            QStringLiteral("Impossibile copiare negli Appunti. Il risultato della conversione in Euro non è "
                           "stato copiato.") },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.copy);
        t.messages.clear();
        // The clipboard is set to succeed and seeded with older text, so a successful copy shows
        // as a replaced text.
        t.clipboard.setFailing(false);
        t.clipboard.setText(QStringLiteral("testo precedente"));
        auto* box = control<QLineEdit>(row.box);
        // 1927 lire ≈ 0.9952 euro, which rounds to 1,00 and is shown as "1 Euro.", without
        // trailing zero decimals.
        box->setText(QString::fromLatin1(row.entry));
        QTest::keyClick(box, Qt::Key_Return);

        release(control(row.copy), Qt::RightButton);
        EXPECT_EQ(t.clipboard.text(), row.caption);
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(lastMessage()->text, row.success);
        EXPECT_EQ(lastMessage()->title, QStringLiteral("Vernubo 3.0"));
        EXPECT_EQ(lastMessage()->code, MessageCode::OkInformation);

        // With the clipboard failing, a second copy adds a second message, with the failure text
        // and its own title.
        t.clipboard.setFailing(true);
        release(control(row.copy));
        ASSERT_EQ(t.messages.asked().size(), 2);
        EXPECT_EQ(lastMessage()->text, row.failure);
        EXPECT_EQ(lastMessage()->title, QStringLiteral("Vernubo 3.0 - Operazione non riuscita"));
    }
}

TEST_F(ConverterTest, ClearingEmptiesTheBoxResetsTheResultAndFocusesTheBox)
{
    struct Row {
        const char* clear;
        const char* box;
        const char* label;
        const char* placeholder;
        const char* other;
    };
    const Row rows[] = {
        { "imgNewLire", "Text1", "Label1", "Risultato in Lire", "Label2" },
        { "imgNewEuro", "Text2", "Label2", "Risultato in Euro", "Label1" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clear);
        // Both results are made current, so clearing one panel can be shown to leave the other's
        // result alone.
        euroBox()->setText(QStringLiteral("1"));
        lireBox()->setText(QStringLiteral("1"));
        QTest::keyClick(euroBox(), Qt::Key_Return);
        QTest::keyClick(lireBox(), Qt::Key_Return);
        const QString otherResult = control<QLabel>(row.other)->text();
        // Focus is moved away so that the check after clearing proves the clear control puts focus
        // back on its box.
        control("cmdChiudi")->setFocus();

        release(control(row.clear), Qt::RightButton);
        EXPECT_EQ(control<QLineEdit>(row.box)->text(), QString());
        EXPECT_EQ(control<QLabel>(row.label)->text(), QString::fromLatin1(row.placeholder));
        EXPECT_EQ(control<QLabel>(row.other)->text(), otherResult);
        EXPECT_EQ(window->focusWidget(), control(row.box));

        // Again with the box already empty.
        control("cmdChiudi")->setFocus();
        // The box is already empty here; an arbitrary text in the label shows that clearing still
        // resets it to the placeholder.
        control<QLabel>(row.label)->setText(QStringLiteral("0 Lire."));
        release(control(row.clear));
        EXPECT_EQ(control<QLabel>(row.label)->text(), QString::fromLatin1(row.placeholder));
        EXPECT_EQ(window->focusWidget(), control(row.box));
    }
    EXPECT_TRUE(t.messages.asked().isEmpty());
}

TEST_F(ConverterTest, TheHelpButtonOpensTheConvertersTopic)
{
    release(control("imgGuida"), Qt::MiddleButton);
    EXPECT_TRUE(t.help.topics().isEmpty()); // sent as a keystroke: it arrives once the handler is done
    // Delivers the posted keystroke, after which the help service records the topic once.
    QApplication::processEvents();
    EXPECT_EQ(t.help.topics(), QList<int> { 1009 });
}

TEST_F(ConverterTest, ResultsFollowTheSeparatorItWasGiven)
{
    // The open converter is closed first, and the re-registration builds the next one with "." as
    // separator.
    window->close();
    t.windows.registerWindow(
        QStringLiteral("frmEuro"), [](Windows& live) { return new frmEuro(live, QStringLiteral(".")); });
    window = open<frmEuro>(QStringLiteral("frmEuro"));
    euroBox()->setText(QStringLiteral("1.5"));
    QTest::keyClick(euroBox(), Qt::Key_Return);
    // 1.5 × 1936.27 = 2904.405, written with the point the window was given.
    EXPECT_EQ(lireResult(), QStringLiteral("2904.405 Lire."));
}

TEST_F(ConverterTest, ChiudiAndTheCloseBoxGoBackToTheMainWindow)
{
    for (bool byButton : { true, false }) {
        SCOPED_TRACE(byButton ? "Chiudi" : "close box");
        // Reopened each round, because the previous round closed it.
        window = open<frmEuro>(QStringLiteral("frmEuro"));
        if (byButton) {
            QTest::mouseClick(control("cmdChiudi"), Qt::LeftButton);
        } else {
            window->close();
        }
        // After closing, the converter is gone, the main window is back and visible, and no
        // information window was opened.
        EXPECT_EQ(t.windows.find(QStringLiteral("frmEuro")), nullptr);
        QWidget* main = t.windows.find(QStringLiteral("frmVernubo"));
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(t.windows.find(QStringLiteral("frmInfoEuro")), nullptr);
        // Closing the main window means the next round shows that the converter, not an earlier
        // round, brings it back.
        main->close();
    }
}

TEST_F(ConverterTest, TheInformationDoorLeadsToTheInformationWindowAndBackToAFreshConverter)
{
    lireBox()->setText(QStringLiteral("1000"));
    QTest::keyClick(lireBox(), Qt::Key_Return);
    // The right button opens the information window; the converter and the main window both close.
    release(control("imgInfoEur"), Qt::RightButton);

    EXPECT_EQ(t.windows.find(QStringLiteral("frmEuro")), nullptr);
    EXPECT_EQ(t.windows.find(QStringLiteral("frmVernubo")), nullptr);
    auto* info = t.windows.find<frmInfoEuro>(QStringLiteral("frmInfoEuro"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());

    // Closing the information window opens a new converter: the box is empty, both results are
    // placeholders and lblTieni is blank. The main window stays closed.
    info->close();
    window = t.windows.find<frmEuro>(QStringLiteral("frmEuro"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(lireBox()->text(), QString());
    EXPECT_EQ(euroResult(), QStringLiteral("Risultato in Euro"));
    EXPECT_EQ(lireResult(), QStringLiteral("Risultato in Lire"));
    EXPECT_EQ(control<QLabel>("lblTieni")->text(), QString());
    EXPECT_EQ(t.windows.find(QStringLiteral("frmVernubo")), nullptr);
}

TEST_F(ConverterTest, TheKeyboardReachesEveryCommand)
{
    lireBox()->setText(QStringLiteral("1000"));
    control("Command2")->setFocus();
    // Space activates the focused button, converting 1000 lire to 0,52 Euro.
    QTest::keyClick(control("Command2"), Qt::Key_Space);
    EXPECT_EQ(euroResult(), QStringLiteral("0,52 Euro."));

    // F1 in an entry box records the help topic without any event processing, unlike the help
    // picture.
    QTest::keyClick(lireBox(), Qt::Key_F1);
    EXPECT_EQ(t.help.topics(), QList<int> { 1009 });

    control("cmdChiudi")->setFocus();
    // Space on Chiudi closes the converter and returns to the main window, as a click does.
    QTest::keyClick(control("cmdChiudi"), Qt::Key_Space);
    EXPECT_EQ(t.windows.find(QStringLiteral("frmEuro")), nullptr);
    EXPECT_NE(t.windows.find(QStringLiteral("frmVernubo")), nullptr);
}
