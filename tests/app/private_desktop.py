"""The servers of a desktop of a test's own, for the scripts that run a program on one.

A PrivateDesktop makes a private folder with the runtime, configuration, cache, data and state folders
its programs get (XDG_RUNTIME_DIR, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME, XDG_STATE_HOME), and
starts in it what a script asks for: an X server (Xvfb, which names its display through -displayfd),
weston with its headless or its X11 back end (waited for until its socket is there), a session bus
(with the accessibility bus where asked). Every process it starts runs in a session of its own
(start_new_session=True), so that nothing that happens to the script's own process group (a shell that
ends and wakes it, a stop) reaches it, and is ended with everything it started by a kill of that
session when the desktop ends. Every wait is bounded by a deadline; a server that does not start in
time fails with Failure, and the servers' logs are shown on the standard error where a script asks for
them (show_logs).

Nothing of the desktop outlives the script, however it ends. Each process it starts is killed by the
kernel when the script ends (PR_SET_PDEATHSIG; the signal comes when the thread that started the
process ends, so the scripts start every process from their main thread). SIGTERM (a timeout, a
cancelled job), SIGINT and SIGHUP end the desktop, folder and all, before they end the script; where
the script is killed outright (SIGKILL), a watcher in a session of its own removes the folder
(tests/support/watched-folder.py), which it made itself once out of the script's process group, so
that a signal to the group while the desktop is being made leaves no folder either. Nothing
is left in /tmp by a server that is killed: the X server listens in the abstract name space alone
(no socket file in /tmp/.X11-unix) and the session bus in the private folder. The programs of the
desktop never reach a session bus other than the one it starts, not the user's and not one libdbus
would start itself through the X display (dbus-launch --autolaunch, in a session of its own that
nothing here could end): until the desktop has its bus they are given an address where none listens.
"""

import ctypes
import os
import select
import shutil
import signal
import string
import subprocess
import sys
import time

# The folders of the desktop's own that its programs get, in place of the user's.
FOLDERS = ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME")
# How often a wait for something that tells nobody (a file that appears) looks again.
POLL_S = 0.05
# The signals that end a script from outside: a timeout or a cancelled job (SIGTERM), Ctrl+C (SIGINT),
# the terminal or the shell that goes (SIGHUP).
ENDING_SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)
PR_SET_PDEATHSIG = 1
LIBC = ctypes.CDLL(None, use_errno=True)
# Makes the private folder and removes it once the script has ended, however it ends: a watcher in a
# session of its own, no child of the script's (which a test runner at its limit would kill with the
# script), that waits for the script's end.
FOLDER_WATCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support", "watched-folder.py")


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


def dying_with(parent):
    """What a child runs before its program: it is killed when its parent's thread ends, and ends at
    once where the parent ended before it could be told."""
    def prepare():
        LIBC.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
        if os.getppid() != parent:
            os._exit(1)
    return prepare


def address_value(text):
    """text as a value in a D-Bus address, where only a few characters stand for themselves."""
    plain = string.ascii_letters + string.digits + "-_/.\\*"
    return "".join(chr(byte) if chr(byte) in plain else "%%%02x" % byte for byte in os.fsencode(text))


class PrivateDesktop:
    """The private folder and the servers in it, ended together (a context manager).

    environment is the mapping of variables the desktop's programs get: os.environ itself for a
    script that talks to the servers from its own process (over AT-SPI), else a copy. It gains the
    private folders and loses the user's DISPLAY and WAYLAND_DISPLAY; a script sets them for what it
    starts. Its DBUS_SESSION_BUS_ADDRESS is the desktop's session bus once started, and until then an
    address in the private folder where nothing listens. wait bounds every wait for a server, in
    seconds. Made in the script's main thread, where signals are handled."""

    def __init__(self, prefix, environment, wait):
        self.environment = environment
        self.wait = wait
        self.processes = []
        self.logs = []
        self.closed = False
        self.folder = None
        self.handlers = {number: signal.signal(number, self.end_on_signal) for number in ENDING_SIGNALS}
        try:
            made = subprocess.run([sys.executable, FOLDER_WATCHER, str(os.getpid()), prefix], stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, check=True, timeout=wait)
            folder = made.stdout.decode().strip()
            if not os.path.isdir(folder):
                raise Failure("no private folder was made")
            self.folder = folder
            for variable in ("DISPLAY", "WAYLAND_DISPLAY"):
                environment.pop(variable, None)
            for variable in FOLDERS:
                environment[variable] = os.path.join(self.folder, variable.lower())
                os.mkdir(environment[variable], 0o700)
            environment["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + address_value(
                os.path.join(self.folder, "no-session-bus"))
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        """Ends every process the desktop started, with all they started, and removes the folder;
        once, and whole: the signals that end the script wait until it is done."""
        if self.closed:
            return
        for number in ENDING_SIGNALS:
            signal.signal(number, signal.SIG_IGN)
        self.closed = True
        # The processes stay listed, ended: a script on its way out of a signal may still forget them.
        for process in reversed(self.processes):
            self.end_process(process)
        for log in self.logs:
            log.close()
        self.logs = []
        if self.folder is not None:
            shutil.rmtree(self.folder, ignore_errors=True)
        for number, handler in self.handlers.items():
            signal.signal(number, handler)

    def end_on_signal(self, number, frame):
        """A signal that ends the script kills the desktop's processes and removes its folder, then
        ends the script as the signal would (Ctrl+C as KeyboardInterrupt), through whatever the script
        has to close on its way out, the desktop too, which waits for its processes there: the signal
        may have come in the middle of a wait for one of them, which no other wait may then enter. The
        desktop is killed here and not only on the way out, since an exception raised inside a
        callback of GLib's (AT-SPI's events) is only printed there."""
        for ending in ENDING_SIGNALS:
            signal.signal(ending, signal.SIG_IGN)
        for process in self.processes:
            self.kill(process)
        if self.folder is not None:
            shutil.rmtree(self.folder, ignore_errors=True)
        if number == signal.SIGINT:
            raise KeyboardInterrupt
        raise SystemExit(128 + number)

    def start(self, command, **kwargs):
        """Starts command in a session of its own, to be ended with the desktop, and killed by the
        kernel if the script ends first (start it from the script's main thread)."""
        process = subprocess.Popen(command, start_new_session=True, preexec_fn=dying_with(os.getpid()), **kwargs)
        self.processes.append(process)
        return process

    @staticmethod
    def kill(process):
        """Kills a process the desktop started and everything in its session, without waiting for it.
        A process already waited for is left alone: its number may be another's by now."""
        if process.returncode is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    @staticmethod
    def end_process(process):
        """Ends a process the desktop started and everything in its session, and waits for it."""
        PrivateDesktop.kill(process)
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
        """Starts an X server (Xvfb) and returns its display name, ":N". It listens in the abstract name
        space alone, where X clients look first: a socket file in /tmp/.X11-unix would stay there once
        the server is killed."""
        command = ([xvfb, "-screen", "0", screen, "-nolisten", "tcp", "-nolisten", "unix"] + list(arguments)
                   + ["-displayfd"])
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
        """Starts a session bus, makes it the one of the desktop's environment and returns its address;
        with accessibility, also the accessibility bus (AT-SPI), which the session bus starts when it
        is first asked for it, with the session bus's environment. Both listen in the private folder
        (the accessibility bus in the runtime folder), not in /tmp, where the session bus's own
        configuration puts its socket and leaves it when the bus is killed."""
        address = self.start_told(["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                   "--address=unix:dir=" + address_value(self.folder)],
                                  "the session bus", "--print-address=%d")
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address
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
