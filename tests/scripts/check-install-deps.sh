#!/usr/bin/env bash
# The set-up for a user who is not root and has no sudo: scripts/install-deps names the missing
# packages, says that it must run as root or with sudo, and fails with a status of its own, not the
# shell's 127 for a command not found. The script itself runs as an ordinary user (nobody, when the
# check runs as root) on a PATH of its own: the system's commands, a dpkg-query that reports two
# packages missing, and no sudo (nor apt-get, so that nothing is ever installed).
# Usage: check-install-deps.sh INSTALL_DEPS
set -euo pipefail
script="$1"
source "$(dirname "$0")/../support/watched-folder.sh"

# The check's folder, open to the ordinary user who runs the script.
watched_folder work
chmod 755 "$work"
mkdir "$work/bin"
install -m 755 "$script" "$work/install-deps"
# Every command of the system's own folders, but sudo and the package tools.
shopt -s nullglob
ln -sf /usr/sbin/* /sbin/* /usr/bin/* /bin/* "$work/bin/"
rm -f "$work/bin/sudo" "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/bin/apt"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/bash
# Every package asked about is installed, but cmake and libcups2-dev.
for argument in "$@"; do
    case "$argument" in
    -*) ;;
    cmake | libcups2-dev) echo "$argument un" ;;
    *) echo "$argument ii" ;;
    esac
done
EOF
chmod 755 "$work/bin/dpkg-query"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
status=0
said="$("${as_user[@]}" env -i PATH="$work/bin" "$work/install-deps" 2>&1)" || status=$?
echo "install-deps said (status $status):"
echo "$said"

failed=0
if [ "$status" -eq 0 ] || [ "$status" -eq 127 ]; then
    echo "Expected a failure of its own, not status $status" >&2
    failed=1
fi
for expected in "missing: cmake libcups2-dev" "as root, or with sudo" "apt-get install --no-install-recommends cmake libcups2-dev"; do
    if ! grep -qF "$expected" <<<"$said"; then
        echo "The message does not say \"$expected\"" >&2
        failed=1
    fi
done
exit $failed
