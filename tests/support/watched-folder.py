#!/usr/bin/python3
"""Makes a folder of a check's own in the temporary folder (TMPDIR, else /tmp), which goes when the
check ends, however it ends: killed outright too (SIGKILL: a CI job's hard stop, CTest's limit, the
out-of-memory killer), where no clean-up of the check's own runs.

Usage: watched-folder.py PID PREFIX
PID is the check's process: the one that starts this program, or that one's parent (a shell's command
substitution starts it from a subshell). It writes the path of the folder, named PREFIX and six
characters, on its standard output and ends at once. The folder is made and kept by a watcher it
leaves behind: a process in a session of its own, out of the reach of whatever reaches the check's
process group (SIGTERM to a suite, SIGKILL to a job), and no child of the check's (a test runner at its
limit kills the test's children as well). The watcher makes the folder only once it has left the
group, so that a signal to the group while the check starts leaves no folder behind, and removes at
once a folder whose path it could not write, the check having ended before it read it; else it waits
for the check's end (a pidfd, which the kernel makes readable when the process ends) and removes the
folder then, trying again for at most a minute, while a program killed with the check may still write
in it.
"""

import os
import select
import shutil
import sys
import tempfile
import time


def parent_of(pid):
    """The parent of the process pid, as /proc says."""
    with open("/proc/%d/stat" % pid) as stat:
        return int(stat.read().rsplit(")", 1)[1].split()[1])


def watch(check, prefix):
    """The watcher: in a session of its own, makes the folder, says its path, and removes it once the
    check has ended; at once where the path could not be said (the check ended before it read it)."""
    os.setsid()
    try:
        folder = tempfile.mkdtemp(prefix=prefix)
    except OSError:
        folder = None
    told = False
    if folder is not None:
        try:
            os.write(1, (folder + "\n").encode())
            told = True
        except OSError:
            pass
    nothing = os.open(os.devnull, os.O_RDWR)
    for stream in (0, 1, 2):
        os.dup2(nothing, stream)
    if folder is None:
        return
    if told:
        select.select([check], [], [])
    deadline = time.monotonic() + 60
    while True:
        shutil.rmtree(folder, ignore_errors=True)
        if not os.path.lexists(folder) or time.monotonic() > deadline:
            break
        time.sleep(0.02)


def main(pid, prefix):
    check = os.pidfd_open(pid)
    # The process watched is the check only where it still is this program's parent or grandparent:
    # a check that ended before it was opened has left its children to another parent, and its number
    # may be another's by now.
    parent = os.getppid()
    if parent != pid and (parent_of(parent) != pid or os.getppid() != parent):
        print("watched-folder.py: %d is not the process that started it" % pid, file=sys.stderr)
        return 1
    if os.fork() == 0:
        try:
            watch(check, prefix)
        finally:
            os._exit(0)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(int(sys.argv[1]), sys.argv[2]))
