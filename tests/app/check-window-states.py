#!/usr/bin/python3
"""Runs the window-state test program on a desktop of its own, as a user's desktop asks of it.

wayland: a private X server (Xvfb) with weston on it, through weston's X11 back end, which gives
weston a seat (a keyboard and a pointer) and so its desktop's own key bindings; the program runs on
Wayland alone, with no X server in its environment. It presses weston's keys itself, as X key events
sent into weston's window on the X server that VERNUBO_TEST_SEAT_DISPLAY names (xdotool), and weston
answers with its own configures. weston posts a protocol error to a window that answers a state with a
size the state does not allow, and Qt's Wayland platform ends the program on it: the test then fails
with the program's status and weston's message. weston also writes each message it takes from the
program or sends it to its log (its proto scope), which the test reads (VERNUBO_TEST_COMPOSITOR_LOG)
to know what weston has been shown.
x: the same program on that X server alone, through X (xcb), with no window manager.
Usage: check-window-states.py wayland|x XVFB WESTON PROGRAM [ARGUMENTS...]. Every wait is bounded and
every process it starts is ended.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WAIT = 20.0  # seconds for the X server and the compositor to start
PROGRAM_WAIT = 120.0  # seconds for the program to end, the sanitizer build's run included
SOCKET = "vernubo-window-states"


def read_display(fd):
    got = b""
    deadline = time.monotonic() + WAIT
    while not got.endswith(b"\n"):
        if not select.select([fd], [], [], max(0.0, deadline - time.monotonic()))[0]:
            return None
        chunk = os.read(fd, 64)
        if not chunk:
            return None
        got += chunk
    return ":" + got.decode().strip()


def main(mode, xvfb, weston, program, arguments):
    folder = tempfile.mkdtemp(prefix="vernubo-window-states-")
    processes = []
    log = open(os.path.join(folder, "weston.log"), "w+")

    def start(command, **kwargs):
        process = subprocess.Popen(command, start_new_session=True, **kwargs)
        processes.append(process)
        return process

    def fail(message):
        log.seek(0)
        # weston's own messages; its protocol log only serves the test's waits.
        sys.stderr.write("".join(line for line in log if "][proto] " not in line))
        print(message, file=sys.stderr)
        return 1

    try:
        environment = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        for variable in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
            environment[variable] = os.path.join(folder, variable.lower())
            os.mkdir(environment[variable], 0o700)
        read, write = os.pipe()
        start([xvfb, "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
              pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        display = read_display(read)
        os.close(read)
        if display is None:
            return fail("the X server did not start")

        if mode == "wayland":
            # weston's window takes the whole X screen at its top left corner, so that a place on the
            # compositor's screen is the same place on the X server's; a screen larger than any window
            # of the program, so that each one grows when it fills it.
            start([weston, "--backend=x11-backend.so", "--socket=" + SOCKET, "--idle-time=0",
                   "--width=1024", "--height=768", "--logger-scopes=log,proto"],
                  env=dict(environment, DISPLAY=display), stdout=log, stderr=subprocess.STDOUT)
            socket = os.path.join(environment["XDG_RUNTIME_DIR"], SOCKET)
            deadline = time.monotonic() + WAIT
            while not os.path.exists(socket):
                if processes[-1].poll() is not None or time.monotonic() > deadline:
                    return fail("weston did not start")
                time.sleep(0.05)
            environment.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET, VERNUBO_TEST_SEAT_DISPLAY=display,
                               VERNUBO_TEST_COMPOSITOR_LOG=log.name)
        else:
            environment.update(QT_QPA_PLATFORM="xcb", DISPLAY=display)

        try:
            status = subprocess.run([program] + arguments, env=environment, timeout=PROGRAM_WAIT).returncode
        except subprocess.TimeoutExpired:
            return fail("the program did not end")
        return fail("the program failed with status %d" % status) if status != 0 else 0
    finally:
        for process in reversed(processes):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        log.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) < 5 or sys.argv[1] not in ("wayland", "x"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]))
