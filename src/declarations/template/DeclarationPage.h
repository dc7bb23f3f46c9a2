#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The texts a page reads from its window at the moment of printing: the inputs by name
// ("txtCognome") and the gendered captions ("lblIo", "lblNasc"), exactly as they stand.
using FieldValues = QHash<QString, QString>;

// A line printed at a tab column (column 1 is the left margin).
struct TabLine {
    QString text;
    int tab = 1;
};

// One item of the declared fact on the filled page. Its text is a pattern: "{txtNome}" stands for
// the text of that input or caption, "{^txtCognome}" for it in capitals; everything else is
// printed as written.
struct FactItem {
    QString pattern;
    bool wrapped = false; // a word-wrapped paragraph instead of a plain line
    int tab = 0; // a plain line at this tab column (0: at the margin)
    double size = 0; // a plain line in this size, the page going on at 14 points after it (0: 14)
};

// Everything that tells one declaration's printed pages from another's. The defaults are the page
// of the certification declarations; a window states only where its pages differ.
struct DeclarationPage {
    // Both pages.
    QList<TabLine> titleLines;
    double titleSize = 16;
    QList<TabLine> legalBasis = standardLegalBasis();
    int filledRuleLength = 105; // underscores of the rule under the legal basis
    int blankRuleLength = 105;
    QStringList footnoteLines = standardFootnote();

    // The filled declaration.
    QString identity; // a pattern: IdentityFull, IdentityResidenceOnly, IdentityBirthOnly or the window's own
    QString sanctionsClause = QStringLiteral(
        ", a conoscenza delle sanzioni previste dall'art. 26 della legge 15/1968 e dal 3° comma dell'art. "
        "11 del d.p.r. 403/1998 in caso di dichiarazioni false¹,");
    QString filledHeading = QStringLiteral("DICHIARA");
    QList<FactItem> facts;
    int filledSignatureGap = 9;
    QStringList filledExtraFootnoteLines; // printed after the footnote on the filled page

    // The blank model.
    QStringList blankIdentityLines = standardBlankIdentity();
    QString blankHeading = QStringLiteral("DICHIARA");
    QStringList blankFactLines;
    QString blankConsentSubject = QStringLiteral("Il/La sottoscritto/a");
    int blankPlaceAndDateGap = 4;
    int blankSignatureGap = 7;
    QStringList blankExtraFootnoteLines;

    static QList<TabLine> standardLegalBasis();
    static QStringList standardFootnote();
    static QStringList standardBlankIdentity();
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

// The five identity lines with dotted blanks that most blank models print.
QStringList dottedIdentityLines(const BlankIdentityParts& parts);

// The three identity variants of the filled declaration: what stands between the declarant's name
// and the sanctions clause.
extern const QString IdentityFull;
extern const QString IdentityResidenceOnly;
extern const QString IdentityBirthOnly;

// A run of n full stops, n underscores: the placeholders and rules of the pages.
QString dots(int n);
QString underscores(int n);

// Fills a pattern in one pass: a value that itself holds "{...}" is printed as typed.
QString composeText(const QString& pattern, const FieldValues& values);

// The identity paragraph: subject, surname in capitals, name, the variant and the sanctions clause.
QString identityParagraph(const DeclarationPage& page, const FieldValues& values);
