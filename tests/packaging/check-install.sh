#!/usr/bin/env bash
# Installs the built program into a scratch root with DESTDIR under the prefix /usr, as the package
# does, checks the tree against the expected list and the sources, and starts the installed program.
# Usage: check-install.sh CMAKE BUILD_DIR ROOT EXPECTED_LIST SOURCE_DIR
set -euo pipefail
cmake="$1" build="$2" root="$3" expected="$4" source="$5"
source "$(dirname "$0")/listing.sh"
source "$(dirname "$0")/../support/watched-folder.sh"
# The check's own folder, which holds the program's home and is the temporary folder of all it starts.
watched_folder home

rm -rf "$root"
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >/dev/null

echo "Installed tree:"
listing="$(tree_files "$root")"
echo "$listing"
same_files "$expected" "$listing" "The installed files"

[ -x "$root/usr/bin/vernubo" ] || { echo "The program is not executable" >&2; exit 1; }
cmp "$source/resources/Vernubo.html" "$root/usr/share/vernubo/Vernubo.html"
cmp "$source/resources/icon/vernubo.svg" "$root/usr/share/icons/hicolor/scalable/apps/vernubo.svg"
cmp "$source/packaging/vernubo.desktop" "$root/usr/share/applications/vernubo.desktop"
cmp "$source/packaging/copyright" "$root/usr/share/doc/vernubo/copyright"
cmp "$source/packaging/changelog" <(gzip -dc "$root/usr/share/doc/vernubo/changelog.gz")
cmp "$source/packaging/vernubo.1" <(gzip -dc "$root/usr/share/man/man1/vernubo.1.gz")

# Each PNG of the icon theme is a square picture of the size its folder names.
for png in "$root"/usr/share/icons/hicolor/*x*/apps/vernubo.png; do
    side="$(basename "$(dirname "$(dirname "$png")")")"
    side="${side%%x*}"
    if ! file -b "$png" | grep -q "^PNG image data, $side x $side,"; then
        echo "$png is not a PNG of $side x $side: $(file -b "$png")" >&2
        exit 1
    fi
done

# The installed program starts and paints its start screen, with a home and a runtime folder of its
# own, which go with the test (without one Qt would make /tmp/runtime-root and leave it).
mkdir -m 700 "$home/runtime"
shown="$(HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    VERNUBO_EXIT_WHEN_SHOWN=1 timeout 60 "$root/usr/bin/vernubo")"
if [ "$shown" != "shown" ]; then
    echo "The installed program did not show its start screen (said: $shown)" >&2
    exit 1
fi
echo "The installed program started."
