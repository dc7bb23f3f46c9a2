#!/usr/bin/env bash
# The installed program carries the hardening of Debian's packaged programs. hardening-check must
# answer yes for the position-independent program, the stack protector, read-only relocations and
# immediate binding. Three of its points it can only see where the code gives them something to
# show, so they are checked otherwise:
# - _FORTIFY_SOURCE and -fstack-clash-protection: hardening-check sees them only in a copy checked
#   at run time and in the probing of a large or variable-sized stack frame; the program has
#   neither (its copies are all proved safe when it is compiled), so the probe, built with the same
#   flags (HardeningProbe.cpp), must show both, and the program must not show either missing;
# - control-flow protection: hardening-check looks for the IBT and SHSTK marking, which the linker
#   gives only when every object linked has it, and Debian 12's C library start files (Scrt1.o,
#   crti.o, crtn.o) do not; so the program's own code must begin with the landing pad endbr64 that
#   -fcf-protection puts at the start of its functions.
# Usage: check-hardening.sh HARDENING_CHECK OBJDUMP PROGRAM PROBE
set -euo pipefail
check="$1" objdump="$2" program="$3" probe="$4"

status=0
expect() {
    local report="$1" point="$2" answers="$3"
    if ! grep -Eq "^ $point: ($answers)" <<<"$report"; then
        echo "hardening-check's answer for \"$point\" is not: $answers" >&2
        status=1
    fi
}

# Each answer is read below: the exit status would also count the points the program cannot show.
report="$("$check" --nocfprotection "$program")" || true
echo "$report"
for point in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
    expect "$report" "$point" "yes"
done
expect "$report" "Fortify Source functions" "yes|no, only unprotected functions found!"
expect "$report" "Stack clash protection" "yes|unknown, no -fstack-clash-protection instructions found"

main="$("$objdump" -d --no-show-raw-insn --disassemble=main "$program")"
first="$(awk '/<main>:/ { getline; print $2; exit }' <<<"$main")"
echo "The program's main begins with: $first"
if [ "$first" != endbr64 ]; then
    echo "The program's code is not built with -fcf-protection" >&2
    status=1
fi

report="$("$check" --nocfprotection "$probe")" || true
echo "$report"
for point in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding" "Stack clash protection"; do
    expect "$report" "$point" "yes"
done
exit $status
