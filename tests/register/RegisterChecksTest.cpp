/*
 * Checks the municipality lookups against two fixture files and against the register itself.
 * readChecks turns each data row of checks.csv into a LookupCheck. The first test sends each row
 * either straight to the slice function chosen by its number, or through NormaliseMunicipalityName
 * and LookupMunicipality. The second test asks LookupMunicipality for every stored entry. The
 * third test checks that each row of corrections.csv names a real entry and carries the value that
 * entry holds in the named column.
 */
#include "support/CalculatorRoutines.h"
#include "support/RegisterSlices.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// One lookup example: a slice asked directly (scope slice:K, the name already normalised) or the
// callers' path through every slice (scope all, the name as typed).
struct LookupCheck {
    int line = 0;
    QString typedName;
    QString province;
    // Column asked for; for the "all" scope, passed on to LookupMunicipality unchanged.
    int field = 0;
    int length = 0;
    QString scope;
    QString expected;
};

QList<LookupCheck> readChecks()
{
    QList<LookupCheck> checks;
    QFile file(QStringLiteral(FIXTURES_DIR "/checks.csv"));
    // A missing file gives an empty list, which the count assertion of the first test then
    // reports.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return checks;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // The header is read only to skip it; its text is not checked.
    const QString header = in.readLine();
    int line = 1;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        // There is no quoting, so a cell holding a comma makes more than seven cells and the row
        // is reported and skipped.
        const QStringList cells = text.split(u',');
        if (cells.size() != 7) {
            ADD_FAILURE() << "checks.csv line " << line << " has " << cells.size() << " cells";
            continue;
        }
        // The seventh cell is not kept, and toInt turns a non-numeric field or length into 0.
        checks.append({ line, cells[0], cells[1], cells[2].toInt(), cells[3].toInt(), cells[4], cells[5] });
    }
    return checks;
}

using SliceOperation = std::string_view (*)(std::string_view, std::string_view, int, int);
// Index k - 1 holds LocK, so scope slice:3 calls Loc3.
const SliceOperation sliceOperations[]
    = { Loc1, Loc2, Loc3, Loc4, Loc5, Loc6, Loc7, Loc8, Loc9, Loc10, Loc11, Loc12, Loc13 };

QString fromView(std::string_view text)
{
    // Each byte becomes one character, matching the toLatin1 conversions used to build the
    // arguments.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TEST(RegisterChecks, EveryExampleOfTheRegisterAnswersAsExpected)
{
    const QList<LookupCheck> checks = readChecks();
    // Rows are split by scope into the two counters checked at the end: 732 + 102 = 834.
    ASSERT_EQ(checks.size(), 834);
    int sliceRows = 0;
    int callerRows = 0;
    for (const LookupCheck& check : checks) {
        SCOPED_TRACE(QStringLiteral("checks.csv line %1: %2 %3 N=%4 %5")
                         .arg(check.line)
                         .arg(check.typedName, check.province)
                         .arg(check.field)
                         .arg(check.scope)
                         .toStdString());
        if (check.scope.startsWith(QStringLiteral("slice:"))) {
            // mid(6) drops "slice:", so "slice:7" gives 7; anything unreadable gives 0, which the
            // next assertion rejects.
            const int k = check.scope.mid(6).toInt();
            ASSERT_GE(k, 1);
            ASSERT_LE(k, 13);
            // The byte arrays are kept as locals because the string_views passed below point into
            // them.
            const QByteArray name = check.typedName.toLatin1();
            const QByteArray province = check.province.toLatin1();
            const std::string_view answer = sliceOperations[k - 1](std::string_view(name.constData(), name.size()),
                std::string_view(province.constData(), province.size()), check.length, check.field);
            EXPECT_EQ(fromView(answer), check.expected);
            ++sliceRows;
        } else {
            ASSERT_EQ(check.scope, QStringLiteral("all"));
            const QString name = NormaliseMunicipalityName(check.typedName);
            // The length column must equal the length of the normalised name.
            EXPECT_EQ(name.size(), check.length);
            QString expected = check.expected;
            if (name.isEmpty()) {
                // A place typed only with signs is not found; it does not stand for the last
                // municipality of the province.
                expected.clear();
            }
            // The province is upper-cased before the call, so fixture rows may spell it in small
            // letters.
            EXPECT_EQ(LookupMunicipality(name, check.province.toUpper(), check.length, check.field), expected);
            ++callerRows;
        }
    }
    EXPECT_EQ(sliceRows, 732);
    EXPECT_EQ(callerRows, 102);
}

TEST(RegisterChecks, EveryStoredNameIsFoundThroughTheCallersPath)
{
    for (const MunicipalityEntry& entry : MunicipalityRegister::entries()) {
        // The callers pass at most 18 letters, so the long names are asked by their beginning.
        const QString typed = fromView(entry.normalisedName.substr(0, 18));
        const QString province = fromView(entry.provinceCode);
        SCOPED_TRACE((typed + u' ' + province).toStdString());
        // The length matches the possibly cut name: a 20-letter name is asked with its first 18
        // letters and l = 18.
        const int l = static_cast<int>(typed.size());
        EXPECT_EQ(LookupMunicipality(typed, province, l, 1), fromView(entry.cadastralCode));
        // Entries with province EE are asked only for the first column.
        if (entry.provinceCode != "EE") {
            EXPECT_EQ(LookupMunicipality(typed, province, l, 2), fromView(entry.postCode));
            EXPECT_EQ(LookupMunicipality(typed, province, l, 3), fromView(entry.phonePrefix));
        }
    }
}

TEST(RegisterChecks, EveryCorrectedValueIsTheOneTheRegisterHolds)
{
    QFile file(QStringLiteral(FIXTURES_DIR "/corrections.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // Only the start of the header is checked, so the name of the last column may vary.
    EXPECT_TRUE(in.readLine().startsWith(QStringLiteral("slice,row,name,prov,column,before,after,")));
    const QStringList columns = { QStringLiteral("cadastral"), QStringLiteral("postcode"), QStringLiteral("prefix") };
    int line = 1;
    int corrected = 0;
    while (!in.atEnd()) {
        // The reason comes last and may hold commas; the seven cells before it hold none.
        const QStringList cells = in.readLine().split(u',');
        ++line;
        SCOPED_TRACE(QStringLiteral("corrections.csv line %1").arg(line).toStdString());
        // At least eight cells are needed, because a reason holding commas splits into several.
        ASSERT_GE(cells.size(), 8);
        const int k = cells[0].toInt();
        const int row = cells[1].toInt();
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 13);
        const std::span<const MunicipalityEntry> entries = MunicipalityRegister::slice(k).entries();
        ASSERT_GE(row, 1);
        ASSERT_LE(row, static_cast<int>(entries.size()));
        const MunicipalityEntry& entry = entries[row - 1];
        EXPECT_EQ(fromView(entry.normalisedName), cells[2]);
        EXPECT_EQ(fromView(entry.provinceCode), cells[3]);
        // An unknown column name makes indexOf give -1 and so field 0, which the assertion
        // rejects; "postcode" gives 2.
        const int field = static_cast<int>(columns.indexOf(cells[4])) + 1;
        ASSERT_GE(field, 1) << cells[4].toStdString();
        // Only the "after" cell is compared; the "before" cell is not read.
        EXPECT_EQ(fromView(MunicipalityRegister::column(entry, field)), cells[6]);
        ++corrected;
    }
    EXPECT_EQ(corrected, 130);
}
