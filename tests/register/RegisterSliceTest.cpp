#include "support/RegisterSlices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string keyOf(const MunicipalityEntry& entry)
{
    return std::string(entry.normalisedName) + ' ' + std::string(entry.provinceCode);
}

} // namespace

TEST(RegisterSlices, CountsAndBordersFollowTheSliceTable)
{
    struct Row {
        const char* first;
        const char* last;
        int entries;
        int municipalities;
        int foreignStates;
    };
    const Row rows[] = {
        { "ABANOTERME PD", "BELVEGLIO AT", 641, 623, 18 },
        { "BELVI NU", "CANOSASANNITA CH", 641, 630, 11 },
        { "CANOSIO CN", "CELLADATI CR", 643, 641, 2 },
        { "CELLAMARE BA", "CUTROFIANO LE", 641, 626, 15 },
        { "CUVEGLIO VA", "GIGNOD AO", 644, 623, 21 },
        { "GILDONE CB", "LUSIGLIE TO", 643, 582, 61 },
        { "LUSON BZ", "MONTELLA AV", 645, 630, 15 },
        { "MONTELLO BG", "PAPUASIA EE", 640, 625, 15 },
        { "PARABIAGO MI", "QUART AO", 644, 635, 9 },
        { "QUARTO NA", "SANGIOVANNIBIANCO BG", 644, 634, 10 },
        { "SANGIOVANNIDASSO SI", "SEVESO MI", 643, 639, 4 },
        { "SEZZADIO AL", "TURANIA RI", 646, 627, 19 },
        { "TURANOLODIGIANO LO", "ZUNGRI VV", 605, 593, 12 },
    };
    ASSERT_EQ(MunicipalityRegister::slices().size(), std::size(rows));
    int total = 0;
    std::set<std::string_view> provinces;
    for (int k = 1; k <= MunicipalityRegister::sliceCount; ++k) {
        SCOPED_TRACE("Loc" + std::to_string(k));
        const Row& row = rows[k - 1];
        const RegisterSlice& slice = MunicipalityRegister::slice(k);
        EXPECT_EQ(slice.number(), k);
        ASSERT_EQ(static_cast<int>(slice.entries().size()), row.entries);
        EXPECT_EQ(keyOf(slice.entries().front()), row.first);
        EXPECT_EQ(keyOf(slice.entries().back()), row.last);
        int foreign = 0;
        for (const MunicipalityEntry& entry : slice.entries()) {
            foreign += entry.provinceCode == "EE";
            provinces.insert(entry.provinceCode);
        }
        EXPECT_EQ(foreign, row.foreignStates);
        EXPECT_EQ(row.entries - foreign, row.municipalities);
        total += row.entries;
    }
    EXPECT_EQ(total, 8320);
    EXPECT_EQ(static_cast<int>(MunicipalityRegister::entries().size()), 8320);
    EXPECT_EQ(provinces.size(), 104u);
    EXPECT_EQ(MunicipalityRegister::provinceCodes().size(), 104u);
}

TEST(RegisterSlices, EntriesHaveTheirFormAndTheKnownIrregularitiesAreGone)
{
    for (const MunicipalityEntry& entry : MunicipalityRegister::entries()) {
        SCOPED_TRACE(keyOf(entry));
        ASSERT_EQ(entry.cadastralCode.size(), 4u);
        if (entry.provinceCode == "EE") {
            EXPECT_EQ(entry.cadastralCode.front(), 'Z');
            EXPECT_TRUE(entry.postCode.empty());
            EXPECT_TRUE(entry.phonePrefix.empty());
        } else {
            // No municipality is left with 00000, an empty prefix or a prefix that is a name.
            EXPECT_EQ(entry.postCode.size(), 5u);
            EXPECT_NE(entry.postCode, "00000");
            // Campione d'Italia is reached through the Swiss network: 004191 from Italy.
            const std::size_t longest = entry.normalisedName == "CAMPIONEDITALIA" ? 6 : 4;
            EXPECT_GE(entry.phonePrefix.size(), 2u);
            EXPECT_LE(entry.phonePrefix.size(), longest);
            EXPECT_EQ(entry.phonePrefix.find_first_not_of("0123456789"), std::string_view::npos);
            EXPECT_EQ(entry.phonePrefix.front(), '0');
        }
    }
}

TEST(RegisterSlices, EveryStoredNameGivenWholeFindsItsOwnRow)
{
    for (const RegisterSlice& slice : MunicipalityRegister::slices()) {
        const auto entries = slice.entries();
        for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
            const MunicipalityEntry& entry = entries[index];
            SCOPED_TRACE("Loc" + std::to_string(slice.number()) + " " + keyOf(entry));
            const int length = static_cast<int>(entry.normalisedName.size());
            const int found = slice.answeringEntry(entry.normalisedName, entry.provinceCode, length);
            ASSERT_GE(found, index);
            // Only a later row with the same name and province (SANCONO CT stands twice) may
            // answer instead, and it carries the same columns.
            EXPECT_EQ(keyOf(entries[found]), keyOf(entry));
            for (int field = 1; field <= 3; ++field) {
                EXPECT_EQ(slice.answer(entry.normalisedName, entry.provinceCode, length, field),
                    MunicipalityRegister::column(entry, field));
            }
        }
    }
}

