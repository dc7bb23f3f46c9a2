// The declarations of register data, unemployment, the generic declaration and the dependant: what
// their windows show and do beyond what every declaration does.

#include "DeclarationWindowFixture.h"
#include "PageChecks.h"

#include "declarations/forms/DeclarationWindows.h"
#include "declarations/template/DeclarationPages.h"
#include "declarations/template/DeclarationWindow.h"
#include "platform/Twips.h"
#include "printing/QtPagePrinter.h"
#include "support/PdfText.h"
#include "support/TestServices.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fact of 150 typed lines, each short enough to be a printed line of its own.
QStringList hundredAndFiftyLines()
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i) {
        lines.append(QStringLiteral("%1. di aver ricevuto la comunicazione n. %1").arg(i));
    }
    return lines;
}

struct FreeTextCase {
    const char* name;
    QString title; // lblTitolo
    QString opening; // txtCodFisc when the window opens
    QSize box; // txtCodFisc, twips
    QString lastLine; // the blank model's last line
};

const QString LastFootnoteLine = QStringLiteral(
    "  eventualmente conseguenti al provvedimento emanato sulla base della dichiarazione non veritiera\".");

QList<FreeTextCase> cases()
{
    return {
        { "frmRegistri",
            QStringLiteral(
                "Dichiarazione sostitutiva della certificazione di dati contenuti nei registri dello stato civile"),
            QStringLiteral(
                "(indicare i dati contenuti nei registri dello stato civile di cui si è a diretta conoscenza)."),
            { 7515, 705 },
            QStringLiteral(
                "² Indicare i dati contenuti nei registri dello stato civile di cui si è a diretta conoscenza.") },
        { "frmDisoccup", QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di disoccupazione"),
            QStringLiteral("(indicare lo stato di disoccupazione con eventuale riferimento ai dati di iscrizione "
                           "presso il proprio ufficio di collocamento)."),
            { 7515, 705 },
            QStringLiteral("² Indicare lo stato di disoccupazione con eventuale riferimento ai dati di iscrizione "
                           "presso il proprio ufficio di collocamento.") },
        { "frmGenerica", QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE"), QString(), { 7515, 945 },
            LastFootnoteLine },
        { "frmCarico",
            QStringLiteral("Dichiarazione sostitutiva della certificazione della qualità di vivenza a carico"),
            QStringLiteral("di vivere a carico di (specificare le generalità e l'indirizzo della persona di cui si è "
                           "a carico)."),
            { 7515, 705 }, QStringLiteral("² Indicare la qualità di vivenza a carico.") },
    };
}

class DeclaredFactBoxTest : public DeclarationWindowFixture {
protected:
    template <typename W = QWidget> static W* control(DeclarationWindow* window, const char* name)
    {
        W* widget = qobject_cast<W*>(window->controls()[QString::fromLatin1(name)]);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QPlainTextEdit* body(DeclarationWindow* window) { return control<QPlainTextEdit>(window, "txtCodFisc"); }

    // Every input but the declared fact, with the data of the page tables.
    static void fillIdentity(DeclarationWindow* window)
    {
        const FieldValues data = expected::typedData();
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            window->findChild<QLineEdit*>(it.key())->setText(it.value());
        }
    }

    // What the last printed page declares: the lines between "DICHIARA" and the consent, one
    // string a line, joined by "|".
    std::string declared() const { return declaredLines().join(u'|').toStdString(); }
    QStringList declaredLines() const
    {
        QStringList lines;
        bool inside = false;
        for (const RecordingPrinter::Text& text : t.printer.documents().last()) {
            if (text.text == QLatin1String("DICHIARA")) {
                inside = true;
            } else if (text.text.contains(QLatin1String(" autorizza il trattamento"))) {
                break;
            } else if (inside && text.size == 14) {
                lines.append(text.text);
            }
        }
        // The heading's own empty line before the fact, and the empty line after it.
        return lines.mid(0, lines.size() - 1);
    }

    void answer(MessageAnswer reply)
    {
        t.messages.clear();
        t.messages.answer(reply);
    }
};

} // namespace

