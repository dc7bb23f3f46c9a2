// Every page of every declaration through the real page printer into a PDF, read back.

#include "ListingRun.h"

#include "declarations/forms/DeclarationWindows.h"
#include "printing/QtPagePrinter.h"
#include "support/PdfText.h"
#include "support/TestServices.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// Without white space: the PDF's text extraction spaces words its own way, and gives a dashed rule
// ("- - -") back without its blanks.
QString collapsed(const QString& text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return QString(text).remove(whitespace);
}

// Every printed line of the listing, in order, somewhere in the PDF's text, white space aside. The
// text is read in layout mode: the plain mode joins a line that ends in a hyphen (the dashed rule)
// to the next one and drops the hyphen.
::testing::AssertionResult linesInOrder(const QString& pdfPath, const listing::Listing& expected)
{
    const QString text = collapsed(pdfText(pdfPath, { QStringLiteral("-layout") }));
    if (text.isEmpty()) {
        return ::testing::AssertionFailure() << "no text read back from " << pdfPath.toStdString();
    }
    qsizetype from = 0;
    for (const listing::Line& line : expected.lines) {
        const QString wanted = collapsed(line.text);
        if (wanted.isEmpty()) {
            continue;
        }
        const qsizetype at = text.indexOf(wanted, from);
        if (at < 0) {
            return ::testing::AssertionFailure() << "missing or out of order: " << wanted.toStdString()
                                                 << "\nafter: " << text.mid(from, 300).toStdString();
        }
        from = at + wanted.size();
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(DeclarationPdf, EveryPageOfEveryWindowReadsBackInOrder)
{
    QTemporaryDir folder;
    for (const DeclarationEntry& declaration : declarationIndex()) {
        const QString name = declaration.window;
        for (const QString& file : listing::listingsOf(name)) {
            SCOPED_TRACE(file.toStdString());
            const listing::Listing expected = listing::read(listing::ListingsDir + u'/' + file);
            const QString path = folder.filePath(file + QStringLiteral(".pdf"));
            QtPagePrinter printer;
            printer.setPdfOutput(path);
            TestServices t(&printer);
            std::unique_ptr<DeclarationWindow> window(buildDeclarationWindow(t.windows, declaration));
            window->show();
            ASSERT_TRUE(listing::runSteps(*window, expected));
            EXPECT_TRUE(linesInOrder(path, expected));
            EXPECT_EQ(pdfPages(path).size(), expected.lines.isEmpty() ? 0 : expected.lines.last().page);
        }
    }
}

TEST(DeclarationPdf, TheTitleIsBoldAndEverythingIsInTheSerifFace)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vita.pdf"));
    QtPagePrinter printer;
    printer.setPdfOutput(path);
    TestServices t(&printer);
    std::unique_ptr<DeclarationWindow> window(buildDeclarationWindow(t.windows, declarationIndex().first()));
    window->lblStampa_Click(); // nothing typed: the blank model
    const QStringList fonts = pdfFonts(path);
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif-Bold"))) << fonts.join(u' ').toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif"))) << fonts.join(u' ').toStdString();
}

TEST(DeclarationPdf, WithoutThePrintSystemsLibraryThePrinterErrorNamesIt)
{
    QtPagePrinter printer("libcups-assente.so.2");
    TestServices t(&printer);
    std::unique_ptr<DeclarationWindow> window(buildDeclarationWindow(t.windows, declarationIndex().first()));
    window->lblStampa_Click(); // nothing typed: the blank model, once confirmed
    ASSERT_EQ(t.messages.asked().size(), 2);
    const QString said = t.messages.asked().last().text;
    EXPECT_EQ(t.messages.asked().last().title, QStringLiteral("Vernubo 3.0 - Errore nella periferica di stampa"));
    // The window's own message first, then the cause instead of the general advice about the printer.
    EXPECT_TRUE(said.startsWith(QStringLiteral("Impossibile stampare l'autocertificazione corrente.\r\n\r\n")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("libcups-assente.so.2"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("configurata"))) << said.toStdString();
}
