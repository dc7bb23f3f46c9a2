#!/usr/bin/python3
"""Runs the window-state test program on a desktop of its own, as a user's desktop asks of it; the
test program of texts dragged from another program too (DraggedFromAnotherProgramTest.cpp), on X and
on Wayland (wayland-plain).

wayland: a private X server (Xvfb) with weston on it, through weston's X11 back end, which gives
weston a seat (a keyboard and a pointer) and so its desktop's own key bindings; the program runs on
Wayland alone, with no X server in its environment. It presses weston's keys itself, as X key events
sent into weston's window on the X server that VERNUBO_TEST_SEAT_DISPLAY names (xdotool), and weston
answers with its own configures. weston posts a protocol error to a window that answers a state with a
size the state does not allow, and Qt's Wayland platform ends the program on it: the test then fails
with the program's status and weston's message. weston also writes each message it takes from the
program or sends it to its log (its proto scope), which the test reads (VERNUBO_TEST_COMPOSITOR_LOG)
to know what weston has been shown.
wayland-plain: the same desktop, where the program sees what weston shows: the X server keeps its
screen in a file in the X window dump format (VERNUBO_TEST_SCREEN), weston's screen at its top left
corner, which weston draws without the GPU's emulation (pixman), its background in one colour, with no
panel, no on-screen keyboard and no animations.
x: the same program on that X server alone, through X (xcb), with no window manager.
All with a private session bus.
Usage: check-window-states.py wayland|wayland-plain|x XVFB WESTON PROGRAM [ARGUMENTS...]. Every wait
is bounded and every process it starts is ended (private_desktop.py).
"""

import os
import sys

from private_desktop import Failure, PrivateDesktop

WAIT = 20.0  # seconds for the X server and the compositor to start
PROGRAM_WAIT = 120.0  # seconds for the program to end, the sanitizer build's run included
SOCKET = "vernubo-window-states"
# weston's plain desktop, with no animations: a closed window fades away where it was, still in its
# colours at first.
PLAIN_INI = """[shell]
background-color=0xff3c1e5a
panel-position=none
startup-animation=none
close-animation=none
[input-method]
path=
"""


def main(mode, xvfb, weston, program, arguments):
    environment = dict(os.environ)
    with PrivateDesktop("vernubo-window-states-", environment, WAIT) as desktop:

        def fail(message):
            # weston's own messages; its protocol log only serves the test's waits.
            desktop.show_logs(leaving_out="][proto] ")
            print(message, file=sys.stderr)
            return 1

        plain = mode == "wayland-plain"
        screen = os.path.join(desktop.folder, "screen")
        try:
            if plain:
                os.mkdir(screen)
            display = desktop.start_x(xvfb, arguments=["-fbdir", screen] if plain else [])
        except Failure:
            return fail("the X server did not start")
        # A display with no session bus would have libdbus start one through it for the program.
        try:
            desktop.start_session_bus()
        except Failure:
            return fail("the session bus did not start")

        if mode != "x":
            # weston's window takes the whole X screen at its top left corner, so that a place on the
            # compositor's screen is the same place on the X server's; a screen larger than any window
            # of the program, so that each one grows when it fills it.
            options = ["--width=1024", "--height=768", "--logger-scopes=log,proto"]
            if plain:
                ini = os.path.join(desktop.folder, "weston.ini")
                with open(ini, "w") as written:
                    written.write(PLAIN_INI)
                options += ["--use-pixman", "--config=" + ini]
                environment["VERNUBO_TEST_SCREEN"] = os.path.join(screen, "Xvfb_screen0")
            try:
                desktop.start_weston(weston, SOCKET, "x11", display, options)
            except Failure:
                return fail("weston did not start")
            environment.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET, VERNUBO_TEST_SEAT_DISPLAY=display,
                               VERNUBO_TEST_COMPOSITOR_LOG=os.path.join(desktop.folder, "weston.log"))
        else:
            environment.update(QT_QPA_PLATFORM="xcb", DISPLAY=display)

        status = desktop.run([program] + arguments, environment, PROGRAM_WAIT)
        if status is None:
            return fail("the program did not end")
        return fail("the program failed with status %d" % status) if status != 0 else 0


if __name__ == "__main__":
    if len(sys.argv) < 5 or sys.argv[1] not in ("wayland", "wayland-plain", "x"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]))
