#!/usr/bin/env python3
"""Writes the output control and the selection files of the program directory
(data/exec): OBJS0000.PSL, the print definition L0000000.PSL with every output
item of the input-data part and of the result tables, its default states
S0000000.PSL (all items on), and the screen definition X0000000.PSL with its
default states Y0000000.PSL; and the stored print states of the bundled
examples (examples/<name>/<prefix>S000.PSL), which keep what a checking
engineer reads of each.  The files are code page 850 text.  Run from the
repository root."""
import os
import sys

ITEMS = [
    (1001, "allgemeine Informationen", "Allg."),
    (1002, "Nachweisoptionen", "Optionen"),
    (1010, "Nachweisparameter EN 1993-1-1", "EC3"),
    (1012, "Benutzerdefinierte Stahlgüten", "Stahl"),
    (1101, "Systemskizze", "Skizze"),
    (1003, "Verzeichnis der Abschnitte", "Abschn."),
    (1201, "Skizze zum Verzeichnis der Abschnitte", "Skizze"),
    (1004, "Querschnitte der Stababschnitte", "QS"),
    (1202, "Erläuterungsskizze der Stahlquerschnitte", "Skizze"),
    (1102, "Beschreibung der importierten Querschnitte", "Import"),
    (1011, "Querschnittswerte der Stababschnitte", "QS-Werte"),
    (1005, "Punktlager an den Abschnittsenden", "Lager"),
    (1006, "Federn innerhalb von Abschnitten", "Federn"),
    (1203, "Skizze der Linienfedern", "Skizze"),
    (1013, "Gelenke innerhalb von Abschnitten", "Gelenke"),
    (1103, "Beschreibung der Einwirkungsstruktur", "Einw."),
    (1104, "Lastgrafik der Einwirkungen", "Lastgr.E"),
    (1105, "Lastgrafik der Lastfälle", "Lastgr.L"),
    (1007, "Lasttabellen", "Lasten"),
    (1204, "Skizzen zu den Lasttabellen", "Skizzen"),
    (1008, "Imperfektionstabellen", "Imperf."),
    (1205, "Skizze der Imperfektionstypen", "Skizze"),
    (1009, "Nachweisdefinitionen", "Nachw."),
]

# The result objects of the printed result list by their item prefix, and the
# diagram curves and tables that each of them prints (item = prefix * 1000 +
# number; the curves in the order in which their diagram draws them).
DEFORM = ["uX", "uY", "uZ", "phiX", "phiY", "phiZ", "thetaX"]
DEFORM_SC = ["ux", "uy", "uz", "phix", "phiy", "phiz", "theta"]
FORCES = ["TX", "MY", "MZ", "BX", "NX", "VY", "VZ"]
PRINCIPAL = ["T", "M eta", "M zeta", "B", "N", "V eta", "V zeta", "Tt", "Tw", "MW", "WK"]
BEDDING = ["bx", "by", "bz", "bmx"]
STEEL = [(751, "sigma u, sigma o"), (753, "tau"), (754, "sigma v"), (752, "sigma x"),
         (755, "U sigma el"), (759, "U sigma pl"), (756, "c/t"), (758, "U")]

RESULT_CHAPTERS = [
    # (prefix, chapter title, principal-axis curves, steel results)
    (2, "Ergebnisse der Lastfälle", 9, False),
    (6, "Ergebnisse der Einwirkungen", 9, False),
    (11, "Ergebnisse der Lastkollektive", 11, True),
    (7, "Ergebnisse der Extremierungen", 9, True),
    (15, "Zusammenfassung je Nachweis", 11, True),
    (21, "Extremwerte der Generierungsvorschriften", 11, True),
]


def result_items(prefix, principal, steel):
    P = prefix * 1000
    items = []
    for i, c in enumerate(DEFORM):
        items.append((P + 701 + i, "Deformationen Durchlaufträger: " + c, c))
    items += [(P + 230, "Verformungen der Trägerachse", "Verf."),
              (P + 231, "Verschiebungen der Trägerachse", "Versch.")]
    for i, c in enumerate(DEFORM_SC):
        items.append((P + 721 + i, "Deformationen Schubmittelpunkt: " + c, c))
    items += [(P + 210, "Verformungen des Schubmittelpunkts", "Verf."),
              (P + 211, "Verschiebungen des Schubmittelpunkts", "Versch.")]
    for i, c in enumerate(FORCES):
        items.append((P + 708 + i, "Schnittgrößen Durchlaufträger: " + c, c))
    items += [(P + 232, "Schnittgrößen der Trägerachse", "Schnittgr."),
              (P + 233, "Schnittkräfte der Trägerachse", "Kräfte"),
              (P + 234, "Momente der Trägerachse", "Momente"),
              (P + 235, "Wölbkrafttorsion der Trägerachse", "Wölbt.")]
    for i, c in enumerate(PRINCIPAL[:principal]):
        items.append((P + 728 + i, "Schnittgrößen Hauptachsen: " + c, c))
    items += [(P + 212, "Schnittgrößen im Hauptachsensystem", "Schnittgr."),
              (P + 213, "Schnittkräfte im Hauptachsensystem", "Kräfte"),
              (P + 214, "Momente im Hauptachsensystem", "Momente"),
              (P + 215, "Wölbkrafttorsion im Hauptachsensystem", "Wölbt.")]
    for i, c in enumerate(BEDDING):
        items.append((P + 741 + i, "Linienbettung Schubmittelpunkt: " + c, c))
    items.append((P + 216, "Linienbettung des Schubmittelpunkt", "Bettung"))
    if steel:
        for n, c in STEEL:
            items.append((P + n, "Stahlnachweisergebnisse: " + c, c))
        items += [(P + 257, "Nachweisergebnisse", "Ergebn."), (P + 258, "Stahlspannungen", "Spann."),
                  (P + 259, "Ausnutzungen", "Ausn."), (P + 260, "max. Ausnutzung", "max. U")]
    items += [(P + 401, "Verformungen der Lager", "Verf."), (P + 402, "Verschiebungen der Lager", "Versch."),
              (P + 403, "Lagerreaktionen", "Reakt."), (P + 404, "Lagerkräfte", "Kräfte"),
              (P + 405, "Lagermomente", "Momente")]
    return items


