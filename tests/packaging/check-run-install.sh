#!/usr/bin/env bash
# Takes the install path the README gives a user: the run command builds the program in a Release
# folder of its own and starts it; then `cpack -G DEB` in that folder, and `cmake --install` from it
# under a prefix. The run command is told the folder (VERNUBO_BUILD_RELEASE) and configures and builds
# it itself, so this check builds exactly what it builds.
# Usage: check-run-install.sh SOURCE_DIR CMAKE CPACK FOLDER ROOT EXPECTED_LIST VERSION
set -euo pipefail
source="$1" cmake="$2" cpack="$3" folder="$4" root="$5" expected="$6" version="$7"
source "$(dirname "$0")/listing.sh"

# Configured afresh each time, as a first run configures; the compiled program (src/) and ninja's
# record of it stay, so that a later check compiles only what changed.
if [ -d "$folder" ]; then
    find "$folder" -mindepth 1 -maxdepth 1 ! -name src ! -name .ninja_log ! -name .ninja_deps -exec rm -rf {} +
fi
rm -rf "$root"

# The run command starts in a home of its own: it keeps the compiler cache of the user who runs the
# check, which the first build filled (scripts/compiler-cache).
if command -v ccache >/dev/null; then
    CCACHE_DIR="$(ccache --get-config cache_dir)"
    export CCACHE_DIR
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
VERNUBO_BUILD_RELEASE="$folder" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$home/runtime" VERNUBO_EXIT_WHEN_SHOWN=1 "$source/scripts/run" | tee "$home/run.log"
if [ "$(tail -n 1 "$home/run.log")" != "shown" ]; then
    echo "The run command did not show the start screen" >&2
    exit 1
fi

status=0
if ! (cd "$folder" && "$cpack" -G DEB); then
    echo "cpack -G DEB failed in the folder the run command built" >&2
    status=1
else
    same_files "$expected" "$(package_files "$folder/vernubo_${version}_$(dpkg --print-architecture).deb")" \
        "The package's files" || status=1
fi

# The expected list names the files under the prefix /usr.
if ! "$cmake" --install "$folder" --prefix "$root/usr"; then
    echo "cmake --install failed from the folder the run command built" >&2
    status=1
else
    same_files "$expected" "$(tree_files "$root")" "The installed files" || status=1
fi
exit $status
