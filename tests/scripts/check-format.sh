#!/usr/bin/env bash
# Every C++ source and header of the program, its tests and its benches is laid out as clang-format
# lays it out with the repository's .clang-format, so that a file touched later shows only its own
# change. Names each file that is not, and how clang-format would change it.
# Usage: check-format.sh SOURCE_DIR
#
# clang-format reads all the files in one run (a run per file costs a quarter of a second in start-up
# alone, minutes for the whole tree); only the files it names are read again, to show their change.
set -euo pipefail
source="$1"
cd "$source"
report="$(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 clang-format --dry-run --Werror 2>&1)" && exit 0
# Each place it would change reads "FILE:LINE:COLUMN: error: code should be clang-formatted".
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" \
    | sort -u)
if [ ${#unformatted[@]} -eq 0 ]; then
    # Not a layout it objects to: clang-format itself failed (a file it cannot read, a broken
    # .clang-format). Its own words say what.
    echo "$report" >&2
    exit 1
fi
for file in "${unformatted[@]}"; do
    echo "Not laid out as clang-format lays it out: $file" >&2
    diff -u "$file" <(clang-format "$file") >&2 || true
done
exit 1
