#pragma once

#include "support/ServiceDoubles.h"
#include "windowing/VernuboWindow.h"
#include "windowing/Windows.h"

#include <QApplication>

// The doubles of every platform service (ServiceDoubles) and the window slots with a modal runner
// that only shows the modal window, so that a test can drive it and close it.
struct TestServices : ServiceDoubles {
    Windows windows { services };

    // The windows print on the given printer (a QtPagePrinter writing a PDF, say).
    explicit TestServices(Printer* printing = nullptr)
        : ServiceDoubles(printing)
    {
        windows.setModalRunner([](QWidget& window) {
            if (auto* vernubo = qobject_cast<VernuboWindow*>(&window)) {
                vernubo->showWindow();
            } else {
                window.show();
            }
        });
    }
    ~TestServices()
    {
        windows.closeAll();
        QApplication::processEvents();
    }
};
