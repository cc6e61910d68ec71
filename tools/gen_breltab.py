#!/usr/bin/env python3
"""Writes data/exec/BRELTAB.DEF, the table formats of the beam program's
result tables and diagrams, in code page 850.

Every line table (format name + "0") lists the result points of a member
chain: node letter or blank, abscissa x [m], then one column per value; the
node tables (+ "3") list the support nodes.  Header placeholders: 0 the part
name (group 1), 1 the result-set label (group 2, entry 0), 2 the print
limits (group 2, entry 1).  Footer group 1 holds the minimum and maximum
rows.  Texts of a definition line: the display text, 0x03 0x03, the field
descriptions for the values.

Run from the repository root: tools/gen_breltab.py
"""
import os

SEP = "\x03\x03"
W = 10  # width of a value column

# Column names of the value rows (member points: 47 values; load collectives
# and extremes: the 39-value set and the check values; supports: 14 values).
MEMBER = {0: ("ux", "mm"), 1: ("uy", "mm"), 2: ("uz", "mm"), 3: ("\xDAx", "mrad"), 4: ("\xDAy", "mrad"),
          5: ("\xDAz", "mrad"), 6: ("\xD2", "mrad/m"), 7: ("N", "kN"), 8: ("V\xC1", "kN"), 9: ("V\xD3", "kN"),
          10: ("T", "kNm"), 11: ("M\xC1", "kNm"), 12: ("M\xD3", "kNm"), 13: ("B", "kNm\xFD"), 14: ("Tt", "kNm"),
          15: ("Tw", "kNm")}
for i in range(8):
    MEMBER[16 + i] = ("\xE5%d" % (i + 1), "N/mm\xFD")
MEMBER[24] = ("MW", "kNm")
MEMBER[25] = ("WK", "kN")
for i, n in enumerate(["uX", "uY", "uZ", "\xDAX", "\xDAY", "\xDAZ", "\xD2X"]):
    MEMBER[26 + i] = (n, MEMBER[i][1])
for i, n in enumerate(["NX", "VY", "VZ", "TX", "MY", "MZ", "BX"]):
    MEMBER[33 + i] = (n, MEMBER[7 + i][1])
for i, n in enumerate(["bx", "by", "bz", "bmx"]):
    MEMBER[40 + i] = (n, "kN/m" if i < 3 else "kNm/m")

# The 39-value set of collectives and extremes.
SET39 = {}
for k in range(14):
    SET39[k] = MEMBER[k]
SET39.update({14: ("Tt", "kNm"), 15: ("Tw", "kNm"), 16: ("MW", "kNm"), 17: ("WK", "kN")})
for i in range(7):
    SET39[18 + i] = MEMBER[26 + i]
    SET39[25 + i] = MEMBER[33 + i]
for i in range(4):
    SET39[32 + i] = MEMBER[40 + i]
SET39.update({36: ("r1", "-"), 37: ("r2", "-"), 38: ("r3", "-")})
# The check row holds the bottom fibre stress first (c0, the second result
# of the member check) and the top fibre stress second (c1, the first).
CHECK = {0: ("\xE5u", "N/mm\xFD"), 1: ("\xE5o", "N/mm\xFD"), 2: ("\xE5x", "N/mm\xFD"), 3: ("\xE7", "N/mm\xFD"),
         4: ("\xE5v", "N/mm\xFD"), 5: ("U\xE5el", "-"), 6: ("U\xE5pl", "-"), 7: ("c/t", "-"), 8: ("c/t'", "-"),
         9: ("U", "-")}
# The spatial check orders its two normal stresses by size (c0 the
# smallest, c1 the largest), not by fibre.
CHECK_SPATIAL = dict(CHECK)
CHECK_SPATIAL.update({0: ("\xE5min", "N/mm\xFD"), 1: ("\xE5max", "N/mm\xFD")})
SUPPORT = {0: ("uX", "mm"), 1: ("uY", "mm"), 2: ("uZ", "mm"), 3: ("\xDAX", "mrad"), 4: ("\xDAY", "mrad"),
           5: ("\xDAZ", "mrad"), 6: ("\xD2X", "mrad/m"), 7: ("APX", "kN"), 8: ("APY", "kN"), 9: ("APZ", "kN"),
           10: ("AMX", "kNm"), 11: ("AMY", "kNm"), 12: ("AMZ", "kNm"), 13: ("ABX", "kNm\xFD")}


def ids(text):
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out += list(range(int(a), int(b or a) + 1))
    return out


