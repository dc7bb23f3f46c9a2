#include "PageChecks.h"

#include "declarations/template/DeclarationPages.h"

#include <algorithm>

TEST(FilledDeclaration, PrintsTypedTextAsTypedExceptTheSurnameInCapitals)
{
    DeclarationPage page = frmVita().page;
    FieldValues values = expected::typedData();
    values.insert(QStringLiteral("lblIo"), QStringLiteral("La sottoscritta"));
    values.insert(QStringLiteral("lblNasc"), QStringLiteral("nata a"));
    values.insert(QStringLiteral("txtCognome"), QStringLiteral("dell'àrco {txtNome}"));
    values.insert(QStringLiteral("txtNome"), QStringLiteral("anna  "));
    values.insert(QStringLiteral("txtQua"), QStringLiteral("  Milano "));
    values.insert(QStringLiteral("txtOggi"), QStringLiteral("1 gennaio"));

    RecordingPrinter printer;
    PrintFilledDeclaration(printer, page, values);
    const QStringList texts = printer.lastTexts();
    // A typed text that looks like a field name is printed as it stands. Blanks inside the wrapped
    // paragraph print as one (the name's trailing blanks leave one before the comma), those of the
    // place-and-date line as typed.
    ASSERT_GT(texts.size(), 10);
    EXPECT_TRUE(texts.at(10).startsWith(QStringLiteral("La sottoscritta DELL'ÀRCO {TXTNOME} anna , nata a Roma")))
        << texts.at(10).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("  Milano , 1 gennaio.")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("La sottoscritta autorizza il trattamento dei propri dati personali limitatamente a quanto")));
}

TEST(BlankModel, ReadsNothingFromTheWindowAndRepeatsItself)
{
    const DeclarationPage page = frmNascita().page;
    RecordingPrinter printer;
    PrintBlankModel(printer, page);
    PrintBlankModel(printer, page);
    ASSERT_EQ(printer.documents().size(), 2);
    EXPECT_EQ(dump(printer.documents().at(0)), dump(printer.documents().at(1)));
}

TEST(DeclarationPages, ALongFreeTextRunsOntoASecondPage)
{
    // More typed lines than a sheet holds: the printer goes on on a new page by itself, and every
    // line reaches the paper.
    FieldValues values = expected::typedData();
    values.insert(QStringLiteral("lblIo"), QStringLiteral("Il sottoscritto"));
    values.insert(QStringLiteral("lblNasc"), QStringLiteral("nato a"));
    QStringList lines;
    for (int i = 1; i <= 120; ++i) {
        lines.append(QStringLiteral("contributo %1").arg(i));
    }
    values.insert(QStringLiteral("txtCodFisc"), lines.join(u'\n'));
    RecordingPrinter printer;
    PrintFilledDeclaration(printer, frmAssolvo().page, values);
    ASSERT_EQ(printer.documents().size(), 1);
    const RecordingPrinter::Document& document = printer.documents().first();
    int printed = 0;
    for (const RecordingPrinter::Text& text : document) {
        printed += text.text.startsWith(QStringLiteral("contributo ")) ? 1 : 0;
    }
    EXPECT_EQ(printed, 120);
    EXPECT_GT(document.last().page, 1);
}

TEST(FilledDeclaration, AFactLineMayStandAtItsOwnColumnAndSize)
{
    // A number printed large at a tab column, between plain lines at 14 points.
    DeclarationPage page = frmVita().page;
    page.facts = { { QStringLiteral("di essere titolare del numero") }, { QStringLiteral("{txtCodFisc}"), 25, 18 },
        { QStringLiteral("rilasciato dall'ufficio."), 0, 0, 1 } };
    FieldValues values = expected::typedData();
    values.insert(QStringLiteral("lblIo"), QStringLiteral("Il sottoscritto"));
    values.insert(QStringLiteral("txtCodFisc"), QStringLiteral("01234567890"));
    RecordingPrinter printer;
    PrintFilledDeclaration(printer, page, values);
    const RecordingPrinter::Document& document = printer.documents().first();
    const auto at = std::find_if(document.begin(), document.end(),
        [](const RecordingPrinter::Text& text) { return text.text == QLatin1String("01234567890"); });
    ASSERT_NE(at, document.end());
    EXPECT_EQ(at->tab, 25);
    EXPECT_EQ(at->size, 18);
    EXPECT_EQ((at - 1)->size, 14);
    EXPECT_EQ((at + 1)->text, QStringLiteral("rilasciato dall'ufficio."));
    EXPECT_EQ((at + 1)->size, 14);
    EXPECT_EQ((at + 2)->text, QString()); // the one empty line after the fact
}
