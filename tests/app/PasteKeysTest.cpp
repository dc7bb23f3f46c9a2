#include "RecordPickers.h"

#include "support/ModalBoxes.h"
#include "support/ScreenReaderEdits.h"
#include "support/TestServices.h"
#include "support/UserPaste.h"

#include "app/AllWindows.h"
#include "archive/ArchiveFile.h"
#include "archive/ArchiveWindow.h"
#include "archive/RubricaRecord.h"
#include "windowing/InputText.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a paste left: the box's text, the messages shown and the beeps.
struct Outcome {
    QString text;
    QStringList messages;
    int beeps = 0;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* os)
{
    *os << '"' << outcome.text.toStdString() << "\", messages: \""
        << outcome.messages.join(QStringLiteral("\", \"")).toStdString() << "\", beeps: " << outcome.beeps;
}

// The box of the window, which is shown and active, with the focus in the box: a placeholder gives way
// to the focus, as before any paste a user makes. Null when the window has no such box.
QWidget* focusedBox(TestServices& t, const char* window, const char* box)
{
    const QString name = QString::fromLatin1(window);
    if (!t.windows.show(name)) {
        return nullptr;
    }
    QApplication::setActiveWindow(t.windows.find(name));
    auto* found = t.windows.find(name)->findChild<QWidget*>(QString::fromLatin1(box));
    if (found) {
        found->setFocus();
    }
    return found;
}

// What the box holds, and what was said and beeped since the messages were cleared.
Outcome outcomeOf(QWidget* box, const ScriptedMessageBoxes& said)
{
    QStringList messages;
    for (const auto& asked : said.asked()) {
        messages << asked.text;
    }
    return { inputText(box), messages, said.beeps() };
}

// What a paste the given way leaves where the other ways leave `expected`, in a box emptied before it:
// a dragged text refused (the box left empty) is refused as it moves over the box, and says nothing.
Outcome pastedBy(PasteWay way, const Outcome& expected)
{
    if (refusalIsTold(way) || !expected.text.isEmpty()) {
        return expected;
    }
    return { expected.text, {}, 0 };
}

// Pastes the text into the window's box every way a user can paste here, each time into the emptied
// box of a window opened afresh, and hands what each paste left, with the way, to `check`.
void pasteEveryWay(TestServices& t, const char* window, const char* box, const QString& pasted,
    const std::function<void(const Outcome&, PasteWay)>& check)
{
    for (const PasteWay way : everyPasteWay) {
        if (!canPaste(way)) {
            continue;
        }
        SCOPED_TRACE(std::string(window) + " " + box + ", " + nameOf(way));
        QWidget* found = focusedBox(t, window, box);
        ASSERT_NE(found, nullptr);
        clearInput(found);
        t.messages.clear();
        userPaste(found, pasted, way);
        check(outcomeOf(found, t.messages), way);
        t.windows.closeAll();
        QApplication::processEvents();
    }
}

} // namespace

