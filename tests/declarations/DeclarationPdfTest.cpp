#include "DeclarationPageTable.h"

#include "common/PdfText.h"
#include "declarations/template/DeclarationPages.h"
#include "platform/QtPagePrinter.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString collapsed(const QString& text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return QString(text).replace(whitespace, QStringLiteral(" ")).trimmed();
}

// Every printed line of the page, in order, somewhere in the PDF's text. The real typeface wraps
// the paragraphs at other words than the recording printer, so lines are compared with every run
// of white space taken as one blank.
void expectLinesInOrder(const QString& pdfPath, const expected::Page& page)
{
    const QString text = collapsed(pdfText(pdfPath));
    ASSERT_FALSE(text.isEmpty()) << "no text read back from " << pdfPath.toStdString();
    qsizetype from = 0;
    for (const expected::Line& line : page) {
        if (line.text.isEmpty()) {
            continue;
        }
        const QString wanted = collapsed(line.text);
        const qsizetype at = text.indexOf(wanted, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << wanted.toStdString()
                         << "\nafter: " << text.mid(from, 200).toStdString();
        if (at >= 0) {
            from = at + wanted.size();
        }
    }
}

} // namespace

TEST(DeclarationPdf, EveryFilledDeclarationReadsBackInOrder)
{
    QTemporaryDir folder;
    for (const expected::FilledCase& c : expected::filledCases()) {
        SCOPED_TRACE(c.window);
        const QString path = folder.filePath(QString::fromLatin1(c.window) + QStringLiteral("-filled.pdf"));
        QtPagePrinter printer;
        printer.setPdfOutput(path);
        PrintFilledDeclaration(printer, c.describe().page, expected::valuesOf(c));
        expectLinesInOrder(path, expected::filledPage(c));
    }
}

TEST(DeclarationPdf, EveryBlankModelReadsBackInOrder)
{
    QTemporaryDir folder;
    for (const expected::BlankCase& c : expected::blankCases()) {
        SCOPED_TRACE(c.window);
        const QString path = folder.filePath(QString::fromLatin1(c.window) + QStringLiteral("-blank.pdf"));
        QtPagePrinter printer;
        printer.setPdfOutput(path);
        PrintBlankModel(printer, c.describe().page);
        expectLinesInOrder(path, expected::blankPage(c));
        EXPECT_EQ(pdfPages(path).size(), 1);
    }
}

TEST(DeclarationPdf, TheTitleIsBoldAndEverythingIsInTheSerifFace)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vita.pdf"));
    QtPagePrinter printer;
    printer.setPdfOutput(path);
    PrintBlankModel(printer, frmVita().page);
    const QStringList fonts = pdfFonts(path);
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif-Bold"))) << fonts.join(u' ').toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif"))) << fonts.join(u' ').toStdString();
}
