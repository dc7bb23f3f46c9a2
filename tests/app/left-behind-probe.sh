#!/usr/bin/env bash
# A shell check that holds what the shell checks hold, for check-nothing-left.py: a folder of its own
# (watched_folder) with a file in it, a program it waits on, and a program in a session of its own that
# ends with the check (tests/support/own-session.py, as check-interrupted-install.sh runs the scripts it
# tries). Once it holds them it says so on the named pipe VERNUBO_PROBE_UP, and it ends once the named
# pipe VERNUBO_PROBE_GO is closed.
set -euo pipefail
support="$(dirname "$0")/../support"
source "$support/watched-folder.sh"
watched_folder work
echo kept >"$work/kept"
# Out of the reach of a signal to the check's process group; its keeper says its process id once it
# has started it.
exec {kept}< <(exec python3 "$support/own-session.py" "$$" sleep infinity)
read -r -u "$kept" _
# The pipe to wait on is opened, and the program that waits on it started, before the check is told: it
# may close its end, or signal the check's process group, as soon as it is told, and a program started
# after that signal would not have had it.
exec {go}<"$VERNUBO_PROBE_GO"
cat <&"$go" >/dev/null &
waiting=$!
# Told only once the job is cat (or has ended): until it has left this shell's code, it keeps the handler
# of SIGTERM that the EXIT trap set, and would lose a SIGTERM that came then.
running_cat() {
    local name
    ! kill -0 "$waiting" 2>/dev/null || { read -r name 2>/dev/null <"/proc/$waiting/comm" && [ "$name" = cat ]; }
}
until running_cat; do :; done
echo up >"$VERNUBO_PROBE_UP"
wait "$waiting"
