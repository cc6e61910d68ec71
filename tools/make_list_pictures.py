#!/usr/bin/env python3
"""Writes the pictures and the symbol library that the output lists include
(output-list text, code page 850 bytes, read by the list renderer):

  data/exec/*.OCM          explanatory pictures ("27 x y %FONT%\\NAME.OCM"),
                           one graphics block each, in cm, y upwards
  data/exec/brel_jox.mac   the symbols of the system sketch ("34"/"35" lines),
                           one graphics block per symbol, its title the
                           symbol's name, in symbol units about the insertion
                           point
  data/exec/MASKEN.JOX     the form library named by "#LIBMASK" (no forms)

Run from the repository root."""
import math
import os
import sys


# Texts are written byte for byte: every character below 256 stands for its
# code page 850 byte ("\u0084" is the byte 0x84, drawn as ä).
def g(text):
    return "\xae" + text + "\xaf"


class Pic:
    def __init__(self):
        self.lines = []

    def add(self, line):
        self.lines.append(line)

    def line(self, x0, y0, x1, y1):
        self.add("1 %.3f %.3f %.3f %.3f" % (x0, y0, x1, y1))

    def poly(self, pts):
        self.add("18 %d " % len(pts) + " ".join("%.3f %.3f" % p for p in pts))

    def path(self, pts):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1])

    def text(self, x, y, t, size=4):
        self.add("7 %d" % size)
        self.add("2 %.3f %.3f %s" % (x, y, g(t)))

    def width(self, w):
        self.add("6 %.3f" % w)

    def fill(self, r, gg, b):
        self.add("21 1")
        self.add("51 %d %d %d" % (r, gg, b))

    def nofill(self):
        self.add("21 0")

    def block(self, title, w, h, y_down=False):
        head = "#SHOWGRAFIC\n1 0 0\n %s\n0 0 0\n-1\n" % title
        win = "0 %.3f %.3f 0\n" % (w, h)
        return head + win + "\n".join(self.lines) + "\n0\n"


def beam(p, x0, x1, y):
    p.width(0.05)
    p.line(x0, y, x1, y)
    p.width(0.02)


def node(p, x, y, letter):
    p.fill(0, 0, 0)
    p.poly([(x - 0.05, y - 0.05), (x - 0.05, y + 0.05), (x + 0.05, y + 0.05), (x + 0.05, y - 0.05)])
    p.nofill()
    p.text(x - 0.1, y + 0.25, letter)


def dim(p, x0, x1, y, label):
    p.line(x0, y, x1, y)
    p.line(x0, y - 0.1, x0, y + 0.1)
    p.line(x1, y - 0.1, x1, y + 0.1)
    p.text((x0 + x1) / 2 - 0.2, y + 0.1, label)


def arrow_down(p, x, y_top, y_tip):
    p.line(x, y_top, x, y_tip)
    p.fill(0, 0, 0)
    p.poly([(x, y_tip), (x - 0.08, y_tip + 0.2), (x + 0.08, y_tip + 0.2)])
    p.nofill()


def abschnitte():
    p = Pic()
    beam(p, 1.0, 11.0, 2.0)
    node(p, 1.0, 2.0, "A")
    node(p, 11.0, 2.0, "B")
    p.text(5.6, 2.2, "Abs. i")
    dim(p, 1.0, 11.0, 1.2, "l")
    dim(p, 0.0, 1.0, 0.5, "xa")
    dim(p, 0.0, 11.0, 0.1, "xe")
    p.text(12.0, 3.2, "Ausrichtung der Stabachse:")
    p.text(12.0, 2.7, "(N) Nullpunkt des Querschnitts")
    p.text(12.0, 2.3, "(R) / (L) rechter / linker Rand")
    p.text(12.0, 1.9, "(O) / (U) oberer / unterer Rand")
    p.text(12.0, 1.5, "(S) Schwerpunkt")
    p.text(12.0, 1.1, "(M) Schubmittelpunkt")
    p.text(12.0, 0.6, "\u00da Drehwinkel des Querschnitts")
    return p.block("ABSCHNITTE", 19.0, 4.0)


