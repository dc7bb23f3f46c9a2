#pragma once

#include "shell/BannerScroll.h"
#include "shell/ProgramEnd.h"
#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

class QTimer;

// The start screen: the program's first window, with its scrolling banner and the buttons that
// open the main window, the information screen and the help, or end the program.
class frmVernubo3 : public VernuboWindow {
    Q_OBJECT

public:
    frmVernubo3(Windows& windows, ProgramEnd endProgram);

    const Controls& controls() const { return m_controls; }

    // One tick of Timer1: the banner moves one step to the left.
    void ScrollBanner();

protected:
    void formUnload() override;

private:
    void connectHandlers();
    void hoverWord(const QString& up, const QString& down);
    void resetHover();
    // Shows another window of the program and closes the start screen, in that order, so the
    // program always has a window open.
    void openAndLeave(const QString& window);

    Controls m_controls;
    QTimer* m_timer1 = nullptr;
    ProgramEnd m_endProgram;
    int m_bannerLeft = banner::startLeft; // twips, relative to the viewport
    bool m_leaving = false;
};
