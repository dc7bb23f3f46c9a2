/*
 * Checks RubricaRecord's fixed 1442-byte layout and the windows1252 code page it writes through.
 * The tests pin field offsets and widths and show that an empty record serializes as all blanks.
 * They show that setField cuts over-long text to the field width and pads short text, while
 * trimmed strips only spaces. They compare windows1252::encode and decode with Qt's own
 * windows-1252 codec and check that toBytes reports text the code page cannot hold. The last test
 * reads a two-record fixture and rebuilds it byte for byte, both from the parsed record and from
 * values typed afresh.
 */
#include "ArchiveTestSupport.h"

#include "platform/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

// The rows sample the layout rather than list every field; the last one, Riserva3 at 1352 with
// width 90, ends at 1352 + 90 = 1442, the record length checked at the end.
TEST(RubricaRecord, FieldsLieAtTheirOffsetsAndMakeUp1442Bytes)
{
    // One expected placement: the field, its first byte in the record and its width in bytes.
    struct Row {
        RubricaRecord::Field field;
        int offset;
        int width;
    };
    const Row rows[] = {
        { RubricaRecord::Cognome, 0, 30 },
        { RubricaRecord::Riserva1, 60, 30 },
        { RubricaRecord::LuogoNasc, 120, 30 },
        { RubricaRecord::Num, 200, 12 },
        { RubricaRecord::Prov, 242, 2 },
        { RubricaRecord::CodPostale, 244, 8 },
        { RubricaRecord::EMail, 392, 50 },
        { RubricaRecord::Famiglia, 592, 220 },
        { RubricaRecord::Pensione, 1252, 100 },
        { RubricaRecord::Riserva3, 1352, 90 },
    };
    for (const Row& row : rows) {
        // The rows share one loop, so the offset is traced to show which row failed.
        SCOPED_TRACE(row.offset);
        EXPECT_EQ(RubricaRecord::offset(row.field), row.offset);
        EXPECT_EQ(RubricaRecord::width(row.field), row.width);
    }
    // A default record holds nothing but blanks, so serializing it shows both the padding
    // character and the total length of 1442.
    EXPECT_EQ(RubricaRecord().toBytes(), QByteArray(1442, ' '));
}

TEST(RubricaRecord, WritingCutsAndPadsReadingTrimsOnlyBlanks)
{
    RubricaRecord record;
    record.setField(RubricaRecord::Cognome, QStringLiteral("Rossi"));
    // A five-letter name in the 30-byte Cognome field is followed by 25 blanks.
    EXPECT_EQ(record.toBytes().left(30), QByteArray("Rossi") + QByteArray(25, ' '));

    // 35 characters go into a 30-wide field; field() returns only the first 30, so writing cuts
    // the text instead of refusing it.
    record.setField(RubricaRecord::Cognome, QString(35, u'X'));
    EXPECT_EQ(record.field(RubricaRecord::Cognome), QString(30, u'X'));

    // Leading blanks are trimmed as well as trailing ones.
    record.setField(RubricaRecord::Nome, QStringLiteral("  Rossi"));
    EXPECT_EQ(record.trimmed(RubricaRecord::Nome), QStringLiteral("Rossi"));

    // Only spaces are stripped: the tab and the CR/LF survive, so multi-line text keeps its line
    // breaks.
    record.setField(RubricaRecord::Civile, QStringLiteral(" \tuno due\r\n "));
    EXPECT_EQ(record.trimmed(RubricaRecord::Civile), QStringLiteral("\tuno due\r\n"));

    // Prov is 2 bytes wide, so "PDX" keeps only "PD".
    record.setField(RubricaRecord::Prov, QStringLiteral("PDX"));
    EXPECT_EQ(record.field(RubricaRecord::Prov), QStringLiteral("PD"));
}

TEST(RubricaRecord, CodePageAgreesWithQtAndRefusesWhatItCannotHold)
{
    QStringDecoder decoder("windows-1252");
    QStringEncoder encoder("windows-1252");
    // Both codecs must exist, or the comparison below would mean nothing; ASSERT stops the test
    // here if this Qt build lacks windows-1252.
    ASSERT_TRUE(decoder.isValid());
    ASSERT_TRUE(encoder.isValid());
    // Every character here is in windows-1252 and takes one byte, so a buffer of sample.size()
    // bytes fits the whole sample.
    const QString sample = QStringLiteral("Città Forlì NICOLÒ € «» – ° ² ß");
    // The buffer starts as blanks; encode writes straight into it and returns whether every
    // character fitted.
    QByteArray ours(sample.size(), ' ');
    EXPECT_TRUE(windows1252::encode(sample, ours.data()));
    // Our bytes must equal Qt's encoding, and decoding them must give back the exact sample.
    EXPECT_EQ(ours, QByteArray(encoder.encode(sample)));
    EXPECT_EQ(windows1252::decode(ours.constData(), ours.size()), sample);

    EXPECT_FALSE(windows1252::canHold(QStringLiteral("Łódź")));
    EXPECT_FALSE(windows1252::canHold(QStringLiteral("日本")));
    RubricaRecord record;
    record.setField(RubricaRecord::Citta, QStringLiteral("Łódź"));
    // complete starts true, so the EXPECT_FALSE below shows that toBytes itself cleared it on
    // meeting the unencodable text in Citta.
    bool complete = true;
    record.toBytes(&complete);
    EXPECT_FALSE(complete);
}

