#pragma once

#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

#include <array>
#include <utility>

class QTimer;

// The illustrated page on the euro: the euro sign, the table of the fixed rates and a slideshow
// that every three seconds shows the next of eight banknote-and-coin pairs. Closing it ("Chiudi",
// Escape or the window's close control) brings a fresh converter back.
class frmInfoEuro : public VernuboWindow {
    Q_OBJECT

public:
    explicit frmInfoEuro(Windows& windows, QWidget* parent = nullptr);

    // One step of the slideshow; Timer1 calls it every 3000 ms.
    void Timer1_Timer();

protected:
    void formUnload() override;

private:
    Controls m_controls;
    // Banknote and coin of each pair, in pair order.
    std::array<std::pair<QWidget*, QWidget*>, 8> m_pairs {};
    QTimer* m_timer = nullptr;
};