def joxstahl():
    p = Pic()
    # I-section with its dimensions
    x, y, h, b, t, s = 2.0, 0.6, 4.0, 3.0, 0.35, 0.25
    p.fill(190, 190, 190)
    p.poly([(x, y), (x + b, y), (x + b, y + t), (x + b / 2 + s / 2, y + t), (x + b / 2 + s / 2, y + h - t),
            (x + b, y + h - t), (x + b, y + h), (x, y + h), (x, y + h - t), (x + b / 2 - s / 2, y + h - t),
            (x + b / 2 - s / 2, y + t), (x, y + t)])
    p.nofill()
    dim(p, x, x + b, y - 0.35, "b")
    p.line(x - 0.4, y, x - 0.4, y + h)
    p.text(x - 0.8, y + h / 2, "h")
    p.text(x + b + 0.2, y + h - 0.25, "t")
    p.text(x + b / 2 + 0.25, y + h / 2, "s")
    p.text(7.0, 4.0, "S1 bis S12: parametrisierte Querschnitte")
    p.text(7.0, 3.5, "h  Querschnittsh\u0094he, b  Breite")
    p.text(7.0, 3.0, "t  Flanschdicke, s  Stegdicke")
    p.text(7.0, 2.5, "Index o/u: oberer/unterer Gurt, \u0081: \u0081berstand")
    return p.block("JOXSTAHL", 15.3, 5.8)


def linienfeder():
    p = Pic()
    beam(p, 1.0, 12.0, 0.9)
    p.fill(255, 255, 0)
    p.poly([(3.0, 0.86), (3.0, 0.94), (10.0, 0.94), (10.0, 0.86)])
    p.nofill()
    dim(p, 1.0, 3.0, 0.35, "xa")
    dim(p, 10.0, 12.0, 0.35, "xe")
    return p.block("Linienfeder", 19.0, 1.4)


def user_comment_logo():
    # a speech bubble beside a user's comment
    p = Pic()
    p.width(0.03)
    p.fill(255, 255, 210)
    p.poly([(0.1, 0.4), (0.1, 1.1), (1.1, 1.1), (1.1, 0.4), (0.5, 0.4), (0.3, 0.15), (0.35, 0.4)])
    p.nofill()
    for y in (0.9, 0.75, 0.6):
        p.line(0.25, y, 0.95, y)
    return p.block("UserCommentLogo", 1.2, 1.2)


def singleload():
    p = Pic()
    beam(p, 1.0, 12.0, 1.0)
    node(p, 1.0, 1.0, "Anker")
    arrow_down(p, 5.0, 3.2, 1.05)
    p.text(5.2, 2.8, "F")
    dim(p, 1.0, 5.0, 0.4, "a")
    p.text(13.0, 2.6, "Ufer R: rechtes Schnittufer")
    p.text(13.0, 2.2, "Ufer L: linkes Schnittufer")
    p.text(13.0, 1.6, "\u00a3Y, \u00a3Z: Exzentrizit\u0084ten")
    return p.block("SINGLELOAD0", 19.0, 3.8)


def tempload():
    p = Pic()
    beam(p, 1.0, 12.0, 1.6)
    node(p, 1.0, 1.6, "Anfangs-Anker")
    node(p, 12.0, 1.6, "End-Anker")
    p.line(1.0, 2.3, 12.0, 2.3)
    p.text(5.0, 2.5, "tm, \u00a3t")
    p.line(1.0, 0.9, 12.0, 0.9)
    p.text(5.0, 0.5, "EG: Eigengewicht \u00c0 in kN/m\u00fa")
    dim(p, 1.0, 12.0, 0.2, "l")
    p.text(13.0, 2.4, "TZ / TY: Temperaturunterschied")
    p.text(13.0, 2.0, "in Z- / Y-Richtung, da und de")
    p.text(13.0, 1.6, "Abst\u0084nde der Temperaturfasern")
    return p.block("TEMPLOAD0", 19.0, 3.3)


