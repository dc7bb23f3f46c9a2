/*
 * Tests the record picker, which lists the archive's people, lets the user choose one and copies
 * that person into the calling declaration form, with the import rule chosen by a caller tag.
 * FormDouble is a plain widget with the named inputs that implements ImportTarget, and it counts
 * text changes so a test sees whether signals fired. The fixture registers the picker windows and
 * writes a two-record archive, BIANCHI then the full sample person, before each test opens a
 * picker with a tag and a target. The tests cover import per tag, refusals for unknown tags,
 * missing inputs or a changed or locked archive, list printing and the picker's mouse feedback.
 */
#include "archive/ArchiveHolder.h"
#include "support/SavedPages.h"
#include "support/TestServices.h"

#include "declarations/index/DeclarationIndex.h"
#include "declarations/index/ImportTarget.h"
#include "declarations/picker/FindCity.h"
#include "declarations/picker/PickerWindows.h"
#include "declarations/template/ImportedTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The ten inputs every FormDouble creates, in the order of the copy test's expected values;
// txtOggi and txtCodFisc are built separately.
const QStringList typedInputs = { "txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtVia", "txtNum",
    "txtCitta", "txtQua", "txtProv", "txtCAP" };

// What a form has as txtCodFisc: nothing, a one-line edit, a multi-line edit, or an editable combo
// box.
enum class CodFiscKind { None, Line, Plain, Combo };

// What the picker needs of a declaration form: a window that takes the person into its named
// inputs as a declaration window does. Every change of an input's text is counted, so a test sees
// that no rule of the form ran.
struct FormDouble : QWidget, ImportTarget {
    // Counts change signals from the typed inputs and txtCodFisc; txtOggi is not connected.
    int changes = 0;

    FormDouble(const QString& name, CodFiscKind kind)
    {
        setObjectName(name);
        for (const QString& input : typedInputs) {
            // Each input starts as "vecchio", so a test can tell untouched inputs from copied
            // ones.
            auto* edit = new QLineEdit(QStringLiteral("vecchio"), this);
            edit->setObjectName(input);
            connect(edit, &QLineEdit::textChanged, this, [this] { ++changes; });
        }
        // txtOggi gets a fixed text that no import is expected to change.
        auto* date = new QLineEdit(QStringLiteral("12/12/2026"), this);
        date->setObjectName(QStringLiteral("txtOggi"));
        switch (kind) {
        case CodFiscKind::None:
            break;
        case CodFiscKind::Line: {
            // "suggerimento" marks txtCodFisc as untouched for forms whose tag imports nothing
            // into it.
            auto* edit = new QLineEdit(QStringLiteral("suggerimento"), this);
            edit->setObjectName(QStringLiteral("txtCodFisc"));
            connect(edit, &QLineEdit::textChanged, this, [this] { ++changes; });
            break;
        }
        case CodFiscKind::Plain: {
            auto* edit = new QPlainTextEdit(QStringLiteral("suggerimento"), this);
            edit->setObjectName(QStringLiteral("txtCodFisc"));
            connect(edit, &QPlainTextEdit::textChanged, this, [this] { ++changes; });
            break;
        }
        case CodFiscKind::Combo: {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            combo->addItems({ QStringLiteral("Celibe"), QStringLiteral("Nubile") });
            // On an editable combo, currentText reads the edit text, which is what text() reports
            // and what an import has to change.
            combo->setEditText(QStringLiteral("suggerimento"));
            combo->setObjectName(QStringLiteral("txtCodFisc"));
            connect(combo, &QComboBox::editTextChanged, this, [this] { ++changes; });
            break;
        }
        }
    }

    // Passes writeImportedTexts a lookup that finds each named input among the form's children,
    // and returns its result unchanged.
    bool importPerson(const ImportedTexts& texts) override
    {
        return writeImportedTexts(texts, [this](const QString& name) { return findChild<QWidget*>(name); });
    }

    QString text(const QString& name) const
    {
        QWidget* input = findChild<QWidget*>(name);
        if (auto* edit = qobject_cast<QLineEdit*>(input)) {
            return edit->text();
        }
        if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) {
            return plain->toPlainText();
        }
        if (auto* combo = qobject_cast<QComboBox*>(input)) {
            return combo->currentText();
        }
        return QStringLiteral("<none>");
    }
};

