/*
 * Tests what RegulationTexts returns for the four regulation chapters and the four guidance
 * topics, through chapterParagraphs, chapterText, topicText and topicBlocks. The paragraphs table
 * drives most chapter checks: it gives each paragraph's 1-based position, its exact length and the
 * words it must open with. One test also reads the kept chapter files from LEGISLATION_DATA_DIR
 * and compares them paragraph by paragraph with what the program shows. In those files, [[GAP
 * ...]] lines stand where the program shows a summary instead of the wording. Every text is
 * expected to split into paragraphs or blocks on one CRLF blank line, with no other line break
 * anywhere.
 */
#include "legislation/RegulationTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Chapter = RegulationChapter;

namespace {

// A blank line in CRLF form, four characters long. Splitting on it yields paragraphs, so a text of
// n paragraphs holds it n - 1 times. Its size also enters the chapter size check below.
const QString separator = u"\r\n\r\n"_s;

// Every paragraph of the four chapters with its stated length and its opening words (the whole
// paragraph where it is short). `missing`: the program does not hold its official wording and shows
// it in summary.
struct Paragraph {
    Chapter chapter;
    // The 1-based position within its chapter; the tests read index number - 1.
    int number;
    // Counted in QChar units as QString::size() reports them, not in bytes.
    int length;
    // For missing rows, this is the exact text that comes before " [...] [Sintesi: " in the shown
    // paragraph.
    QString opening;
    bool missing;
};

// 65 rows: 33 for Capo I, 14 for Capo II, 4 for Capo III and 14 for Capo IV. Eleven are marked
// missing (7, 2, 2 and 0 per chapter), which leaves 54 found rows. The tests check these totals,
// so adding a row or flipping a flag means updating 54 or 11.
const Paragraph paragraphs[] = {
    { Chapter::CapoI, 1, 60, u"CAPO I. DISPOSIZIONI IN MATERIA DI DICHIARAZIONI SOSTITUTIVE"_s, false },
    { Chapter::CapoI, 2, 90,
        u"Art. 1. Estensione dei casi di utilizzo delle dichiarazioni sostitutive di certificazioni."_s, false },
    { Chapter::CapoI, 3, 419, u"1. Oltre ai casi previsti dall'articolo 2 della legge"_s, false },
    { Chapter::CapoI, 4, 179, u"a) titolo di studio o qualifica professionale posseduta;"_s, false },
    { Chapter::CapoI, 5, 384, u"b) situazione reddituale o economica,"_s, true },
    { Chapter::CapoI, 6, 110,
        u"c) stato di disoccupazione; qualità di pensionato e categoria di pensione; qualità di studente o di casalinga;"_s,
        false },
    { Chapter::CapoI, 7, 101,
        u"d) qualità di legale rappresentante di persone fisiche o giuridiche, di tutore, di curatore e simili;"_s,
        false },
    { Chapter::CapoI, 8, 73, u"e) iscrizione presso associazioni o formazioni sociali di qualsiasi tipo;"_s, false },
    { Chapter::CapoI, 9, 251, u"f) tutte le posizioni relative all'adempimento degli obblighi militari,"_s, true },
    { Chapter::CapoI, 10, 41, u"g) di non aver riportato condanne penali;"_s, false },
    { Chapter::CapoI, 11, 31, u"h) qualità di vivenza a carico;"_s, false },
    { Chapter::CapoI, 12, 96,
        u"i) tutti i dati a diretta conoscenza dell'interessato contenuti nei registri dello stato civile."_s, false },
    { Chapter::CapoI, 13, 720, u"2. I certificati, gli estratti e gli attestati necessari"_s, true },
    { Chapter::CapoI, 14, 95,
        u"Art. 2. Estensione dei casi di utilizzo delle dichiarazioni sostitutive dell'atto di notorietà."_s, false },
    { Chapter::CapoI, 15, 498, u"1. Fatte salve le eccezioni espressamente previste per legge"_s, false },
    { Chapter::CapoI, 16, 541, u"2. La dichiarazione di cui all'articolo 4 della legge"_s, false },
    { Chapter::CapoI, 17, 588, u"3. Qualora risulti necessario controllare la veridicità delle dichiarazioni"_s,
        false },
    { Chapter::CapoI, 18, 90,
        u"4. Restano esclusi dall'applicazione dei commi 1 e 2 i certificati di cui all'articolo 10."_s, false },
    { Chapter::CapoI, 19, 54, u"Art. 3. Presentazione delle dichiarazioni sostitutive."_s, false },
    { Chapter::CapoI, 20, 198, u"1. Le dichiarazioni sostitutive di cui al comma 1"_s, true },
    { Chapter::CapoI, 21, 161, u"2. Il responsabile del procedimento, identificato ai sensi"_s, true },
    { Chapter::CapoI, 22, 318, u"3. Oltre a quanto previsto nell'articolo 3, comma 4,"_s, true },
    { Chapter::CapoI, 23, 516, u"4. Nei casi in cui l'interessato debba presentare"_s, false },
    { Chapter::CapoI, 24, 40, u"Art. 4. Impedimento alla sottoscrizione."_s, false },
    { Chapter::CapoI, 25, 136, u"1. La dichiarazione di chi non sa o non può firmare"_s, false },
    { Chapter::CapoI, 26, 179, u"2. Il pubblico ufficiale attesta che la dichiarazione"_s, true },
    { Chapter::CapoI, 27, 68, u"Art. 5. Dichiarazioni sostitutive presentate da cittadini stranieri."_s, false },
    { Chapter::CapoI, 28, 230, u"1. Nel caso in cui le dichiarazioni sostitutive"_s, false },
    { Chapter::CapoI, 29, 437, u"2. I cittadini extracomunitari residenti in Italia"_s, false },
    { Chapter::CapoI, 30, 70, u"Art. 6. Disposizioni generali in materia di dichiarazioni sostitutive."_s, false },
    { Chapter::CapoI, 31, 158, u"1. Le dichiarazioni sostitutive di cui agli articoli 2"_s, false },
    { Chapter::CapoI, 32, 535, u"2. Le singole amministrazioni predispongono i moduli necessari"_s, false },
    { Chapter::CapoI, 33, 262, u"3. Le singole amministrazioni inseriscono nei moduli delle istanze"_s, false },
    { Chapter::CapoII, 1, 155,
        u"CAPO II. ACQUISIZIONE DIRETTA DI DOCUMENTI DA PARTE DELLE PUBBLICHE AMMINISTRAZIONI ED ESIBIZIONE DI DOCUMENTI DI RICONOSCIMENTO DA PARTE DEGLI INTERESSATI"_s,
        false },
    { Chapter::CapoII, 2, 88,
        u"Art. 7. Acquisizione diretta dei documenti ed esibizione di documenti di riconoscimento."_s, false },
    { Chapter::CapoII, 3, 487, u"1. Qualora l'interessato non intenda o non sia in grado"_s, false },
    { Chapter::CapoII, 4, 326, u"2. In tutti i casi in cui l'amministrazione procedente"_s, false },
    { Chapter::CapoII, 5, 327, u"3. I documenti trasmessi ad una pubblica amministrazione tramite fax,"_s, false },
    { Chapter::CapoII, 6, 497, u"4. Nei casi in cui l'amministrazione procedente acquisisce informazioni"_s, false },
    { Chapter::CapoII, 7, 230, u"5. Il rifiuto da parte del dipendente addetto"_s, true },
    { Chapter::CapoII, 8, 510, u"6. Ai fini del presente regolamento per documento amministrativo"_s, true },
    { Chapter::CapoII, 9, 95,
        u"Art. 8. Riservatezza dei dati contenuti nei documenti acquisiti dalla pubblica amministrazione."_s, false },
    { Chapter::CapoII, 10, 398, u"1. Al fine di tutelare la riservatezza dei dati"_s, false },
    { Chapter::CapoII, 11, 1235, u"2. E' fatto divieto ai direttori sanitari tenuti alla"_s, false },
    { Chapter::CapoII, 12, 63, u"Art. 9. Acquisizione di estratti degli atti dello stato civile."_s, false },
    { Chapter::CapoII, 13, 252, u"1. Gli estratti degli atti di stato civile sono richiesti"_s, false },
    { Chapter::CapoII, 14, 236, u"2. Al di fuori delle ipotesi di cui al comma 1"_s, false },
    { Chapter::CapoIII, 1, 105,
        u"CAPO III. ATTESTAZIONI DI SOGGETTI PRIVATI E CERTIFICATI NON SOSTITUIBILI CON ALTRI STRUMENTI DI CERTEZZA"_s,
        false },
    { Chapter::CapoIII, 2, 38, u"Art. 10. Certificati non sostituibili."_s, false },
    { Chapter::CapoIII, 3, 202, u"1. I certificati medici, sanitari, veterinari, di origine,"_s, true },
    { Chapter::CapoIII, 4, 340, u"2. Tutti i certificati medici e sanitari richiesti dalle"_s, true },
    { Chapter::CapoIV, 1, 28, u"CAPO IV. DISPOSIZIONI FINALI"_s, false },
    { Chapter::CapoIV, 2, 65, u"Art. 11. Controlli sul contenuto delle dichiarazioni sostitutive."_s, false },
    { Chapter::CapoIV, 3, 145, u"1. Le amministrazioni procedenti sono tenute a procedere ad idonei controlli,"_s,
        false },
    { Chapter::CapoIV, 4, 468, u"2. Quando i controlli di cui al comma 1 riguardano"_s, false },
    { Chapter::CapoIV, 5, 317, u"3. Fermo restando quanto previsto dall'articolo 26 della legge"_s, false },
    { Chapter::CapoIV, 6, 37, u"Art. 12. Certificati di abilitazione."_s, false },
    { Chapter::CapoIV, 7, 331,
        u"1. Quando è utilizzata ad indicare i titoli di abilitazione previsti dalla normativa vigente, la parola "_s,
        false },
    { Chapter::CapoIV, 8, 30, u"Art. 13. Abrogazione di norme."_s, false },
    { Chapter::CapoIV, 9, 380, u"1. In riferimento alle disposizioni dell'articolo 1 del presente regolamento,"_s,
        false },
    { Chapter::CapoIV, 10, 141, u"2. In riferimento alle disposizioni degli articoli 1 e 2"_s, false },
    { Chapter::CapoIV, 11, 96,
        u"3. In riferimento all'articolo 4 è abrogato l'articolo 20-bis della legge 4 gennaio 1968, n. 15."_s, false },
    { Chapter::CapoIV, 12, 168, u"4. In riferimento alla disposizione dell'articolo 6, comma 2,"_s, false },
    { Chapter::CapoIV, 13, 82, u"5. E' abrogato il decreto del Presidente della Repubblica 25 gennaio 1994, n. 130."_s,
        false },
    { Chapter::CapoIV, 14, 210, u"Il presente decreto, munito del sigillo dello Stato,"_s, false },
};

// Takes the numeral from the chapter's integer value minus one, so it relies on CapoI converting
// to 1 through CapoIV converting to 4. For example, CapoIII becomes 3, which gives index 2 and
// "Capo III". This is the same "Capo III #n" form the GAP lines carry.
QString nameOf(Chapter chapter)
{
    return u"Capo %1"_s.arg(QStringList { u"I"_s, u"II"_s, u"III"_s, u"IV"_s }.at(int(chapter) - 1));
}

// Iteration order for the tests that walk every chapter.
const Chapter chapters[] = { Chapter::CapoI, Chapter::CapoII, Chapter::CapoIII, Chapter::CapoIV };

// The chapter as it is kept in the repository, with a [[GAP ...]] line where the wording is missing.
QStringList sourceParagraphs(Chapter chapter)
{
    // The file name uses the same integer mapping, so CapoII reads capo2.txt. LEGISLATION_DATA_DIR
    // has to be a string literal macro so that it can join the literal beside it.
    QFile file(QStringLiteral(LEGISLATION_DATA_DIR "/capo%1.txt").arg(int(chapter)));
    // A failed open is a non-fatal failure and gives back an empty list. The caller's size
    // assertion then stops that chapter unless the shown list is empty too.
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    // Only a CRLF blank line splits the text, so a file saved with LF endings comes back as one
    // paragraph. Empty parts are kept, so a trailing separator adds an empty last paragraph.
    return QString::fromUtf8(file.readAll()).split(separator);
}

} // namespace

