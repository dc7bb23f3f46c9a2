// Every page of every declaration the catalogue opens, printed through its window on a recording
// printer that measures as A4 paper does, against its listing in pages/.

#include "ListingRun.h"

#include "declarations/forms/DeclarationWindows.h"
#include "declarations/index/DeclarationIndex.h"
#include "declarations/template/DeclarationWindow.h"
#include "printing/PrinterMessage.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace {

// The file is named after the listing, so each listing's output lands beside its own name.
void writeForReview(const QString& file, const listing::Listing& expected, const RecordingPrinter::Document& printed)
{
    // VERNUBO_LISTINGS_OUT=folder writes what was printed beside the steps, for a reviewer to
    // compare with the page's description before it becomes a listing.
    const QString folder = qEnvironmentVariable("VERNUBO_LISTINGS_OUT");
    if (folder.isEmpty()) {
        return;
    }
    // Each step becomes one line: "= control text" for text that was set, with newlines escaped as
    // \n so a multi-line text stays on one line, or "* control" for a click.
    QString out;
    for (const listing::Step& step : expected.steps) {
        out += step.kind == listing::Step::SetText
            ? QStringLiteral("= %1 %2\n").arg(step.control, QString(step.text).replace(u'\n', QStringLiteral("\\n")))
            : QStringLiteral("* %1\n").arg(step.control);
    }
    // The printed lines follow in the form listing::written gives, the same form the failure test
    // below compares.
    out += listing::written(listing::linesOf(printed));
    // mkpath creates the folder when needed; a file that cannot be opened is skipped without
    // failing the test.
    QDir().mkpath(folder);
    QFile target(folder + u'/' + file);
    if (target.open(QIODevice::WriteOnly)) {
        target.write(out.toUtf8());
    }
}

} // namespace

// For each indexed window, every listing named after it is replayed on a fresh window, and the
// single document printed must match the listing; each window must have at least a .filled and a
// .blank listing.
TEST(DeclarationListings, EveryPageOfEveryWindowPrintsAsItsListing)
{
    for (const DeclarationEntry& declaration : declarationIndex()) {
        const QString name = declaration.window;
        // The listing files found in the pages folder for this window.
        const QStringList files = listing::listingsOf(name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(files.contains(name + QStringLiteral(".filled.txt")));
        EXPECT_TRUE(files.contains(name + QStringLiteral(".blank.txt")));
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            const listing::Listing expected = listing::read(listing::ListingsDir + u'/' + file);
            // Fresh services and a fresh window for each listing, so documents printed and boxes
            // asked in one listing never count for the next.
            TestServices t;
            std::unique_ptr<DeclarationWindow> window(buildDeclarationWindow(t.windows, declaration));
            window->show();
            // The steps must all run before anything printed is looked at.
            ASSERT_TRUE(listing::runSteps(*window, expected));
            // When nothing printed, the last box asked, such as an incomplete-form message,
            // usually tells why, so the failure shows it.
            ASSERT_EQ(t.printer.documents().size(), 1)
                << "no page printed; asked: "
                << (t.messages.asked().isEmpty() ? std::string("nothing")
                                                 : t.messages.asked().last().text.toStdString());
            // Written before the match, so a page that fails still leaves its output for review.
            writeForReview(file, expected, t.printer.documents().first());
            EXPECT_TRUE(listing::matches(t.printer.documents().first(), expected));
        }
    }
}

