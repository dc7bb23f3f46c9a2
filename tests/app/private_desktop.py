"""The servers of a desktop of a test's own, for the scripts that run a program on one.

A PrivateDesktop makes a private folder with the runtime, configuration, cache and data folders its
programs get (XDG_RUNTIME_DIR, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME), and starts in it what
a script asks for: an X server (Xvfb, which names its display through -displayfd), weston with its
headless or its X11 back end (waited for until its socket is there), a session bus (with the
accessibility bus where asked). Every process it starts runs in a session of its own
(start_new_session=True), so that nothing that happens to the script's own process group (a shell that
ends and wakes it, a stop) reaches it, and is ended with everything it started by a kill of that
session when the desktop ends. Every wait is bounded by a deadline; a server that does not start in
time fails with Failure, and the servers' logs are shown on the standard error where a script asks for
them (show_logs).
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The folders of the desktop's own that its programs get, in place of the user's.
FOLDERS = ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME")
# How often a wait for something that tells nobody (a file that appears) looks again.
POLL_S = 0.05


class Failure(Exception):
    """What a script waited for did not come in time."""


def wait_for(what, probe, timeout, every=POLL_S):
    """Returns probe()'s first true answer, asking again every so many seconds until the time is up;
    fails naming what. A probe that raises (an object that went away while it was read) is asked
    again."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("waited %.0f s in vain for %s" % (timeout, what))
        time.sleep(every)


class PrivateDesktop:
    """The private folder and the servers in it, ended together (a context manager).

    environment is the mapping of variables the desktop's programs get: os.environ itself for a
    script that talks to the servers from its own process (over AT-SPI), else a copy. It gains the
    private folders and loses the user's DISPLAY and WAYLAND_DISPLAY; a script sets them for what it
    starts. wait bounds every wait for a server, in seconds."""

    def __init__(self, prefix, environment, wait):
        self.environment = environment
        self.wait = wait
        self.folder = tempfile.mkdtemp(prefix=prefix)
        self.processes = []
        self.logs = []
        for variable in ("DISPLAY", "WAYLAND_DISPLAY"):
            environment.pop(variable, None)
        for variable in FOLDERS:
            environment[variable] = os.path.join(self.folder, variable.lower())
            os.mkdir(environment[variable], 0o700)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        """Ends every process the desktop started, with all they started, and removes the folder."""
        for process in reversed(self.processes):
            self.end_process(process)
        self.processes = []
        for log in self.logs:
            log.close()
        self.logs = []
        shutil.rmtree(self.folder, ignore_errors=True)

    def start(self, command, **kwargs):
        """Starts command in a session of its own, to be ended with the desktop."""
        process = subprocess.Popen(command, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    @staticmethod
    def end_process(process):
        """Ends a process the desktop started and everything in its session. A process already
        waited for is left alone: its number may be another's by now."""
        if process.returncode is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        process.wait()

    @staticmethod
    def wait_for_end(process, timeout):
        """Whether process ends within timeout seconds. It is not waited for, so that its number
        still names its session, which end_process then ends."""
        if process.returncode is not None:
            return True
        ended = os.pidfd_open(process.pid)
        try:
            return bool(select.select([ended], [], [], timeout)[0])
        finally:
            os.close(ended)

    def log(self, name):
        """A file in the private folder for a server's output, shown by show_logs."""
        log = open(os.path.join(self.folder, name), "w+")
        self.logs.append(log)
        return log

    def show_logs(self, leaving_out=None):
        """Writes the servers' logs on the standard error, without the lines that hold leaving_out."""
        for log in self.logs:
            log.flush()
            log.seek(0)
            sys.stderr.write("".join(line for line in log if leaving_out is None or leaving_out not in line))

    def read_line(self, fd, what):
        """The first line a server writes on fd, within the desktop's wait."""
        got = b""
        deadline = time.monotonic() + self.wait
        while not got.endswith(b"\n"):
            if not select.select([fd], [], [], max(0.0, deadline - time.monotonic()))[0]:
                raise Failure("no answer from " + what)
            chunk = os.read(fd, 256)
            if not chunk:
                raise Failure(what + " ended before it answered")
            got += chunk
        return got.decode().strip()

    def start_told(self, command, what, option):
        """Starts a server that writes one line (its display, its address) on the file descriptor that
        option names, and returns that line."""
        read, write = os.pipe()
        try:
            self.start(command + [option % write], pass_fds=[write], env=self.environment,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            os.close(write)
        try:
            return self.read_line(read, what)
        finally:
            os.close(read)

    def start_x(self, xvfb="Xvfb", screen="1280x1024x24", arguments=()):
        """Starts an X server (Xvfb) and returns its display name, ":N"."""
        command = [xvfb, "-screen", "0", screen, "-nolisten", "tcp"] + list(arguments) + ["-displayfd"]
        return ":" + self.start_told(command, "the X server", "%d")

    def start_weston(self, weston, socket, backend, display=None, arguments=()):
        """Starts weston with the back end named ("headless" or "x11", which runs on the X server of
        display and gives weston a seat) and waits for its socket in the private runtime folder; its
        output goes to the log weston.log."""
        environment = dict(self.environment)
        if display is not None:
            environment["DISPLAY"] = display
        process = self.start([weston, "--backend=%s-backend.so" % backend, "--socket=" + socket, "--idle-time=0"]
                             + list(arguments),
                             env=environment, stdout=self.log("weston.log"), stderr=subprocess.STDOUT)
        self.wait_for_socket(process, os.path.join(self.environment["XDG_RUNTIME_DIR"], socket), "weston")
        return socket

    def wait_for_socket(self, process, path, what):
        """Waits within the desktop's wait until the server process has made its socket at path; fails
        where it ends first or makes none in time."""
        wait_for(what + " to start", lambda: os.path.exists(path) or process.poll() is not None, self.wait)
        if process.poll() is not None:
            raise Failure(what + " ended as it started")

    def start_session_bus(self, accessibility=False):
        """Starts a session bus and returns its address; with accessibility, also the accessibility
        bus (AT-SPI), which the session bus starts when it is first asked for it, with the session
        bus's environment."""
        address = self.start_told(["dbus-daemon", "--session", "--nofork", "--nosyslog"], "the session bus",
                                  "--print-address=%d")
        if accessibility:
            from gi.repository import Gio
            bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                None, None)
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                          Gio.DBusCallFlags.NONE, int(self.wait * 1000), None)
            bus.close_sync(None)
        return address

    def run(self, command, environment, timeout):
        """Runs a program in a session of its own until it ends; its status, or None (and the program
        ended) where it still runs after timeout seconds."""
        process = self.start(command, env=environment)
        ended = self.wait_for_end(process, timeout)
        self.end_process(process)
        self.processes.remove(process)
        return process.returncode if ended else None
