/*
 * Tests the code that turns archive records into list lines and maps a line back to its record.
 * recordListEntry and phoneListEntry build the text of one line; RecordList::fill reads every
 * record of an archive kept in a test ArchiveFolder and sorts the lines; findPrefix drives the
 * type-ahead, and locate rebuilds lines record by record to find the one a line came from. The
 * province codes and their own type-ahead are checked last.
 */
#include "ArchiveTestSupport.h"

#include "archive/ProvinceList.h"
#include "archive/RecordList.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Builds a person through person() and fills exactly one phone field, so each phone-list test
// controls which list a record can appear in.
RubricaRecord withPhone(const QString& cognome, const QString& nome, RubricaRecord::Field field, const QString& phone)
{
    RubricaRecord record = person(cognome, nome);
    record.setField(field, phone);
    return record;
}

} // namespace

TEST(RecordListEntry, NamesTheRecordWithItsTrimmedFieldsAndNumber)
{
    // Surname, name and city are trimmed and joined as "SURNAME NAME - CITY (Rec. N)"; N is the
    // number passed in, not anything read from the record.
    EXPECT_EQ(recordListEntry(person(QStringLiteral("  ROSSI "), QStringLiteral("MARIO"), QStringLiteral("ROMA")), 7),
        QStringLiteral("ROSSI MARIO - ROMA (Rec. 7)"));
    // Empty name and city still keep their separating spaces, which is why two spaces appear on
    // each side of the dash.
    EXPECT_EQ(recordListEntry(person(QStringLiteral("ROSSI"), {}, {}), 12), QStringLiteral("ROSSI  -  (Rec. 12)"));
    // Phone lines carry no record number, and the label after the dash depends on which ShownList
    // is asked for.
    EXPECT_EQ(phoneListEntry({}, {}, ShownList::TelCasa, QStringLiteral("06 1234")),
        QStringLiteral("  - Tel. Casa: 06 1234"));
    EXPECT_EQ(phoneListEntry(QStringLiteral("A"), QStringLiteral("B"), ShownList::Cello, QStringLiteral("3")),
        QStringLiteral("A B - Tel. Cell.: 3"));
}

TEST(RecordList, ListsPersonsWithASurnameSortedCaseIgnored)
{
    ArchiveFolder f;
    // The second record has no surname, so it is left out of the names list. The others keep their
    // position in the file as their number, while the lines are sorted ignoring case: BIANCHI,
    // bianco, ROSSI.
    f.store({ person(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("ROMA")),
        person({}, QStringLiteral("SENZA")),
        person(QStringLiteral("BIANCHI"), QStringLiteral("ANNA"), QStringLiteral("MILANO")),
        person(QStringLiteral("bianco"), QStringLiteral("luca")) });
    RecordList list;
    EXPECT_TRUE(list.fill(f.archive, ShownList::Names));
    EXPECT_EQ(list.entries(),
        QStringList({ QStringLiteral("BIANCHI ANNA - MILANO (Rec. 3)"), QStringLiteral("bianco luca -  (Rec. 4)"),
            QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)") }));

    struct Row {
        const char* typed;
        int index;
    };
    // findPrefix ignores case and returns the index of the first line that starts with the typed
    // text, or -1 if none does. Empty text matches index 0, and a prefix can run past the surname
    // into the rest of the line.
    for (const Row& row : { Row { "ro", 2 }, Row { "RO", 2 }, Row { "bianc", 0 }, Row { "BIANCO", 1 }, Row { "rx", -1 },
             Row { "", 0 }, Row { "bianchi anna - mi", 0 } }) {
        EXPECT_EQ(list.findPrefix(QString::fromUtf8(row.typed)), row.index) << row.typed;
    }
}

TEST(RecordList, SortsInItalianOrderUnderTheCLocaleToo)
{
    // A bare machine, a service or CI runs under C, whose own collation sorts by case.
    const QLocale before;
    // setlocale's returned pointer may be overwritten by the next call, so the name is copied
    // before switching to C.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    QStringList entries { QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)"), QStringLiteral("adami luca -  (Rec. 2)"),
        QStringLiteral("Èrcoli Anna - BARI (Rec. 3)"), QStringLiteral("eco Sara - BARI (Rec. 4)"),
        QStringLiteral("Zanni Ugo - COMO (Rec. 5)") };
    // Both locales are put back before the check, so later tests run under the earlier locale
    // whatever the outcome.
    RecordList::sortEntries(entries);
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(before);
    // Plain C byte order would put every capital before any lowercase letter and È last. The
    // expected order ignores case and places È with e, after "eco".
    EXPECT_EQ(entries,
        QStringList({ QStringLiteral("adami luca -  (Rec. 2)"), QStringLiteral("eco Sara - BARI (Rec. 4)"),
            QStringLiteral("Èrcoli Anna - BARI (Rec. 3)"), QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)"),
            QStringLiteral("Zanni Ugo - COMO (Rec. 5)") }));
}

