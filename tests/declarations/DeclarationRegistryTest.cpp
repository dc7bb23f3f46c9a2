#include "declarations/forms/DeclarationWindows.h"
#include "declarations/index/DeclarationIndex.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

// The registry builds exactly the windows the index lists: a declaration added to one and not to
// the other would be missing from the catalogue or from the picker.
TEST(DeclarationRegistry, NamesTheSameThirtyWindowsAsTheIndex)
{
    QSet<QString> registered;
    for (const DeclarationForm& form : declarationForms()) {
        registered.insert(form.describe().name);
    }
    QSet<QString> indexed;
    for (const DeclarationEntry& entry : declarationIndex()) {
        indexed.insert(entry.window);
    }
    const auto names = [](const QSet<QString>& set) {
        QStringList list(set.cbegin(), set.cend());
        list.sort();
        return list.join(u' ').toStdString();
    };
    EXPECT_EQ(registered.size(), 30);
    EXPECT_EQ(indexed.size(), 30);
    EXPECT_EQ(names(registered - indexed), "") << "registered but not in the index";
    EXPECT_EQ(names(indexed - registered), "") << "in the index but not registered";
}