// The full sample person: surname and name with blanks to be trimmed, a family text with CR LF,
// and a value for every field a form imports.
RubricaRecord sampleRecord()
{
    using F = RubricaRecord;
    RubricaRecord record;
    const QList<QPair<F::Field, QString>> values = {
        { F::Cognome, "  ROSSI" },
        { F::Nome, "MARIO " },
        { F::LuogoNasc, "LODI" },
        { F::DataNasc, "01/02/1960" },
        { F::Indirizzo, "Via Roma" },
        { F::Num, "3" },
        { F::Citta, "MILANO" },
        { F::Prov, "MI" },
        { F::CodPostale, "20100" },
        { F::CodFisc, "RSSMRA60B01E648X" },
        { F::IVA, "01234567890" },
        { F::Civile, "Coniugato" },
        { F::Famiglia, "Moglie\r\nFiglio" },
        { F::Studio, "Laurea" },
        { F::Leva, "Riformato" },
        { F::Albo, "Avvocati" },
        { F::Associa, "Pro Loco" },
        { F::Pensione, "Vecchiaia" },
        { F::TelCasa, "02 1" },
    };
    for (const auto& [field, text] : values) {
        record.setField(field, text);
    }
    return record;
}

// Rewrites the archive file with the records' bytes in order, so BIANCHI is listed as record 1 and
// the sample person as record 2. Tests call it again to change the archive under an open picker.
void storeArchive(TestServices& t, const QList<RubricaRecord>& records)
{
    QFile file(QDir(t.archive.folder()).filePath(QStringLiteral("Rubrica.edb")));
    // Truncate means a shorter list leaves no old records behind the new ones.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const RubricaRecord& record : records) {
        file.write(record.toBytes());
    }
}

// A record with only a surname, listed as "BIANCHI  -  (Rec. 1)".
RubricaRecord namedOnly(const QString& cognome)
{
    RubricaRecord record;
    record.setField(RubricaRecord::Cognome, cognome);
    return record;
}

struct PickerTest : ::testing::Test {
    TestServices t;

    void SetUp() override
    {
        registerPickerWindows(t.windows);
        storeArchive(t, { namedOnly(QStringLiteral("BIANCHI")), sampleRecord() });
    }

    // Takes the picker window, sets its caller from the tag and its import target, then shows it
    // modally; the caller is null when no declaration has the tag.
    FindCity* openPicker(const QString& tag, ImportTarget* target = nullptr)
    {
        auto* picker = t.windows.use<FindCity>(QStringLiteral("FindCity"));
        picker->setCaller(findCallerTag(tag)); // none for a text that is no declaration's tag
        picker->setTarget(target);
        t.windows.showModal(QStringLiteral("FindCity"));
        return picker;
    }

    // The ASSERT returns only from choose, so a caller goes on even when no unique entry matched.
    static void choose(FindCity* picker, const QString& entry)
    {
        auto items = picker->list1()->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        picker->list1()->setCurrentItem(items.first());
    }
};

// Which txtCodFisc each form has: three forms use a combo, four a one-line edit, six none, and
// every other form a multi-line edit.
CodFiscKind kindOf(const DeclarationEntry& caller)
{
    const QString w = caller.window;
    if (w == "frmLeva" || w == "frmStatoCiv" || w == "frmCommerci") {
        return CodFiscKind::Combo;
    }
    if (w == "frmCitizen" || w == "frmIva" || w == "frmFiscale" || w == "frmGiudizio") {
        return CodFiscKind::Line;
    }
    if (w == "frmNascita" || w == "frmResidenz" || w == "frmVita" || w == "frmPolitici" || w == "frmPenale"
        || w == "frmCasaling") {
        return CodFiscKind::None;
    }
    return CodFiscKind::Plain;
}

} // namespace

// Every tag is "Keep" plus the window name from its fourth character, and no two tags are equal.
// Lookup is exact: different case, a trailing blank, the default label text and the empty string
// all find nothing.
TEST(CallerTags, EveryDeclarationHasADistinctTagNamingItsForm)
{
    const QList<DeclarationEntry>& tags = declarationIndex();
    QSet<QString> seen;
    for (const DeclarationEntry& caller : tags) {
        EXPECT_EQ(caller.callerTag, QStringLiteral("Keep") + caller.window.mid(3));
        seen.insert(caller.callerTag);
    }
    EXPECT_EQ(seen.size(), tags.size());
    for (const char* text : { "keepnascita", "KeepNascita ", "Sigla Form Chiamante", "" }) {
        EXPECT_EQ(findCallerTag(QString::fromUtf8(text)), nullptr) << text;
    }
}

