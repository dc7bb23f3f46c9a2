#pragma once

#include "shell/ProgramEnd.h"
#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

#include <QList>

class QTimer;

// The main window: the hub with its menu of seven items, the doors to the working windows, the
// catalogue of the thirty declarations and the blinking decree reference.
class frmVernubo : public VernuboWindow {
    Q_OBJECT

public:
    frmVernubo(Windows& windows, ProgramEnd endProgram);

    const Controls& controls() const { return m_controls; }

    // One tick of Timer1.
    void BlinkDprImages();

    void ShowCatalogue();
    void OpenChosenDeclaration();

protected:
    void formUnload() override;

private:
    // One item of the side menu and the pictures of its looks.
    struct MenuItem {
        QString cover = {}; // the cover that takes the mouse for the item's pictures: the item's button
        QString name = {}; // the button's name: large items the words of the title, a small one where
                           // its caption breaks its words over two lines
        QString title = {}; // the title picture or the caption, which answers as the cover does
        QString normal = {}; // the picture of the normal look
        QString hover = {}; // small items: the highlight picture
        QString caption = {}; // small items: the caption label, opaque while highlighted
        QString outline = {}; // large items: the highlight outline
        QString pressed = {}; // the picture a press shows
        bool releaseRestores = true; // the release hides the press picture and shows the one it replaced
        QString pressReplaces = {}; // the picture a press hides
        std::function<void()> action = {};
    };

    void buildMenu();
    void connectHandlers();
    bool isHighlighted(const MenuItem& item) const;
    void showNormalLook(const MenuItem& item);
    void HighlightMenuItem(const MenuItem& item);
    void ResetMenuHighlight();
    void press(const MenuItem& item);
    void release(const MenuItem& item);
    void setCaptionOpaque(const QString& caption, bool opaque);
    void hideTip();
    void hideCatalogue();
    // Marks the window as left through a door, shows the target and closes. A door to a window
    // the program does not have does nothing.
    void takeDoor(const QString& window);

    Controls m_controls;
    QList<MenuItem> m_menu;
    QTimer* m_timer1 = nullptr;
    ProgramEnd m_endProgram;
};
