#!/usr/bin/env bash
# Debian's own check of the package check-package.sh built: no error and no warning. Informational
# tags are shown, not counted.
# Usage: check-lintian.sh LINTIAN PACKAGE_DIR
set -euo pipefail
lintian="$1" dir="$2"
source "$(dirname "$0")/../support/watched-folder.sh"

debs=("$dir"/vernubo_*.deb)
[ -f "${debs[0]}" ] || { echo "No package in $dir" >&2; exit 1; }
# lintian leaves a file of its own in the temporary folder at every run (mldbm-elf-*): it gets the
# check's own, which goes with the check.
watched_folder temporary
"$lintian" --fail-on error,warning --display-info "${debs[@]}"
echo "lintian: no error, no warning."
