#!/usr/bin/python3
"""Runs a command for a shell check in a session of its own, out of the reach of whatever reaches the
check's process group, and ends it with everything it started when the check ends, however the check
ends: killed outright too (SIGKILL: CTest's limit, a cancelled job, the whole suite killed), where no
clean-up of the check's own runs.

Usage: own-session.py PID COMMAND [ARGUMENT...]
PID is the check's process, which starts this program itself (as a process substitution, or a job).
It starts the command as the leader of a session and a process group of its own, writes the command's
process id as a line on its standard output, and gives the command its own standard error as the
command's standard output and error, and no standard input. It ends once the command and everything
the command started have ended, with the command's status (128 + the signal that ended it): whatever
the command leaves running comes to it (it is their subreaper) and is waited for too. Its standard
output is closed only then, so that a check may wait for the end on it.

It keeps the command out of the check's reach and within its own: it leaves the check's process group
itself, the kernel tells it of the check's end (PR_SET_PDEATHSIG, as SIGTERM), and at the check's end,
or at a SIGTERM the check sends it, it kills everything the command started, in whatever session or
process group it went, and ends.
"""

import ctypes
import os
import signal
import sys
import time

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36
LIBC = ctypes.CDLL(None, use_errno=True)


class Ended(Exception):
    """The check has ended, or told the command to end."""


def ended(number, frame):
    raise Ended


def parents():
    """The parent of every process, as /proc says."""
    found = {}
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                with open("/proc/%s/stat" % name) as stat:
                    found[int(name)] = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    return found


def descendants(ancestor):
    """The processes the ancestor started, and all they started."""
    children = {}
    for pid, parent in parents().items():
        children.setdefault(parent, []).append(pid)
    found, waiting = [], [ancestor]
    while waiting:
        for child in children.get(waiting.pop(), []):
            found.append(child)
            waiting.append(child)
    return found


def end_everything():
    """Kills every process this program started and all they started, until none is left. One that is
    started while the others are killed, or that comes to it as their parent ends, is killed in the
    next round."""
    while True:
        for pid in descendants(os.getpid()):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        try:
            while os.waitpid(-1, os.WNOHANG)[0]:
                pass
        except ChildProcessError:
            return
        time.sleep(0.01)


def start(command):
    """Starts the command in a session of its own; its process id."""
    started = os.fork()
    if started == 0:
        try:
            os.setsid()
            for number in (signal.SIGTERM, signal.SIGPIPE, signal.SIGXFSZ):
                signal.signal(number, signal.SIG_DFL)
            nothing = os.open(os.devnull, os.O_RDONLY)
            os.dup2(nothing, 0)
            os.dup2(2, 1)
            os.execvp(command[0], command)
        finally:
            os._exit(127)
    return started


def main(check, command):
    # Told of the check's end by SIGTERM, which it takes; told only where the check is still its parent
    # once that is asked for: a check that ended before has left it to another parent.
    signal.signal(signal.SIGTERM, ended)
    status = None
    try:
        LIBC.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)
        if os.getppid() != check:
            print("own-session.py: %d is not the process that started it" % check, file=sys.stderr)
            return 1
        os.setsid()
        LIBC.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        started = start(command)
        os.write(1, b"%d\n" % started)
        while True:
            pid, raw = os.waitpid(-1, 0)
            if pid == started:
                code = os.waitstatus_to_exitcode(raw)
                status = code if code >= 0 else 128 - code
    except ChildProcessError:
        return status
    except (Ended, OSError) as error:
        signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGTERM])
        if isinstance(error, OSError):
            print("own-session.py: %s" % error, file=sys.stderr)
        end_everything()
        return 128 + signal.SIGTERM


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(int(sys.argv[1]), sys.argv[2:]))
