#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The texts a page reads from its window at the moment of printing: the inputs by name
// ("txtCognome") and the gendered captions ("lblIo", "lblNasc"), exactly as they stand; a check
// box reads "1" while it is ticked and nothing otherwise.
using FieldValues = QHash<QString, QString>;

// One line of a printed page, as data: its text, where it stands, its size and the empty lines
// after it. The text is a pattern: "{txtNome}" stands for the text of that input or caption as it
// stands at the moment of printing, "{^txtCognome}" for it in capitals; everything else is
// printed as written.
struct PageLine {
    QString text;
    int tab = 0; // the tab column it starts at (column 1 is the margin); 0: at the margin
    double size = 0; // points; 0: the size of the part of the page it belongs to
    int gap = 0; // empty lines after it, in its own size
    bool wrapped = false; // a word-wrapped paragraph from 600 twips instead of one fixed line
    bool bold = false;
    bool italic = false;
    // A second text on the same line at its own tab column (a value beside its label); the empty
    // lines follow it. 0: none.
    int secondTab = 0;
    QString secondText = {};
    // The line prints only while this check box is ticked (empty: always).
    QString onlyWhen = {};
};
using PageLines = QList<PageLine>;

// Lines at the margin, each followed by the same number of empty lines.
PageLines marginLines(const QStringList& texts, int gap = 1);

// The two lines of the consent to the processing of personal data, the first opening with
// subject (a pattern: "{lblIo}" on the filled page, "Il/La sottoscritto/a" on the blank model).
PageLines consentLines(const QString& subject, int firstGap, int secondGap);

// The place and date of signing on the filled page, in points, two empty lines after it.
PageLines placeAndDateLines(double size);

// Everything that tells one declaration's printed pages from another's. Every line of both pages
// is data; the defaults are the pages of the certification declarations, and a window states only
// where its pages differ.
struct DeclarationPage {
    // Both pages.
    PageLines titleLines; // bold, in titleSize
    double titleSize = 16;
    PageLines legalBasis = standardLegalBasis(); // 10 points
    int filledRuleLength = 105; // underscores of the rule under the legal basis
    int blankRuleLength = 105;
    PageLines footnotes = standardFootnote(); // 10 points, under the short rule

    // The filled declaration.
    int filledTopGap = 2; // empty lines above the title
    QString identity; // a pattern: IdentityFull, IdentityResidenceOnly, IdentityBirthOnly or the window's own
    QString sanctionsClause = QStringLiteral(
        ", a conoscenza delle sanzioni previste dall'art. 26 della legge 15/1968 e dal 3° comma dell'art. "
        "11 del d.p.r. 403/1998 in caso di dichiarazioni false¹,");
    QString filledHeading = QStringLiteral("DICHIARA");
    PageLines facts; // what the declarant declares, 14 points unless a line says otherwise
    PageLines filledConsent = consentLines(QStringLiteral("{lblIo}"), 0, 2);
    PageLines filledPlaceAndDate = placeAndDateLines(14);
    int filledSignatureGap = 9;
    PageLines filledExtraFootnotes; // after the footnotes on the filled page

    // The blank model.
    int blankTopGap = 1;
    PageLines blankIdentity = standardBlankIdentity(); // 14 points unless a line says otherwise
    QString blankHeading = QStringLiteral("DICHIARA");
    int blankHeadingGap = 1; // empty lines after it, in its size
    PageLines blankFacts; // the lines to fill in by hand, 14 points
    PageLines blankConsent = consentLines(QStringLiteral("Il/La sottoscritto/a"), 1, 2);
    int blankPlaceAndDateGap = 4;
    int blankSignatureGap = 7;
    PageLines blankExtraFootnotes;

    static PageLines standardLegalBasis();
    static PageLines standardFootnote();
    static PageLines standardBlankIdentity();
};

// The parts of the dotted identity lines that the windows whose declarant is named otherwise
// ("Il sottoscritto", longer blanks, the mark "²") change.
struct BlankIdentityParts {
    QString subject = QStringLiteral("Il/La sottoscritto/a");
    QString birth = QStringLiteral("nato/a a");
    int nameDots = 31;
    int placeDots = 35;
    QString mark = QStringLiteral("¹");
};

// The five identity lines with dotted blanks that most blank models print, each followed by one
// empty line.
PageLines dottedIdentityLines(const BlankIdentityParts& parts);

// The three identity variants of the filled declaration: what stands between the declarant's name
// and the sanctions clause.
extern const QString IdentityFull;
extern const QString IdentityResidenceOnly;
extern const QString IdentityBirthOnly;

// A run of n full stops, n underscores: the placeholders and rules of the pages.
QString dots(int n);
QString underscores(int n);

// "LUOGO E DATA:" with the rules to write the place and the date on, 88 characters.
QString blankPlaceAndDate();

// Fills a pattern in one pass: a value that itself holds "{...}" is printed as typed.
QString composeText(const QString& pattern, const FieldValues& values);

// The identity paragraph: subject, surname in capitals, name, the variant and the sanctions clause.
QString identityParagraph(const DeclarationPage& page, const FieldValues& values);
