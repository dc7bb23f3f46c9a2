#pragma once

#include <QWidget>

// The focus frame: a dashed line of black on white, which shows on the black windows, the grey panels
// and the white sheets alike. It lies over the controls around it but takes no mouse event, so that a
// move over it still reaches what lies under it.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shows the focus frame along the inner edge of `framed` while `taker` has the focus, and takes it
// away when the focus goes: for a control whose own look says nothing of the focus (a text that is
// only read, a panel that stands for its picture). Without the focus the control looks as before.
void showFocusOn(QWidget* taker, QWidget* framed);