TEST_F(PickerTest, EveryTagCopiesThePersonIntoItsOwnForm)
{
    // Forms missing from this map keep their txtCodFisc. The CR LF in the family text arrives as
    // one line feed, frmStudio prefixes "di possedere", and frmCitizen takes the place of birth.
    const QMap<QString, QString> codFisc = {
        { "frmAlbo", "Avvocati" },
        { "frmAssocia", "Pro Loco" },
        { "frmCitizen", "LODI" },
        { "frmFamiglia", "Moglie\nFiglio" },
        { "frmFiscale", "RSSMRA60B01E648X" },
        { "frmIva", "01234567890" },
        { "frmLeva", "Riformato" },
        { "frmPensione", "Vecchiaia" },
        { "frmStatoCiv", "Coniugato" },
        { "frmStudio", "di possedere Laurea" },
    };
    // In typedInputs order: surname and name arrive trimmed, and txtCitta and txtQua both receive
    // the town.
    const QStringList expected
        = { "ROSSI", "MARIO", "LODI", "01/02/1960", "Via Roma", "3", "MILANO", "MILANO", "MI", "20100" };
    for (const DeclarationEntry& caller : declarationIndex()) {
        SCOPED_TRACE(caller.callerTag.toStdString());
        auto* form = new FormDouble(caller.window, kindOf(caller));
        // A QPointer because the picker may be deleted once it closes.
        QPointer<FindCity> picker = openPicker(caller.callerTag, form);
        choose(picker, QStringLiteral("ROSSI MARIO - MILANO (Rec. 2)"));
        picker->openSelectedEntry();
        QApplication::processEvents();
        // After a successful copy the picker is either deleted or hidden.
        EXPECT_TRUE(!picker || !picker->isVisible());
        for (qsizetype i = 0; i < typedInputs.size(); ++i) {
            EXPECT_EQ(form->text(typedInputs.at(i)), expected.at(i)) << typedInputs.at(i).toStdString();
        }
        const QString codFiscAfter = form->text(QStringLiteral("txtCodFisc"));
        if (codFisc.contains(caller.window)) {
            EXPECT_EQ(codFiscAfter, codFisc.value(caller.window));
        } else {
            EXPECT_EQ(codFiscAfter, kindOf(caller) == CodFiscKind::None ? "<none>" : "suggerimento");
        }
        EXPECT_EQ(form->text(QStringLiteral("txtOggi")), QStringLiteral("12/12/2026"));
        // Zero even though texts changed, so the copy must set the inputs without firing their
        // change signals.
        EXPECT_EQ(form->changes, 0);
        form->close();
        delete form;
    }
}

// Tags that match no declaration copy nothing and leave the picker visible; the same holds for a
// valid tag with no entry selected.
TEST_F(PickerTest, AnUnknownTagOrNoSelectionCopiesNothingAndKeepsThePickerOpen)
{
    auto* form = new FormDouble(QStringLiteral("frmNascita"), CodFiscKind::None);
    for (const char* tag : { "keepnascita", "KeepNascita ", "Sigla Form Chiamante" }) {
        FindCity* picker = openPicker(QString::fromUtf8(tag), form);
        choose(picker, QStringLiteral("ROSSI MARIO - MILANO (Rec. 2)"));
        picker->openSelectedEntry();
        EXPECT_TRUE(picker->isVisible()) << tag;
        // Closing and processing events clears this picker before the next openPicker call.
        picker->close();
        QApplication::processEvents();
    }
    FindCity* picker = openPicker(QStringLiteral("KeepNascita"), form);
    picker->openSelectedEntry(); // nothing selected
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(form->text(QStringLiteral("txtCognome")), QStringLiteral("vecchio"));
    delete form;
}

// Writing a tag into lblMemory after opening does not set a caller, so the picker still finds no
// import rule and copies nothing.
TEST_F(PickerTest, TheTagInTheHiddenLabelChoosesNoImportRule)
{
    auto* form = new FormDouble(QStringLiteral("frmNascita"), CodFiscKind::None);
    FindCity* picker = openPicker(QString(), form);
    picker->findChild<QLabel*>(QStringLiteral("lblMemory"))->setText(QStringLiteral("KeepNascita"));
    choose(picker, QStringLiteral("ROSSI MARIO - MILANO (Rec. 2)"));
    picker->openSelectedEntry();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(form->text(QStringLiteral("txtCognome")), QStringLiteral("vecchio"));
    EXPECT_EQ(form->changes, 0);
    delete form;
}

