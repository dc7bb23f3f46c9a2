#pragma once

#include "app/ServerSocket.h"

#include <QByteArray>

#include <chrono>

// The Wayland client the program asks a compositor with before Qt's Wayland platform connects
// (chosenPlatform): a compositor that takes the connection and never answers (a stopped or hung one)
// would keep Qt waiting for ever, showing nothing, and one that closes it would end Qt.

// Whether a Wayland compositor can be reached at a socket.
enum class WaylandState {
    Listens, // it answers
    Absent, // nothing listens there: no socket, or one left behind by a compositor that is gone
    Forbidden, // the folder of the socket, or the socket, is closed to this user
    Silent, // it said nothing within the wait it was given (a stopped or hung compositor)
    Closed, // it took the connection and closed it before it answered
};

// Whether a compositor answers on the Unix socket at `path` within `wait`: a file that is no socket, or a
// socket left behind by a compositor that is gone, is no Wayland. It is asked a round trip, as a Wayland
// client's first (wl_display.sync, whose callback's done event answers it), and the connection is closed
// again once answered.
WaylandState waylandState(const QByteArray& path, std::chrono::milliseconds wait = serverWait);

// Whether a connection this process holds to the Wayland compositor listening at the path `socket` has
// been closed by the compositor.
bool waylandConnectionClosed(const QByteArray& socket);
