#pragma once

#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

// The program-information screen, opened from the start screen in its place: when it closes ("Chiudi",
// Escape or the window's close control) the start screen comes back.
class Autore : public VernuboWindow {
    Q_OBJECT

public:
    explicit Autore(Windows& windows);

    const Controls& controls() const { return m_controls; }

    static const QString& noWarrantyNotice();

protected:
    void formUnload() override;

private:
    Controls m_controls;
};