// Only present paragraphs are checked here; missing ones are checked in the next test.
TEST(RegulationChapters, EveryFoundParagraphHasItsStatedLengthAndOpening)
{
    int found = 0;
    for (const Paragraph& row : paragraphs) {
        if (row.missing) {
            continue;
        }
        SCOPED_TRACE((nameOf(row.chapter) + u" #"_s + QString::number(row.number)).toStdString());
        const QStringList shown = RegulationTexts::chapterParagraphs(row.chapter);
        // Guards the at() below. Without it, a chapter with fewer paragraphs than the row's
        // position would index out of range.
        ASSERT_GE(shown.size(), row.number);
        const QString& paragraph = shown.at(row.number - 1);
        EXPECT_EQ(paragraph.size(), row.length);
        // Prints the first 80 characters so that a mismatch shows which paragraph really sits at
        // that position.
        EXPECT_TRUE(paragraph.startsWith(row.opening)) << paragraph.left(80).toStdString();
        ++found;
    }
    // 65 rows minus 11 missing gives 54. This catches a row that was skipped by mistake.
    EXPECT_EQ(found, 54);
}

TEST(RegulationChapters, EveryMissingParagraphIsShownAsItsOpeningAndAMarkedSummary)
{
    int missing = 0;
    for (const Paragraph& row : paragraphs) {
        // value() returns an empty string past the end, so a short chapter makes the expectations
        // fail instead of crashing.
        const QString paragraph = RegulationTexts::chapterParagraphs(row.chapter).value(row.number - 1);
        SCOPED_TRACE((nameOf(row.chapter) + u" #"_s + QString::number(row.number)).toStdString());
        // Present paragraphs must carry neither the summary label nor a leftover GAP marker from
        // the kept file.
        if (!row.missing) {
            EXPECT_FALSE(paragraph.contains(u"Sintesi:"_s));
            EXPECT_FALSE(paragraph.contains(u"[[GAP"_s));
            continue;
        }
        ++missing;
        // Example: row CapoII #7 expects the paragraph to open with "5. Il rifiuto da parte del
        // dipendente addetto [...] [Sintesi: ".
        const QString marker = row.opening + u" [...] [Sintesi: "_s;
        ASSERT_TRUE(paragraph.startsWith(marker)) << paragraph.toStdString();
        EXPECT_TRUE(paragraph.endsWith(u".]"_s)) << paragraph.toStdString();
        // Takes everything after the marker and drops only the final ']', so the summary keeps its
        // closing '.'.
        const QString summary = paragraph.mid(marker.size(), paragraph.size() - marker.size() - 1);
        // Requires at least 40 characters, so an empty or token summary fails.
        EXPECT_GE(summary.size(), 40);
        // No brackets inside means the summary is the single bracket pair closing at the very end,
        // with nothing nested.
        EXPECT_FALSE(summary.contains(u'[') || summary.contains(u']'));
    }
    EXPECT_EQ(missing, 11);
}