// Each listing is printed once to count the job's printer operations; the print is then repeated
// with the printer failing at each operation in turn.
TEST(DeclarationListings, APrinterFailureAtAnyOperationOfAnyPageLosesNothing)
{
    for (const DeclarationEntry& declaration : declarationIndex()) {
        const QString name = declaration.window;
        for (const QString& file : listing::listingsOf(name)) {
            SCOPED_TRACE(file.toStdString());
            const listing::Listing expected = listing::read(listing::ListingsDir + u'/' + file);
            TestServices t;
            std::unique_ptr<DeclarationWindow> window(buildDeclarationWindow(t.windows, declaration));
            window->show();
            ASSERT_TRUE(listing::runSteps(*window, expected));
            ASSERT_EQ(t.printer.documents().size(), 1);
            // typed and good come from the successful run: the inputs must stay as they were after
            // every failure, and the final reprint must equal good.
            const FieldValues typed = window->fieldValues();
            const QString good = listing::written(listing::linesOf(t.printer.documents().first()));
            // The operation count of that one good job gives the range of k; a job of 40
            // operations is replayed 40 times, failing at 1, 2, … 40.
            const int operations = t.printer.operationCount();
            // The window's own messages make up the expected error text.
            const PrintMessages& texts = window->description().messages;

            for (int k = 1; k <= operations; ++k) {
                SCOPED_TRACE(k);
                t.messages.clear();
                t.printer.failAt(k);
                window->lblStampa_Click();
                // Each failure must raise a box built from printerErrorFirst, a blank line and
                // printerErrorSecond.
                ASSERT_FALSE(t.messages.asked().isEmpty());
                EXPECT_EQ(t.messages.asked().last().text,
                    texts.printerErrorFirst + QStringLiteral("\r\n\r\n") + texts.printerErrorSecond);
                EXPECT_EQ(
                    t.messages.asked().last().title, QStringLiteral("Vernubo 3.0 - Errore nella periferica di stampa"));
                // Still one document: the good job recorded before, and nothing from the failed
                // one.
                EXPECT_EQ(t.printer.documents().size(), 1); // nothing of the failed job was sent
                // A failed print must not clear or change any input.
                ASSERT_EQ(window->fieldValues(), typed);
            }
            // The next job starts clean and prints the whole page again.
            t.printer.failAt(0);
            window->lblStampa_Click();
            ASSERT_EQ(t.printer.documents().size(), 2);
            EXPECT_EQ(listing::written(listing::linesOf(t.printer.documents().last())), good);
        }
    }
}

// Each listing in the pages folder must be named after an indexed window, so a misnamed listing is
// reported instead of never running.
TEST(DeclarationListings, EveryListingBelongsToAWindow)
{
    QSet<QString> windows;
    for (const DeclarationEntry& declaration : declarationIndex()) {
        windows.insert(declaration.window);
    }
    for (const QString& file : QDir(listing::ListingsDir).entryList({ QStringLiteral("*.txt") }, QDir::Files)) {
        // section(u'.', 0, 0) keeps the text before the first dot: "frmNascita.filled.txt" gives
        // "frmNascita".
        EXPECT_TRUE(windows.contains(file.section(u'.', 0, 0))) << file.toStdString();
    }
}

namespace {

// Every name a page pattern reads: "{txtNome}" and "{^txtCognome}", and the check boxes lines
// depend on.
QStringList namesIn(const PageLines& lines)
{
    // Captures the name inside braces, after an optional ^: "{^txtCognome}" gives txtCognome.
    // Static, so the pattern is built once.
    static const QRegularExpression field(QStringLiteral("\\{\\^?([A-Za-z0-9_]+)\\}"));
    QStringList names;
    for (const PageLine& line : lines) {
        // Both texts of a line are scanned; an empty secondText simply yields no match.
        for (const QString& text : { line.text, line.secondText }) {
            for (const QRegularExpressionMatch& match : field.globalMatch(text)) {
                names.append(match.captured(1));
            }
        }
        // onlyWhen names the control a line depends on, so it is checked like any other name.
        if (!line.onlyWhen.isEmpty()) {
            names.append(line.onlyWhen);
        }
    }
    return names;
}

// Gathers every control name a description refers to: its order and reset lists, capitals, length
// limits, backgrounds, required groups, option groups, page patterns and the controls filled from
// an archive record. Duplicates are kept, since the caller only tests each name.
QStringList namesUsedBy(const DeclarationDescription& form)
{
    const DeclarationPage& page = form.page;
    QStringList names = form.tabOrder + form.resetList + form.capitals + form.multiLineEnterMovesOn
        + form.maxLengths.keys() + form.backgrounds;
    for (const QStringList& group : form.requiredGroups) {
        names += group;
    }
    for (const OptionGroup& group : form.optionGroups) {
        names << group.masculine << group.feminine;
        // An empty focuses names no control, so nothing is added for it.
        if (!group.focuses.isEmpty()) {
            names << group.focuses;
        }
        for (const GenderedCaption& caption : group.captions) {
            names << caption.control;
        }
    }
    for (const PageLines& lines : { page.titleLines, page.legalBasis, page.footnotes, page.facts, page.filledConsent,
             page.filledPlaceAndDate, page.filledExtraFootnotes, page.blankIdentity, page.blankFacts, page.blankConsent,
             page.blankExtraFootnotes }) {
        names += namesIn(lines);
    }
    // identity is a single line; wrapping it in a list of one lets namesIn scan it.
    names += namesIn({ { page.identity } });
    // importedTexts is called with a blank record only to learn which controls it fills; the
    // values are ignored.
    if (const DeclarationEntry* caller = findDeclaration(form.name)) {
        for (const auto& [control, value] : importedTexts(*caller, RubricaRecord())) {
            names << control;
        }
    }
    return names;
}

} // namespace