def lineload():
    p = Pic()
    shapes = [("A", lambda t: 1.0), ("B", lambda t: 0.5 + 0.5 * t), ("C", lambda t: t),
              ("D", lambda t: 1.0 - t), ("E", lambda t: 1.0 - abs(2 * t - 1)), ("F", lambda t: 1.0 - 0.6 * t)]
    for i, (name, f) in enumerate(shapes):
        x0 = 0.5 + i * 3.1
        beam(p, x0, x0 + 2.6, 0.8)
        pts = [(x0 + 2.6 * k / 10.0, 0.85 + 1.4 * f(k / 10.0)) for k in range(11)]
        p.fill(200, 220, 255)
        p.poly([(x0, 0.85)] + pts + [(x0 + 2.6, 0.85)])
        p.nofill()
        p.text(x0 + 1.1, 2.7, name)
        p.text(x0, 0.3, "qa")
        p.text(x0 + 2.2, 0.3, "qe")
    p.text(0.5, 3.6, "Lastbildtypen der Streckenlasten; a, e: Abst\u0084nde vom Anfangs- und End-Anker")
    return p.block("LINELOAD0", 19.0, 4.1)


def imperload():
    p = Pic()
    for i in range(5):
        x0 = 0.5 + i * 3.7
        beam(p, x0, x0 + 3.0, 1.0)
        if i < 4:
            pts = [(x0 + 3.0 * k / 12.0, 1.0 + 1.2 * math.sin(math.pi * k / 12.0) * (1 if i != 2 else k / 12.0))
                   for k in range(13)]
        else:
            pts = [(x0, 1.0), (x0 + 3.0, 2.2)]
        p.path(pts)
        p.text(x0 + 0.6, 3.2, "Typ %d" % (i + 1))
    return p.block("IMPERLOAD", 19.0, 4.3)


def nchwopts():
    p = Pic()
    p.text(0.0, 0.9, "El. 747: \u0099rtlich begrenztes Plastizieren")
    p.text(5.0, 0.9, "El. 749")
    p.text(8.0, 0.9, "El. 750")
    return p.block("NCHWOPTS", 15.5, 1.2)


# The icons of the load-structure description: drawn in the units of its
# stripes (the list's width is 2200 of them, a row 58), y upwards; the list
# hangs each icon from its top left corner.
GOLD_DARK, GOLD, GOLD_LIGHT = (128, 128, 64), (192, 160, 64), (224, 192, 64)


def outline(p, rgb):
    p.add("50 %d %d %d" % rgb)


def folder(p, fill, edge):
    p.width(0.02)
    outline(p, edge)
    p.fill(*fill)
    p.poly([(2, 4), (2, 38), (6, 42), (20, 42), (24, 37), (50, 37), (50, 4)])
    p.fill(*[min(255, c + 24) for c in fill])
    p.poly([(2, 4), (8, 30), (56, 30), (50, 4)])
    p.nofill()


def sheet(p):
    p.width(0.02)
    outline(p, (0, 0, 0))
    p.fill(255, 255, 255)
    p.poly([(6, 2), (6, 44), (30, 44), (40, 34), (40, 2)])
    p.nofill()
    p.path([(30, 44), (30, 34), (40, 34)])


def arrow(p, x, y_top, y_tip, rgb):
    outline(p, rgb)
    p.line(x, y_top, x, y_tip + 5)
    p.fill(*rgb)
    p.poly([(x, y_tip), (x - 3.5, y_tip + 7), (x + 3.5, y_tip + 7)])
    p.nofill()


