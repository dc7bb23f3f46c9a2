#pragma once

#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

// The information box, shown modally by the archive window: a picture, a link to the program's
// web page and an OK button, which Escape presses too. The system places it. The link is a button:
// it takes the pointer, and the keyboard after OK.
class QLabel;

class frmInfoVNB : public VernuboWindow {
    Q_OBJECT

public:
    explicit frmInfoVNB(Windows& windows);

    const Controls& controls() const { return m_controls; }

    static const QString& webAddress();

    // Opens the web page in the system's browser; whatever goes wrong there is not reported and
    // the box stays open.
    void OpenWebPage();

private:
    void setLinkColour(const QColor& colour);

    Controls m_controls;
    QLabel* m_link = nullptr; // the address, shown by the button that opens it
};