TEST(RegulationChapters, ShownTextsFollowTheKeptChaptersGapForGap)
{
    // Anchored only at the start. Capture 1 is the "Capo <numeral> #<digits>" label and capture 2
    // is the quoted opening after `; opens "`. Because of the greedy .*, the last `; opens "` on
    // the line wins. Example: `[[GAP Capo II #7 x; opens "5. Il rifiuto"` captures "Capo II #7"
    // and "5. Il rifiuto".
    const QRegularExpression gapLine(uR"re(^\[\[GAP (Capo [IV]+ #\d+) .*; opens "([^"]+)")re"_s);
    int gaps = 0;
    for (Chapter chapter : chapters) {
        SCOPED_TRACE(nameOf(chapter).toStdString());
        const QStringList kept = sourceParagraphs(chapter);
        const QStringList shown = RegulationTexts::chapterParagraphs(chapter);
        // The shown list and the kept file must have the same paragraph count, so that position i
        // refers to the same paragraph in both.
        ASSERT_EQ(shown.size(), kept.size());
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const auto gap = gapLine.match(kept.at(i));
            if (!gap.hasMatch()) {
                // Paragraphs without a gap must match the file character for character.
                EXPECT_EQ(shown.at(i), kept.at(i));
                continue;
            }
            ++gaps;
            // Each GAP line must name its own 1-based position, so a label copied to the wrong
            // place fails.
            EXPECT_EQ(gap.captured(1), nameOf(chapter) + u" #"_s + QString::number(i + 1));
            EXPECT_TRUE(shown.at(i).startsWith(gap.captured(2) + u" [...] [Sintesi: "_s)) << shown.at(i).toStdString();
        }
    }
    // Must equal the 11 missing rows of the table.
    EXPECT_EQ(gaps, 11);
}

TEST(RegulationChapters, ParagraphsAreSeparatedByExactlyOneEmptyLine)
{
    struct Row {
        Chapter chapter;
        int paragraphs;
        QString heading;
        QString ending;
    };
    // Capo III ends in ".]" because its last paragraph, #4, is a missing one shown as a summary.
    // The paragraph counts are the per-chapter row counts of the table.
    const Row rows[] = {
        { Chapter::CapoI, 33, u"CAPO I. "_s, u"del presente regolamento."_s },
        { Chapter::CapoII, 14, u"CAPO II. "_s, u"finalità istituzionali."_s },
        { Chapter::CapoIII, 4, u"CAPO III. "_s, u".]"_s },
        { Chapter::CapoIV, 14, u"CAPO IV. "_s, u"di farlo osservare."_s },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row.chapter).toStdString());
        const QString text = RegulationTexts::chapterText(row.chapter);
        // Exactly n - 1 separators means there is none at the start or end of the text.
        EXPECT_EQ(text.count(separator), row.paragraphs - 1);
        EXPECT_TRUE(text.startsWith(row.heading));
        EXPECT_TRUE(text.endsWith(row.ending));
        // Apart from the separators the text holds no line break at all.
        QString withoutSeparators = text;
        // Each separator becomes a single character, so any CR or LF that is left is a stray
        // break. For instance, three CRLFs in a row leave "|\r\n".
        withoutSeparators.replace(separator, u"|"_s);
        EXPECT_FALSE(withoutSeparators.contains(u'\r'));
        EXPECT_FALSE(withoutSeparators.contains(u'\n'));
        // Ties chapterText and chapterParagraphs to the same paragraph count.
        EXPECT_EQ(RegulationTexts::chapterParagraphs(row.chapter).size(), row.paragraphs);
    }
}

