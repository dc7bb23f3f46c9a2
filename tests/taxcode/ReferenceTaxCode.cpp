/*
 * Recomputes the tax code by the slow route, as a yardstick for ComputeTaxCode. It cleans the
 * surname and name and builds their three-letter parts, then adds the year, the month letter, the
 * day part and the place part from the register, and appends the check character from CHKFISC.
 * Each helper works on whole copies of its text. The register is searched by asking Loc1 to Loc13
 * in order: once for the place part, then once each for the postal code and the prefix. Messages
 * go through the given MessageBoxes in the order the program must show them.
 */
#include "ReferenceTaxCode.h"

#include "support/CalculatorRoutines.h"
#include "support/RegisterSlices.h"

#include "platform/BlankTrim.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramTitle.h"
#include "taxcode/BirthDate.h"

namespace {

using SliceOperation = std::string_view (*)(std::string_view, std::string_view, int, int);
// Asked front to back; the first slice that gives a non-empty answer is taken, and the later
// slices are not asked.
const SliceOperation slicesInOrder[]
    = { Loc1, Loc2, Loc3, Loc4, Loc5, Loc6, Loc7, Loc8, Loc9, Loc10, Loc11, Loc12, Loc13 };

// Upper-cases one character at a time, so each character maps to exactly one and the length never
// changes: ß stays ß instead of becoming SS.
QString plainUpperCase(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        result.append(c.toUpper());
    }
    return result;
}

// Expects text already upper-cased, since only capital accented letters are matched. Blanks,
// apostrophes, hyphens and dots are dropped, and the grave-accented vowels and É become plain
// letters. Any other character, accented or not, passes unchanged.
QString plainDropSigns(const QString& upperCased)
{
    QString result;
    for (const QChar c : upperCased) {
        if (c == u' ' || c == u'\'' || c == u'-' || c == u'.') {
            continue;
        }
        if (c == u'À') {
            result += u'A';
        } else if (c == u'È' || c == u'É') {
            result += u'E';
        } else if (c == u'Ì') {
            result += u'I';
        } else if (c == u'Ò') {
            result += u'O';
        } else if (c == u'Ù') {
            result += u'U';
        } else {
            result += c;
        }
    }
    return result;
}

QString plainCleanNamePart(const QString& text)
{
    // Upper-cases, then trims, then drops signs, so inner blanks vanish only in the last step: "de
    // la" ends as DELA.
    return plainDropSigns(trimBlanks(plainUpperCase(text)));
}

bool plainIsVowel(QChar c)
{
    return QStringLiteral("AEIOU").contains(c);
}

bool plainIsConsonant(QChar c)
{
    return QStringLiteral("BCDFGHJKLMNPQRSTVWXYZ").contains(c);
}

// Takes the first consonantsWanted characters that are not vowels, digits and signs included. With
// four of them it keeps the first, third and fourth: GIANFRANCO with 4 gives G,N,F,R and so GFR.
// Otherwise it tops up to three with characters that are not consonants, in text order, and pads
// with X. So EVA gives V then E,A, and so VEA; O gives OXX; R2 gives R,2 then 2, so R22. An empty
// text stays empty, with no padding.
QString plainNameCode(const QString& cleaned, int consonantsWanted)
{
    QString consonants;
    for (const QChar c : cleaned) {
        if (consonants.size() < consonantsWanted && !plainIsVowel(c)) {
            consonants += c;
        }
    }
    if (consonants.size() == 4) {
        return QString(consonants.at(0)) + consonants.at(2) + consonants.at(3);
    }
    QString part = consonants;
    for (const QChar c : cleaned) {
        if (part.size() < 3 && !plainIsConsonant(c)) {
            part += c;
        }
    }
    part.truncate(3);
    if (!part.isEmpty()) {
        part = part.leftJustified(3, u'X');
    }
    return part;
}

// Month 1 gives A and 12 gives T; any other number gives an empty text, and the code is then
// simply one character short.
QString plainMonthLetter(long long month)
{
    return month >= 1 && month <= 12 ? QString(QStringLiteral("ABCDEHLMPRST").at(month - 1)) : QString();
}

// For a woman the day becomes its number plus 40, so "7" gives 47. For a man the typed text is
// kept as it is. In both cases a single character gets a leading zero, so "7" gives 07 and "07"
// stays.
QString plainDayPart(const QString& dayText, bool woman)
{
    QString part = woman ? QString::number(leadingNumber(dayText) + 40) : dayText;
    if (part.size() == 1) {
        part.prepend(u'0');
    }
    return part;
}

// Cuts to 18 characters before dropping signs, so the limit counts the blanks and apostrophes as
// typed. "Castrocaro Terme e Terra del Sole" keeps "CASTROCARO TERME E" and ends as
// CASTROCAROTERMEE.
QString plainNormalise(const QString& typed)
{
    return plainDropSigns(plainUpperCase(typed).left(18));
}

