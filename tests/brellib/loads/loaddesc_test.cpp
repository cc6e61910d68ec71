// Descriptions of loads and the labels and titles of load cases, actions and
// check objects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "brellib/loads/loaddesc.h"
#include "brellib/loads/loadlabel.h"

namespace {

// Texts with the output-list escapes made readable: subscripts as _{..}.
std::string readable(const char *t) {
    std::string s;
    for (const char *p = t; *p; ++p) {
        // Plain char may be signed, so the byte is cast before it is compared with 0xCE. The test
        // of p[1] keeps an escape byte at the very end from moving p past the terminator; such a
        // byte is copied as it is.
        if (static_cast<unsigned char>(*p) == 0xCE && p[1]) {
            ++p;
            // The character after the escape byte opens a subscript or a superscript, and r closes
            // either. Any other code is dropped together with its escape byte.
            if (*p == '\\') s += "_{";
            else if (*p == '/') s += "^{";
            else if (*p == 'r') s += "}";
            continue;
        }
        s += *p;
    }
    return s;
}

// p.values points at the v of the same object, so a copied Point would still read the values of
// the one it was copied from. The tests use each object in place.
struct Point {
    PointLoad p{};
    PointLoadValues v{};
    Point(int kind, double F, double M) {
        p.values = &v;
        v.kind = kind;
        v.values[0] = F;
        v.values[3] = M;
    }
    std::string text() {
        char b[200];
        EXPECT_NE(Describe_Point_Load(&p, b, sizeof b), 0);
        return readable(b);
    }
};

// Ties g to its own v as Point does, with the same limit on copying. The defaults put the load
// from x = 1 to 1 + 3 = 4 m, the positions found in most texts below.
struct Line {
    LineLoad g{};
    LineLoadValues v{};
    Line(int kind, double q0, double q1, double x = 1.0, double len = 3.0) {
        g.values = &v;
        g.x = x;
        g.length = len;
        v.kind = kind;
        v.start[0] = q0;
        v.end[0] = q1;
    }
    std::string text() {
        char b[300];
        EXPECT_NE(Describe_Line_Load(&g, b, sizeof b), 0);
        return readable(b);
    }
};

}  // namespace

TEST(LoadDescription, PointLoads) {
    // A zero force is still written out, as 0.000 kN, so the text is never left without a value.
    Point zero(7, 0, 0);
    zero.p.x = 2.5;
    EXPECT_EQ(zero.text(), "Einzellast:  F_{Z} = 0.000 kN  bei  x = 2.500 m (rechts)");
    Point both(8, 3, -1);
    // Side 1 reads links, while the default 0 reads rechts. With both a force and a moment the
    // title names both, and lengths stored in metres are shown in cm: 0.05 becomes 5.000.
    both.v.side = 1;
    both.v.geometry[0] = 0.05;
    both.v.geometry[4] = 30;
    EXPECT_EQ(both.text(),
              "Einzellast/moment:  F_{Y} = 3.000 kN,  M_{Z} = -1.000 kNm, \xA3Y = 5.000 cm, "
              "\xDA_{YZ} = 30.00 \xF8  bei  x = 0.000 m (links)");
    Point support(11, 2, 0);
    // Support points are lettered by section index, so index 1 is B. An offset of 0 is left out of
    // the text.
    support.p.section = 1;
    support.p.x = 4.0;
    EXPECT_EQ(support.text(),
              "Lagerzwangsverschiebung:  \xA3u_{Y} = 2.000 mm  bei  Punkt B, x = 4.000 m");
    // Only the offset changes, and x is still shown as 4.000: the text takes x from the record and
    // does not work it out from point and offset.
    support.p.offset = -0.5;
    EXPECT_EQ(support.text(), "Lagerzwangsverschiebung:  \xA3u_{Y} = 2.000 mm  bei  Punkt B - "
                              "0.500 m, x = 4.000 m");
    // Side 0 again, but for this kind the word is oben and not rechts.
    Point older(1, 5, 0);
    EXPECT_EQ(older.text(), "Einzellast:  F_{X} = 5.000 kN  bei  x = 0.000 m (oben)");
    Point general(20, 0, 0);
    // Entry 4 is the moment about Y. This kind lists all three components even when only one is
    // set, but the forces, all zero, are left out and the title becomes Einzelmoment.
    general.v.values[4] = 2;
    EXPECT_EQ(general.text(),
              "Einzelmoment:  M_{X/Y/Z} = 0.000/2.000/0.000 kNm  bei  x = 0.000 m (rechts)");
    char b[40];
    // A kind without a description returns 0 and empties the buffer, so no stale text can be
    // shown.
    Point none(19, 1, 1);
    EXPECT_EQ(Describe_Point_Load(&none.p, b, sizeof b), 0);
    EXPECT_STREQ(b, "");
    EXPECT_EQ(Describe_Point_Load(nullptr, b, sizeof b), 0);
}

