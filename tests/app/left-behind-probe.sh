#!/usr/bin/env bash
# A shell check that holds what the shell checks hold, for check-nothing-left.py: a folder of its own
# (watched_folder) with a file in it, and a program it waits on. Once it holds them it says so on the
# named pipe VERNUBO_PROBE_UP, and it ends once the named pipe VERNUBO_PROBE_GO is closed.
set -euo pipefail
source "$(dirname "$0")/../support/watched-folder.sh"
watched_folder work
echo kept >"$work/kept"
# The pipe to wait on is opened before the check is told: it may close its end as soon as it is told.
exec {go}<"$VERNUBO_PROBE_GO"
echo up >"$VERNUBO_PROBE_UP"
cat <&"$go" >/dev/null
