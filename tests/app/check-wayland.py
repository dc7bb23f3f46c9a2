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
every process it starts is ended.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WAIT = 20.0  # seconds for the compositor to open its socket
PROGRAM_WAIT = 240.0  # seconds for the program to end, the sanitizer build's run behind --late included
SOCKET = "vernubo-wayland"


def main(weston, program, arguments, late=None):
    folder = tempfile.mkdtemp(prefix="vernubo-wayland-")
    compositor = None
    proxy = None
    log = None
    try:
        environment = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        for variable in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
            environment[variable] = os.path.join(folder, variable.lower())
            os.mkdir(environment[variable], 0o700)
        log = open(os.path.join(folder, "weston.log"), "w+")
        # A screen larger than any window of the program, so that each one grows when it fills it.
        compositor = subprocess.Popen(
            [weston, "--backend=headless-backend.so", "--socket=" + SOCKET, "--idle-time=0",
             "--width=1024", "--height=768"],
            env=environment, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        socket = os.path.join(environment["XDG_RUNTIME_DIR"], SOCKET)
        deadline = time.monotonic() + WAIT
        while not os.path.exists(socket):
            if compositor.poll() is not None or time.monotonic() > deadline:
                log.seek(0)
                sys.stderr.write(log.read())
                print("weston did not start", file=sys.stderr)
                return 1
            time.sleep(0.05)
        if late is not None:
            proxy = subprocess.Popen(
                [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "late-compositor.py"),
                 socket + "-late", socket, late], start_new_session=True)
            deadline = time.monotonic() + WAIT
            while not os.path.exists(socket + "-late"):
                if proxy.poll() is not None or time.monotonic() > deadline:
                    print("the late compositor did not start", file=sys.stderr)
                    return 1
                time.sleep(0.05)

        # The headless back end has no keyboard, and Qt's Wayland text input asks the keyboard at every
        # key a test types: the compose input method, which asks nothing of the compositor, stands in.
        environment.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET + ("-late" if late is not None else ""),
                           QT_IM_MODULE="compose")
        try:
            status = subprocess.run([program] + arguments, env=environment, timeout=PROGRAM_WAIT).returncode
        except subprocess.TimeoutExpired:
            print("the program did not end", file=sys.stderr)
            status = 1
        if status != 0:
            log.seek(0)
            sys.stderr.write(log.read())
        return status
    finally:
        for server in (proxy, compositor):
            if server is not None:
                try:
                    os.killpg(server.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                server.wait()
        if log is not None:
            log.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    late = sys.argv.pop(1)[len("--late="):] if len(sys.argv) > 1 and sys.argv[1].startswith("--late=") else None
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:], late))
