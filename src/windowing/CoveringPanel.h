#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// A panel that lies over other controls of its window while it shows: a page raised over a sheet,
// a text over a list of buttons, the catalogue over the main window's menu. The controls it lies
// over are then out of the keyboard's reach, as they are out of the mouse's: Tab, Shift+Tab and
// Enter pass them by, so nothing typed lands where nobody sees it and no focus frame is drawn for
// them across the panel. When the panel goes, they are Tab stops again, as they were; where two
// shown panels lie over a control, it comes back only when both have gone.
//
// The panel lies over the controls beside it (children of its parent) stacked under it whose place
// meets its own, and over everything inside them. A control that has the focus as the panel comes
// hands it to the panel's first control: the one named, else the panel's first Tab stop after it
// in the window's Tab order.
class CoveringPanel : public QObject {
    Q_OBJECT

public:
    // Watches the panel from now on, for as long as it lives.
    static void watch(QWidget* panel, QWidget* firstControl = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CoveringPanel(QWidget* panel, QWidget* firstControl);
    // Whether a panel of the control's window that shows lies over it.
    static bool covers(const QWidget* control);
    bool showing() const;
    bool liesOver(const QWidget* control) const;
    void update();
    void handOnFocus(QWidget* focus);

    QWidget* m_panel;
    QPointer<QWidget> m_firstControl;
};
