#pragma once

class QWidget;

// Keeps a window of fixed size (a window of the program, a message box) in the normal state, where
// it stays, never hidden and shown again. A request to maximise it or show it full screen, whoever
// makes it (the title bar Qt draws on Wayland, the compositor's own keys), is withdrawn.
//
// On Wayland the compositor may carry out such a request whatever size the window says it keeps,
// and ends the program with a protocol error unless the window then takes the very size it was
// given. So there the window's surface may take any size the compositor gives it, with the
// window's controls as they were, until the request is withdrawn and the window has its own size
// again at the place it had.
void keepFixedSize(QWidget& window);

// Keeps a window that may fill the screen from being maximised and full screen at once when it was
// full screen first: it leaves full screen then. weston gives such a window, once it is no longer
// maximised, no size at all for its full screen, and ends the program whatever size it shows.
void keepOneFillingState(QWidget& window);
