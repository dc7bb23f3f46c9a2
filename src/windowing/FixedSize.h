#pragma once

class QWidget;

// Keeps a window of fixed size in the normal state. On Wayland Qt draws the title bar itself, with
// a maximise button on every window, and a compositor that has a window of fixed size fill the
// screen ends the program with a protocol error when the window keeps its size. So a request to
// maximise the window or show it full screen, whoever makes it, is withdrawn: the window is shown
// afresh in the normal state, with its size, its controls and what was typed in them.
void keepFixedSize(QWidget& window);