TEST(RegulationChapters, TheCompleteChapterHasItsStatedSize)
{
    EXPECT_EQ(RegulationTexts::chapterText(Chapter::CapoIV).size(), 2550);
    qsizetype sum = 0;
    for (const Paragraph& row : paragraphs) {
        if (row.chapter == Chapter::CapoIV) {
            sum += row.length;
        }
    }
    // The Capo IV lengths in the table add up to 2498. Adding 13 separators of 4 characters gives
    // 2498 + 52 = 2550, so the table and the whole text must agree.
    EXPECT_EQ(sum + 13 * separator.size(), 2550);
}

TEST(RegulationChapters, ParagraphsHeldInPiecesReadAsOneParagraph)
{
    // Index 10 is Capo II paragraph #11, which the table lists at 1235 characters.
    const QString art8 = RegulationTexts::chapterParagraphs(Chapter::CapoII).value(10);
    // The first part is 608 characters and the rest is 627, and 608 + 627 = 1235. The join point
    // must be one space after a full stop, with no line break.
    EXPECT_TRUE(art8.left(608).endsWith(u"nei registri di nascita. "_s));
    EXPECT_TRUE(art8.mid(608).startsWith(u"Ai fini statistici, i direttori sanitari inviano"_s));
    EXPECT_EQ(art8.mid(608).size(), 627);

    // The quoted words are separate pieces. The two adjacent literals of the third piece
    // concatenate into one element, so there are seven pieces.
    const QStringList art12Pieces {
        u"1. Quando è utilizzata ad indicare i titoli di abilitazione previsti dalla normativa vigente, la parola "_s,
        u"\"certificato\""_s,
        u" viene sempre sostituita, qualora si riferisca ad atti rilasciati al termine di corsi di formazione o ad "
        u"atti di assenso all'esercizio di determinate attività, rispettivamente con le parole "_s,
        u"\"diploma\""_s,
        u" o "_s,
        u"\"patentino\""_s,
        u"."_s,
    };
    // The lengths add up to 331, the table's length for Capo IV paragraph #7. For example,
    // "\"certificato\"" is 1 + 11 + 1 = 13.
    const QList<int> pieceLengths { 104, 13, 190, 9, 3, 11, 1 };
    for (int i = 0; i < art12Pieces.size(); ++i) {
        EXPECT_EQ(art12Pieces.at(i).size(), pieceLengths.at(i));
    }
    // Joining with an empty string means the pieces must follow one another with nothing between
    // them.
    EXPECT_EQ(RegulationTexts::chapterParagraphs(Chapter::CapoIV).value(6), art12Pieces.join(QString()));
}