// Every box whose keys a rule judges (digits only, province letters, capitals) takes Ctrl+V as X
// sends it, with its control character, as Shift+Insert and its menu's "Incolla" do, and so a drop,
// the middle button and a screen reader's insertion, text contents and value: the same text goes in,
// or the same rule refuses it with the same message or beep (a drag, silently, as it moves).
TEST(PasteKeys, EveryRoadPastesAsShiftInsertAndTheMenuDoInEveryBoxWithAKeyRule)
{
    const QString twoDigitsOfTheDay
        = QStringLiteral("Utilizzare non più di due cifre per indicare il giorno di nascita.");
    const QString provinceLetters
        = QStringLiteral("Inserire soltanto le due lettere indicanti la sigla della Provincia di nascita.");
    const QString wholeNumbers
        = QStringLiteral("Digitare solo caratteri numerici e utilizzare unicamente numeri interi.");
    // What the keys of the day, the year and the province say of a character they do not take.
    const QString dayDigits = QStringLiteral("Digitare solo caratteri numerici (massimo due cifre).");
    const QString yearDigits = QStringLiteral("Digitare solo caratteri numerici (due o quattro cifre).");
    const QString provinceKeys = QStringLiteral("Indicare la sigla della provincia con due lettere dell'alfabeto.");
    const QString euroPoint = QStringLiteral(
        "Utilizzare il punto (e NON la virgola) per separare i centesimi di Euro, come in una comune calcolatrice.");
    struct Row {
        const char* window;
        const char* box;
        QString pasted;
        Outcome expected;
    };
    const Row rows[] = {
        { "frmBrimol", "txtAnno", QStringLiteral("1980"), { QStringLiteral("1980"), {}, 0 } },
        // Longer than the year's four digits: refused whole.
        { "frmBrimol", "txtAnno", QStringLiteral("19805"), { QString(), {}, 1 } },
        { "frmBrimol", "txtGiorno", QStringLiteral("07"), { QStringLiteral("07"), {}, 0 } },
        // Longer than the two characters of the day or the province: refused whole, with the box's words.
        { "frmBrimol", "txtGiorno", QStringLiteral("123"), { QString(), { twoDigitsOfTheDay }, 0 } },
        { "frmBrimol", "txtMese", QStringLiteral("11"), { QStringLiteral("11"), {}, 0 } },
        { "frmBrimol", "txtProv", QStringLiteral("ROMA"), { QString(), { provinceLetters }, 0 } },
        // A character the box's key refuses: the whole paste is refused, with the key's message.
        { "frmBrimol", "txtProv", QStringLiteral("R1"), { QString(), { provinceKeys }, 0 } },
        { "frmBrimol", "txtProv", QStringLiteral("R M"), { QString(), { provinceKeys }, 0 } },
        { "frmBrimol", "txtGiorno", QStringLiteral("1a"), { QString(), { dayDigits }, 0 } },
        { "frmBrimol", "txtMese", QStringLiteral("1."), { QString(), { dayDigits }, 0 } },
        { "frmBrimol", "txtAnno", QStringLiteral("19a0"), { QString(), { yearDigits }, 0 } },
        { "frmEuro", "Text1", QStringLiteral("1,50"), { QString(), { euroPoint }, 0 } },
        { "frmEuro", "Text2", QStringLiteral("1000"), { QStringLiteral("1000"), {}, 0 } },
        { "frmEuro", "Text2", QStringLiteral("1.000"), { QString(), { wholeNumbers }, 0 } },
        { "frmArchivio", "txtProv", QStringLiteral("MI"), { QStringLiteral("MI"), {}, 0 } },
        // A character the archive cannot hold.
        { "frmArchivio", "txtProv", QStringLiteral("MΩ"), { QString(), {}, 1 } },
        { "frmNascita", "txtProv", QStringLiteral("CO"), { QStringLiteral("CO"), {}, 0 } },
        { "frmNascita", "txtProv", QStringLiteral("Ω"), { QString(), {}, 1 } },
    };

    TestServices t;
    registerAllWindows(t.windows, [] {});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pasted.toStdString());
        pasteEveryWay(t, row.window, row.box, row.pasted,
            [&row](const Outcome& outcome, PasteWay way) { EXPECT_EQ(outcome, pastedBy(way, row.expected)); });
    }
}

// While a window waits for the answer to one of its messages (a key its box refused) or on a modal
// list it opened, a screen reader's editing of its boxes, by every call it has, goes nowhere and says
// nothing, as a key there does: no box changes, no other message opens, nothing beeps. Once the
// message is answered, or the list closed, the screen reader's editing goes in again.
TEST(PasteKeys, AWindowThatWaitsTakesNoEditFromAScreenReaderAndSaysNothing)
{
    struct Typed {
        const char* box;
        QString text;
    };
    struct Row {
        const char* what;
        const char* window;
        QList<Typed> boxes; // each typed into, in turn
        std::function<void(QWidget* last)> wait; // makes the window wait, its last box given
        int messages; // the messages it shows
    };
    const auto typedIntoLast = [](const QString& refused) {
        return [refused](QWidget* last) { QTest::keyClicks(lineBoxOf(last), refused); };
    };
    const QList<Typed> calculatorBoxes
        = { { "txtCognome", QStringLiteral("ROSSI") }, { "txtGiorno", QStringLiteral("12") },
              { "txtAnno", QStringLiteral("1980") }, { "txtProv", QStringLiteral("RM") } };
    const Row rows[] = {
        { "a province's digit refused", "frmBrimol", calculatorBoxes, typedIntoLast(QStringLiteral("1")), 1 },
        { "a point of lire refused", "frmEuro", { { "Text1", QStringLiteral("10") }, { "Text2", QStringLiteral("5") } },
            typedIntoLast(QStringLiteral(".")), 1 },
        { "its record list open", "frmBrimol", calculatorBoxes,
            [](QWidget* last) { findCodeFromTheCalculator.open(last->window()); }, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.window) + ", " + row.what);
        TestServices t;
        registerAllWindows(t.windows, [] {});
        ModalBoxes boxes(t.messages);
        boxes.runModalLists(t.windows);
        QList<QWidget*> typedInto;
        for (const Typed& typed : row.boxes) {
            typedInto << focusedBox(t, row.window, typed.box);
            ASSERT_NE(typedInto.last(), nullptr) << typed.box;
            QTest::keyClicks(lineBoxOf(typedInto.last()), typed.text);
            ASSERT_EQ(inputText(typedInto.last()), typed.text);
        }
        QApplication::clipboard()->setText(QStringLiteral("1a,Ω"));
        bool waited = false;
        boxes.whileWaiting([&] {
            waited = true;
            for (int i = 0; i < typedInto.size(); ++i) {
                for (const ScreenReaderEdit edit : everyScreenReaderEdit) {
                    SCOPED_TRACE(std::string(row.boxes[i].box) + ", " + nameOf(edit));
                    screenReaderEdit(accessibleTextOf(typedInto[i]), edit, 0, 1, QStringLiteral("1a,Ω"));
                    EXPECT_EQ(inputText(typedInto[i]), row.boxes[i].text);
                }
            }
            EXPECT_EQ(boxes.shown(), row.messages);
        });
        row.wait(typedInto.last());
        EXPECT_TRUE(waited);
        EXPECT_EQ(boxes.shown(), row.messages);
        EXPECT_EQ(t.messages.beeps(), 0);
        EXPECT_EQ(inputText(typedInto.last()), row.boxes.last().text);

        screenReaderEdit(accessibleTextOf(typedInto.first()), ScreenReaderEdit::DeleteText, 0, 1);
        EXPECT_EQ(inputText(typedInto.first()), row.boxes.first().text.mid(1));
        t.windows.closeAll();
        QApplication::processEvents();
    }
}