TEST_F(DeclaredFactBoxTest, TheSheetShowsTheTitleAndAScrollingBoxForTheFact)
{
    for (const FreeTextCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // Nothing stands between "DICHIARA" and the box.
        DeclarationWindow* window
            = openCertification(c.name, { .title = c.title, .introduction = QString(), .own = c.opening });
        ASSERT_NE(window, nullptr);
        ASSERT_NE(findDeclaration(window->description().name), nullptr);
        EXPECT_EQ(findDeclaration(window->description().name)->callerTag,
            QStringLiteral("Keep") + QString::fromLatin1(c.name).mid(3));
        QPlainTextEdit* box = body(window);
        EXPECT_EQ(box->size(), QSize(twips::toPixels(c.box.width()), twips::toPixels(c.box.height())));
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // The sheet holds every input and caption whole, and no input covers another or a caption.
        const QRect sheet = control(window, "Picture1")->rect();
        QList<QWidget*> inputs;
        for (QWidget* child : control(window, "Picture1")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(sheet.contains(child->geometry())) << child->objectName().toStdString();
            if (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child)) {
                inputs.append(child);
            }
        }
        for (QWidget* input : inputs) {
            for (const char* other : { "lblTitolo", "Label35", "Label21", "Label13", "frmSesso" }) {
                EXPECT_FALSE(input->geometry().intersects(control(window, other)->geometry()))
                    << input->objectName().toStdString() << " covers " << other;
            }
            for (QWidget* second : inputs) {
                EXPECT_TRUE(input == second || !input->geometry().intersects(second->geometry()))
                    << input->objectName().toStdString() << " covers " << second->objectName().toStdString();
            }
        }
        window->close();
    }
    // The narrower province box and the title that the unemployment sheet names.
    for (const char* name : { "frmDisoccup", "frmGenerica" }) {
        DeclarationWindow* window = open(name);
        EXPECT_EQ(control(window, "txtProv")->width(), twips::toPixels(615)) << name;
        window->close();
    }
    DeclarationWindow* window = open("frmDisoccup");
    EXPECT_EQ(control(window, "lblTitolo")->width(), twips::toPixels(6630));
    EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")).size(), 128);
    window->close();
    window = open("frmCarico");
    EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")).size(), 99);
}

TEST_F(DeclaredFactBoxTest, AnOpeningTextLeftAsItIsIsDeclaredWordForWord)
{
    // Nothing checks that the instruction was replaced: it counts as filled and prints as typed.
    for (const FreeTextCase& c : cases()) {
        if (c.opening.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(c.name);
        fillIdentity(window);
        answer(MessageAnswer::Ok);
        window->lblStampa_Click();
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().text, QStringLiteral("Premere OK per dare inizio alla stampa."));
        EXPECT_EQ(declaredLines().join(u' ').toStdString(), c.opening.toStdString());
        window->close();
    }
}

TEST_F(DeclaredFactBoxTest, ABodyOfLineBreaksIsFilledAndEachBreakPrintsAnEmptyLine)
{
    // Only blanks are trimmed: a box holding nothing but line breaks passes the test.
    for (const FreeTextCase& c : cases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(c.name);
        fillIdentity(window);
        body(window)->setPlainText(QStringLiteral("\n\n"));
        answer(MessageAnswer::Ok);
        window->lblStampa_Click();
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Stampa Autocertificazione"));
        EXPECT_EQ(declared(), "|"); // two empty lines
        window->close();
    }
}

TEST_F(DeclaredFactBoxTest, VuotaDropsTheOpeningTextForGoodAndTheModelEndsWithTheFootnote)
{
    for (const FreeTextCase& c : cases()) {
        SCOPED_TRACE(c.name);
        DeclarationWindow* window = open(c.name);
        QTest::mouseClick(control(window, "lblVuota"), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), QString());
        EXPECT_EQ(window->controlText(QStringLiteral("txtOggi")), QString());
        // Every other input typed again: the emptied fact alone brings the prompt.
        fillIdentity(window);
        answer(MessageAnswer::Ok);
        t.printer.reset();
        window->lblStampa_Click();
        ASSERT_EQ(t.messages.asked().size(), 1);
        EXPECT_EQ(t.messages.asked().first().title, QStringLiteral("Vernubo 3.0 - Dati insufficienti"));
        ASSERT_EQ(t.printer.documents().size(), 1);
        EXPECT_EQ(t.printer.lastTexts().last(), c.lastLine);
        EXPECT_FALSE(t.printer.lastTexts().join(u' ').contains(QStringLiteral("ROSSI")));
        window->close();
    }
}