TEST(RegulationChapters, TypographyUsesPlainQuotesAndTheApostropheAccent)
{
    QString all;
    for (Chapter chapter : chapters) {
        all += RegulationTexts::chapterText(chapter);
    }
    // Single and double curly quotes and both angle quotes must be absent across all four chapters
    // joined together.
    for (QChar typographic : { QChar(0x2018), QChar(0x2019), QChar(0x201C), QChar(0x201D), QChar(0xAB), QChar(0xBB) }) {
        EXPECT_FALSE(all.contains(typographic)) << int(typographic.unicode());
    }
    // Equal counts hold only while each "ancorché" has one é and no other word has one. Any other
    // é raises the left side.
    EXPECT_EQ(all.count(u'é'), all.count(u"ancorché"_s));
    EXPECT_FALSE(all.contains(u'È'));
    // A capital accented E is written as E followed by an apostrophe; these three phrases must
    // appear in that form.
    for (const QString& capital : { u"E' fatto divieto"_s, u"E' abrogato"_s, u"E' fatto obbligo"_s }) {
        EXPECT_TRUE(all.contains(capital)) << capital.toStdString();
    }
}

TEST(GuidanceTopics, EachTopicIsItsHeadingAndBlocksOneEmptyLineApart)
{
    struct Row {
        GuidanceTopic topic;
        QString heading;
        int blocks;
    };
    const Row rows[] = {
        { GuidanceTopic::Chi, u"CHI HA DIRITTO ALL'AUTOCERTIFICAZIONE"_s, 7 },
        { GuidanceTopic::Cosa, u"CHE COSA SI PUO' DICHIARARE"_s, 37 },
        { GuidanceTopic::Dove, u"DOVE PRESENTARE LE AUTOCERTIFICAZIONI"_s, 4 },
        { GuidanceTopic::Quando, u"QUANDO RICORRERE ALL'AUTOCERTIFICAZIONE"_s, 5 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.heading.toStdString());
        const QString text = RegulationTexts::topicText(row.topic);
        // The heading is block 0 and must be followed directly by a separator.
        EXPECT_TRUE(text.startsWith(row.heading + separator));
        EXPECT_TRUE(text.endsWith(u'.'));
        // As with chapters, n blocks means exactly n - 1 separators.
        EXPECT_EQ(text.count(separator), row.blocks - 1);
        QString withoutSeparators = text;
        withoutSeparators.replace(separator, u"|"_s);
        // Replacing each separator first leaves only stray line breaks to find.
        EXPECT_FALSE(withoutSeparators.contains(u'\r') || withoutSeparators.contains(u'\n'));
        EXPECT_EQ(RegulationTexts::topicBlocks(row.topic).size(), row.blocks);
    }
}