// For each indexed declaration: it is registered once, the picker finds it, its window carries its
// name, every name it uses is one of its controls, and no two of its widgets share a name.
TEST(DeclarationRegistry, EveryNameAFormUsesIsOneOfItsControls)
{
    QSet<QString> seen;
    for (const DeclarationEntry& declaration : declarationIndex()) {
        // value() takes the description out; every indexed entry is expected to have one.
        const DeclarationDescription description = describeDeclaration(declaration).value();
        SCOPED_TRACE(description.name.toStdString());
        EXPECT_FALSE(seen.contains(description.name)) << "registered twice";
        seen.insert(description.name);
        EXPECT_EQ(findDeclaration(description.name), &declaration) << "the picker does not know this window";

        TestServices t;
        std::unique_ptr<DeclarationWindow> window(buildDeclarationWindow(t.windows, declaration));
        EXPECT_EQ(window->objectName(), description.name);
        // A misspelt name in a page or an order would print or reset nothing, silently. The words an
        // option group declares are read by name without being controls.
        QSet<QString> declaredWords;
        // An option group's words are read by name but are not widgets, so they are left out of
        // the control check.
        for (const OptionGroup& group : description.optionGroups) {
            for (const GenderedWords& words : group.words) {
                declaredWords.insert(words.name);
            }
        }
        for (const QString& name : namesUsedBy(description)) {
            if (!declaredWords.contains(name)) {
                EXPECT_NE(window->controls()[name], nullptr) << "no control " << name.toStdString();
            }
        }
        QSet<QString> names;
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            // Widgets with no name and Qt's own qt_-prefixed ones are skipped; only named controls
            // must be unique.
            if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))) {
                continue;
            }
            EXPECT_FALSE(names.contains(control->objectName()))
                << "two controls named " << control->objectName().toStdString();
            names.insert(control->objectName());
        }
    }
}

// A few chosen listings are printed, and each job's name must be the declaration's title followed
// by the person's name, or by the words for a blank form or for the office's space.
TEST(DeclarationListings, EveryPrintIsNamedAfterItsDeclarationAndItsPerson)
{
    const struct {
        const char* listing;
        QString job;
    } named[] = {
        { "frmNascita.filled.txt", QStringLiteral("Nascita - ROSSI MARIO") },
        { "frmNascita.blank.txt", QStringLiteral("Nascita - modello in bianco") },
        { "frmCommerci.filled.txt",
            QStringLiteral("Atto di notorietà: Iscrizione alla Camera di Commercio - ROSSI MARIO") },
        { "frmTutore.blank.txt",
            QStringLiteral(
                "Qualità di legale rappresentante di persone fisiche o giuridiche, ecc. - modello in bianco") },
        { "frmNotorio.office.txt",
            QStringLiteral("Dichiarazione generica sostitutiva dell'atto di notorietà - spazio riservato all'Ufficio "
                           "ricevente") },
    };
    for (const auto& row : named) {
        const QString file = QString::fromUtf8(row.listing);
        SCOPED_TRACE(row.listing);
        const listing::Listing expected = listing::read(listing::ListingsDir + u'/' + file);
        // The window name is the listing's file name up to its first dot.
        const DeclarationEntry* declaration = findDeclaration(file.section(u'.', 0, 0));
        ASSERT_NE(declaration, nullptr);
        TestServices t;
        std::unique_ptr<DeclarationWindow> window(buildDeclarationWindow(t.windows, *declaration));
        window->show();
        ASSERT_TRUE(listing::runSteps(*window, expected));
        EXPECT_EQ(t.printer.jobNames(), QStringList { row.job });
    }
}

