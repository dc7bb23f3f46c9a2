#pragma once

#include "app/ServerSocket.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <optional>

// The X client the program asks an X server with before Qt opens its own connection (chosenPlatform):
// it opens the display and sends the authorisation as the X client library does, and reads the
// server's answer to the connection setup. It is the program's own, not libxcb's, which gives no
// deadline to a server that never answers and no reason for a refusal.

// What an X server did when a client opened a connection to it.
enum class XServerState {
    Answers,
    Silent, // it said nothing within the wait it was given (a stopped or hung server)
    // There is no such display: nothing takes connections there, its name is none an X client can
    // open, or its server has no screen of that number.
    Absent,
    Unauthorised, // it refused the connection for want of authorisation
    Refuses, // it refused the connection for another reason (its limit of clients)
};

// The Xauthority file an X client reads its authorisation from: the file XAUTHORITY names (`named`, when
// set), else ".Xauthority" in the home folder; empty where there is neither.
QByteArray xAuthorityFile(const std::optional<QByteArray>& named, const std::optional<QByteArray>& home);

// An entry of an Xauthority file: an authorisation for the displays of one address.
struct XAuthorityEntry {
    quint16 family = 0; // how `address` is written: XAuthorityLocal, XAuthorityWild, an internet family
    QByteArray address;
    QByteArray number; // the display number, in decimal; empty: every display of the address
    QByteArray name; // the kind of authorisation, "MIT-MAGIC-COOKIE-1"
    QByteArray data;
};
constexpr quint16 XAuthorityInternet = 0;
constexpr quint16 XAuthorityInternet6 = 6;
constexpr quint16 XAuthorityLocal = 256; // this machine, by its host name
constexpr quint16 XAuthorityWild = 65535; // any address

// The entries of an Xauthority file's `contents`, up to the first that is cut short.
QList<XAuthorityEntry> xAuthorityEntries(const QByteArray& contents);

// The authorisation an X client sends to the server at `address` (of `family`) for the display
// `number`, chosen among `entries` as the X client library does: the first entry of a kind it can
// send whose address is that one (or any) and whose display number is that one (or any), the kind
// XDM-AUTHORIZATION-1 before MIT-MAGIC-COOKIE-1.
std::optional<XAuthorityEntry> xAuthorityFor(
    const QList<XAuthorityEntry>& entries, quint16 family, const QByteArray& address, const QByteArray& number);

// A display name as the X client library (libxcb 1.15) reads it: [protocol/][host]:number[.screen], the
// protocol up to the last slash, the host up to the last colon, the number and the screen read as
// strtoul reads them, into an int.
struct XDisplayName {
    std::optional<QByteArray> protocol;
    QByteArray host;
    int number = 0;
    int screen = 0;
};

// The display name `display` read as the X client library reads it; none where it cannot read it.
std::optional<XDisplayName> xDisplayName(const QByteArray& display);

// What the X server `display` names (":0", ":1.0", "unix:0", "host:0") does when a client opens a
// connection within `wait`, sending the authorisation the Xauthority file `xAuthority` holds for it.
// A display where nothing takes the connection, a name an X client cannot open, and a screen the
// server does not have are absent; a server that takes the connection and says nothing by the deadline
// is silent. A connection closed before any answer is asked again once, within the same deadline.
//
// The connection it answered is handed to `connection` when one is given, to be kept until the program
// has a connection of its own: an X server whose last client leaves resets itself (Xvfb and Xorg by
// default) or ends (-terminate), and a client that connects just then is turned away with its connection
// closed (with Xvfb 21.1 a third of the connections made at once after the last client left were
// closed; those made later waited for the reset and were answered). Where the server has room for one
// client alone, it turns a second connection away, and the one answered is closed and `connection` is
// -1: the program then takes the one client slot as any X client does, and the server, which has all
// its other slots taken, neither resets nor ends meanwhile. `connection` is -1 too where no connection
// was answered; without `connection` the answered connection is closed.
XServerState xServerState(const QByteArray& display, const QByteArray& xAuthority = {},
    std::chrono::milliseconds wait = serverWait, int* connection = nullptr);