TEST(RecordList, PhoneListsTakeEveryRecordWithThatNumber)
{
    ArchiveFolder f;
    // The spaces around the number are trimmed in the line. The record without a name is still
    // listed, sorting first because its line starts with spaces.
    f.store({ withPhone(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), RubricaRecord::TelCasa,
                  QStringLiteral("  06 1234 ")),
        withPhone({}, {}, RubricaRecord::TelCasa, QStringLiteral("02 9")),
        withPhone(QStringLiteral("VERDI"), {}, RubricaRecord::Fax, QStringLiteral("011 5")) });
    RecordList list;
    list.fill(f.archive, ShownList::TelCasa);
    EXPECT_EQ(list.entries(),
        QStringList({ QStringLiteral("  - Tel. Casa: 02 9"), QStringLiteral("ROSSI MARIO - Tel. Casa: 06 1234") }));
    list.fill(f.archive, ShownList::Fax);
    EXPECT_EQ(list.entries(), QStringList({ QStringLiteral("VERDI  - Fax: 011 5") }));
    // No record has an office number, so that list comes out empty.
    list.fill(f.archive, ShownList::TelUff);
    EXPECT_TRUE(list.entries().isEmpty());
}

TEST(RecordList, EmptyMissingAndDamagedArchivesNeverBreakTheFill)
{
    ArchiveFolder f;
    RecordList list;
    // An empty folder fills an empty list successfully and leaves the archive file created.
    EXPECT_TRUE(list.fill(f.archive, ShownList::Names));
    EXPECT_TRUE(list.entries().isEmpty());
    EXPECT_TRUE(QFile::exists(f.edb()));

    // A partial tail is listed neither as a record nor twice.
    writeFile(f.edb(), bytesOf({ person(QStringLiteral("A")), person(QStringLiteral("B")) }) + QByteArray(600, 'Z'));
    // Only the two whole records are listed; the 600 trailing bytes do not form a third record.
    list.fill(f.archive, ShownList::Names);
    EXPECT_EQ(list.entries(), QStringList({ QStringLiteral("A  -  (Rec. 1)"), QStringLiteral("B  -  (Rec. 2)") }));

    // When the archive cannot be opened, fill returns false and leaves no stale lines from the
    // previous fill.
    f.files.failAt = FailingFiles::Step::OpenArchive;
    EXPECT_FALSE(list.fill(f.archive, ShownList::Names));
    EXPECT_TRUE(list.entries().isEmpty());
}

TEST(RecordList, LocateFindsTheLowestRecordThatRebuildsTheEntry)
{
    ArchiveFolder f;
    const RubricaRecord twin
        = withPhone(QStringLiteral("NERI"), QStringLiteral("ADA"), RubricaRecord::TelCasa, QStringLiteral("1"));
    // Records 1 and 4 are equal, and so are records 2 and 3.
    f.store({ person(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("ROMA")), twin, twin,
        person(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), QStringLiteral("ROMA")) });

    // A names line includes its number, so record 4 is found even though record 1 builds the same
    // text apart from that number.
    auto found = RecordList::locate(f.archive, QStringLiteral("ROSSI MARIO - ROMA (Rec. 4)"), ShownList::Names);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, 4);
    // Phone lines have no number, so the lowest of the equal records, number 2, is returned.
    found = RecordList::locate(f.archive, QStringLiteral("NERI ADA - Tel. Casa: 1"), ShownList::TelCasa);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, 2);
    EXPECT_EQ(found->record, twin);

    // The flag starts as true to show that locate sets it to false when the line is simply not
    // found. The match is case-sensitive, so "rossi" finds nothing.
    bool failed = true;
    EXPECT_FALSE(
        RecordList::locate(f.archive, QStringLiteral("rossi MARIO - ROMA (Rec. 1)"), ShownList::Names, &failed));
    EXPECT_FALSE(failed);
    // A failure to open the archive is told apart from not finding the line through the same flag.
    f.files.failAt = FailingFiles::Step::OpenArchive;
    EXPECT_FALSE(
        RecordList::locate(f.archive, QStringLiteral("ROSSI MARIO - ROMA (Rec. 1)"), ShownList::Names, &failed));
    EXPECT_TRUE(failed);
}

TEST(ProvinceList, SortedCodesAndTheirTypeAhead)
{
    ASSERT_EQ(provinceList().size(), 104);
    const QStringList sorted = sortedProvinceList();
    EXPECT_EQ(sorted.mid(0, 6), QStringList({ "AG", "AL", "AN", "AO", "AP", "AQ" }));
    // The list is in plain alphabetical order, so EE falls between CZ and EN.
    EXPECT_EQ(sorted.indexOf("EE"), sorted.indexOf("CZ") + 1);
    EXPECT_EQ(sorted.indexOf("EN"), sorted.indexOf("EE") + 1);
    EXPECT_EQ(sorted.last(), QStringLiteral("VV"));
    struct Row {
        const char* typed;
        const char* item;
    };
    // The type-ahead ignores case, so "p" gives the first P code. Empty text gives the first
    // entry, and text that no code starts with, including text longer than every code, gives -1.
    for (const Row& row :
        { Row { "p", "PA" }, Row { "PD", "PD" }, Row { "", "AG" }, Row { "j", nullptr }, Row { "pdx", nullptr } }) {
        const int index = provinceTypeAhead(sorted, QString::fromUtf8(row.typed));
        EXPECT_EQ(index < 0 ? QString() : sorted.at(index), QString::fromUtf8(row.item)) << row.typed;
    }
}
