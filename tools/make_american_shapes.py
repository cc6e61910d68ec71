#!/usr/bin/env python3
"""Converts the American shapes of data/profiles/aisc/ (the AISC Shapes
Database in its US units, as printed) into the profile source tables of
data/profiles/ (mm for the dimensions, cm units for the section values).

Run from the repository root:  python3 tools/make_american_shapes.py

Names: W<depth>X<width>X<mass>, the nominal metric depth of the designation's
nominal inch depth, the flange width in mm rounded to 10 mm and the mass in
kg/m of the nominal weight to three significant digits (W5X16 becomes
W130X130X23.8).  The root radius is k_des - t_f (the database prints no
radius)."""
import csv
import os

IN = 25.4                   # mm per inch
IN2 = 2.54 ** 2             # cm2 per in2
IN3 = 2.54 ** 3
IN4 = 2.54 ** 4
IN6 = 2.54 ** 6
LB_FT = 0.45359237 / 0.3048  # kg/m per lb/ft

# Nominal metric depth (mm) of the nominal depth in inches.
METRIC_DEPTH = {4: 100, 5: 130, 6: 150, 8: 200, 10: 250, 12: 310, 14: 360, 16: 410,
                18: 460, 21: 530, 24: 610, 27: 690, 30: 760, 33: 840, 36: 920, 40: 1000,
                44: 1100}


def three_digits(x):
    """x to three significant digits, without trailing zeros."""
    s = f"{x:.3g}"
    if "e" in s:
        s = str(int(round(float(s))))
    return s


def num(x, digits=6):
    s = f"{x:.{digits}g}"
    return s


def rows(path):
    with open(path, newline="") as f:
        lines = [l for l in f if l.strip() and not l.startswith("#")]
    return list(csv.DictReader(lines))


def w_name(r):
    nominal = int(r["shape"][1:].split("X")[0])
    width = int(round(float(r["bf"]) * IN / 10.0)) * 10
    mass = three_digits(float(r["weight"]) * LB_FT)
    return f"W{METRIC_DEPTH[nominal]}X{width}X{mass}"


def write_w(src, dst):
    out = []
    seen = set()
    for r in rows(src):
        name = w_name(r)
        if name in seen:
            raise SystemExit(f"{src}: {name} twice")
        seen.add(name)
        d, bf, tw, tf, k = (float(r[c]) for c in ("d", "bf", "tw", "tf", "k"))
        out.append([name, "I", num(d * IN), num(bf * IN), num(tw * IN), num(tf * IN), num((k - tf) * IN),
                    num(float(r["area"]) * IN2), num(float(r["Ix"]) * IN4), num(float(r["Sx"]) * IN3),
                    num(float(r["Zx"]) * IN3), num(float(r["Iy"]) * IN4), num(float(r["Sy"]) * IN3),
                    num(float(r["Zy"]) * IN3), num(float(r["J"]) * IN4), num(float(r["Cw"]) * IN6), r["shape"]])
    with open(dst, "w", newline="") as f:
        f.write("# American W shapes (ASTM A6), written by tools/make_american_shapes.py from\n"
                "# data/profiles/aisc/w_shapes.csv (AISC Shapes Database): dimensions in mm,\n"
                "# r1 = k_des - t_f; the published A (cm2), Iy, Iz, It (cm4), Wy, Wply, Wz,\n"
                "# Wplz (cm3) and Iw (cm6) converted from the database's US units.\n")
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["name", "shape", "h", "b", "tw", "tf", "r1", "A", "Iy", "Wy", "Wply", "Iz", "Wz", "Wplz",
                    "It", "Iw", "ref"])
        w.writerows(out)


def main():
    write_w("data/profiles/aisc/w_shapes.csv", "data/profiles/w.csv")


if __name__ == "__main__":
    main()
