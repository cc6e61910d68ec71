#!/usr/bin/env python3
"""Writes the profile source table of the flat bars (data/profiles/flats.csv)
from the stockholder's list of widths and thicknesses in data/profiles/sizes/.

Run from the repository root:  python3 tools/make_flats.py

A flat FL<b>X<t> (width b, thickness t in mm, the name the section editor
gives a flat) is stored as shape F with h = b (upright) and b = t; the
generator computes its values in closed form and its mass from 7.85 kg/dm3.
The profile table has a fixed number of records, so only the common sizes of
the list are taken: the widths of WIDTHS (EN 10058 flat bars up to 150 mm and
its wide flats 160, 180 and 200 mm) with the thicknesses of THICKNESSES."""
import csv

SRC = "data/profiles/sizes/flats_en10058.csv"
DST = "data/profiles/flats.csv"

WIDTHS = {20, 25, 30, 40, 50, 60, 70, 80, 100, 120, 140, 150, 160, 180, 200}
THICKNESSES = {5, 6, 8, 10, 12, 15, 20}


def main():
    with open(SRC, newline="") as f:
        rows = list(csv.DictReader(l for l in f if l.strip() and not l.startswith("#")))
    out = []
    for r in rows:
        b, t = int(r["b"]), int(r["t"])
        if b in WIDTHS and t in THICKNESSES and t < b:
            out.append([f"FL{b}X{t}", "F", b, t])
    with open(DST, "w", newline="") as f:
        f.write("# Flat bars (EN 10058), written by tools/make_flats.py from\n"
                "# data/profiles/sizes/flats_en10058.csv: solid rectangles, h the\n"
                "# width, b the thickness (mm).\n")
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["name", "shape", "h", "b"])
        w.writerows(out)


if __name__ == "__main__":
    main()