TEST(LoadDescription, LineLoads) {
    // Equal ordinates give a Gleichlast with a single value; different ones, as in the next case,
    // are written separately for each end.
    EXPECT_EQ(Line(24, 2, 2).text(),
              "Gleichlast:  q_{Z} = 2.000 kN/m  von  x_{a} = 1.000 m  bis  x_{e} = 4.000 m");
    EXPECT_EQ(Line(24, 2, 4).text(), "Linienlast:  q_{aZ} = 2.000 kN/m  bei  x_{a} = 1.000 m,  "
                                     "q_{eZ} = 4.000 kN/m  bei  x_{e} = 4.000 m");
    Line trap(27, 3, 3);
    // The inner points follow from the ramps: 1 + 1.0 = 2 m for the end of the rise and 4 - 0.5 =
    // 3.5 m for the start of the fall.
    trap.g.a = 1.0;
    trap.g.b = 0.5;
    EXPECT_EQ(trap.text(), "Trapezlast:  q_{Z} = 3.000 kN/m  von  x_{a} = 1.000 m, x_{1} = "
                           "2.000 m  bis  x_{2} = 3.500 m, x_{e} = 4.000 m");
    Line self(42, 1.5, 0);
    self.v.start[6] = 0.1;   // never shown for self weight
    EXPECT_EQ(self.text(), "Eigengewicht:  \xC0 = 1.500 kN/m^{3}  von  x_{a} = 1.000 m  bis  "
                           "x_{e} = 4.000 m");
    // For kind 43 the two numbers are mean and difference, not start and end. A part that is zero
    // is left out: here the difference, in the next case the mean.
    Line mean(43, 20, 0);
    EXPECT_EQ(mean.text(), "Temperaturdifferenz:  T_{0} = 20.000 \xF8K  von  x_{a} = 1.000 m  "
                           "bis  x_{e} = 4.000 m");
    Line diff(43, 0, 10);
    // The depth is the same at both ends, so it appears once, converted from 0.3 m to 30 cm.
    diff.v.start[6] = diff.v.start[7] = 0.3;
    EXPECT_EQ(diff.text(), "Temperaturdifferenz:  \xA3T = 10.000 \xF8K, b_{Z} = 30.000 cm  "
                           "von  x_{a} = 1.000 m  bis  x_{e} = 4.000 m");
    // The stored numbers are divisors: entry 0 gives the deflection as l / 300 and entry 3 the
    // rotation as 1 / 150. Start and end differ, so both ends are written out.
    Line bow(48, 300, 0);
    bow.v.start[3] = 150;
    EXPECT_EQ(bow.text(), "Vorverformung:  w_{aZ} = l / 300.000, \xDA_{aZ} = 1 / 150.000  bei  "
                          "x_{a} = 1.000 m,  w_{eZ} = l / 0.000, \xDA_{eZ} = 1 / 0.000  bei  "
                          "x_{e} = 4.000 m");
    Line twist(62, 0, 0);
    // The twist is read from entry 1, not 0; equal values at both ends are shortened to one, as
    // for a Gleichlast.
    twist.v.start[1] = twist.v.end[1] = 0.5;
    EXPECT_EQ(twist.text(), "Vorverdrehung:  \xDA_{X} = 0.500 \xF8  von  x_{a} = 1.000 m  bis  "
                            "x_{e} = 4.000 m");
    Line older(1, 2, 2);   // described as kind 23 with X for Z and the ends u, o
    EXPECT_EQ(older.text(),
              "Gleichlast:  q_{X} = 2.000 kN/m  von  x_{u} = 1.000 m  bis  x_{o} = 4.000 m");
}

