#!/usr/bin/env python3
"""Turns a chapter file of the regulation into the text the viewer shows.

A paragraph whose official wording is missing stands in the chapter file as one line
[[GAP <name> (...): ...; opens "<opening words>"...]]. The viewer must never pass a summary off
as the law, so such a paragraph is shown as its opening words, " [...] " and the summary of
summaries.tsv in square brackets after "Sintesi:". Every other paragraph is copied unchanged.

usage: mark_gaps.py <chapter file> <summaries.tsv> <output file>
"""

import re
import sys

SEPARATOR = "\r\n\r\n"
GAP = re.compile(r'^\[\[GAP (Capo [IV]+ #\d+) .*?; opens "([^"]+)".*\]\]$')


def read_summaries(path):
    summaries = {}
    with open(path, encoding="utf-8", newline="") as f:
        for line in f.read().split("\n"):
            if not line or line.startswith("#"):
                continue
            name, summary = line.split("\t")
            if "[" in summary or "]" in summary:
                raise SystemExit(f"{path}: a summary may hold no square bracket: {name}")
            summaries[name] = summary
    return summaries


def main():
    chapter_path, summaries_path, output_path = sys.argv[1:4]
    summaries = read_summaries(summaries_path)
    with open(chapter_path, encoding="utf-8", newline="") as f:
        text = f.read()
    if text.startswith("\ufeff") or text.startswith("\r") or text.endswith("\n"):
        raise SystemExit(f"{chapter_path}: the text must start and end with a paragraph")

    paragraphs = text.split(SEPARATOR)
    shown = []
    for paragraph in paragraphs:
        if "\r" in paragraph or "\n" in paragraph:
            raise SystemExit(f"{chapter_path}: a line break inside a paragraph: {paragraph[:60]!r}")
        if not paragraph.startswith("[[GAP"):
            shown.append(paragraph)
            continue
        gap = GAP.match(paragraph)
        if not gap:
            raise SystemExit(f"{chapter_path}: unreadable gap line: {paragraph[:80]!r}")
        name, opening = gap.groups()
        if name not in summaries:
            raise SystemExit(f"{summaries_path}: no summary for {name}")
        shown.append(f"{opening} [...] [Sintesi: {summaries[name]}]")

    with open(output_path, "w", encoding="utf-8", newline="") as f:
        f.write(SEPARATOR.join(shown))


if __name__ == "__main__":
    main()