// A paste with nothing on the clipboard (nothing copied since the session began, or the program that
// copied has ended, as a drag that carries nothing) or with a picture on it, made every way a user
// pastes, in every kind of box: nothing goes in, nothing is said, and what the box held stays, though
// all of it was chosen, as a paste would replace it.
TEST(PasteKeys, APasteWithoutTextPutsNothingInAndSaysNothingInEveryKindOfBox)
{
    struct Box {
        const char* window;
        const char* box;
        const char* kind;
        QString typed;
    };
    const Box boxes[] = {
        { "frmGenerica", "txtCodFisc", "a declaration's body", QStringLiteral("Dichiaro") },
        { "frmArchivio", "txtFamiglia", "the archive's Stato di Famiglia", QStringLiteral("Moglie") },
        { "frmNascita", "txtCognome", "a declaration's line box", QStringLiteral("Rossi") },
        { "frmMorte", "cboParente", "a declaration's editable list", QStringLiteral("figlio") },
        { "frmArchivio", "txtCognome", "the archive's line box", QStringLiteral("Rossi") },
        { "frmBrimol", "txtCognome", "the calculator's line box", QStringLiteral("Rossi") },
        { "frmBrimol", "txtProv", "the calculator's editable list", QStringLiteral("RM") },
        { "frmEuro", "Text2", "the converter's box", QStringLiteral("1000") },
    };
    struct Held {
        const char* what;
        PastedData data;
    };
    const Held helds[] = { { "nothing", noData }, { "a picture", imageData } };
    const PasteWay ways[] = { PasteWay::CtrlV, PasteWay::Keys, PasteWay::Menu, PasteWay::MiddleClick, PasteWay::Drop };

    TestServices t;
    registerAllWindows(t.windows, [] {});
    for (const Box& b : boxes) {
        for (const Held& held : helds) {
            for (const PasteWay way : ways) {
                SCOPED_TRACE(
                    std::string(b.kind) + " (" + b.window + " " + b.box + "), " + held.what + ", " + nameOf(way));
                QWidget* box = focusedBox(t, b.window, b.box);
                ASSERT_NE(box, nullptr);
                // What was typed so far, all of it chosen, as a paste over it would replace it.
                QWidget* typing = lineBoxOf(box) ? lineBoxOf(box) : box;
                clearInput(box);
                QTest::keyClicks(typing, b.typed);
                ASSERT_EQ(inputText(box), b.typed);
                if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
                    plain->selectAll();
                } else {
                    lineBoxOf(box)->selectAll();
                }
                t.messages.clear();

                userPaste(box, held.data, way);
                QApplication::processEvents();

                EXPECT_EQ(outcomeOf(box, t.messages), (Outcome { b.typed, {}, 0 }));
                t.windows.closeAll();
                QApplication::processEvents();
            }
        }
    }
}

namespace {

// A terminal's coloured output, as a user copies a line of it: a NUL, ^A, a bell, an escape sequence,
// a tab, a line break, a DEL.
QString terminalLine()
{
    return QStringLiteral("AB") + QChar(0) + QStringLiteral("CD\x01\x07\x1b[31mE\tF\r\nG\x7fH");
}

} // namespace