TEST_F(PickerTest, AFormWithoutOneOfTheInputsOrAChangedArchiveGetsNothing)
{
    // frmStudio's rule writes txtCodFisc, so a form built without that input receives none of the
    // other inputs either.
    auto* form = new FormDouble(QStringLiteral("frmStudio"), CodFiscKind::None); // no txtCodFisc
    FindCity* picker = openPicker(QStringLiteral("KeepStudio"), form);
    choose(picker, QStringLiteral("ROSSI MARIO - MILANO (Rec. 2)"));
    picker->openSelectedEntry();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(form->text(QStringLiteral("txtCognome")), QStringLiteral("vecchio"));

    // The archive changed from outside since the list was filled: the entry finds no record.
    storeArchive(t, { sampleRecord() });
    // The archive now holds one record, so the chosen entry's record 2 no longer exists.
    picker->openSelectedEntry();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(form->text(QStringLiteral("txtCognome")), QStringLiteral("vecchio"));
    delete form;
}

// The list is filled when the picker is first used, before it is shown, and the caller tag starts
// as the default label text. A picker taken again after closing starts over with that tag and a
// reloaded list.
TEST_F(PickerTest, ListFilledAtFirstUseTypeAheadAndAFreshPickerEachTime)
{
    auto* picker = t.windows.use<FindCity>(QStringLiteral("FindCity"));
    EXPECT_EQ(picker->callerTag(), QStringLiteral("Sigla Form Chiamante"));
    ASSERT_EQ(picker->list1()->count(), 2);
    EXPECT_EQ(picker->list1()->item(0)->text(), QStringLiteral("BIANCHI  -  (Rec. 1)"));
    QWidget* hint = picker->findChild<QWidget*>(QStringLiteral("lblClick"));
    picker->setCaller(findCallerTag(QStringLiteral("KeepVita")));
    t.windows.showModal(QStringLiteral("FindCity"));

    // Typing a prefix selects the matching entry regardless of case and shows the lblClick hint; a
    // prefix that matches nothing clears both.
    picker->text1()->setText(QStringLiteral("ro"));
    EXPECT_EQ(picker->selectedEntry(), QStringLiteral("ROSSI MARIO - MILANO (Rec. 2)"));
    EXPECT_TRUE(hint->isVisible());
    picker->text1()->setText(QStringLiteral("rx"));
    EXPECT_EQ(picker->selectedEntry(), QString());
    EXPECT_FALSE(hint->isVisible());

    picker->close();
    QApplication::processEvents();
    auto* second = t.windows.use<FindCity>(QStringLiteral("FindCity"));
    EXPECT_EQ(second->callerTag(), QStringLiteral("Sigla Form Chiamante"));
    EXPECT_EQ(second->list1()->count(), 2);
}