TEST_F(DeclaredFactBoxTest, ALongFactPrintsWholeOnAsManyPagesAsItNeeds)
{
    // One hundred and fifty typed lines, each a line of the page; and forty thousand characters in
    // one paragraph, with a word longer than a whole line among them.
    const QStringList lines = hundredAndFiftyLines();
    QString paragraph;
    for (int i = 0; paragraph.size() < 40000; ++i) {
        paragraph += QStringLiteral("parola%1 ").arg(i);
        if (i == 2000) {
            paragraph += QString(300, u'x') + u' ';
        }
    }
    paragraph.truncate(40000);
    ASSERT_FALSE(paragraph.endsWith(u' '));

    for (const QString& fact : { lines.join(u'\n'), paragraph }) {
        SCOPED_TRACE(fact.size());
        DeclarationWindow* window = open("frmGenerica");
        fillIdentity(window);
        body(window)->setPlainText(fact);
        answer(MessageAnswer::Ok);
        window->lblStampa_Click();
        ASSERT_EQ(t.messages.asked().size(), 1); // the confirmation, and no printer error
        ASSERT_EQ(t.printer.documents().size(), 1);
        const RecordingPrinter::Document& page = t.printer.documents().last();
        if (fact.contains(u'\n')) {
            EXPECT_EQ(declared(), lines.join(u'|').toStdString());
        } else {
            // Every character, in order: only the blanks where the lines break are gone.
            EXPECT_EQ(
                declaredLines().join(QString()).remove(u' ').toStdString(), QString(fact).remove(u' ').toStdString());
        }
        // The page goes on past the fact to its end, pages numbered one after the other.
        EXPECT_GE(page.last().page, fact.contains(u'\n') ? 3 : 8);
        EXPECT_EQ(page.last().text, LastFootnoteLine);
        for (qsizetype i = 1; i < page.size(); ++i) {
            ASSERT_LE(page.at(i).page - page.at(i - 1).page, 1);
            ASSERT_GE(page.at(i).page, page.at(i - 1).page);
        }
        t.printer.reset();
        window->close();
    }
}

TEST_F(DeclaredFactBoxTest, CharactersTheCodePageCannotHoldAreRefusedAsTheyArrive)
{
    DeclarationWindow* window = open("frmCarico");
    auto* surname = control<QLineEdit>(window, "txtCognome");
    surname->setFocus();
    QTest::keyClicks(surname, QStringLiteral("Rossi"));
    surname->insert(QStringLiteral("Ω"));
    EXPECT_EQ(surname->text(), QStringLiteral("Rossi"));
    EXPECT_EQ(t.messages.beeps(), 1);

    // Pasted into the fact: the box keeps what it held, its cursor where it was.
    QPlainTextEdit* fact = body(window);
    fact->setPlainText(QStringLiteral("di vivere a carico di Zoe"));
    fact->moveCursor(QTextCursor::End);
    fact->insertPlainText(QStringLiteral(" 日本"));
    EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), QStringLiteral("di vivere a carico di Zoe"));
    EXPECT_EQ(fact->textCursor().position(), 25);
    EXPECT_EQ(t.messages.beeps(), 2);

    // What the code page holds passes: accents, the euro sign, a no-break space, a tab.
    const QString held = QStringLiteral("di vivere a carico di Zoë Müller, € 300\u00A0mensili\tcirca");
    fact->setPlainText(held);
    EXPECT_EQ(window->controlText(QStringLiteral("txtCodFisc")), held);
    EXPECT_EQ(t.messages.beeps(), 2);
    EXPECT_TRUE(t.messages.asked().isEmpty());
}

TEST(DeclaredFactBoxPdf, AFactOfHundredAndFiftyLinesReadsBackWholeFromTheRealPrinter)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("generica.pdf"));
    QtPagePrinter printer;
    printer.setPdfOutput(path);
    TestServices t(&printer);
    registerDeclarationWindows(t.windows);
    ASSERT_TRUE(t.windows.show(QStringLiteral("frmGenerica")));
    auto* window = t.windows.find<DeclarationWindow>(QStringLiteral("frmGenerica"));
    const FieldValues data = expected::typedData();
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        window->findChild<QLineEdit*>(it.key())->setText(it.value());
    }
    const QStringList lines = hundredAndFiftyLines();
    window->findChild<QPlainTextEdit*>(QStringLiteral("txtCodFisc"))->setPlainText(lines.join(u'\n'));
    window->lblStampa_Click();
    ASSERT_EQ(t.messages.asked().size(), 1);

    const QStringList printed = pdfLines(path);
    qsizetype from = printed.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GE(from, 0);
    EXPECT_EQ(printed.mid(from + 1, lines.size()).join(u'|').toStdString(), lines.join(u'|').toStdString());
    EXPECT_TRUE(printed.last().endsWith(QStringLiteral("dichiarazione non veritiera\".")));
    EXPECT_GE(pdfPages(path).size(), 3);
}