SUMMARY_ITEMS = [(5205, "Ausnutzungen: U sigma el", "U sigma el"), (5209, "Ausnutzungen: U sigma pl", "U sigma pl"),
                 (5206, "Ausnutzungen: c/t", "c/t"), (5208, "Ausnutzungen: U", "U"),
                 (5259, "Ausnutzungen", "Ausn."), (5260, "max. Ausnutzung", "max. U")]


def chapters():
    """(chapter id, title, items) of every chapter of the print selection."""
    out = [(1, "Eingabedaten", ITEMS)]
    for k, (prefix, title, principal, steel) in enumerate(RESULT_CHAPTERS):
        out.append((2 + k, title, result_items(prefix, principal, steel)))
    out.append((2 + len(RESULT_CHAPTERS), "Zusammenfassung aller Nachweise", SUMMARY_ITEMS))
    return out


# What the stored print selections of the bundled examples leave out: every
# result item except the ones named here (the design envelopes' deflection,
# bending moment and shear force with their tables, the steel results and
# the support forces of every generation rule; each load case's deflection
# and bending moment).  The load cases' other results, the actions'
# and collectives' own results and the summaries of a check, which repeat
# its one rule's envelope, are left out.
EXAMPLE_KEEP = ({21000 + n for n in (703, 709, 714, 231, 233, 234, 751, 753, 754, 758, 257, 404)}
                | {2703, 2709})
EXAMPLES = {"two-span": "B0001", "two-span-din": "B0005", "three-span-design": "B0004"}


def g(text):
    return "\u00ab" + text + "\u00bb"


def control():
    return (g("Durchlaufträger") + " " + g("") + "\n0\n1\n0 0 " + g("Standard") + "\n"
            + g("L0000000.PSL") + g("S0000000.PSL") + g("X0000000.PSL") + g("Y0000000.PSL") + "\n"
            + g("Druckausgabe") + g("L000.PSL") + g("S000.PSL") + "\n"
            + g("Bildschirmausgabe") + g("X000.PSL") + g("Y000.PSL") + "\n"
            + g("OBJ.PSL") + "\n0\n")


def print_definition():
    chs = chapters()
    text = g("Druckliste") + " " + g("") + "\n%d\n" % len(chs)
    for cid, title, items in chs:
        text += "1 %d 1 %d 0 %s %s\n" % (cid, len(items), g(title), g(title))
    for cid, title, items in chs:
        for item, name, short in items:
            text += "0 %d 1 0 %s %s\n" % (item, g(name), g(short))
    text += "0\n"  # no redirects
    text += "%d\n" % len(chs)  # one entry per chapter
    for cid, title, items in chs:
        text += "0 %d 1 %d 0 %s\n" % (cid, cid, g(title))
    return text


def print_states(keep=None):
    """Every item on, or with keep given, the input data and the kept results."""
    text = ""
    for cid, title, items in chapters():
        for item, _, _ in items:
            on = keep is None or cid == 1 or item in keep
            text += "0 %d %d %d 0x%x 0\n0\n#\n" % (cid, cid, item, 0x6 if on else 0x4)
    return text + "-1\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/exec"
    files = {
        "OBJS0000.PSL": control(),
        "L0000000.PSL": print_definition(),
        "S0000000.PSL": print_states(),
        "X0000000.PSL": g("Bildschirm") + " " + g("") + "\n0\n0\n0\n",
        "Y0000000.PSL": "-1\n",
    }
    for name, text in files.items():
        with open(out + "/" + name, "wb") as f:
            f.write(text.encode("cp850"))
    if len(sys.argv) <= 1:
        for example, prefix in EXAMPLES.items():
            path = os.path.join("examples", example, prefix + "S000.PSL")
            with open(path, "wb") as f:
                f.write(print_states(EXAMPLE_KEEP).encode("cp850"))


if __name__ == "__main__":
    main()
