#!/usr/bin/env bash
# Takes the install path the README gives a user: the run command builds the program in a Release
# folder of its own and starts it; then `cpack -G DEB` in that folder, and `cmake --install` from it
# under a prefix. The run command is told the folder (VERNUBO_BUILD_RELEASE) and configures and builds
# it itself, so this check builds exactly what it builds. COMPILER_CACHE, where the build found ccache,
# is the folder of the compiler cache the first build filled.
# Usage: check-run-install.sh SOURCE_DIR CMAKE CPACK FOLDER ROOT EXPECTED_LIST VERSION [COMPILER_CACHE]
set -euo pipefail
source="$1" cmake="$2" cpack="$3" folder="$4" root="$5" expected="$6" version="$7" cache="${8:-}"
source "$(dirname "$0")/listing.sh"
source "$(dirname "$0")/../support/watched-folder.sh"
# The check's own folder, which holds the run command's home and is the temporary folder of all it
# starts.
watched_folder home

# Configured afresh each time, as a first run configures; the compiled program (src/) and ninja's
# record of it stay, so that a later check compiles only what changed.
if [ -d "$folder" ]; then
    find "$folder" -mindepth 1 -maxdepth 1 ! -name src ! -name .ninja_log ! -name .ninja_deps -exec rm -rf {} +
fi
rm -rf "$root"

# The run command starts in a home of its own. Its build takes its objects from the compiler cache the
# first build filled (scripts/compiler-cache) and writes nothing in it: read only, with no statistics,
# its temporary files in the check's folder and its own statistics in a log there, shown below.
if [ -n "$cache" ]; then
    export CCACHE_DIR="$cache" CCACHE_READONLY=1 CCACHE_NOSTATS=1 CCACHE_TEMPDIR="$home/ccache" \
        CCACHE_STATSLOG="$home/ccache-statistics"
fi
mkdir -m 700 "$home/runtime"
# The run command installs nothing here: scripts/test installed all it needs before any check. Where a
# package is missing after all, it meets these in place of apt and sudo, which say so and fail, and
# never the machine's package manager.
mkdir "$home/no-installs"
for command in apt-get apt sudo; do
    printf '#!/bin/sh\necho "The run command would run %s $*: a package it needs is missing" >&2\nexit 1\n' \
        "$command" >"$home/no-installs/$command"
    chmod +x "$home/no-installs/$command"
done
# In a session of its own that ends with the check however the check ends, killed outright too
# (tests/support/own-session.py), with its build: the keeper gives the run command's output on its own
# standard error.
python3 "$(dirname "$0")/../support/own-session.py" "$$" env PATH="$home/no-installs:$PATH" \
    VERNUBO_BUILD_RELEASE="$folder" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" \
    VERNUBO_EXIT_WHEN_SHOWN=1 "$source/scripts/run" 2>&1 >/dev/null | tee "$home/run.log"
if [ -f "$home/ccache-statistics" ]; then
    echo "The compiler cache in the run command's build:"
    ccache --show-log-stats
fi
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
