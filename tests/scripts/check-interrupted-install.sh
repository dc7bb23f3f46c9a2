#!/usr/bin/env bash
# Ctrl+C, or a SIGTERM, while scripts/run or scripts/test installs what is missing: apt holds the
# signal until its work is done and then ends as if nothing had come, and the script must stop there
# instead of going on to configure and build. Each row runs a copy of the script in a session of its
# own, on a PATH whose dpkg-query reports a package missing, whose apt-get says it is up, holds the
# signals as apt does and ends with status 0 once one came, and whose cmake only notes that it ran;
# the signal goes to the script's whole process group, as a terminal sends Ctrl+C.
# Usage: check-interrupted-install.sh SCRIPTS_FOLDER
set -euo pipefail
scripts="$1"
source "$(dirname "$0")/../support/watched-folder.sh"

watched_folder work
mkdir -p "$work/repository/scripts" "$work/bin"
cp "$scripts/install-deps" "$scripts/compiler-cache" "$scripts/run" "$scripts/test" "$work/repository/scripts/"

cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/bash
# Every package asked about is installed, but cmake.
for argument in "$@"; do
    case "$argument" in
    -*) ;;
    cmake) echo "$argument un" ;;
    *) echo "$argument ii" ;;
    esac
done
FAKE
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/bash
# Says it is up, then holds Ctrl+C and SIGTERM until one comes, and ends as if nothing had come.
trap 'exit 0' INT TERM
echo "apt-get $1" >>"$VERNUBO_TEST_WORK/apt.log"
echo up >"$VERNUBO_TEST_WORK/apt-up"
while :; do
    sleep 600 &
    wait $! || true
done
FAKE
cat >"$work/bin/cmake" <<'FAKE'
#!/bin/bash
echo "cmake $*" >>"$VERNUBO_TEST_WORK/cmake.log"
exit 1
FAKE
cat >"$work/bin/sudo" <<'FAKE'
#!/bin/bash
exec "$@"
FAKE
chmod 755 "$work/bin/"*

failed=0
for script in run test; do
    for signal in INT TERM; do
        rm -f "$work/apt-up" "$work/apt.log" "$work/cmake.log"
        mkfifo "$work/apt-up"
        # A session of its own, so that the signal to its group reaches nothing of the check's; Ctrl+C
        # taken as a terminal's foreground job takes it, not ignored as by a job this shell starts.
        VERNUBO_TEST_WORK="$work" PATH="$work/bin:$PATH" setsid env --default-signal=INT \
            bash "$work/repository/scripts/$script" >"$work/output" 2>&1 &
        started=$!
        if ! read -r -t 120 _ <>"$work/apt-up"; then
            echo "scripts/$script: apt-get never started" >&2
            cat "$work/output" >&2
            kill -KILL -- "-$started" 2>/dev/null || true
            exit 1
        fi
        kill -s "$signal" -- "-$started"
        # The script ends once apt has; one that went on would fail at the stand-in cmake.
        for ((waited = 0; waited < 1200; ++waited)); do
            kill -0 "$started" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$started" 2>/dev/null; then
            echo "scripts/$script did not end within 120 s of SIG$signal" >&2
            kill -KILL -- "-$started" 2>/dev/null || true
            failed=1
        fi
        status=0
        wait "$started" || status=$?
        echo "scripts/$script after SIG$signal during the install: status $status"
        if [ -e "$work/cmake.log" ]; then
            echo "scripts/$script went on to build after SIG$signal: $(cat "$work/cmake.log")" >&2
            failed=1
        fi
        if grep -q "apt-get install" "$work/apt.log"; then
            echo "scripts/$script went on to apt-get install after SIG$signal during apt-get update" >&2
            failed=1
        fi
        if [ "$status" -eq 0 ]; then
            echo "scripts/$script ended with status 0 after SIG$signal" >&2
            failed=1
        fi
    done
done
exit $failed