TEST_F(PickerTest, CloseAndPrintButtonsGiveTheirFeedback)
{
    FindCity* picker = openPicker(QStringLiteral("KeepVita"));
    const auto w = [picker](const char* name) { return picker->findChild<QWidget*>(QString::fromUtf8(name)); };
    QWidget* picture2 = w("Picture2");
    const QPoint rest = picture2->pos();
    // Picture2 moves one pixel right and down while pressed and goes back on release; a release
    // outside it prints nothing.
    QTest::mousePress(picture2, Qt::LeftButton);
    EXPECT_EQ(picture2->pos(), rest + QPoint(1, 1));
    QTest::mouseRelease(picture2, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(picture2->pos(), rest);
    EXPECT_TRUE(t.messages.asked().isEmpty()); // released outside: no print

    // Label2 appears over Picture2, stays while the pointer is over the list, and goes only over
    // the picker's own background.
    QTest::mouseMove(picture2);
    EXPECT_TRUE(w("Label2")->isVisible());
    QTest::mouseMove(picker->list1()->viewport());
    EXPECT_TRUE(w("Label2")->isVisible());
    QTest::mouseMove(picker, QPoint(5, 5));
    EXPECT_FALSE(w("Label2")->isVisible());

    QPointer<FindCity> guard(picker);
    // Pressing Picture1 swaps it for Picture3, and the next move over the list closes the picker.
    QTest::mousePress(w("Picture1"), Qt::LeftButton);
    EXPECT_TRUE(w("Picture3")->isVisible());
    EXPECT_FALSE(w("Picture1")->isVisible());
    QTest::mouseMove(picker->list1()->viewport());
    QApplication::processEvents();
    EXPECT_TRUE(!guard || !guard->isVisible());
}

TEST_F(PickerTest, TheHintOpensTheEntryButAMoveOverItNeverCloses)
{
    auto* form = new FormDouble(QStringLiteral("frmNascita"), CodFiscKind::None);
    QPointer<FindCity> picker = openPicker(QStringLiteral("KeepNascita"), form);
    // The picker's size in twips converted to pixels.
    EXPECT_EQ(picker->size(), QSize(454, 246)); // 6810 x 3690 twips
    EXPECT_EQ(picker->focusWidget(), picker->list1());
    const auto w = [&picker](const char* name) { return picker->findChild<QWidget*>(QString::fromUtf8(name)); };

    // The hint shown after typing "ro" opens the entry on a double click, but a move over it while
    // Picture1 is pressed must not close the picker.
    picker->text1()->setText(QStringLiteral("ro"));
    QTest::mousePress(w("Picture1"), Qt::LeftButton);
    QTest::mouseMove(w("lblClick"));
    QApplication::processEvents();
    ASSERT_TRUE(picker && picker->isVisible());
    QTest::mouseDClick(w("lblClick"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_EQ(form->text(QStringLiteral("txtCognome")), QStringLiteral("ROSSI"));

    // Pressed on "Chiudi" and released over it: closed, nothing copied.
    form->findChild<QLineEdit*>(QStringLiteral("txtCognome"))->setText(QStringLiteral("vecchio"));
    picker = openPicker(QStringLiteral("KeepNascita"), form);
    // Pressing and releasing over Label1 closes the picker without copying anything.
    QTest::mousePress(w("Label1"), Qt::LeftButton);
    QTest::mouseRelease(w("Label1"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_EQ(form->text(QStringLiteral("txtCognome")), QStringLiteral("vecchio"));
    delete form;
}

// The first request is cancelled and prints nothing. The second prints the entries indented by
// four blanks from the fourth line, then a time stamp from the injected clock. With the printer
// unavailable, the fourth message reports the failure with one beep, the picker stays open, and
// only the printed job is named.
TEST_F(PickerTest, PrintsTheListAfterTheConfirmationAndReportsAPrinterFailure)
{
    FindCity* picker = openPicker(QStringLiteral("KeepVita"));
    // A fixed time makes the printed stamp predictable.
    picker->setClock([] { return QTime(8, 30, 0); });
    t.messages.answer(MessageAnswer::Cancel);
    picker->printRecordList();
    EXPECT_TRUE(t.printer.documents().isEmpty());

    picker->printRecordList();
    ASSERT_EQ(t.printer.documents().size(), 1);
    EXPECT_EQ(t.printer.lastTexts().mid(3, 2),
        QStringList(
            { QStringLiteral("    BIANCHI  -  (Rec. 1)"), QStringLiteral("    ROSSI MARIO - MILANO (Rec. 2)") }));
    EXPECT_EQ(
        t.printer.lastTexts().last(), QStringLiteral("      Scheda stampata in data 12/12/2026 alle ore 08:30:00."));
    EXPECT_EQ(t.messages.asked().at(1).title, QStringLiteral("Vernubo 3.0 - Stampa Lista Record"));

    // The third request is confirmed, then fails at the printer.
    t.printer.setUnavailable(true);
    picker->printRecordList();
    ASSERT_EQ(t.messages.asked().size(), 4);
    EXPECT_EQ(t.messages.asked().last().text,
        QStringLiteral("Si è verificato un errore durante l'operazione di stampa.\r\n\r\nAccertarsi che la stampante "
                       "sia configurata correttamente."));
    EXPECT_EQ(t.messages.asked().last().title, QStringLiteral("Vernubo 3.0 - Operazione non eseguibile"));
    EXPECT_EQ(t.messages.asked().last().code, MessageCode::OkExclamation);
    EXPECT_EQ(t.messages.beeps(), 1);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(t.printer.jobNames(), QStringList { QStringLiteral("Lista Record") });
}

// After one normal print, the picker is made to find no printer. The list is then saved as a PDF
// at the path chosen in the save dialog, and savedAsPrinted compares it with the document printed
// first.
TEST_F(PickerTest, WithNoPrinterTheListIsSavedAsAPdfFile)
{
    FindCity* picker = openPicker(QStringLiteral("KeepVita"));
    picker->setClock([] { return QTime(8, 30, 0); });
    picker->printRecordList();
    ASSERT_EQ(t.printer.documents().size(), 1);

    t.messages.clear();
    t.printer.setNoPrinter(true);
    const QString path = t.folder.filePath(QStringLiteral("lista.pdf"));
    t.saveDialog.choose(path);
    picker->printRecordList();
    EXPECT_TRUE(savedAsPrinted(t, QStringLiteral("Si è verificato un errore durante l'operazione di stampa."),
        QStringLiteral("Vernubo 3.0 - Operazione non eseguibile"), QStringLiteral("Lista Record"), path,
        t.printer.documents().first()));
    EXPECT_TRUE(picker->isVisible());
}

// Only BIANCHI is left after the entry is chosen, so record 2 is gone. The picker reports an error
// with one beep, stays open and leaves the form untouched.
TEST_F(PickerTest, AnEntryWhoseRecordIsGoneIsReportedAsTheRecordListReportsIt)
{
    auto* form = new FormDouble(QStringLiteral("frmNascita"), CodFiscKind::None);
    FindCity* picker = openPicker(QStringLiteral("KeepNascita"), form);
    choose(picker, QStringLiteral("ROSSI MARIO - MILANO (Rec. 2)"));
    storeArchive(t, { namedOnly(QStringLiteral("BIANCHI")) }); // another program deleted the record
    picker->openSelectedEntry();
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().last().text, QStringLiteral("Impossibile aprire l'archivio."));
    EXPECT_EQ(t.messages.asked().last().title, QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
    EXPECT_EQ(t.messages.asked().last().code, MessageCode::OkExclamation);
    EXPECT_EQ(t.messages.beeps(), 1);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(form->text(QStringLiteral("txtCognome")), QStringLiteral("vecchio"));
    EXPECT_EQ(form->changes, 0);
    delete form;
}

// Another holder locks the archive and the lock wait is cut to 200 ms. Both opening an entry and
// showing the picker through the declaration then report that the archive is in use; after the
// release the same import succeeds.
TEST_F(PickerTest, ImportaDatiOnAnArchiveInUseSaysSoAndChangesNothing)
{
    auto* form = new FormDouble(QStringLiteral("frmNascita"), CodFiscKind::None);
    FindCity* open = openPicker(QStringLiteral("KeepNascita"), form);
    choose(open, QStringLiteral("ROSSI MARIO - MILANO (Rec. 2)"));
    t.archive.setLockWait(200ms);
    ArchiveHolder other(t.archive.folder());
    ASSERT_TRUE(other.holds());

    // The double click in a picker already open.
    open->openSelectedEntry();
    ASSERT_EQ(t.messages.asked().size(), 1);
    EXPECT_EQ(t.messages.asked().last().text, archiveInUseText);
    EXPECT_EQ(t.messages.asked().last().title, QStringLiteral("Vernubo 3.0 - Messaggio di Errore"));
    EXPECT_EQ(t.messages.asked().last().code, MessageCode::OkExclamation);
    EXPECT_EQ(t.messages.beeps(), 1);
    EXPECT_TRUE(open->isVisible());
    open->close();
    QApplication::processEvents();

    // "Importa Dati": no picker with a list that is not the archive's.
    showDeclarationPicker(t.windows, *findDeclaration(QStringLiteral("frmNascita")), *form);
    ASSERT_EQ(t.messages.asked().size(), 2);
    EXPECT_EQ(t.messages.asked().last().text, archiveInUseText);
    EXPECT_EQ(t.messages.beeps(), 2);
    QApplication::processEvents();
    // When the archive cannot be read, no picker stays registered.
    EXPECT_EQ(t.windows.find(QStringLiteral("FindCity")), nullptr);
    EXPECT_EQ(form->text(QStringLiteral("txtCognome")), QStringLiteral("vecchio"));
    EXPECT_EQ(form->changes, 0);

    // Once the lock is released, a fresh picker reads the archive and copies the surname.
    ASSERT_TRUE(other.release());
    FindCity* picker = openPicker(QStringLiteral("KeepNascita"), form);
    choose(picker, QStringLiteral("ROSSI MARIO - MILANO (Rec. 2)"));
    picker->openSelectedEntry();
    EXPECT_EQ(form->text(QStringLiteral("txtCognome")), QStringLiteral("ROSSI"));
    delete form;
}
