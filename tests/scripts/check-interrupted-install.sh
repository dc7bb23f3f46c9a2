#!/usr/bin/env bash
# Ctrl+C, or a SIGTERM, while scripts/run or scripts/test installs what is missing: apt holds the
# signal until its work is done and then ends as if nothing had come; scripts/install-deps must end by
# that signal once apt has ended, not before, and the script that called it stop there instead of going
# on to configure and build. The signal goes to the script's whole process group, as a terminal sends
# Ctrl+C.
#
# Each row runs a copy of the script in a session of its own that ends, with all it started, when the
# check ends, however it ends (tests/support/own-session.py), on a PATH of the check's alone: its
# stand-ins and links to the few tools the scripts use until they would build, never a folder of the
# system's, so that a copy reaches neither the machine's apt-get, apt, dpkg or sudo, nor anything at all
# once the check's folder is gone. The stand-in dpkg-query reports a package missing; apt-get says it is
# up and holds the signals as apt does, and once one came, and every process of the script has taken
# it, ends with status 0, noting whether its caller ended before it; cmake only notes that it ran.
# Usage: check-interrupted-install.sh SCRIPTS_FOLDER
set -euo pipefail
scripts="$1"
support="$(dirname "$0")/../support"
source "$support/watched-folder.sh"

watched_folder work
mkdir -p "$work/repository/scripts" "$work/bin" "$work/tools"
cp "$scripts/install-deps" "$scripts/compiler-cache" "$scripts/run" "$scripts/test" "$work/repository/scripts/"
# The tools the scripts and the stand-ins run up to the build, linked from the check's own PATH: the
# copies' PATH holds nothing else of the system's.
for tool in bash dirname id nproc sleep; do
    ln -s "$(command -v "$tool")" "$work/tools/$tool"
done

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
# Notes what it was asked. For an update it says it is up, and works, holding Ctrl+C and SIGTERM, until
# the check says its work is done, which it says once the signal has come; then it ends as if nothing
# had come, noting whether its caller had ended by then.
echo "apt-get $1" >>"$VERNUBO_TEST_WORK/apt.log"
if [ "$1" != update ]; then
    exit 0
fi
trap : INT TERM
echo up >"$VERNUBO_TEST_WORK/apt-up"
until read -r _ <"$VERNUBO_TEST_WORK/apt-done"; do :; done
read -r -a stat <"/proc/$$/stat"
if [ "${stat[3]}" != "$PPID" ]; then
    echo "its caller ended while apt-get still worked" >>"$VERNUBO_TEST_WORK/apt.log"
fi
exit 0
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

# Whether every process of the process group $1 has ended or taken the signals sent to it: none has one
# pending. A process that traps a signal takes it and goes on; one that does not is ended by it.
signals_taken() {
    local stat line fields name value
    for stat in /proc/[0-9]*/stat; do
        read -r line 2>/dev/null <"$stat" || continue
        # The state, the parent, the process group.
        read -r -a fields <<<"${line##*) }"
        if [ "${fields[2]}" != "$1" ] || [ "${fields[0]}" = Z ]; then
            continue
        fi
        while read -r name value; do
            case "$name" in
            SigPnd: | ShdPnd:) [ "$((16#$value))" -eq 0 ] || return 1 ;;
            esac
        done 2>/dev/null <"${stat%stat}status"
    done
}

failed=0
for script in run test; do
    for signal in INT TERM; do
        rm -f "$work/apt-up" "$work/apt-done" "$work/apt.log" "$work/cmake.log"
        mkfifo "$work/apt-up" "$work/apt-done"
        # Opened both ways, so that neither opening waits for the other end's.
        exec {up}<>"$work/apt-up" {finished}<>"$work/apt-done"
        # Ctrl+C taken as a terminal's foreground job takes it, not ignored as by a job this shell
        # starts. The session's keeper says the script's process id, and closes its output once
        # everything the script started has ended.
        exec {told}< <(exec python3 "$support/own-session.py" "$$" \
            env --default-signal=INT VERNUBO_TEST_WORK="$work" PATH="$work/bin:$work/tools" \
            bash "$work/repository/scripts/$script" 2>"$work/output" {up}>&- {finished}>&-)
        keeper=$!
        if ! read -r -t 120 -u "$told" started || ! read -r -t 120 -u "$up" _; then
            echo "scripts/$script: apt-get never started" >&2
            cat "$work/output" >&2
            exit 1
        fi
        kill -s "$signal" -- "-$started"
        # apt's work ends only once every process of the script has taken the signal: one that the signal
        # ends has ended by then, one that traps it goes on.
        for ((waited = 0; waited < 1200; ++waited)); do
            ! signals_taken "$started" || break
            sleep 0.1
        done
        if [ "$waited" -eq 1200 ]; then
            echo "scripts/$script had not taken SIG$signal within 120 s" >&2
            failed=1
        fi
        echo finished >&"$finished"
        # The script ends once apt has; one that went on would fail at the stand-in cmake.
        ended=0
        read -r -t 120 -u "$told" _ || ended=$?
        if [ "$ended" -gt 128 ]; then
            echo "scripts/$script did not end within 120 s of SIG$signal" >&2
            kill -s TERM "$keeper"
            failed=1
        fi
        status=0
        wait "$keeper" || status=$?
        exec {up}>&- {finished}>&- {told}<&-
        echo "scripts/$script after SIG$signal during the install: status $status"
        if [ -e "$work/cmake.log" ]; then
            echo "scripts/$script went on to build after SIG$signal: $(cat "$work/cmake.log")" >&2
            failed=1
        fi
        if grep -q "apt-get install" "$work/apt.log"; then
            echo "scripts/$script went on to apt-get install after SIG$signal during apt-get update" >&2
            failed=1
        fi
        if grep -q "its caller ended" "$work/apt.log"; then
            echo "scripts/install-deps ended on SIG$signal while apt-get still worked" >&2
            failed=1
        fi
        if [ "$status" -ne $((128 + $(kill -l "$signal"))) ]; then
            echo "scripts/$script ended with status $status after SIG$signal, not by the signal" >&2
            failed=1
        fi
    done
done
exit $failed