TEST(LoadDescription, ModelLoadsAndCutting) {
    Line l(23, 1, 1);
    // The second field selects how the record in the third is described. Without it, as in the
    // unknown load below, a substitute text is written.
    LastfallLast ll{nullptr, &LineLoadTypeOps, &l.g};
    char b[16];
    EXPECT_EQ(Describe_Load(&ll, b, sizeof b), 1);
    EXPECT_EQ(std::strlen(b), 15u);   // cut to the buffer
    LastfallLast unknown{nullptr, nullptr, &l.g};
    char u[200];
    EXPECT_EQ(Describe_Load(&unknown, u, sizeof u), 1);
    EXPECT_STREQ(u, "unbekanntes Lastbild");
    // Null still returns 1 here, unlike Describe_Point_Load, which returns 0 for null.
    EXPECT_EQ(Describe_Load(nullptr, u, sizeof u), 1);
}

// ---- labels ---------------------------------------------------------------

TEST(Labels, LoadCasesActionsAndChecks) {
    char b[20];
    Einwirkung a{};
    a.header.number = 1;
    Lastfall lf{};
    lf.header.number = 2;
    lf.einwirkung = &a;
    EXPECT_EQ(Format_LoadCase_Label(b, sizeof b, &lf), 1);
    EXPECT_STREQ(b, "E1/L2");
    char name[] = "Eigengewicht";
    lf.header.name = name;
    char t[200];
    EXPECT_EQ(Format_Lastfall_Title(t, sizeof t, &lf, 7), 1);
    EXPECT_STREQ(t, "Einwirkung 1: Lastfall 2: Eigengewicht");
    // For type 99 the name is added to the label. The cases made by the span-wise expansion have
    // this type and share a number, so they need it to be told apart.
    lf.header.type = 99;
    Format_LoadCase_Label(b, sizeof b, &lf);
    EXPECT_STREQ(b, "E1/L2/Eigengewicht");
    // A length of 8 leaves room for seven characters and the terminator.
    Format_LoadCase_Label(b, 8, &lf);
    EXPECT_STREQ(b, "E1/L2/E");   // cut at length - 1
    Lastfall imp{};
    // Above the base 50000 the case is labelled by the rest, 50003 - 50000 = 3, and no action is
    // needed.
    imp.header.number = 50003;
    Format_LoadCase_Label(b, sizeof b, &imp);
    EXPECT_STREQ(b, "I3");
    Format_Lastfall_Title(t, sizeof t, &imp, 7);
    EXPECT_STREQ(t, "Imperfektion 3");
    // Null returns 0, but the buffer still gets a text that can be shown.
    EXPECT_EQ(Format_LoadCase_Label(b, sizeof b, nullptr), 0);
    EXPECT_STREQ(b, "?????");
    // The flag outweighs the number: the 9 appears in neither label nor title.
    a.flags = EINWIRKUNG_IMPERFECTIONS;
    a.header.number = 9;
    Format_Einwirkung_Label(b, sizeof b, &a);
    EXPECT_STREQ(b, "Imperfektionen");
    Format_Einwirkung_Title(t, sizeof t, &a, 7);
    EXPECT_STREQ(t, "Imperfektionen");

    Nachweis nw{};
    nw.header.number = 3;
    Lastkollektivgruppe g{};
    g.header.number = 1;
    g.nachweis = &nw;
    Lastkollektiv k{};
    k.header.number = 14;
    // The path is put together from the pointers to check and group. Without them, as for the lone
    // collective below, only its own part LK5 remains.
    k.nachweis = &nw;
    k.gruppe = &g;
    Format_Check_Path_Label(b, sizeof b, &k);
    EXPECT_STREQ(b, "NW3/LG1/LK14");
    Format_Lastkollektiv_Title(t, sizeof t, &k, 7);
    EXPECT_STREQ(t, "Nachweis 3: Generierungsvorschrift 1: Lastkollektiv 14");
    Lastkollektiv lone{};
    lone.header.number = 5;
    Format_Check_Path_Label(b, sizeof b, &lone);
    EXPECT_STREQ(b, "LK5");
    Extremierung x{};
    x.header.number = 2;
    x.nachweis = &nw;
    Format_Extremierung_Path_Label(b, sizeof b, &x);
    EXPECT_STREQ(b, "NW3/EX2");
    Format_Extremierung_Title(t, sizeof t, &x, 7);
    EXPECT_STREQ(t, "Nachweis 3: Extremierung 2");
    // On its own the check is shortened to Nachw., inside a path to NW.
    Format_Nachweis_Label(b, sizeof b, &nw);
    EXPECT_STREQ(b, "Nachw. 3");
    Format_LKGruppe_Path_Label(b, sizeof b, &g);
    EXPECT_STREQ(b, "NW3/LG1");
}