def member_name(family, column):
    k = column - 2000
    if family == "lc":
        return MEMBER.get(k, ("c%d" % k, "-"))
    if family in ("lk", "x"):
        base = k % 39 if family == "x" and k < 78 else k
        if family == "lk" and k >= 39:
            return CHECK.get(k - 39, ("c%d" % k, "-"))
        if family == "x" and k >= 78:
            return CHECK_SPATIAL.get(k - 78, ("c%d" % k, "-"))
        name, unit = SET39.get(base, ("c%d" % k, "-"))
        if family == "x":
            name += " min" if k < 39 else " max"
        return name, unit
    if family == "u":  # the summary columns
        return [("U\xE5el", "-"), ("U\xE5pl", "-"), ("c/t", "-"), ("c/t'", "-"), ("U", "-")][k]
    return ("c%d" % k, "-")


def support_name(column, paired):
    if column == 100:
        return ("x", "m")
    k = column - 1000
    name, unit = SUPPORT.get(k % 14, ("c%d" % k, "-"))
    if paired:
        name += " min" if k < 14 else " max"
    return name, unit


def cell(text):
    return text.rjust(W)[:W]


def entry(name, title, columns, names, node):
    """One format: header, titles, footer, layout, row templates."""
    # Header counts and the placeholders (group 1 entry 0, group 2 entries 0 and 1).
    lines = ["#" + name, "1 1 2 2 3 13"]
    lines.append(" " + title)
    lines.append(SEP + " %s %s")
    lines.append(SEP + " %s")
    lines.append(SEP + " Grenze im Ausdruck: %.1f %% , absolut %.3f")
    lines.append("1 1")
    # The titles and units stand right-aligned over their values: the lead
    # is as wide as a row's node letter and x ("     %c   %9.3f" at nodes,
    # "    %c %9.3f" at points).
    lead = ("  Lager".ljust(17) if node else " Pkt".ljust(14)) + "x"
    lines.append(lead + "".join(cell(n) for n, _ in names))
    lines.append(" " * (len(lead) - 3) + "[m]" + "".join(cell("[%s]" % u) for _, u in names))
    lines.append("0 2")
    value_fields = " %9.3f" * len(names)
    if node:
        # x is the first value of a node row.
        lines.append(SEP + " min     %9.3f" + value_fields)
        lines.append(SEP + " max     %9.3f" + value_fields)
    else:
        lines.append(SEP + " min  %9.3f" + value_fields)
        lines.append(SEP + " max  %9.3f" + value_fields)
    lines.append("0")
    if node:
        lines.append("-1 0 1 0 0 0 0 1")
        # The node letter, then x and the values (x is column 100 of the list).
        lines.append("     %c   %9.3f" + value_fields)
    else:
        lines.append("-1 0 1 0 0 0 0 2")
        lines.append("    %c %9.3f" + value_fields)
        lines.append("      %9.3f" + value_fields)
    return lines