TEST(RegisterSlices, IndexedAnswerEqualsTheScanOfEveryEntry)
{
    // Every beginning of every stored name, with its own province and with one it does not have,
    // and with a length argument that differs from the name's length.
    for (const RegisterSlice& slice : MunicipalityRegister::slices()) {
        std::set<std::pair<std::string, std::string>> asked;
        for (const MunicipalityEntry& entry : slice.entries()) {
            for (std::size_t l = 0; l <= std::min<std::size_t>(entry.normalisedName.size(), 19); ++l) {
                asked.emplace(entry.normalisedName.substr(0, l), entry.provinceCode);
            }
        }
        asked.emplace("ROMA", "RM");
        asked.emplace("ABANOTERME", "pd");
        asked.emplace("ABANOTERME", "");
        for (const auto& [name, province] : asked) {
            const int length = static_cast<int>(name.size());
            for (const int l : { length, length + 1, length - 1 }) {
                ASSERT_EQ(slice.answeringEntry(name, province, l), slice.answeringEntryByScan(name, province, l))
                    << "Loc" << slice.number() << " " << name << " " << province << " l=" << l;
            }
        }
        for (int field = 0; field <= 4; ++field) {
            EXPECT_EQ(slice.answer("", "EE", 0, field), slice.answerByScan("", "EE", 0, field));
        }
    }
}

TEST(RegisterSlices, TheLookupAsksTheSlicesInOrderAndPassesOnEmptyColumns)
{
    struct Row {
        const char* name;
        const char* province;
        int field;
        const char* expected;
    };
    const Row rows[] = {
        { "BE", "CN", 1, "A774" }, // Loc1 answers before the later CN entries of Loc2
        { "VILLA", "OR", 1, "I298" }, // Loc11 answers before Loc13
        { "AFGHANISTAN", "EE", 1, "Z200" },
        { "AFGHANISTAN", "EE", 2, "" }, // a foreign state has no postal code in any slice
        { "AFGHANISTAN", "EE", 3, "" },
        { "ABANOTERME", "PD", 4, "" },
        { "ZZZ", "MI", 1, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + row.province);
        const std::string_view name(row.name);
        const int l = static_cast<int>(name.size());
        EXPECT_EQ(MunicipalityRegister::lookup(name, row.province, l, row.field), row.expected);
        EXPECT_EQ(MunicipalityRegister::lookupByScan(name, row.province, l, row.field), row.expected);
        const MunicipalityRegister::PlaceAnswers scanned = MunicipalityRegister::lookupPlaceByScan(name, row.province);
        const std::string_view columns[] = { {}, scanned.cadastralCode, scanned.postCode, scanned.phonePrefix, {} };
        EXPECT_EQ(columns[row.field], row.expected);
    }
}

TEST(RegisterSlices, TheWholeRegisterSearchAnswersAsTheSlicesAskedInOrder)
{
    // The program searches the whole register once; it must give what scanning the slices one
    // after the other gives, row by row, for every beginning of every name, as the calculator asks
    // (the length of the typed name).
    std::set<std::pair<std::string, std::string>> asked;
    for (const MunicipalityEntry& entry : MunicipalityRegister::entries()) {
        for (std::size_t l = 0; l <= std::min<std::size_t>(entry.normalisedName.size(), 19); ++l) {
            asked.emplace(entry.normalisedName.substr(0, l), entry.provinceCode);
        }
    }
    for (const auto& [name, province] : asked) {
        const MunicipalityRegister::PlaceAnswers place = MunicipalityRegister::lookupPlace(name, province);
        const MunicipalityRegister::PlaceAnswers scanned = MunicipalityRegister::lookupPlaceByScan(name, province);
        ASSERT_EQ(place.cadastralCode, scanned.cadastralCode) << name << " " << province << " N=1";
        ASSERT_EQ(place.postCode, scanned.postCode) << name << " " << province << " N=2";
        ASSERT_EQ(place.phonePrefix, scanned.phonePrefix) << name << " " << province << " N=3";
    }
}

TEST(RegisterSlices, OneSearchGivesWhatTheThreeLookupsGive)
{
    // A computation asks the register once for the code, the postal code and the prefix: each
    // must be what a lookup of that column alone gives, for every beginning of every name, with
    // its own province, with a province in small letters or of another length, and with none.
    std::set<std::pair<std::string, std::string>> asked;
    for (const MunicipalityEntry& entry : MunicipalityRegister::entries()) {
        for (std::size_t l = 0; l <= std::min<std::size_t>(entry.normalisedName.size(), 19); ++l) {
            asked.emplace(entry.normalisedName.substr(0, l), entry.provinceCode);
        }
    }
    for (const char* province : { "pd", "", "P", "PDX", "EE" }) {
        asked.emplace("ABANOTERME", province);
        asked.emplace("A", province);
    }
    for (const auto& [name, province] : asked) {
        const MunicipalityRegister::PlaceAnswers place = MunicipalityRegister::lookupPlace(name, province);
        const std::string_view columns[] = { place.cadastralCode, place.postCode, place.phonePrefix };
        const int length = static_cast<int>(name.size());
        for (int field = 1; field <= 3; ++field) {
            ASSERT_EQ(columns[field - 1], MunicipalityRegister::lookup(name, province, length, field))
                << name << " " << province << " N=" << field;
        }
    }
}