TEST(RubricaRecord, HandMadeFileReadsBackExactlyAndIsWrittenByteForByte)
{
    // The fixture must hold exactly two records, 2 × 1442 bytes.
    const QByteArray original = readAllOf(QStringLiteral(FIXTURES_DIR "/two-persons.edb"));
    ASSERT_EQ(original.size(), 2 * 1442);

    const RubricaRecord first = RubricaRecord::fromBytes(original.constData());
    // The second record starts at byte 1442 of the file.
    const RubricaRecord second = RubricaRecord::fromBytes(original.constData() + 1442);
    EXPECT_EQ(first.trimmed(RubricaRecord::Cognome), QStringLiteral("ROSSI"));
    EXPECT_EQ(first.trimmed(RubricaRecord::Num), QStringLiteral("12/a"));
    EXPECT_EQ(first.trimmed(RubricaRecord::Famiglia), QStringLiteral("Moglie: Anna Bianchi\r\nFiglio: Luca Rossi"));
    EXPECT_EQ(first.trimmed(RubricaRecord::Associa), QStringLiteral("Circolo «Città di Roma» – socio €"));
    // field() keeps the stored blanks, two before the name and two after it within the first 12
    // characters, while trimmed drops them.
    EXPECT_EQ(second.field(RubricaRecord::Cognome).left(12), QStringLiteral("  D'ANGELO  "));
    EXPECT_EQ(second.trimmed(RubricaRecord::Cognome), QStringLiteral("D'ANGELO"));
    EXPECT_EQ(second.trimmed(RubricaRecord::Nome), QStringLiteral("NICOLÒ"));
    EXPECT_EQ(second.trimmed(RubricaRecord::LuogoNasc), QStringLiteral("FORLÌ"));
    EXPECT_EQ(second.trimmed(RubricaRecord::Cello), QStringLiteral("333 1234567"));
    // An all-blank field trims to an empty QString.
    EXPECT_EQ(second.trimmed(RubricaRecord::Riserva3), QString());

    // The same data typed afresh give the same bytes.
    RubricaRecord typed;
    // Fields not listed stay blank, so the record typed from these values must reproduce the
    // fixture's padding as well as its text.
    const QList<QPair<RubricaRecord::Field, QString>> values = {
        { RubricaRecord::Cognome, QStringLiteral("ROSSI") },
        { RubricaRecord::Nome, QStringLiteral("MARIO") },
        { RubricaRecord::LuogoNasc, QStringLiteral("ROMA") },
        { RubricaRecord::DataNasc, QStringLiteral("01/02/1960") },
        { RubricaRecord::Indirizzo, QStringLiteral("Via Garibaldi") },
        { RubricaRecord::Num, QStringLiteral("12/a") },
        { RubricaRecord::Citta, QStringLiteral("ROMA") },
        { RubricaRecord::Prov, QStringLiteral("RM") },
        { RubricaRecord::CodPostale, QStringLiteral("00184") },
        { RubricaRecord::Stato, QStringLiteral("Italia") },
        { RubricaRecord::CodFisc, QStringLiteral("RSSMRA60B01H501X") },
        { RubricaRecord::TelCasa, QStringLiteral("06 1234") },
        { RubricaRecord::EMail, QStringLiteral("mario@example.it") },
        { RubricaRecord::Civile, QStringLiteral("Coniugato") },
        { RubricaRecord::Famiglia, QStringLiteral("Moglie: Anna Bianchi\r\nFiglio: Luca Rossi") },
        { RubricaRecord::Studio, QStringLiteral("Laurea in Economia") },
        { RubricaRecord::Leva, QStringLiteral("Congedato") },
        { RubricaRecord::Associa, QStringLiteral("Circolo «Città di Roma» – socio €") },
        { RubricaRecord::Pensione, QStringLiteral("Vecchiaia") },
    };
    for (const auto& [field, text] : values) {
        typed.setField(field, text);
    }
    // Equality with the first record shows the encoder yields the fixture's bytes; equality with
    // the second shows fromBytes followed by toBytes loses nothing.
    EXPECT_EQ(typed.toBytes(), original.left(1442));
    EXPECT_EQ(second.toBytes(), original.mid(1442));
}
