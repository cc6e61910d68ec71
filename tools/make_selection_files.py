#!/usr/bin/env python3
"""Writes the output control and the selection files of the program directory
(data/exec): OBJS0000.PSL, the print definition L0000000.PSL with every output
item of the input-data part, its default states S0000000.PSL (all items on),
and the screen definition X0000000.PSL with its default states Y0000000.PSL.
The files are code page 850 text.  Run from the repository root."""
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


def g(text):
    return "\u00ab" + text + "\u00bb"


def control():
    return (g("Durchlaufträger") + " " + g("") + "\n0\n1\n0 0 " + g("Standard") + "\n"
            + g("L0000000.PSL") + g("S0000000.PSL") + g("X0000000.PSL") + g("Y0000000.PSL") + "\n"
            + g("Druckausgabe") + g("L000.PSL") + g("S000.PSL") + "\n"
            + g("Bildschirmausgabe") + g("X000.PSL") + g("Y000.PSL") + "\n"
            + g("OBJ.PSL") + "\n0\n")


def print_definition():
    text = g("Druckliste") + " " + g("") + "\n1\n"
    text += "1 1 1 %d 0 %s %s\n" % (len(ITEMS), g("Eingabedaten"), g("Eingabedaten"))
    for item, name, short in ITEMS:
        text += "0 %d 1 0 %s %s\n" % (item, g(name), g(short))
    text += "0\n"  # no redirects
    text += "1\n0 1 1 1 0 %s\n" % g("Eingabedaten")  # the entry of the chapter
    return text


def print_states():
    return "".join("0 1 1 %d 0x6 0\n0\n#\n" % item for item, _, _ in ITEMS) + "-1\n"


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


if __name__ == "__main__":
    main()
