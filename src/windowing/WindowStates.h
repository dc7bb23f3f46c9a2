#pragma once

class QApplication;

// One rule for the states of every window the program or Qt shows (the program's windows, the message
// boxes, the help, the save dialog and Qt's own questions inside it), found as each one is first
// shown, so that no series of maximise, full screen and their undoing, from the title bar or the
// desktop's keys, ends the program or loses what was typed in a window:
//
// - A window is never maximised and full screen at once: it leaves full screen. weston gives a
//   window that is full screen and no longer maximised no size at all, and ends the program whatever
//   size it then shows.
// - A window of fixed size (its smallest and largest size are one, as in the dialogs) and a message
//   box stay in the normal state, shown where they were, and offer no maximise in a title bar the
//   window system draws. A request to maximise one or show it full screen is withdrawn, and a size
//   the window system gives one in the normal state is answered with its own. On Wayland the
//   compositor carries such a request out whatever size the window says it keeps, and ends the program
//   unless the window then takes the very size it was given (Qt keeps the surface within the limits it
//   tells the compositor): there the window tells the compositor its fixed size as it is first shown,
//   so that a compositor that places windows as they first show (one that tiles the others) keeps it
//   at its size above them, and from its first frame on its surface may take any size, with the
//   window's controls where they were, until the request is withdrawn.
//
// The rule gives no size to a window that may take any. A window of the kind that fills the
// screen (WindowKind::FullScreen: the start screen, the main window, the declarations) comes back
// from maximised at its design size where it filled the screen before it was first maximised:
// VernuboWindow::changeEvent gives it that size as the window system restores it. Otherwise it takes
// the size the window system gives it.
//
// Installed once on the application, before any window, with keepWindowsExposedWhileFramesAreLate
// called before the application is made.
void keepWindowsInOneState(QApplication& application);

// Qt 6.4's Wayland platform takes a window for hidden from the moment the compositor has not shown its
// last frame within 100 ms until it does. Meanwhile the window still takes the size of each state the
// compositor gives it, but tells the compositor nothing of its new geometry and keeps what it paints
// back. On a busy machine it then shows weston a maximised state at the size it had before, or leaves
// full screen, asked to be maximised as well, before it has shown itself in both states (weston then
// gives it a maximised state of no size); either way weston ends the program. Turned off here, before
// the application is made (Qt reads it as it makes each window): a window is taken for hidden only
// where the compositor says so, and a late frame only puts the next one off.
void keepWindowsExposedWhileFramesAreLate();