def wave(p, x0, x1, y, amplitude, rgb, steps=12):
    outline(p, rgb)
    p.width(0.03)
    p.path([(x0 + (x1 - x0) * k / steps, y + amplitude * math.sin(math.pi * k / steps)) for k in range(steps + 1)])
    p.width(0.02)


def einwirkung_icon():
    # an action: a load block pressing on a beam
    p = Pic()
    p.width(0.02)
    outline(p, GOLD_DARK)
    p.fill(*GOLD_LIGHT)
    p.poly([(4, 30), (4, 42), (56, 42), (56, 30)])
    p.nofill()
    for x in (12, 30, 48):
        arrow(p, x, 30, 10, (0, 0, 255))
    outline(p, (0, 0, 0))
    p.width(0.05)
    p.line(2, 6, 58, 6)
    return p.block("EINWIRKUNG", 60, 45)


def lcsefolder_icon():
    # a load-case folder
    p = Pic()
    folder(p, GOLD_LIGHT, GOLD_DARK)
    return p.block("LCSEFOLDER", 58, 45)


def loadcase_icon():
    # a load case: a sheet with a load on a beam
    p = Pic()
    sheet(p)
    arrow(p, 23, 34, 14, (0, 0, 255))
    outline(p, (0, 0, 0))
    p.width(0.03)
    p.line(11, 10, 35, 10)
    return p.block("LOADCASE", 44, 45)


def imprfolder_icon():
    # the folder of the imperfection cases: a grey folder with a bow
    p = Pic()
    folder(p, (176, 176, 176), (96, 96, 96))
    wave(p, 12, 46, 12, 10, (255, 0, 0))
    return p.block("IMPRFOLDER", 58, 45)


def imperfektion_icon():
    # an imperfection case: a sheet with the bow of a pre-deformed member
    p = Pic()
    sheet(p)
    outline(p, (0, 0, 0))
    p.line(11, 10, 35, 10)
    wave(p, 11, 35, 10, 16, (255, 0, 0))
    return p.block("IMPERFEKTION", 44, 45)


def box(p, checked):
    p.nofill()
    p.poly([(0.0, -0.15), (0.0, 0.15), (0.3, 0.15), (0.3, -0.15)])
    if checked:
        p.width(0.04)
        p.path([(0.05, 0.0), (0.13, -0.1), (0.27, 0.12)])


