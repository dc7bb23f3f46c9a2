#!/usr/bin/env bash
# Builds the Debian package of a build folder into OUT_DIR (emptied first) and reads it back: its
# name, the packages it depends on, its description and the files it holds. The package stays there
# for lintian (check-lintian.sh).
# Usage: check-package.sh CPACK BUILD_DIR OUT_DIR EXPECTED_LIST VERSION
set -euo pipefail
cpack="$1" build="$2" out="$3" expected="$4" version="$5"
source "$(dirname "$0")/listing.sh"

rm -rf "$out"
mkdir -p "$out"
if ! (cd "$build" && "$cpack" -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
    cat "$out/cpack.log" >&2
    exit 1
fi
deb="$out/vernubo_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    echo "No $(basename "$deb") among:" >&2
    ls "$out" >&2
    exit 1
fi

dpkg-deb -I "$deb"
status=0
[ "$(dpkg-deb -f "$deb" Package)" = vernubo ] || { echo "Wrong package name" >&2; status=1; }
depends="$(dpkg-deb -f "$deb" Depends)"
# The libraries dpkg-shlibdeps finds, and the packages named by hand.
for needed in libqt6widgets6 libqt6svg6 libqt6gui6 libqt6core6 libcups2 \
    fonts-liberation qt6-translations-l10n hicolor-icon-theme; do
    if ! grep -Eq "(^|, )$needed( |,|$)" <<<"$depends"; then
        echo "Depends lacks $needed" >&2
        status=1
    fi
done
# dpkg and apt show the description as it is: no line longer than 80 characters.
if dpkg-deb -f "$deb" Description | awk 'length > 80 { found = 1; print } END { exit !found }' >&2; then
    echo "The description has lines longer than 80 characters" >&2
    status=1
fi

echo "Files:"
dpkg-deb -c "$deb"
same_files "$expected" "$(package_files "$deb")" "The package's files" || status=1
exit $status
