#!/usr/bin/env python3
"""Writes the check-type catalogues NACH0034.DEF (DIN 18800) and NACH0134.DEF
(Eurocodes), their default check definitions NACH0034.INI and NACH0134.INI
and the factor file nachweis.val into the data directory, in code page 850,
from the tables below.  Run from the repository root:

    python3 tools/make_check_catalogues.py data/data
"""
import sys

# One check type: id, material mask, extremisation mask, load-collective
# mask, check kind, factor limit state, serviceability combinations, factor
# combination, combination rule, factor rule, calculation mode; name,
# description, short name; list colour; options; sub-entries; the
# characteristic factor.
#   option: (number, kind, ...) with kind "L" (number, "L", default, x, label)
#           or "A" (number, "A", default, group, value, x, label)
MEMBERS = (2, 0, "St\u00e4be")
SUPPORTS = (4, 0, "Auflager")

STEEL_OPTIONS = []

EUROCODE = [
    (211, 2, 1, 1, 1, 1, 7, 1, 2, 2, 1,
     "EC3 Tragf\u00e4higkeit (Th. I. Ord.)",
     "Querschnitte nach EN 1993-1-1, Schnittgr\u00f6\u00dfen nach Th. I. Ordnung",
     "EC3_TH1", (0, 0, 160), STEEL_OPTIONS, [MEMBERS], 1.0),
    (212, 2, 0, 2, 1, 1, 7, 1, 2, 2, 2,
     "EC3 Tragf\u00e4higkeit (Th. II. Ord.)",
     "Querschnitte nach EN 1993-1-1, Schnittgr\u00f6\u00dfen nach Th. II. Ordnung",
     "EC3_TH2", (0, 0, 200), [], [MEMBERS], 1.0),
    (901, 63, 1, 1, 1, 1, 7, 1, 2, 2, 1,
     "Auflagerkr\u00e4fte EN 1990 (Th. I. Ord.)",
     "Extreme Auflagerkr\u00e4fte, Kombinationen nach EN 1990",
     "AUFLAGER_EC", (0, 120, 0), [], [SUPPORTS], 1.0),
    (999, 63, 1, 1, 3, 1, 7, 1, 2, 2, 1,
     "Schnittgr\u00f6\u00dfenermittlung (Th. I. Ord.)",
     "Extreme Schnittgr\u00f6\u00dfen und Verformungen nach Theorie I. Ordnung",
     "SG_TH1", (90, 90, 90), [], [MEMBERS, SUPPORTS], 1.0),
    (998, 63, 0, 2, 3, 1, 7, 1, 2, 2, 2,
     "Schnittgr\u00f6\u00dfenermittlung (Th. II. Ord.)",
     "Extreme Schnittgr\u00f6\u00dfen und Verformungen nach Theorie II. Ordnung",
     "SG_TH2", (90, 90, 90), [], [MEMBERS, SUPPORTS], 1.0),
]

DIN = [
    (11, 2, 1, 1, 1, 1, 7, 1, 4, 4, 1,
     "DIN 18800 Tragf\u00e4higkeit (Th. I. Ord.)",
     "Querschnitte nach DIN 18800 Teil 1, Schnittgr\u00f6\u00dfen nach Th. I. Ordnung",
     "DIN18800_TH1", (0, 0, 160), [], [MEMBERS], 1.0),
    (12, 2, 0, 2, 1, 1, 7, 1, 4, 4, 2,
     "DIN 18800 Tragf\u00e4higkeit (Th. II. Ord.)",
     "Querschnitte nach DIN 18800 Teil 2, Schnittgr\u00f6\u00dfen nach Th. II. Ordnung",
     "DIN18800_TH2", (0, 0, 200), [], [MEMBERS], 1.0),
    (1, 63, 1, 1, 1, 1, 7, 1, 4, 4, 1,
     "Auflagerkr\u00e4fte DIN 18800 (Th. I. Ord.)",
     "Extreme Auflagerkr\u00e4fte, Kombinationen nach DIN 18800",
     "AUFLAGER_DIN", (0, 120, 0), [], [SUPPORTS], 1.0),
    (999, 63, 1, 1, 3, 1, 7, 1, 4, 4, 1,
     "Schnittgr\u00f6\u00dfenermittlung (Th. I. Ord.)",
     "Extreme Schnittgr\u00f6\u00dfen und Verformungen nach Theorie I. Ordnung",
     "SG_TH1", (90, 90, 90), [], [MEMBERS, SUPPORTS], 1.0),
    (998, 63, 0, 2, 3, 1, 7, 1, 4, 4, 2,
     "Schnittgr\u00f6\u00dfenermittlung (Th. II. Ord.)",
     "Extreme Schnittgr\u00f6\u00dfen und Verformungen nach Theorie II. Ordnung",
     "SG_TH2", (90, 90, 90), [], [MEMBERS, SUPPORTS], 1.0),
]

# Colour chapter: index, red, green, blue.
COLORS = [(1, 0, 0, 0), (2, 0, 0, 160), (3, 160, 0, 0), (4, 0, 120, 0), (5, 255, 255, 255),
          (6, 200, 200, 200)]