// With no printer installed, each listing's print must turn into an offer to save a PDF, a save
// dialog scripted to return a path in a temporary folder, and a last box naming the saved file.
TEST(DeclarationListings, WithNoPrinterEveryPageIsSavedAsThePdfThePrinterWouldHaveHad)
{
    QTemporaryDir folder;
    for (const DeclarationEntry& declaration : declarationIndex()) {
        for (const QString& file : listing::listingsOf(declaration.window)) {
            SCOPED_TRACE(file.toStdString());
            const listing::Listing expected = listing::read(listing::ListingsDir + u'/' + file);
            TestServices t;
            // The recording printer reports no printer, and the save dialog will return path when
            // asked.
            t.printer.setNoPrinter(true);
            const QString path = folder.filePath(file + QStringLiteral(".pdf"));
            t.saveDialog.choose(path);
            std::unique_ptr<DeclarationWindow> window(buildDeclarationWindow(t.windows, declaration));
            window->show();
            ASSERT_TRUE(listing::runSteps(*window, expected));

            const QList<ScriptedMessageBoxes::Asked>& asked = t.messages.asked();
            // At least three boxes are expected; only the last two are checked by position: the
            // offer to save, then the notice of the saved file.
            ASSERT_GE(asked.size(), 3);
            const ScriptedMessageBoxes::Asked& offer = asked.at(asked.size() - 2);
            EXPECT_EQ(offer.text,
                window->description().messages.printerErrorFirst
                    + QStringLiteral(
                        "\r\n\r\nNessuna stampante è installata.\r\n\r\nSalvare le pagine in un file PDF?"));
            EXPECT_EQ(offer.code, MessageCode::YesNoQuestion);
            EXPECT_EQ(offer.title, QStringLiteral("Vernubo 3.0 - Errore nella periferica di stampa"));
            // Every box and the dialog over the declaration that printed.
            for (const ScriptedMessageBoxes::Asked& one : asked) {
                EXPECT_EQ(one.over, window.get()) << one.text.toStdString();
            }
            ASSERT_EQ(t.saveDialog.asked().size(), 1);
            EXPECT_EQ(t.saveDialog.asked().first().over, window.get());
            // Named after the declaration, as the catalogue names it.
            EXPECT_TRUE(QFileInfo(t.saveDialog.asked().first().suggested)
                            .fileName()
                            .startsWith(pdfFileName(declaration.catalogueText.mid(3)).chopped(4)))
                << t.saveDialog.asked().first().suggested.toStdString();
            EXPECT_EQ(asked.last().text, QStringLiteral("Le pagine sono state salvate nel file:\r\n") + path);

            // The file holds the very pages a printer would have printed.
            QFile saved(path);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            QStringList lines;
            for (const listing::Line& line : expected.lines) {
                lines.append(line.text);
            }
            // The saved file, read back as UTF-8, must equal the listing's expected lines joined
            // with newlines.
            EXPECT_EQ(QString::fromUtf8(saved.readAll()), lines.join(u'\n'));
            // Nothing reaches the recording printer when the pages are saved instead.
            EXPECT_TRUE(t.printer.documents().isEmpty());
        }
    }
}