# Line tables: (format base, title, family, columns).
LINE_TABLES = [
    ("B_gDEFORM", "Verformungen der Tr\x84gerachse", "lc", "2026-2032"),
    ("B_gUI", "Verschiebungen der Tr\x84gerachse", "lc", "2026-2028"),
    ("B_gSCHNI", "Schnittgr\x94\xE1en der Tr\x84gerachse", "lc", "2033-2039"),
    ("B_gVI", "Schnittkr\x84" "fte der Tr\x84gerachse", "lc", "2033-2035"),
    ("B_gMI", "Momente der Tr\x84gerachse", "lc", "2036-2038"),
    ("B_gWI", "W\x94lbkrafttorsion der Tr\x84gerachse", "lc", "2039"),
    ("B_DEFORM", "Verformungen des Schubmittelpunkts", "lc", "2000-2006"),
    ("B_UI", "Verschiebungen des Schubmittelpunkts", "lc", "2000-2002"),
    ("B_SCHNI", "Schnittgr\x94\xE1en im Hauptachsensystem", "lc", "2007-2012,2014,2015,2013"),
    ("B_VI", "Schnittkr\x84" "fte im Hauptachsensystem", "lc", "2007-2009"),
    ("B_MI", "Momente im Hauptachsensystem", "lc", "2010-2012"),
    ("B_WI", "W\x94lbkrafttorsion im Hauptachsensystem", "lc", "2014,2015,2013"),
    ("B_BETT", "Linienbettung des Schubmittelpunkt", "lc", "2040-2043"),
    ("B_LKOM_SCHNI", "Schnittgr\x94\xE1en im Hauptachsensystem", "lk", "2007-2012,2014-2017,2013"),
    ("B_LKOM_WI", "W\x94lbkrafttorsion im Hauptachsensystem", "lk", "2014-2017,2013"),
    ("B_StahlResult", "Nachweisergebnisse", "lk", "2039,2040,2042,2043,2041,2044-2048"),
    ("B_StahlSpann", "Stahlspannungen", "lk", "2039,2040,2042,2043"),
    ("B_UALL", "Ausnutzungen", "lk", "2044-2048"),
    ("B_U", "max. Ausnutzung", "lk", "2048"),
    ("B_XStahlResult", "Nachweisergebnisse", "x", "2078,2079,2081,2082,2080,2083-2087"),
    ("B_XStahlSpann", "Stahlspannungen", "x", "2078,2079,2081,2082"),
    ("B_XgDEFORM", "Verformungen der Tr\x84gerachse", "x", "2018-2024,2057-2063"),
    ("B_XgUI", "Verschiebungen der Tr\x84gerachse", "x", "2018-2020,2057-2059"),
    ("B_XgSCHNI", "Schnittgr\x94\xE1en der Tr\x84gerachse", "x", "2025-2031,2064-2070"),
    ("B_XgVI", "Schnittkr\x84" "fte der Tr\x84gerachse", "x", "2025-2027,2064-2066"),
    ("B_XgMI", "Momente der Tr\x84gerachse", "x", "2028-2030,2067-2069"),
    ("B_XgWI", "W\x94lbkrafttorsion der Tr\x84gerachse", "x", "2031,2070"),
    ("B_XDEFORM", "Verformungen des Schubmittelpunkts", "x", "2000-2006,2039-2045"),
    ("B_XUI", "Verschiebungen des Schubmittelpunkts", "x", "2000-2002,2039-2041"),
    ("B_XSCHNI", "Schnittgr\x94\xE1en im Hauptachsensystem", "x",
     "2007-2012,2014,2015,2013,2046-2051,2053,2054,2052"),
    ("B_LKOM_XSCHNI", "Schnittgr\x94\xE1en im Hauptachsensystem", "x",
     "2007-2012,2014-2017,2013,2046-2051,2053-2056,2052"),
    ("B_XVI", "Schnittkr\x84" "fte im Hauptachsensystem", "x", "2007-2009,2046-2048"),
    ("B_XMI", "Momente im Hauptachsensystem", "x", "2010-2012,2049-2051"),
    ("B_XWI", "W\x94lbkrafttorsion im Hauptachsensystem", "x", "2014,2015,2013,2053,2054,2052"),
    ("B_LKOM_XWI", "W\x94lbkrafttorsion im Hauptachsensystem", "x", "2014-2017,2013,2053-2056,2052"),
    ("B_XBETT", "Linienbettung des Schubmittelpunkt", "x", "2032-2035,2071-2074"),
]
NODE_TABLES = [
    ("C_LRESULT", "Ergebnisse", "100,1007-1013,1000-1006", False),
    ("C_DEFORM", "Verformungen", "100,1000-1006", False),
    ("C_UI", "Verschiebungen", "100,1000-1002", False),
    ("C_LREACT", "Lagerreaktionen", "100,1007-1013", False),
    ("C_LVI", "Lagerkr\x84" "fte", "100,1007-1009", False),
    ("C_LMI", "Lagermomente", "100,1010-1012", False),
    ("C_RESULT", "Ergebnisse", "100,1007-1013,1000-1006", False),
    ("C_REACT", "Lagerreaktionen", "100,1007-1013", False),
    ("C_VI", "Lagerkr\x84" "fte", "100,1007-1009", False),
    ("C_MI", "Lagermomente", "100,1010-1012", False),
    ("C_XRESULT", "Ergebnisse", "100,1007-1013,1000-1006,1021-1027,1014-1020", True),
    ("C_XLRESULT", "Ergebnisse", "100,1007-1013,1000-1006,1021-1027,1014-1020", True),
    ("C_XDEFORM", "Verformungen", "100,1000-1006,1014-1020", True),
    ("C_XUI", "Verschiebungen", "100,1000-1002,1014-1016", True),
    ("C_XREACT", "Lagerreaktionen", "100,1007-1013,1021-1027", True),
    ("C_XLREACT", "Lagerreaktionen", "100,1007-1013,1021-1027", True),
    ("C_XVI", "Lagerkr\x84" "fte", "100,1007-1009,1021-1023", True),
    ("C_XLVI", "Lagerkr\x84" "fte", "100,1007-1009,1021-1023", True),
    ("C_XMI", "Lagermomente", "100,1010-1012,1024-1026", True),
    ("C_XLMI", "Lagermomente", "100,1010-1012,1024-1026", True),
]


def plot_entry(name, title):
    """Head of a diagram: its title and the part name with its length."""
    return ["#" + name, "1 1 0 2", " " + title, SEP + " %s %s (L = %.3f m)", "0 0", "0 0", "0",
            "0 0 0 0 0 0 0 0"]


