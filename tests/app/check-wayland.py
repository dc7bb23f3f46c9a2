#!/usr/bin/python3
"""Runs a window test program on Wayland alone, under a compositor of its own.

Starts weston with its headless back end (no screen, no input device, no X server beside it) in a
private runtime folder, runs PROGRAM there on Qt's Wayland platform and ends the compositor again.
weston posts a protocol error to a window that answers a maximised or full-screen state with another
size than the one it was given, and Qt's Wayland platform ends the program on it: the test then fails
with the program's status and weston's message.
With --late=SECONDS the program reaches weston through late-compositor.py, which passes on everything
weston sends that much later, as a compositor answers on a busy machine.
Usage: check-wayland.py [--late=SECONDS] WESTON PROGRAM [ARGUMENTS...]. Every wait is bounded and
every process it starts is ended (private_desktop.py).
"""

import os
import sys

from private_desktop import Failure, PrivateDesktop

WAIT = 20.0  # seconds for the compositor to open its socket
PROGRAM_WAIT = 240.0  # seconds for the program to end, the sanitizer build's run behind --late included
SOCKET = "vernubo-wayland"


def main(weston, program, arguments, late=None):
    environment = dict(os.environ)
    with PrivateDesktop("vernubo-wayland-", environment, WAIT) as desktop:
        try:
            # A screen larger than any window of the program, so that each one grows when it fills it.
            desktop.start_weston(weston, SOCKET, "headless", arguments=["--width=1024", "--height=768"])
        except Failure as failure:
            desktop.show_logs()
            print("weston did not start: %s" % failure, file=sys.stderr)
            return 1
        socket = SOCKET
        if late is not None:
            folder = desktop.environment["XDG_RUNTIME_DIR"]
            late_socket = os.path.join(folder, SOCKET + "-late")
            proxy = desktop.start(
                [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "late-compositor.py"),
                 late_socket, os.path.join(folder, SOCKET), late])
            try:
                desktop.wait_for_socket(proxy, late_socket, "the late compositor")
            except Failure as failure:
                print("the late compositor did not start: %s" % failure, file=sys.stderr)
                return 1
            socket = SOCKET + "-late"

        # The headless back end has no keyboard, and Qt's Wayland text input asks the keyboard at every
        # key a test types: the compose input method, which asks nothing of the compositor, stands in.
        environment.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket, QT_IM_MODULE="compose")
        status = desktop.run([program] + arguments, environment, PROGRAM_WAIT)
        if status is None:
            print("the program did not end", file=sys.stderr)
            status = 1
        if status != 0:
            desktop.show_logs()
        return status


if __name__ == "__main__":
    late = sys.argv.pop(1)[len("--late="):] if len(sys.argv) > 1 and sys.argv[1].startswith("--late=") else None
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:], late))
