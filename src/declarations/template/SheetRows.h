#pragma once

#include "platform/ControlRow.h"

#include <QHash>
#include <QList>
#include <QString>

// The pieces a declaration sheet is made of, so that each window lists only where its pieces
// stand. Positions are twips on the sheet Picture1.
namespace sheet {

inline const QColor Navy { 0x00, 0x00, 0x80 };
inline const QColor TitleBlue { 0x00, 0x00, 0xC0 };
inline const QColor Red { 0xFF, 0x00, 0x00 };
inline const QColor Yellow { 0xFF, 0xFF, 0x00 };

// lblTitolo: the title, blue, centred, in the window's font (Times New Roman 12 bold).
ControlRow title(const QString& text, const QRect& twips);
// Label35, the legal basis in two centred lines, and the blue rule Line1 under it.
QList<ControlRow> legalBasis(int top, int ruleTop = 1080);
// A navy sheet label (lblIo, lblNasc, lblRisiedi, lblIndi, "il", "CAP", "n." ...) in the row whose
// inputs start at top.
ControlRow words(const QString& name, const QString& text, int x, int top);
// A punctuation label of the row whose inputs start at top: commas, parentheses and full stops, in
// the font its name has on the sheet.
ControlRow mark(const QString& name, const QString& text, int x, int top);
// A single-line input with its dashed guide line under it and, for the inputs that have one, its
// red hint ("(cognome)") under that. The guide under txtQua ends with a comma. An input of the
// window's own names its guide (otherwise name + "Guide") and what the guide ends with, if anything.
QList<ControlRow> input(
    const QString& name, int x, int top, int width, const QString& guide = {}, const QString& guideEnd = {});
// Gives the inputs named in heights boxes of those heights in twips instead of the usual 285: a sheet
// whose boxes are not all of one height. Their guides and hints stay where they were.
void setInputHeights(QList<ControlRow>& rows, const QHash<QString, int>& heights);
// An editable choice list (txtCodFisc, cboParente) in the inputs' font, its entries in order, none
// chosen and its text empty when the window opens.
ControlRow choiceList(const QString& name, const QStringList& items, const QRect& twips);
// The row that names the declarant: lblIo, the surname and the name, and the comma after them.
QList<ControlRow> nameRow(int top, int surnameX = 1920, int surnameWidth = 2535, int nameX = 4800);
// Where the pieces of the four-row identity block stand (name; birth; residence; address) in the
// windows that name the declarant in full. The defaults are the most common places.
struct IdentityBlockLayout {
    int nameTop = 1200;
    int surnameX = 1920;
    int surnameWidth = 2535;
    int nameX = 4800;
    int birthTop = 1860;
    int residenceTop = 2520;
    int addressTop = 3240;
    int placeOfBirthX = 1320;
    int placeOfBirthWidth = 3255;
    int townX = 1440;
    int provinceX = 4920;
    int provinceWidth = 675;
    int closingBracketX = 5580;
    int provinceCommaX = 5700;
    int capCaptionX = 6000;
    int capX = 6480;
    int capCommaX = 7500;
    int numberCaptionX = 5520;
    int numberCommaX = 6600;
};
QList<ControlRow> identityBlock(const IdentityBlockLayout& layout);

// Label21, the sanctions sentence in two lines.
ControlRow sanctions(int top);
// Label13 "DICHIARA", centred.
ControlRow heading(int top, int x = 120, int width = 7815);
// Label14: the fixed declared fact shown under "DICHIARA".
ControlRow fact(const QString& text, int top);
ControlRow fact(const QString& text, const QRect& twips);
// A multi-line free text (txtCodFisc) holding its design text. Where no statement stands over it, it
// is named for screen readers after what the declarant writes there: the heading "DICHIARA" above
// it says nothing of that.
ControlRow freeText(const QString& text, const QRect& twips, const QString& spokenName = {});
// The place and date of signing (txtQua, txtOggi, the full stop Label38) and the signature line
// Line2 with "(FIRMA)" captionBelowLine twips under it, at the bottom of the sheet.
QList<ControlRow> signing(int quaWidth = 2295, int top = 5400, int captionBelowLine = 45);

// The row of the control named name, for a window that sets one of its values apart from what the
// piece that made it gives (a taller box, a caption of its own). The row must be there.
ControlRow& rowNamed(QList<ControlRow>& rows, const QString& name);

} // namespace sheet
