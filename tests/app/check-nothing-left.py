#!/usr/bin/python3
"""Holds the scripts that run a program on a desktop of their own, the test programs and the shell
checks to leaving nothing behind, however they end, and to writing nothing in the user's home.

Runs check-window-states.py on X (a private Xvfb and session bus) with a stand-in for the program that
reaches the session bus as Qt does (libdbus, through dbus-send), says it is up and waits; PROBE, a
test program that holds a temporary folder and a server, says it is up and waits, and then opens the
real save dialog and cancels it (which writes Qt's file dialog state in the user's configuration);
and left-behind-probe.sh, a shell check with a watched folder of its own (watched_folder), which says
it is up and waits. Each is let end, or sent SIGTERM to its process group as a timeout or a cancelled
job does, once it is up; and each is killed outright (SIGKILL to its process group, which it cannot see
coming) at once after its start, the moment the first folder appears in its temporary folder (while its
own folder is being made and its watcher started), and once it is up. Every process of a run carries a mark
in its environment, its temporary folders go to a folder of this test's own (TMPDIR), and its home is an
empty folder (HOME, with no XDG_* folders given); once the run has ended, no process with the mark may
still run (a session bus libdbus would start itself through the display, dbus-launch --autolaunch,
would), the temporary folder and the home must be empty, and no socket file its processes listened on
may be left (a server killed with its socket in /tmp leaves it there). Last, the shell checks' folder
watcher is started as by a check that ends between the watcher's making of its folder and the writing
of the folder's path, which nobody then reads: once the watcher has ended, its folder must be gone.
Usage: check-nothing-left.py XVFB WESTON PROBE. Every wait is bounded; what it finds left it ends and
removes.
"""

import ctypes
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import time

from private_desktop import FOLDER_WATCHER, FOLDERS, LIBC, Failure, PrivateDesktop

WAIT = 60.0  # seconds for the script to be up, to end, and for its processes to be gone
MARK = "VERNUBO_TEST_LEFT_BEHIND"
HERE = os.path.dirname(os.path.abspath(__file__))


def desktop_script(xvfb, weston, probe, up, go):
    """check-window-states.py on X, with the stand-in for the program."""
    return [sys.executable, os.path.join(HERE, "check-window-states.py"), "x", xvfb, weston,
            sys.executable, os.path.abspath(__file__), "--stand-in", up, go], {}


def test_program(xvfb, weston, probe, up, go):
    """The test program that holds a temporary folder and a server, told its pipes."""
    return [probe], {"VERNUBO_PROBE_UP": up, "VERNUBO_PROBE_GO": go}


def shell_check(xvfb, weston, probe, up, go):
    """The shell check with a watched folder of its own, told its pipes."""
    return ["bash", os.path.join(HERE, "left-behind-probe.sh")], {"VERNUBO_PROBE_UP": up, "VERNUBO_PROBE_GO": go}


# When a signal comes: at once after the start, the moment the first folder appears in the run's
# temporary folder (while the run's own folder is made and its watcher started), or once the run said
# it is up.
AT_ONCE, AS_THE_FOLDER_APPEARS, ONCE_UP = "at once after its start", "as its folder appears", "once up"
# What runs, and the status with which SIGTERM to its process group ends it: a desktop script ends with
# 128 + the signal once it has ended its desktop, a test program and a shell check are ended by it.
KINDS = (
    ("a desktop script", desktop_script, 128 + signal.SIGTERM),
    ("a test program", test_program, -signal.SIGTERM),
    ("a shell check", shell_check, -signal.SIGTERM),
)
# How each runs: the signal (None: to its end), when it comes, and whether it is the status SIGTERM
# gives.
ENDINGS = (
    (None, ONCE_UP, False),
    (signal.SIGTERM, ONCE_UP, True),
    (signal.SIGKILL, AT_ONCE, False),
    (signal.SIGKILL, AS_THE_FOLDER_APPEARS, False),
    (signal.SIGKILL, ONCE_UP, False),
)


def cases():
    """What runs, how it ends, when, and the status it ends with."""
    for kind, command, ended_by_sigterm in KINDS:
        for ending, moment, by_sigterm in ENDINGS:
            what = "%s run to its end" % kind if ending is None else "%s sent %s %s" % (
                kind, signal.Signals(ending).name, moment)
            status = 0 if ending is None else ended_by_sigterm if by_sigterm else -ending
            yield what, command, ending, moment, status