def curve_entry(name, label):
    """Head of one curve: its name and its minimum and maximum."""
    return ["#" + name, "0 0 2 3 13", SEP + " " + label + "  min %.3f", SEP + "  max %.3f", "0 0", "0 0",
            "0", "0 0 0 0 0 0 0 0"]


def cut_description_entry():
    """Templates of the line-cut description: 0 the ends and length alone,
    2 with the name of the part the cut lies in, 3 with the cut's own name
    as well (1 is not used)."""
    ends = "von (%.3f, %.3f) nach (%.3f, %.3f), L = %.3f m"
    return ["#XY_CUT_DESC", "0 0 0", "0 0", "0 0", "0", "0 0 0 0 0 0 0 4",
            " Schnitt " + ends, " Schnitt", " Schnitt in %s %s " + ends, " %s %s in %s %s " + ends]


def main():
    out = []
    seen = set()
    for base, title, family, cols in LINE_TABLES:
        columns = ids(cols)
        names = [member_name(family if base != "B_UALL" or family != "u" else "u", c) for c in columns]
        out += entry(base + "0", title, columns, names, False) + [""]
    for base, title, cols, paired in NODE_TABLES:
        if base in seen:
            continue
        seen.add(base)
        columns = ids(cols)
        names = [support_name(c, paired) for c in columns[1:]]
        out += entry(base + "3", title, columns, names, True) + [""]
    for base, title in [("XY_BEAM_gDeform", "Deformationen Durchlauftr\x84ger"),
                        ("XY_BEAM_Deform", "Deformationen Schubmittelpunkt"),
                        ("XY_BEAM_gSchni", "Schnittgr\x94\xE1en Durchlauftr\x84ger"),
                        ("XY_BEAM_Schni", "Schnittgr\x94\xE1en Hauptachsen"),
                        ("XY_BEAM_Bett", "Linienbettung Schubmittelpunkt"),
                        ("XY_BEAM_STAHL_RESULT", "Stahlnachweisergebnisse"),
                        ("XY_BEAM_XgDeform", "Deformationen Durchlauftr\x84ger"),
                        ("XY_BEAM_XDeform", "Deformationen Schubmittelpunkt"),
                        ("XY_BEAM_XgSchni", "Schnittgr\x94\xE1en Durchlauftr\x84ger"),
                        ("XY_BEAM_XSchni", "Schnittgr\x94\xE1en Hauptachsen"),
                        ("XY_BEAM_XBett", "Linienbettung Schubmittelpunkt"),
                        ("XY_BEAM_UALL", "Ausnutzungen")]:
        out += plot_entry(base, title) + [""]
    curves = {}
    for p, names in [("", ["UX", "UY", "UZ", "VX", "VY", "VZ", "VD"]), ("g", ["UX", "UY", "UZ", "VX", "VY", "VZ", "VD"])]:
        for n in names:
            curves["XY_BEAM_FRM_" + p + n] = ("u" if n[0] == "U" else "\xDA") + n[1:].lower() if n != "VD" else "\xD2"
    for p in ["", "g"]:
        for n in ["MX", "MY", "MZ", "MO", "QX", "QY", "QZ"]:
            curves["XY_BEAM_FRM_" + p + n] = {"MX": "T", "MY": "M\xC1", "MZ": "M\xD3", "MO": "B", "QX": "N",
                                              "QY": "V\xC1", "QZ": "V\xD3"}[n]
    for n, label in [("MP", "Tt"), ("MS", "Tw"), ("MW", "MW"), ("WK", "WK"), ("bQX", "bx"), ("bQY", "by"),
                     ("bQZ", "bz"), ("bMX", "bmx"), ("SUO", "\xE5"), ("TAU", "\xE7"), ("SV", "\xE5v"),
                     ("SX", "\xE5x"), ("USP", "U\xE5el"), ("UPL", "U\xE5pl"), ("BT", "c/t"), ("BT00", "c/t"),
                     ("BT_0", "c/t'"), ("U", "U"), ("MIN", "min"), ("MAX", "max")]:
        curves["XY_BEAM_FRM_" + n] = label
    for base in list(curves):
        suffix = base[len("XY_BEAM_FRM_"):]
        if not suffix.startswith("X") and suffix not in ("MIN", "MAX"):
            curves["XY_BEAM_FRM_X" + suffix] = curves[base]
    for name, label in curves.items():
        out += curve_entry(name, label) + [""]
    out += cut_description_entry() + [""]
    path = os.path.join("data", "exec", "BRELTAB.DEF")
    with open(path + ".tmp", "wb") as f:
        f.write("\n".join(out).encode("latin-1"))
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
