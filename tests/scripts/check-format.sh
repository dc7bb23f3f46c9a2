#!/usr/bin/env bash
# Every C++ source and header of the program, its tests and its benches is laid out as clang-format
# lays it out with the repository's .clang-format, so that a file touched later shows only its own
# change. Names each file that is not, and how clang-format would change it.
# Usage: check-format.sh SOURCE_DIR
set -euo pipefail
source="$1"
cd "$source"
status=0
while IFS= read -r -d '' file; do
    if ! clang-format --dry-run --Werror "$file" 2>/dev/null; then
        echo "Not laid out as clang-format lays it out: $file" >&2
        diff -u "$file" <(clang-format "$file") >&2 || true
        status=1
    fi
done < <(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0)
exit $status