TEST(GuidanceTopics, BlocksOpenWithTheirWordsAndQuotedBlocksStandWhole)
{
    struct Row {
        GuidanceTopic topic;
        int block; // the heading is block 0
        QString text;
        bool whole;
    };
    const Row rows[] = {
        { GuidanceTopic::Chi, 1, u"Le persone fisiche, dotate per lo Stato italiano della capacità"_s, false },
        { GuidanceTopic::Chi, 2, u"Qualora il minore è stato riconosciuto capace di partecipare"_s, false },
        { GuidanceTopic::Chi, 3,
            u"Possono avvalersi di tale facoltà anche i cittadini stranieri, secondo i seguenti criteri:"_s, true },
        { GuidanceTopic::Chi, 4,
            u"a) ai cittadini della Comunità europea si applicano le stesse modalità previste per i cittadini italiani;"_s,
            true },
        { GuidanceTopic::Chi, 5, u"b) anche i cittadini extracomunitari residenti in italia possono utilizzare"_s,
            false },
        { GuidanceTopic::Chi, 6, u"Per gli incapaci, in caso di incapacità assoluta provvedono"_s, false },
        { GuidanceTopic::Cosa, 1, u"I seguenti stati, fatti e qualità personali sono comprovati"_s, false },
        { GuidanceTopic::Cosa, 2, u"Tali dichiarazioni riguardano"_s, true },
        { GuidanceTopic::Cosa, 3, u"- data e luogo di nascita;"_s, true },
        { GuidanceTopic::Cosa, 7, u"- stato civile (celibe/nubile, coniugato, vedovo, separato, divorziato);"_s, true },
        { GuidanceTopic::Cosa, 13, u"- iscrizione in albi o elenchi tenuti dalla pubblica amministrazione;"_s, true },
        { GuidanceTopic::Cosa, 14,
            u"- titolo di studio o qualifica professionale posseduta; esami sostenuti; titolo di specializzazione, di abilitazione, di formazione, di aggiornamento e di qualificazione tecnica;"_s,
            true },
        { GuidanceTopic::Cosa, 15, u"- situazione reddituale o economica, anche ai fini della concessione"_s, false },
        { GuidanceTopic::Cosa, 19,
            u"- qualità di legale rappresentante di persone fisiche o giuridiche, di tutore, di curatore e simili;"_s,
            true },
        { GuidanceTopic::Cosa, 21, u"- tutte le posizioni relative all'adempimento degli obblighi militari"_s, false },
        { GuidanceTopic::Cosa, 24,
            u"- tutti i dati a diretta conoscenza dell'interessato contenuti nei registri dello stato civile;"_s,
            true },
        { GuidanceTopic::Cosa, 25, u"- i certificati, gli estratti e gli attestati necessari"_s, false },
        { GuidanceTopic::Cosa, 26, u"- i certificati, gli estratti e gli attestati che"_s, false },
        { GuidanceTopic::Cosa, 27, u"- i certificati, gli estratti dai registri dello stato civile"_s, false },
        { GuidanceTopic::Cosa, 28, u"Non possono essere sostituiti da altro documento o da dichiarazione"_s, false },
        { GuidanceTopic::Cosa, 29, u"- certificati medici;"_s, true },
        { GuidanceTopic::Cosa, 35, u"- certificati di brevetti."_s, true },
        { GuidanceTopic::Cosa, 36,
            u"Tuttavia i certificati medici e sanitari richiesti dalle istituzioni scolastiche"_s, false },
        { GuidanceTopic::Dove, 1, u"Le dichiarazioni sostitutive di certificazioni possono essere presentate a tutte"_s,
            false },
        { GuidanceTopic::Dove, 2, u"Le dichiarazioni sostitutive di certificazioni non possono essere fatte valere"_s,
            false },
        { GuidanceTopic::Dove, 3, u"Ciò vale, ad esempio, anche per il certificato di stato"_s, false },
        { GuidanceTopic::Quando, 1, u"Quando il cittadino intende presentare una istanza ad un ufficio pubblico"_s,
            false },
        { GuidanceTopic::Quando, 2,
            u"Le amministrazioni procedenti sono tenute a procedere ad idonei controlli, anche a campione, sulla veridicità delle dichiarazioni sostitutive."_s,
            true },
        { GuidanceTopic::Quando, 3,
            u"L'amministrazione procedente richiede direttamente all'amministrazione competente"_s, false },
        { GuidanceTopic::Quando, 4, u"Qualora dal controllo emerga la non veridicità del contenuto"_s, false },
    };
    for (const Row& row : rows) {
        // value() gives an empty string for a missing block, so a short topic fails on the
        // comparison instead of crashing.
        const QString block = RegulationTexts::topicBlocks(row.topic).value(row.block);
        SCOPED_TRACE(row.text.toStdString());
        // Whole rows must equal the block exactly. The other rows only fix the opening.
        if (row.whole) {
            EXPECT_EQ(block, row.text);
        } else {
            EXPECT_TRUE(block.startsWith(row.text)) << block.toStdString();
            // The block must run more than 20 characters past the given opening. For a
            // 60-character opening, the block needs at least 81 characters, so a block cut off at
            // its opening fails.
            EXPECT_GT(block.size(), row.text.size() + 20);
        }
    }
}

// Each row names text that must continue inside a block instead of starting a block of its own.
TEST(GuidanceTopics, JoinedBlocksContinueOnTheSameLineAfterOneBlank)
{
    struct Row {
        GuidanceTopic topic;
        int block;
        QString second;
    };
    const Row rows[] = {
        { GuidanceTopic::Cosa, 1, u"La sottoscrizione delle dichiarazioni sostitutive di certificazioni"_s },
        { GuidanceTopic::Quando, 4, u"Inoltre, le dichiarazioni mendaci, la falsità negli atti"_s },
    };
    for (const Row& row : rows) {
        const QString block = RegulationTexts::topicBlocks(row.topic).value(row.block);
        // indexOf gives -1 when the text is absent.
        const qsizetype at = block.indexOf(row.second);
        // A position above 1 means the text was found and that the two characters before it exist.
        ASSERT_GT(at, 1) << block.toStdString();
        // The earlier sentence must end in a full stop and a single space, with no line break
        // before the continuation.
        EXPECT_EQ(block.mid(at - 2, 2), u". "_s);
    }
}