// Every road into a box of a window (the keys that paste, the menu, a drop, the middle button, a
// screen reader's insertion, text contents and value) puts in what the box takes: a line box no line
// break and no control character, a multi-line box its line breaks and no other control character,
// and no more than its limit, a longer text refused whole with one beep (a drag, silently, as it
// moves).
TEST(PasteKeys, EveryRoadIntoAWindowsBoxPutsInOnlyWhatTheBoxTakes)
{
    struct Row {
        const char* window;
        const char* box;
        const char* kind;
        QString pasted;
        Outcome expected;
    };
    const QString lineBox = QStringLiteral("ABCD[31mE F GH");
    const Row rows[] = {
        { "frmArchivio", "txtCognome", "the archive's surname", terminalLine(), { lineBox, {}, 0 } },
        { "frmArchivio", "txtCognome", "the archive's surname", QStringLiteral("ROSSI\r\n"),
            { QStringLiteral("ROSSI "), {}, 0 } },
        { "frmArchivio", "txtCognome", "the archive's surname",
            QString(RubricaRecord::width(RubricaRecord::Cognome) + 1, u'X'), { QString(), {}, 1 } },
        { "frmNascita", "txtCognome", "a declaration's line box", terminalLine(), { lineBox, {}, 0 } },
        { "frmNascita", "txtCognome", "a declaration's line box", QStringLiteral("ROSSI\tMARIO"),
            { QStringLiteral("ROSSI MARIO"), {}, 0 } },
        { "frmMorte", "cboParente", "a declaration's editable list", terminalLine(), { lineBox, {}, 0 } },
        { "frmGenerica", "txtCodFisc", "a declaration's body", terminalLine(),
            { QStringLiteral("ABCD[31mE F\nGH"), {}, 0 } },
        { "frmGenerica", "txtCodFisc", "a declaration's body", QString(70000, u'x'), { QString(), {}, 1 } },
        { "frmBrimol", "txtCognome", "the tax-code window's surname", terminalLine(), { lineBox, {}, 0 } },
    };

    TestServices t;
    registerAllWindows(t.windows, [] {});
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + ", " + row.pasted.left(20).toStdString());
        pasteEveryWay(t, row.window, row.box, row.pasted, [&row](const Outcome& outcome, PasteWay way) {
            const Outcome expected = pastedBy(way, row.expected);
            EXPECT_EQ(outcome.text.left(60), expected.text.left(60));
            EXPECT_EQ(outcome.text.size(), expected.text.size());
            EXPECT_EQ(outcome.messages, expected.messages);
            EXPECT_EQ(outcome.beeps, expected.beeps);
        });
    }
}

// The archive's surname pasted from a terminal, every way, and saved with Ctrl+S: the record holds the
// words and no control character.
TEST(PasteKeys, TheArchiveSavesAPastedSurnameWithoutItsControlCharacters)
{
    TestServices t;
    registerAllWindows(t.windows, [] {});
    qint64 saved = 0;
    for (const PasteWay way : everyPasteWay) {
        if (!canPaste(way)) {
            continue;
        }
        SCOPED_TRACE(nameOf(way));
        QWidget* box = focusedBox(t, "frmArchivio", "txtCognome");
        ASSERT_NE(box, nullptr);
        t.messages.clear();
        userPaste(box, terminalLine(), way);
        QTest::keyClick(box->window()->focusWidget(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_FALSE(t.messages.asked().isEmpty());
        EXPECT_EQ(t.messages.asked().last().title, QStringLiteral("Vernubo 3.0 - Salvataggio terminato"));
        ++saved;

        const std::unique_ptr<ArchiveSession> archive = ArchiveFile(t.archive).open();
        ASSERT_NE(archive, nullptr);
        RubricaRecord record;
        ASSERT_TRUE(archive->read(double(saved), record));
        EXPECT_EQ(record.trimmed(RubricaRecord::Cognome), QStringLiteral("ABCD[31mE F GH"));
        t.windows.closeAll();
        QApplication::processEvents();
    }
}

// A record the archive already holds with control characters in it (written by another program) is
// shown as it is stored: what is read is not cleaned, only what comes in.
TEST(PasteKeys, ARecordStoredWithControlCharactersIsShownAsStored)
{
    TestServices t;
    registerAllWindows(t.windows, [] {});
    const QString stored = QStringLiteral("ROSSI\tDE\x01MARCHI\x7f");
    RubricaRecord record;
    record.setField(RubricaRecord::Cognome, stored);
    {
        const std::unique_ptr<ArchiveSession> archive = ArchiveFile(t.archive).open();
        ASSERT_NE(archive, nullptr);
        ASSERT_TRUE(archive->append(record).has_value());
    }
    QWidget* box = focusedBox(t, "frmArchivio", "txtCognome");
    ASSERT_NE(box, nullptr);
    auto* window = qobject_cast<ArchiveWindow*>(box->window());
    ASSERT_NE(window, nullptr);
    window->showFirstRecord();
    EXPECT_EQ(inputText(box), stored);
    t.windows.closeAll();
    QApplication::processEvents();
}