def structure(groups):
    out = []
    for name, ids in groups:
        out.append("* \u00ab%s\u00bb ( 1 1 1 5 6 )" % name)
        out.append("{")
        for i in ids:
            out.append("  + %d ( 0 2 2 5 6 )" % i)
        out.append("}")
    out.append("#")
    return out


def catalogue(types, help_name, groups):
    lines = ["\u00ab%s\u00bb" % help_name]
    for t in types:
        (tid, mat, exm, lkm, kind, fls, sc, fc, rule, frule, mode,
         name, desc, short, rgb, options, subs, charf) = t
        lines.append("%d %d %d %d %d %d %d %d %d %d %d" %
                     (tid, mat, exm, lkm, kind, fls, sc, fc, rule, frule, mode))
        assert len(name) <= 50 and len(desc) <= 70 and len(short) <= 29, name
        lines.append("\u00ab%s\u00bb \u00ab%s\u00bb \u00ab%s\u00bb" % (name, desc, short))
        lines.append("%d %d %d" % rgb)
        for o in options:
            if o[1] == "L":
                lines.append("%d L %d # %d \u00ab%s\u00bb" % (o[0], o[2], o[3], o[4]))
            else:
                lines.append("%d A %d %d %d # %d \u00ab%s\u00bb" % o)
        lines.append("-1")
        lines.append("%d" % len(subs))
        for k, m, text in subs:
            lines.append("%d %d \u00ab%s\u00bb" % (k, m, text))
        lines.append("%.2f" % charf)
    lines.append("#COLORS")
    for c in COLORS:
        lines.append("%d %d %d %d" % c)
    lines.append("-1 0 0 0")
    lines.append("#STRUCTURE")
    lines.extend(structure(groups))
    return "\n".join(lines) + "\n"


# The built-in factor sets of the factor file (partial factors: permanent,
# variable, liquid pressure / machines, restraint, prestress, accidental;
# combination factors: the eleven action types of a variable action).
FACTOR_SETS = [
    ("Eurocode_gamma_inf1_norm", "1 0 0 0 1 0"),
    ("Eurocode_gamma_sup1_norm", "1.35 1.5 1.35 1 1 0"),
    ("Eurocode_gamma_inf1_spec", "1 0 1 0 1 1"),
    ("Eurocode_gamma_sup1_spec", "1 1 1 1 1 1"),
    ("DIN18800_gamma_inf1_norm", "1 0 0 0 1 0"),
    ("DIN18800_gamma_sup1_norm", "1.35 1.5 1.5 1.5 1.2 0"),
    ("DIN18800_gamma_inf1_spec", "1 0 0 0 1 0"),
    ("DIN18800_gamma_sup1_spec", "1 1 1 1 1 1"),
    ("DIN1045_gamma_inf1_linear_norm", "1 0 0 0 1 0"),
    ("DIN1045_gamma_sup1_linear_norm", "1.35 1.5 1.35 1 1 0"),
    ("DIN1045_gamma_sup1_nonlin_norm", "1.35 1.5 1.35 1.5 1 0"),
]


def factor_file():
    return "".join("%s: %s\n" % (k, v) for k, v in FACTOR_SETS)


# The default check definitions of a design code: the flags of the checks
# block, then the check group (one member check of first order and one
# support check, each with a standard generation rule for its load
# collectives; rule value 1: Eurocode, 2: DIN 18800).
GROUP_DATA = (" 2\n 0\n 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15\n"
              " 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100\n"
              " 1 300.000 150.000 200.000 100.000 200.000 100.000\n")


def default_checks(checks, rule):
    out = "3\n%d 0\n0x0 0 \u00ab\u00bb 0 0\n" % len(checks) + GROUP_DATA
    for number, (typ, name) in enumerate(checks, 1):
        out += ("0x10000007 %d \u00ab%s\u00bb %d 0\n%d\n"
                "10 0 0 0 0 0 0 0 0 0 0\n"
                "10 1.000000 1.000000 1.250000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
                "0 12\n0 2\n0\n0\n1\n"
                "0x1 1 \u00abStandardlastkollektive\u00bb %d 0\n100\n4 0 0 %d 0 1 0 1 1 1 1\n0 0 1 1 0\n"
                ) % (number, name, number, typ, number, rule)
    return out


def write(path, text):
    with open(path, "wb") as f:
        f.write(text.encode("cp850"))


def main(argv):
    out = argv[1] if len(argv) > 1 else "data/data"
    write(out + "/NACH0134.DEF",
          catalogue(EUROCODE, "", [("Stahlbau EN 1993-1-1", [211, 212]), ("Auflager", [901]),
                                   ("Schnittgr\u00f6\u00dfen", [999, 998])]))
    write(out + "/NACH0034.DEF",
          catalogue(DIN, "", [("Stahlbau DIN 18800", [11, 12]), ("Auflager", [1]),
                              ("Schnittgr\u00f6\u00dfen", [999, 998])]))
    write(out + "/nachweis.val", factor_file())
    write(out + "/NACH0134.INI", default_checks([(211, EUROCODE[0][11]), (901, EUROCODE[2][11])], 1))
    write(out + "/NACH0034.INI", default_checks([(11, DIN[0][11]), (1, DIN[2][11])], 2))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