IN_CREATE = 0x100
IN_ISDIR = 0x40000000
EVENT = struct.Struct("iIII")


def watching(folder):
    """An inotify descriptor that tells what is made in the folder."""
    watch = LIBC.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
    if watch < 0 or LIBC.inotify_add_watch(watch, os.fsencode(folder), IN_CREATE) < 0:
        raise OSError(ctypes.get_errno(), "inotify")
    return watch


def folder_appears(watch, check):
    """Whether a folder is made in the watched folder before the check ends and within WAIT. A file
    made there (libffi's, which ctypes opens and unlinks at once) does not count."""
    ended = os.pidfd_open(check.pid)
    try:
        deadline = time.monotonic() + WAIT
        while True:
            if watch not in select.select([watch, ended], [], [], max(0.0, deadline - time.monotonic()))[0]:
                return False
            events = os.read(watch, 4096)
            while events:
                _, mask, _, length = EVENT.unpack_from(events)
                if mask & IN_ISDIR:
                    return True
                events = events[EVENT.size + length:]
    finally:
        os.close(ended)


def files_in(folder):
    """The paths of everything the folder holds, within it."""
    return sorted(os.path.relpath(os.path.join(place, name), folder)
                  for place, folders, files in os.walk(folder) for name in folders + files)


def stand_in(up, go):
    """The program under test: reaches the session bus, says it is up, and waits until told to go."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                    "org.freedesktop.DBus.GetId"], stdout=subprocess.DEVNULL, timeout=WAIT)
    # The pipe to wait on is opened before the stand-in says it is up: once told, the check closes its
    # end, and an opening after that would wait for a writer for ever.
    with open(go, "rb") as waiting:
        with open(up, "w") as told:
            told.write("up\n")
        waiting.read()


def marked(mark):
    """The processes whose environment holds the mark."""
    found = []
    for name in os.listdir("/proc"):
        try:
            with open("/proc/%s/environ" % name, "rb") as environ:
                if ("%s=%s" % (MARK, mark)).encode() in environ.read().split(b"\0"):
                    found.append(int(name))
        except (OSError, ValueError):
            pass
    return found


def socket_files(pids):
    """The paths of the Unix sockets the processes have open that are files (not in the abstract name
    space)."""
    inodes = set()
    for pid in pids:
        try:
            for fd in os.listdir("/proc/%d/fd" % pid):
                target = os.readlink("/proc/%d/fd/%s" % (pid, fd))
                if target.startswith("socket:["):
                    inodes.add(target[len("socket:["):-1])
        except OSError:
            pass
    with open("/proc/net/unix") as table:
        rows = [line.split() for line in table.readlines()[1:]]
    return {row[7] for row in rows if len(row) > 7 and row[6] in inodes and row[7].startswith("/")}


def command_line(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as line:
            return line.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        return "(gone)"


def wait_until_gone(pids, timeout):
    """Waits within timeout seconds for the processes to end; those that still run."""
    ends = {}
    for pid in pids:
        try:
            ends[os.pidfd_open(pid)] = pid
        except OSError:
            pass
    try:
        running = set(ends)
        deadline = time.monotonic() + timeout
        while running:
            ended = select.select(list(running), [], [], max(0.0, deadline - time.monotonic()))[0]
            if not ended:
                break
            running -= set(ended)
        return [ends[fd] for fd in running]
    finally:
        for fd in ends:
            os.close(fd)


def still_running(mark):
    """Waits within WAIT for the processes with the mark to end; says which still run, and ends them."""
    left = []
    for pid in wait_until_gone(marked(mark), WAIT):
        left.append("still running: %s" % command_line(pid))
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    return left


def emptied(folder, timeout):
    """Waits within timeout seconds for the folder to be empty, as a test program's watcher empties it
    once the program has ended; what it still holds."""
    deadline = time.monotonic() + timeout
    while True:
        held = sorted(os.listdir(folder))
        if not held or time.monotonic() >= deadline:
            return held
        time.sleep(0.05)


def read_up(told, check):
    """Whether the stand-in said it is up, before the script ended and within WAIT."""
    ended = os.pidfd_open(check.pid)
    try:
        said = b""
        deadline = time.monotonic() + WAIT
        while not said.endswith(b"\n"):
            ready = select.select([told, ended], [], [], max(0.0, deadline - time.monotonic()))[0]
            if told not in ready:
                return False
            chunk = os.read(told, 64)
            if not chunk:
                return False
            said += chunk
        return True
    finally:
        os.close(ended)


def run(desktop, servers, number, command, ending, moment, status):
    """Runs the command of case number as it says; what the run left behind."""
    case = os.path.join(desktop.folder, "case-%d" % number)
    temporary = os.path.join(case, "tmp")
    home = os.path.join(case, "home")
    os.makedirs(temporary)
    os.makedirs(home)
    up, go = os.path.join(case, "up"), os.path.join(case, "go")
    os.mkfifo(up)
    os.mkfifo(go)
    told = os.open(up, os.O_RDONLY | os.O_NONBLOCK)
    # The stand-in waits for the end of what is written here: until this end is closed.
    holding = os.open(go, os.O_RDWR)
    mark = os.path.basename(desktop.folder) + "-" + os.path.basename(case)
    watch = watching(temporary)
    left = []
    try:
        arguments, variables = command(*servers, up, go)
        # A home of the run's own, empty, with none of the user's folders named, as for a user who runs
        # the tests from a terminal: whatever the run writes for the user is found there.
        environment = {name: value for name, value in desktop.environment.items() if name not in FOLDERS}
        environment.update(TMPDIR=temporary, HOME=home, **variables, **{MARK: mark})
        check = desktop.start(arguments, env=environment)
        sockets = set()
        if moment == AS_THE_FOLDER_APPEARS and not folder_appears(watch, check):
            return ["it made no folder in its temporary folder (it ended with %s)" % check.poll()]
        if moment == ONCE_UP:
            if not read_up(told, check):
                return ["it never came up (it ended with %s)" % check.poll()]
            sockets = {path for path in socket_files(marked(mark)) if not path.startswith(case + "/")}
        if ending is None:
            os.close(holding)
            holding = None
        else:
            os.killpg(check.pid, ending)
        # Ended by the desktop only where it does not end: its end would reach its process group.
        if desktop.wait_for_end(check, WAIT):
            check.wait()
        else:
            left.append("it did not end")
            desktop.end_process(check)
        desktop.processes.remove(check)
        if check.returncode != status:
            left.append("it ended with %d, not %d" % (check.returncode, status))
        left += still_running(mark)
        for path in sorted(sockets):
            if os.path.lexists(path):
                left.append("socket file left: " + path)
                os.unlink(path)
        for name in emptied(temporary, WAIT):
            left.append("left in the temporary folder: " + name)
        for name in files_in(home):
            left.append("written in the home: " + name)
        return left
    finally:
        os.close(watch)
        os.close(told)
        if holding is not None:
            os.close(holding)
        shutil.rmtree(case, ignore_errors=True)


def unread_path(desktop, number):
    """Starts the shell checks' folder watcher (watched-folder.py) as a check does whose end comes between
    the watcher's making of the folder and its writing of the path: nobody reads the path. What it left
    once the watcher has ended."""
    case = os.path.join(desktop.folder, "case-%d" % number)
    temporary = os.path.join(case, "tmp")
    os.makedirs(temporary)
    mark = os.path.basename(desktop.folder) + "-" + os.path.basename(case)
    unread, path = os.pipe()
    os.close(unread)
    try:
        environment = dict(desktop.environment, TMPDIR=temporary, **{MARK: mark})
        subprocess.run([sys.executable, FOLDER_WATCHER, str(os.getpid()), "vernubo-check-"], stdout=path,
                       env=environment, timeout=WAIT)
        return still_running(mark) + ["left in the temporary folder: " + name for name in files_in(temporary)]
    finally:
        os.close(path)
        shutil.rmtree(case, ignore_errors=True)


def main(servers):
    failures = []
    with PrivateDesktop("vernubo-left-", dict(os.environ), WAIT) as desktop:
        for number, (what, command, ending, moment, status) in enumerate(cases()):
            try:
                failures += ["%s: %s" % (what, left)
                             for left in run(desktop, servers, number, command, ending, moment, status)]
            except Failure as failure:
                failures.append("%s: %s" % (what, failure))
        failures += ["a shell check's watcher whose path nobody read: " + left
                     for left in unread_path(desktop, len(list(cases())))]
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--stand-in":
        stand_in(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4:
        sys.exit(main(sys.argv[1:]))
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
