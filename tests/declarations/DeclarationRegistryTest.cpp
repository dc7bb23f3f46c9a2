#include "support/TestServices.h"

#include "declarations/forms/DeclarationWindows.h"
#include "declarations/index/DeclarationIndex.h"
#include "declarations/picker/FindCity.h"
#include "declarations/picker/PickerWindows.h"
#include "declarations/template/DeclarationWindow.h"

#include <QApplication>
#include <QSet>

#include <gtest/gtest.h>

// The registry builds the window of every declaration the index lists, under the entry's name, and
// its "Importa Dati" tells the picker that declaration: a row without its window would be missing
// from the catalogue, a window under another name would open the wrong import rule.
TEST(DeclarationRegistry, BuildsAWindowForEveryIndexEntryUnderTheEntrysName)
{
    TestServices t;
    registerDeclarationWindows(t.windows);
    registerPickerWindows(t.windows);
    QSet<QString> built;
    for (const DeclarationEntry& declaration : declarationIndex()) {
        SCOPED_TRACE(declaration.window.toStdString());
        ASSERT_TRUE(t.windows.show(declaration.window));
        auto* window = t.windows.find<DeclarationWindow>(declaration.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), declaration.window);
        EXPECT_EQ(window->description().name, declaration.window);
        built.insert(window->objectName());

        window->picDati_Click();
        auto* picker = t.windows.find<FindCity>(QStringLiteral("FindCity"));
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->callerTag(), declaration.callerTag);
        picker->close();
        window->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(built.size(), declarationIndex().size());
}

// An entry that the index does not hold has no form of its own: asking for its description or its
// window says so, instead of building on whatever the table holds past its end.
TEST(DeclarationRegistry, AnEntryTheIndexDoesNotHoldHasNoDescriptionAndNoWindow)
{
    TestServices t;
    DeclarationEntry unknown = declarationIndex().first();
    // Not a C++ name, so no row of the index can ever hold it, whatever declarations are added.
    unknown.window = QStringLiteral("frm not in the index");
    EXPECT_FALSE(describeDeclaration(unknown).has_value());
    EXPECT_EQ(buildDeclarationWindow(t.windows, unknown), nullptr);
}
