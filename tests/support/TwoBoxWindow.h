#pragma once

#include "support/TestServices.h"
#include "windowing/ControlTable.h"
#include "windowing/VernuboWindow.h"

#include <QApplication>
#include <QLineEdit>

#include <span>

// The small window the windowing tests build their controls in, as the windows build theirs: a
// dialog of the program named "prova" with two text boxes, txtUno above txtDue, on the right of its
// panel, after the rows a test puts before them (picture buttons on the left, say); a test may also
// leave the boxes out. It shows only when the test shows it.
struct TwoBoxWindow {
    TestServices t;
    VernuboWindow window { t.windows, shape() };
    Controls controls;

    explicit TwoBoxWindow(QList<ControlRow> rows = {}, bool withBoxes = true)
    {
        if (withBoxes) {
            rows.append({ QStringLiteral("txtUno"), ControlKind::TextBox, QRect(2000, 300, 1500, 300) });
            rows.append({ QStringLiteral("txtDue"), ControlKind::TextBox, QRect(2000, 900, 1500, 300) });
        }
        controls = buildControls(window.panel(), std::span<const ControlRow>(rows.begin(), rows.size()));
    }

    QLineEdit* first() const { return controls.get<QLineEdit>(QStringLiteral("txtUno")); }
    QLineEdit* second() const { return controls.get<QLineEdit>(QStringLiteral("txtDue")); }

    // Shown and active, as the user finds it.
    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    static WindowSpec shape()
    {
        WindowSpec made;
        made.name = QStringLiteral("prova");
        made.caption = QStringLiteral("prova");
        made.kind = WindowKind::Dialog;
        made.helpTopic = 1013;
        made.size = QSize(4000, 2500);
        return made;
    }
};