// Gives nothing for an empty name, or when the name or province holds a NUL or a code above 0x7e,
// so the Latin-1 conversion below only sees those characters. Each slice gets the name, the
// province, the name's length and the field. As the callers use it, field 1 gives the place part
// of the code, 2 the postal code and 3 the prefix.
QString plainLookup(const QString& name, const QString& province, int field)
{
    if (name.isEmpty()) {
        return QString();
    }
    for (const QChar c : name + province) {
        if (c.unicode() == 0 || c.unicode() > 0x7e) {
            return QString();
        }
    }
    const QByteArray asciiName = name.toLatin1();
    const QByteArray asciiProvince = province.toLatin1();
    for (const SliceOperation slice : slicesInOrder) {
        const std::string_view answer = slice(std::string_view(asciiName.constData(), asciiName.size()),
            std::string_view(asciiProvince.constData(), asciiProvince.size()), static_cast<int>(name.size()), field);
        if (!answer.empty()) {
            return QString::fromLatin1(answer.data(), static_cast<qsizetype>(answer.size()));
        }
    }
    return QString();
}

// Upper-cases the caller's Localita in place, and the caller sees the change. A province that is
// not two capitals A to Z gets the message, but the lookup still runs. An empty province gets no
// message.
QString plainAskRegister(QString& Localita, const QString& Pr, int field, MessageBoxes& messages)
{
    Localita = plainUpperCase(Localita);
    const QString province = plainUpperCase(Pr);
    const bool twoCapitals = province.size() == 2 && province.at(0) >= u'A' && province.at(0) <= u'Z'
        && province.at(1) >= u'A' && province.at(1) <= u'Z';
    if (!province.isEmpty() && !twoCapitals) {
        messages.show(
            QStringLiteral("Inserire le due lettere relative alla Provincia."), MessageCode::Ok, programTitle());
    }
    return plainLookup(plainNormalise(Localita), province, field);
}

} // namespace

// Stops early when the province, after ROMA becomes RM, is not two characters long, and puts the
// focus on the province box. Otherwise a code is always built, and the completeness test then
// decides whether that code or the placeholder is given.
TaxCodeOutcome ReferenceTaxCode(const TaxCodeInputs& in, MessageBoxes& messages)
{
    TaxCodeOutcome outcome;
    const QString surname = plainCleanNamePart(in.surname);
    const QString name = plainCleanNamePart(in.name);
    const QString year = in.year.right(2);
    const bool woman = in.sex.startsWith(u'F');
    outcome.dayPart = plainDayPart(in.day, woman);

    // Only ROMA is turned into RM, and only for the place part; the postal code and prefix lookups
    // below get the province as typed.
    QString province = in.province.toUpper();
    if (province == QStringLiteral("ROMA")) {
        province = QStringLiteral("RM");
    }
    // The day part is already set when this returns, so the caller keeps it even with no code.
    if (province.size() != 2) {
        messages.show(QStringLiteral("Nome della Provincia errato. E' necessario immettere la sigla corretta."),
            MessageCode::OkInformation, programTitle(QStringLiteral("Dati inesatti")));
        outcome.focus = QStringLiteral("txtProv");
        return outcome;
    }

    // A place that is not found leaves #### in the code, which makes CHKFISC answer ***** instead
    // of a letter.
    QString cadastral = plainLookup(plainNormalise(in.municipality), province, 1);
    if (cadastral.isEmpty()) {
        cadastral = QStringLiteral("####");
    }
    QString code = plainNameCode(surname, 3) + plainNameCode(name, 4) + year + plainMonthLetter(leadingNumber(in.month))
        + *outcome.dayPart + cadastral;
    // CHKFISC takes its argument by reference and upper-cases it, so it gets a copy, and code
    // keeps the fifteen characters the answer is appended to.
    QString copy = code;
    code += CHKFISC(copy);

    // Checked after the code is built. A surname or name of signs only, such as "'", cleans to
    // empty and ends here with the placeholder code and an empty sentence.
    const bool complete = !surname.isEmpty() && !name.isEmpty() && !in.sex.toUpper().isEmpty()
        && !in.municipality.toUpper().isEmpty() && !in.province.toUpper().isEmpty();
    if (!complete) {
        messages.show(QStringLiteral(
                          "Per ottenere il Codice Fiscale è necessario immettere tutti i dati nelle apposite caselle."),
            MessageCode::OkInformation, programTitle(QStringLiteral("Dati mancanti")));
        outcome.code = taxCodePlaceholder;
        outcome.sentence = QString();
        return outcome;
    }
    outcome.code = code;

    QString localita = in.municipality;
    const QString postCode = plainAskRegister(localita, in.province, 2, messages);
    // Each lookup starts from the place as typed; the first call left localita upper-cased.
    localita = in.municipality;
    const QString prefix = plainAskRegister(localita, in.province, 3, messages);
    // A blank postal code gives an empty sentence, even when a prefix was found.
    if (trimBlanks(postCode).isEmpty()) {
        outcome.sentence = QString();
    } else {
        outcome.sentence = QStringLiteral("Il CAP del Comune di nascita è ") + postCode
            + QStringLiteral(" mentre il suo prefisso telefonico è ") + prefix + QStringLiteral(".");
    }
    return outcome;
}