def symbols():
    out = ""
    def sym(name, draw):
        p = Pic()
        p.width(0.02)
        draw(p)
        nonlocal out
        out += p.block(name, 1.0, 1.0)

    def masspunkt(p):
        p.fill(0, 0, 0)
        p.poly([(0.06 * math.cos(a * math.pi / 4), 0.06 * math.sin(a * math.pi / 4)) for a in range(8)])

    # The support symbols stand for a restraint along the direction of the
    # symbol's angle: at angle 0 along the beam (the triangle or spring lies
    # left of the node and points at it), at 90 across it (turned counter-
    # clockwise, below the node).  The triangle is filled white so that it
    # shows whole on top of the section band it starts in.
    def p_fest(p):
        p.fill(255, 255, 255)
        p.poly([(0, 0), (-0.6, 0.35), (-0.6, -0.35)])
        p.nofill()
        p.line(-0.7, 0.5, -0.7, -0.5)
        for k in range(5):
            p.line(-0.7, 0.4 - 0.2 * k, -0.85, 0.5 - 0.2 * k)

    def p_feder(p):
        p.path([(0, 0), (-0.1, 0), (-0.17, -0.15), (-0.31, 0.15), (-0.45, -0.15), (-0.59, 0.15), (-0.66, 0),
                (-0.75, 0)])
        p.line(-0.75, 0.4, -0.75, -0.4)

    def m_fest(p):
        p.fill(120, 120, 120)
        p.poly([(-0.15, -0.45), (-0.15, 0.45), (0.15, 0.45), (0.15, -0.45)])

    def m_feder(p):
        pts = [(0.3 * (1 - a / 24.0) * math.cos(a * math.pi / 6), 0.3 * (1 - a / 24.0) * math.sin(a * math.pi / 6))
               for a in range(19)]
        p.path(pts)

    def d_feder(p):
        pts = [(0.35 * math.cos(a * math.pi / 8), 0.35 * math.sin(a * math.pi / 8)) for a in range(2, 15)]
        p.path(pts)
        p.fill(0, 0, 0)
        p.poly([pts[-1], (pts[-1][0] + 0.12, pts[-1][1] + 0.02), (pts[-1][0] + 0.02, pts[-1][1] - 0.12)])

    def w_feder(p):
        p.path([(-0.3, 0.3), (-0.15, -0.2), (0, 0.15), (0.15, -0.2), (0.3, 0.3)])

    sym("MASSPUNKT", masspunkt)
    sym("P-Fest", p_fest)
    sym("P-Feder", p_feder)
    sym("M-Fest", m_fest)
    sym("M-Feder", m_feder)
    sym("D-Feder", d_feder)
    sym("W-Feder", w_feder)
    # load symbols of the load graphics; they take the colour of their row
    def eg_symbol(p):
        p.line(0, 0.09, 0, -0.09)
        p.path([(-0.04, -0.03), (0, -0.09), (0.04, -0.03)])

    def arc(p, r, a0, a1, steps):
        pts = [(r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
                r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
        p.path(pts)
        return pts

    def turning(p, r, positive, head):
        # an arc over 270 degrees with a head at its end, counter-clockwise
        # for the positive sense
        a0, a1 = (-135.0, 135.0) if positive else (135.0, -135.0)
        pts = arc(p, r, a0, a1, 12)
        (x1, y1), (x0, y0) = pts[-1], pts[-2]
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy)
        dx, dy = dx / n, dy / n
        p.path([(x1 - head * dx - 0.5 * head * dy, y1 - head * dy + 0.5 * head * dx), (x1, y1),
                (x1 - head * dx + 0.5 * head * dy, y1 - head * dy - 0.5 * head * dx)])

    def tmp_symbol(p):
        p.line(0, -0.04, 0, 0.1)
        p.poly([(-0.035, -0.04), (0.0, -0.075), (0.035, -0.04), (0.0, -0.005)])

    sym("EG_SYMBOL", eg_symbol)
    sym("TLLOAD_P", lambda p: turning(p, 0.08, True, 0.05))
    sym("TLLOAD_N", lambda p: turning(p, 0.08, False, 0.05))
    sym("TMP_SYMBOL", tmp_symbol)
    sym("MLOAD_P", lambda p: turning(p, 0.25, True, 0.1))
    sym("MLOAD_N", lambda p: turning(p, 0.25, False, 0.1))
    sym("Okay_Box", lambda p: box(p, True))
    sym("Empty_Box", lambda p: box(p, False))
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/exec"
    pictures = {
        "ABSCHNITTE.OCM": abschnitte(),
        "JOXSTAHL.OCM": joxstahl(),
        "Linienfeder.ocm": linienfeder(),
        "SINGLELOAD0.OCM": singleload(),
        "TEMPLOAD0.OCM": tempload(),
        "LINELOAD0.OCM": lineload(),
        "IMPERLOAD.OCM": imperload(),
        "NCHWOPTS.OCM": nchwopts(),
        "UserCommentLogo.ocm": user_comment_logo(),
        "EINWIRKUNG.OCM": einwirkung_icon(),
        "LCSEFOLDER.OCM": lcsefolder_icon(),
        "LOADCASE.OCM": loadcase_icon(),
        "IMPRFOLDER.OCM": imprfolder_icon(),
        "IMPERFEKTION.OCM": imperfektion_icon(),
        "brel_jox.mac": symbols(),
        "MASKEN.JOX": "",
    }
    for name, text in pictures.items():
        with open(out + "/" + name, "wb") as f:
            f.write(text.encode("latin-1"))


if __name__ == "__main__":
    main()
