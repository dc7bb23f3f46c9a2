#!/usr/bin/env python3
"""Turns the municipality register (data/register/register.csv) into constant C++ tables.

The register is compiled into the program: nothing is read from a file at run time. Besides the
entries in slice and stored order, the script writes for every slice its entries' positions
ordered by province and name, so that a slice can find the entries that begin with a name by
binary search instead of testing every entry.
"""

import csv
import re
import sys

SLICES = 13
NAME = re.compile(r"^[A-Z]+`?$")
PROVINCE = re.compile(r"^[A-Z]{2}$")
CADASTRAL = re.compile(r"^[A-Z][0-9]{3}$")
DIGITS = re.compile(r"^[0-9]*$")


def fail(message):
    sys.exit("register.csv: " + message)


def read(path):
    with open(path, newline="", encoding="utf-8") as source:
        rows = list(csv.DictReader(source))
    slices = [[] for _ in range(SLICES)]
    for line, row in enumerate(rows, start=2):
        number = int(row["slice"])
        if not 1 <= number <= SLICES:
            fail(f"line {line}: slice {number} outside 1..{SLICES}")
        if int(row["row"]) != len(slices[number - 1]) + 1:
            fail(f"line {line}: rows of slice {number} out of order")
        if number > 1 and any(slices[number:]):
            fail(f"line {line}: slices out of order")
        entry = (row["name"], row["prov"], row["cadastral"], row["postcode"], row["prefix"])
        name, prov, cadastral, postcode, prefix = entry
        if not NAME.match(name) or not PROVINCE.match(prov) or not CADASTRAL.match(cadastral):
            fail(f"line {line}: malformed entry {entry}")
        if not DIGITS.match(postcode) or not DIGITS.match(prefix):
            fail(f"line {line}: malformed postal code or prefix {entry}")
        slices[number - 1].append(entry)
    return slices


def literal(text):
    # A string_view literal carries its length: building one from a plain literal counts the
    # characters one at a time, which for the whole register exceeds the constant-evaluation
    # step limit of some compilers (clang).
    return '"' + text + '"sv'


def write(slices, path):
    entries = [entry for part in slices for entry in part]
    out = []
    out.append("// Generated from data/register/register.csv by generate_register.py. Do not edit.")
    out.append('#include "register/RegisterData.h"')
    out.append("")
    out.append("using namespace std::string_view_literals;")
    out.append("")
    out.append("namespace registerdata {")
    out.append("")
    out.append("using namespace std::string_view_literals;")
    out.append("")
    # constinit: the tables are built by the compiler. Without it the compiler may choose to fill
    # them when the program starts, in one huge start-up function that takes minutes to optimise.
    out.append(f"constinit const MunicipalityEntry entries[{len(entries)}] = {{")
    for name, prov, cadastral, postcode, prefix in entries:
        out.append("    {" + ", ".join(literal(v) for v in (name, prov, cadastral, postcode, prefix)) + "},")
    out.append("};")
    out.append("")
    out.append(f"const SliceBounds slices[{SLICES}] = {{")
    first = 0
    for part in slices:
        out.append(f"    {{{first}, {len(part)}}},")
        first += len(part)
    out.append("};")
    out.append("")
    # Byte order of (province, name) is the order std::string_view compares in.
    out.append(f"const std::uint16_t keyOrder[{len(entries)}] = {{")
    first = 0
    for part in slices:
        positions = sorted(range(first, first + len(part)),
                           key=lambda i: (entries[i][1].encode(), entries[i][0].encode(), i))
        for start in range(0, len(positions), 16):
            out.append("    " + ", ".join(str(p) for p in positions[start:start + 16]) + ",")
        first += len(part)
    out.append("};")
    out.append("")
    # The same order over the whole register, for a lookup that asks every slice at once.
    out.append(f"const std::uint16_t registerKeyOrder[{len(entries)}] = {{")
    positions = sorted(range(len(entries)), key=lambda i: (entries[i][1].encode(), entries[i][0].encode(), i))
    for start in range(0, len(positions), 16):
        out.append("    " + ", ".join(str(p) for p in positions[start:start + 16]) + ",")
    out.append("};")
    out.append("")
    # For each pair of capitals, where that province's stretch of the order above lies: the
    # lookups go straight to the province instead of searching the whole register for it.
    out.append("const SliceBounds provinceKeyRanges[26 * 26] = {")
    ranges = {}
    for index, position in enumerate(positions):
        first, count = ranges.get(entries[position][1], (index, 0))
        ranges[entries[position][1]] = (first, count + 1)
    cells = []
    for code in (a + b for a in map(chr, range(65, 91)) for b in map(chr, range(65, 91))):
        first, count = ranges.get(code, (0, 0))
        cells.append(f"{{{first}, {count}}}")
    for start in range(0, len(cells), 13):
        out.append("    " + ", ".join(cells[start:start + 13]) + ",")
    out.append("};")
    out.append("")
    provinces = sorted({entry[1] for entry in entries})
    out.append(f"constinit const std::string_view provinceCodes[{len(provinces)}] = {{")
    for start in range(0, len(provinces), 13):
        out.append("    " + ", ".join(literal(p) for p in provinces[start:start + 13]) + ",")
    out.append("};")
    out.append("")
    out.append("} // namespace registerdata")
    out.append("")
    with open(path, "w", encoding="utf-8") as target:
        target.write("\n".join(out))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: generate_register.py register.csv RegisterData.cpp")
    slices = read(sys.argv[1])
    total = sum(len(part) for part in slices)
    if total != 8320 or any(not part for part in slices):
        fail(f"{total} entries in {sum(1 for p in slices if p)} slices")
    write(slices, sys.argv[2])


if __name__ == "__main__":
    main()
