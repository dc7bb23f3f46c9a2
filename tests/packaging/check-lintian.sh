#!/usr/bin/env bash
# Debian's own check of the package check-package.sh built: no error and no warning. Informational
# tags are shown, not counted.
# Usage: check-lintian.sh LINTIAN PACKAGE_DIR
set -euo pipefail
lintian="$1" dir="$2"

debs=("$dir"/vernubo_*.deb)
[ -f "${debs[0]}" ] || { echo "No package in $dir" >&2; exit 1; }
"$lintian" --fail-on error,warning --display-info "${debs[@]}"
echo "lintian: no error, no warning."
