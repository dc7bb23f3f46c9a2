#pragma once

#include "declarations/template/DeclarationWindow.h"

#include <QList>

class QLabel;
class ShapeOutline;

// The frame of the declarations in lieu of the act of notoriety: the declaration window with a
// second side turned over the sheet, the space reserved to the receiving office. An arrow on the
// front turns the sheet; the back arrow turns it back. While the office side shows, "Importa Dati"
// and "Vuota" are hidden and "Stampa" prints the office's page, after its own confirmation,
// instead of the declaration.
//
// A window with more pages on the sheet (frmCommerci's second page) adds them with addPage(): the
// sheet shows at most one of them at a time, turning to the front hides them all, and the pointer
// crossing them resets the looks like the panel does. A page that shows keeps what it covers out of
// the keyboard's reach (CoveringPanel): the focus on the sheet beneath goes to the page's first
// control.
class NotorietyWindow : public DeclarationWindow {
    Q_OBJECT

public:
    NotorietyWindow(Windows& windows, DeclarationDescription description, QWidget* parent = nullptr);

    void turnToOfficeSide(); // imgFuoco, lblSpazio
    void turnToFront(); // Image3
    bool officeSideShowing() const;

protected:
    bool printsOtherPage() const override { return officeSideShowing(); }
    void printOtherPage() override;
    // "Vuota" always leaves the front page showing.
    void cleared() override { turnToFront(); }
    void backgroundMoved(QWidget* over) override;

    // A page that covers the sheet like the office side, hidden at opening, and the control that
    // takes the focus when the page comes over it (nullptr: the page's first Tab stop).
    void addPage(QWidget* page, QWidget* firstControl = nullptr);
    // Shows this page (nullptr: the front) and hides every other one.
    void showOnly(QWidget* page);

private:
    void setFrontCommandsVisible(bool visible);
    void setSpaceHintColour(const QColor& colour);

    QWidget* m_officeSide;
    QList<QWidget*> m_pages;
    QLabel* m_spaceHint;
    QLabel* m_stampHint;
    ShapeOutline* m_backFrame;
};
