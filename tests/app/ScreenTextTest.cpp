// Texts and lists read whole on the screen: an instruction keeps to its box, a list box shows no
// half row, a sentence keeps clear of the hint above it.

#include "support/TestServices.h"

#include "app/AllWindows.h"
#include "declarations/index/DeclarationIndex.h"
#include "platform/Twips.h"
#include "shell/frmVernubo.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ScreenTextTest : public ::testing::Test {
protected:
    ScreenTextTest()
    {
        registerAllWindows(t.windows, [] {});
    }

    TestServices t;
};

// Every row the list shows lies wholly inside it; the list is no taller than its design height and
// one row shorter at most.
void expectWholeRows(const QListWidget* list, int designTwips)
{
    const int designHeight = twips::toPixels(QRect(0, 0, 0, designTwips)).height();
    const int row = list->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    EXPECT_LE(list->height(), designHeight);
    EXPECT_GT(list->height(), designHeight - row);
    const QRect shown = list->viewport()->rect();
    int whole = 0;
    for (int index = 0; index < list->count(); ++index) {
        const QRect place = list->visualItemRect(list->item(index));
        if (place.intersects(shown)) {
            EXPECT_TRUE(shown.contains(place)) << "row " << index << " is cut";
            ++whole;
        }
    }
    EXPECT_GT(whole, 0);
}

TEST_F(ScreenTextTest, TheCatalogueShowsWholeRowsOnly)
{
    t.windows.show(QStringLiteral("frmVernubo"));
    auto* main = t.windows.find<frmVernubo>(QStringLiteral("frmVernubo"));
    ASSERT_NE(main, nullptr);
    QTest::mouseClick(main->controls()[QStringLiteral("imgModuli")], Qt::LeftButton, {}, QPoint(1, 1));
    auto* lstCert = main->controls().get<QListWidget>(QStringLiteral("lstCert"));
    ASSERT_TRUE(lstCert->isVisible());
    ASSERT_EQ(lstCert->count(), declarationIndex().size());
    expectWholeRows(lstCert, 2310);
}

TEST_F(ScreenTextTest, TheRecordListsInstructionFitsItsWidthOnOneLine)
{
    struct Case {
        const char* window;
        int widthTwips;
    };
    for (const Case& c : { Case { "Elenco", 6015 }, Case { "FindCity", 5925 }, Case { "FindCode", 5925 } }) {
        SCOPED_TRACE(c.window);
        QWidget* window = t.windows.use(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        auto* instruction = window->findChild<QLabel*>(QStringLiteral("Label3"));
        ASSERT_NE(instruction, nullptr);
        EXPECT_EQ(
            instruction->text(), QStringLiteral("Digitare le prime lettere del COGNOME nel riquadro sottostante:"));
        EXPECT_EQ(instruction->width(), twips::toPixels(QRect(0, 0, c.widthTwips, 0)).width());
        const QFontMetrics metrics(instruction->font());
        EXPECT_LE(metrics.horizontalAdvance(instruction->text()), instruction->width());
        EXPECT_LE(metrics.height(), instruction->height());
        EXPECT_GE(instruction->font().pointSizeF(), 8);
        EXPECT_EQ(instruction->font().family(), QStringLiteral("Times New Roman"));
        window->close();
    }
}

TEST_F(ScreenTextTest, TheSanctionsSentenceKeepsClearOfTheTextAboveIt)
{
    // Every caption that stands above the sentence, over any part of its width, ends its line at
    // least 3 pixels above it, as the address hint "(via/piazza)" does in most declarations. The
    // bereavement declaration has no such sentence on its sheet.
    int sentences = 0;
    for (const DeclarationEntry& declaration : declarationIndex()) {
        SCOPED_TRACE(declaration.window.toStdString());
        QWidget* window = t.windows.use(declaration.window);
        ASSERT_NE(window, nullptr);
        const auto* sentence = window->findChild<QLabel*>(QStringLiteral("Label21"));
        if (sentence == nullptr) {
            EXPECT_EQ(declaration.window, QStringLiteral("frmMorte"));
            window->close();
            continue;
        }
        ++sentences;
        for (const QLabel* above : sentence->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QRect place = above->geometry();
            if (above == sentence || !above->isVisibleTo(window) || above->text().trimmed().isEmpty()
                || place.top() >= sentence->y() || place.right() < sentence->x()
                || place.left() > sentence->geometry().right()) {
                continue;
            }
            const int lineEnd = place.top() + QFontMetrics(above->font()).height();
            EXPECT_GE(sentence->y() - lineEnd, 3)
                << above->objectName().toStdString() << " " << above->text().toStdString();
        }
        window->close();
    }
    EXPECT_EQ(sentences, declarationIndex().size() - 1);
}

} // namespace
