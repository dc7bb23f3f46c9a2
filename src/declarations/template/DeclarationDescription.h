#pragma once

#include "declarations/index/ImportedInput.h"
#include "declarations/template/DeclarationPage.h"
#include "platform/ControlRow.h"
#include "platform/ProgramTitle.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// A caption that an option sets: its masculine and feminine text.
struct GenderedCaption {
    QString control;
    QString masculine;
    QString feminine;
};

// Words a page prints that follow a group's choice without standing on the sheet (the child in
// the consent sentence): the neutral form until an option of the group is chosen. A page pattern
// reads them by name, as it reads a caption.
struct GenderedWords {
    QString name;
    QString neutral;
    QString masculine;
    QString feminine;
};

// A pair of options in a frame on the sheet ("Sesso" with "M" over "F"): choosing one sets the
// gendered captions. Neither option is chosen when the window opens. The frame and its options are
// control rows like every other control of the sheet.
struct OptionGroup {
    QString masculine = QStringLiteral("optMaschio");
    QString feminine = QStringLiteral("optFemmina");
    QList<GenderedCaption> captions;
    QList<GenderedWords> words;
    bool focusesSurname = true; // the choice puts the focus in txtCognome
    QString focuses = {}; // the input the choice puts the focus in instead (empty: as focusesSurname says)
    bool enterMovesOn = true; // Enter on an option moves to the next control
    QList<ControlRow> rows = optionFrame(QStringLiteral("frmSesso"), { 7080, 120 }); // frame first

    // The frame (735 by 855 twips at position on the sheet) with its caption and the two options,
    // "M" over "F", named as the group names them.
    static QList<ControlRow> optionFrame(const QString& frame, QPoint position,
        const QString& masculine = QStringLiteral("optMaschio"), const QString& feminine = QStringLiteral("optFemmina"),
        const QString& caption = QStringLiteral("Sesso"));

    // A second pair in a picture box of its own (box on the sheet, the rest in the box): "M" and
    // "F" either side of an arrow that points at the line whose words they choose.
    struct ArrowBox {
        QRect box;
        QColor background;
        int arrowLeft;
        QRect masculine;
        QRect feminine;
        QString arrow = QStringLiteral(":/declarations/freccia.svg"); // the red arrow unless one is named
        // What a screen reader calls the box and its options, naming whose sex they choose: the
        // letters alone would say the same as the declarant's "M" and "F".
        QString spokenBox;
        QString spokenMasculine;
        QString spokenFeminine;
    };
    static QList<ControlRow> arrowBox(const QString& masculine, const QString& feminine, const ArrowBox& layout);
};

// The declarant's sex: "Il sottoscritto" / "La sottoscritta" and the window's birth wording, in
// the frame "Sesso" at position on the sheet.
OptionGroup sexOptions(const QString& masculineBirth = QStringLiteral("nato a"),
    const QString& feminineBirth = QStringLiteral("nata a"), QPoint position = { 7080, 120 });

// The print command's messages. The defaults are the certification declarations'.
struct PrintMessages {
    QString incompleteFirst
        = QStringLiteral("Per stampare l'autocertificazione è necessario riempire il modello in tutte le sue parti.");
    QString confirmationSubject = QStringLiteral("Stampa Autocertificazione");
    QString printerErrorFirst = QStringLiteral("Impossibile stampare l'autocertificazione corrente.");
    QString printerErrorSecond = QStringLiteral("La stampante potrebbe non essere configurata correttamente.");
    bool cancelFocusesSurname = true; // Cancel on the incomplete-data message puts the focus in txtCognome
};

// The eleven inputs every declaration window has, the birth data before the residence: the order
// in which the print command tests them, and the tab order of a sheet that reads them so.
QStringList commonInputs();
// The same inputs with the residence before the birth data: the order in which "Vuota" empties
// them, and the tab order of a sheet that names the residence first.
QStringList residenceFirstInputs();

// One declaration window: its texts, its sheet and its printed pages, as data. The template builds
// the window from it; a window that really differs adds a subclass of DeclarationWindow.
struct DeclarationDescription {
    QString name; // frmNascita
    QString caption = programTitle(QStringLiteral("Dichiarazione Sostitutiva di Certificazione"));
    int helpTopic = 1005;
    QSize panelSize { 9255, 6315 }; // Picture2, twips
    QSize clientSize { 9435, 6450 }; // the window's inside when restored from maximized, twips

    QList<ControlRow> sheet; // the controls on the white sheet Picture1, in twips on the sheet
    QList<OptionGroup> optionGroups { sexOptions() };
    QStringList tabOrder = commonInputs(); // the options follow, unless it names them itself
    QStringList capitals { ImportedInput::txtProv }; // typed a to z become capitals
    // The most characters an input holds where the box's own limit is not right (a line box 32,767,
    // a multi-line box 65,535).
    QHash<QString, int> maxLengths { { ImportedInput::txtProv, 2 } };
    QStringList multiLineEnterMovesOn; // multi-line inputs where Enter moves on instead of breaking the line
    // Controls of the sheet over which a mouse move does what a move over the background does: close
    // the window when the close is armed, else turn the bar's captions black (Label21, txtCodFisc).
    QStringList backgrounds;

    QPoint closePosition { 8400, 5535 }; // the two door pictures, on Picture2
    int closedDoorSize = 495;
    QPoint closeCaptionPosition { 8370, 6030 };

    QList<QStringList> requiredGroups { commonInputs() }; // each group tested in turn
    QStringList resetList = residenceFirstInputs();
    PrintMessages messages;

    DeclarationPage page;

    // Inputs of the window's own (txtCodFisc): in the tab order just before the place of signing,
    // tested by the print command after the common inputs, and emptied by "Vuota" after them.
    void addOwnInputs(const QStringList& inputs);
};
