// loaddesc.cpp - descriptions of loads: the point-load texts per value kind,
// the line-load texts per shape (uniform, linear, triangle, trapezoid, line
// moment, self weight, temperature, pre-deformation, pre-rotation), the
// eccentricity and angle parts, and the older axis convention.
#include "brellib/loads/loaddesc.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/ui_runtime/numfmt.h"

// Output-list escapes: subscript of one or two %s arguments, then normal text.
#define SUB1 "\xCE\\%s\xCE" "r"
// Takes two arguments, in this file the letter of the beam end and then the axis. Each use of SUB1
// or SUB2 consumes arguments, so adding or removing one in a format means changing the argument
// list to match.
#define SUB2 "\xCE\\%s%s\xCE" "r"
// A macro, not a constant, because it is joined to neighbouring string literals at compile time.
// It is also passed as a %s argument in places.
#define DELTA "\xA3"   // increment symbol of the output fonts
#define PHI "\xDA"
#define DEG "\xF8"

namespace {

// Returns a string by value. Where c_str() is taken from the result inside a call, the text lives
// until that full expression ends, so such a pointer must not be kept for later.
std::string num(double v, int decimals = 3) {
    char b[40];
    formatNumber(v, 306, 20, 0, decimals, b);
    return b;
}

// Declared separately because GCC does not accept the attribute on a function definition in this
// position. It lets the compiler check arguments against literal formats; formats handed over
// through a variable, as in two_ends, have to be matched by hand.
std::string fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char *format, ...) {
    // Longer texts are cut at 1023 characters, as vsnprintf never writes beyond the size it is
    // given.
    char b[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(b, sizeof b, format, ap);
    va_end(ap);
    return b;
}

// Returns 1 even when the text had to be cut to fit. 0 means that there was no buffer, or no room
// for even the terminating zero.
int put(const std::string &text, char *buffer, int size) {
    if (!buffer || size < 1) return 0;
    std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
    return 1;
}

// Called first by each description function, so that a return of 0 leaves an empty string behind
// and not the text of an earlier load.
void clear(char *buffer, int size) {
    if (buffer && size > 0) buffer[0] = '\0';
}

// ---- point loads ---------------------------------------------------------

struct PointWords {
    // Index 0 of symbol and unit belongs to the force or displacement, index 1 to the moment or
    // rotation. The titles follow the same order, with the combined title last.
    const char *title[3];   // first alone, second alone, both
    const char *symbol[2];
    const char *unit[2];
};

const PointWords kForce = {{"Einzellast:  ", "Einzelmoment:  ", "Einzellast/moment:  "},
                           {"F", "M"},
                           {"kN", "kNm"}};
const PointWords kImposed = {{"Lagerzwangsverschiebung:  ", "Lagerzwangsverdrehung:  ",
                              "Lagerzwangsverformungen:  "},
                             {DELTA "u", DELTA PHI},
                             {"mm", "\x89"}};
const PointWords kJump = {{"Verschiebungssprung:  ", "Verdrehungssprung:  ",
                           "Verformungssprung:  "},
                          {DELTA "u", DELTA PHI},
                          {"mm", "\x89"}};

// Names only the parts that are present. With both values zero the first test wins, so the text
// shows a force or displacement of 0 and is never left without a value. a1 is the axis of F, a2
// the axis of M.
std::string point_main(const PointWords &w, const char *a1, const char *a2, double F, double M) {
    const std::string f = num(F), m = num(M);
    if (M == 0.0)
        return fmt("%s%s" SUB1 " = %s %s", w.title[0], w.symbol[0], a1, f.c_str(), w.unit[0]);
    if (F == 0.0)
        return fmt("%s%s" SUB1 " = %s %s", w.title[1], w.symbol[1], a2, m.c_str(), w.unit[1]);
    return fmt("%s%s" SUB1 " = %s %s,  %s" SUB1 " = %s %s", w.title[2], w.symbol[0], a1,
               f.c_str(), w.unit[0], w.symbol[1], a2, m.c_str(), w.unit[1]);
}

std::string point_general(int kind, const double *q) {
    // Any kind other than 20 and 21 is worded as a jump; the caller lets only 20 to 22 through.
    const PointWords &w = kind == 20 ? kForce : kind == 21 ? kImposed : kJump;
    const bool t = q[0] != 0.0 || q[1] != 0.0 || q[2] != 0.0;
    const bool r = q[3] != 0.0 || q[4] != 0.0 || q[5] != 0.0;
    // As in point_main, a load whose values are all zero falls back to the title for forces or
    // displacements.
    const char *title = !r ? w.title[0] : t ? w.title[2] : w.title[1];
    const std::string first = fmt("%s\xCE\\X/Y/Z\xCE" "r = %s/%s/%s %s", w.symbol[0],
                                  num(q[0]).c_str(), num(q[1]).c_str(), num(q[2]).c_str(),
                                  w.unit[0]);
    // The lead is the separator after a first triple, or empty when the rotational triple stands
    // alone.
    auto second = [&](const char *lead) {
        return fmt("%s%s\xCE\\X/Y/Z\xCE" "r = %s/%s/%s %s", lead, w.symbol[1],
                   num(q[3]).c_str(), num(q[4]).c_str(), num(q[5]).c_str(), w.unit[1]);
    };
    if (!r) return title + first;
    if (t) return title + first + second(",  ");
    return title + second("");
}

}  // namespace

// Older kinds are first renumbered to their newer counterparts, so that one set of branches serves
// both. The flag older and the untouched v->kind keep the difference for axes, units and side
// words.
int Describe_Point_Load(const PointLoad *p, char *buffer, int size) {
    clear(buffer, size);
    if (!p || !p->values) return 0;
    const PointLoadValues *v = p->values;
    int k = v->kind;
    const double F = v->values[0], M = v->values[3];
    const bool older = (k >= 1 && k <= 6) || (k >= 13 && k <= 15);
    // Kinds 1 to 6 become 7 to 12 and kinds 13 to 15 become 16 to 18, for example 2 to 8 and 14 to
    // 17. The flag must be worked out before this, since k no longer tells the two apart
    // afterwards.
    if (older) k += k <= 6 ? 6 : 3;
    std::string main;
    if (k >= 20 && k <= 22) {
        if (older) return 0;
        main = point_general(k, v->values);
    } else if ((k >= 7 && k <= 12) || (k >= 16 && k <= 18)) {
        const PointWords &w = k <= 9 ? kForce : k <= 12 ? kImposed : kJump;
        // The kinds run in groups of three with the axis as the remainder: 7, 10 and 16 give 0,
        // while 8, 11 and 17 give 1.
        const int axis = (k - 7) % 3;  // 0: Z and Y, 1: Y and Z, 2: X and X
        static const char *const a1[3] = {"Z", "Y", "X"};
        static const char *const a2[3] = {"Y", "Z", "X"};
        const char *s1 = a1[axis], *s2 = a2[axis];
        if (older) {
            // the older axis convention exchanges X and Z
            auto swap = [](const char *s) -> const char * {
                // Y stays as it is. The results are string literals or the pointer passed in, so
                // they remain valid after the lambda returns.
                return s[0] == 'X' ? "Z" : s[0] == 'Z' ? "X" : s;
            };
            s1 = swap(s1);
            s2 = swap(s2);
        }
        if (older && v->kind == 6)
            main = fmt("Lagerzwangsverschiebung:  " DELTA "u" SUB1 " = %s mm", "Z", num(F).c_str());
        else
            main = point_main(w, s1, s2, F, M);
    } else {
        return 0;
    }
    std::string ecc, ang;
    const double ey = v->geometry[0], ez = v->geometry[1], phi = v->geometry[4];
    if (older) {
        if (ey != 0.0) ecc += fmt(", %sX = %s m", DELTA, num(ey).c_str());
        if (ez != 0.0) ecc += fmt(", %sY = %s m", DELTA, num(ez).c_str());
        if (phi != 0.0) ang = fmt(", " PHI "\xCE\\XY\xCE" "r = %s " DEG, num(phi, 2).c_str());
    } else {
        // Newer kinds show eccentricities in centimetres: a stored 0.05 is printed as 5. Zero
        // eccentricities and a zero angle are left out of the text.
        if (ey != 0.0) ecc += fmt(", %sY = %s cm", DELTA, num(ey * 100.0).c_str());
        if (ez != 0.0) ecc += fmt(", %sZ = %s cm", DELTA, num(ez * 100.0).c_str());
        if (phi != 0.0) ang = fmt(", " PHI "\xCE\\YZ\xCE" "r = %s " DEG, num(phi, 2).c_str());
    }
    // Tested on the renumbered k, so the older kinds 4 to 6 are included. Imposed deformations are
    // placed by a lettered point, other loads by x and the side.
    const bool imposed = (k >= 10 && k <= 12) || k == 21;
    std::string text;
    if (imposed) {
        // Section 0 is point A, section 2 is point C.
        const char letter = static_cast<char>('A' + p->section);
        if (p->offset != 0.0)
            text = fmt("%s%s%s  bei  Punkt %c %c %s m, x = %s m", main.c_str(), ecc.c_str(),
                       ang.c_str(), letter, p->offset >= 0.0 ? '+' : '-',
                       num(std::fabs(p->offset)).c_str(), num(p->x).c_str());
        else
            text = fmt("%s%s%s  bei  Punkt %c, x = %s m", main.c_str(), ecc.c_str(), ang.c_str(),
                       letter, num(p->x).c_str());
    } else {
        const char *side = older ? (v->side == 1 ? "(unten)" : "(oben)")
                                 : (v->side == 1 ? "(links)" : "(rechts)");
        text = fmt("%s%s%s  bei  x = %s m %s", main.c_str(), ecc.c_str(), ang.c_str(),
                   num(p->x).c_str(), side);
    }
    return put(text, buffer, size);
}

// ---- line loads -----------------------------------------------------------

namespace {

// The ABS variants show displacement and slope as amounts, the REL variants as fractions of the
// form l / n and 1 / n. ROT_DEG and ROT_REL make the same distinction for twists.
enum Variant {
    V_NONE, V_UNIFORM, V_EQUAL_OR_LINEAR, V_TRIANGLE, V_TRAPEZOID, V_SELF, V_TEMP, V_MOMENT,
    V_PRE_ABS, V_PRE_REL, V_ROT_DEG, V_ROT_REL
};

// Knows only the newer numbering, so the caller must renumber older kinds first. The axis is
// written only when a row matches; for V_NONE it keeps its old value.
Variant line_variant(int k, char *axis) {
    struct Row {
        int from, to;
        char axis;
        Variant variant;
    };
    // Both bounds are inclusive and the rows do not overlap, so their order has no effect. The '-'
    // of kind 42 is a filler, as the self-weight text prints no axis.
    static const Row rows[] = {
        {23, 23, 'Z', V_UNIFORM}, {28, 28, 'Z', V_UNIFORM}, {24, 24, 'Z', V_EQUAL_OR_LINEAR},
        {29, 29, 'Z', V_EQUAL_OR_LINEAR}, {25, 26, 'Z', V_TRIANGLE}, {30, 31, 'Z', V_TRIANGLE},
        {27, 27, 'Z', V_TRAPEZOID}, {32, 32, 'Y', V_UNIFORM}, {37, 37, 'Y', V_UNIFORM},
        {33, 33, 'Y', V_EQUAL_OR_LINEAR}, {38, 38, 'Y', V_EQUAL_OR_LINEAR},
        {34, 35, 'Y', V_TRIANGLE}, {39, 40, 'Y', V_TRIANGLE}, {36, 36, 'Y', V_TRAPEZOID},
        {41, 41, 'X', V_EQUAL_OR_LINEAR}, {42, 42, '-', V_SELF}, {43, 43, 'Z', V_TEMP},
        {44, 44, 'Y', V_TEMP}, {45, 45, 'X', V_MOMENT}, {46, 47, 'Z', V_PRE_ABS},
        {50, 51, 'Z', V_PRE_ABS}, {48, 49, 'Z', V_PRE_REL}, {52, 53, 'Z', V_PRE_REL},
        {54, 55, 'Y', V_PRE_ABS}, {58, 59, 'Y', V_PRE_ABS}, {56, 57, 'Y', V_PRE_REL},
        {60, 61, 'Y', V_PRE_REL}, {62, 62, 'X', V_ROT_DEG}, {63, 63, 'X', V_ROT_REL},
    };
    for (const Row &r : rows)
        if (k >= r.from && k <= r.to) {
            *axis = r.axis;
            return r.variant;
        }
    return V_NONE;
}

}  // namespace

// Works like Describe_Point_Load: renumber, look up the variant, prepare the shared text parts,
// then fill in the format of that variant.
int Describe_Line_Load(const LineLoad *g, char *buffer, int size) {
    clear(buffer, size);
    if (!g || !g->values) return 0;
    const LineLoadValues *v = g->values;
    int k = v->kind;
    bool older = false;
    // Kinds 1 to 22 become 23 to 44 and kinds 64 to 82 become 45 to 63: 5 turns into the trapezoid
    // 27, and 64 into the line moment 45.
    if (k >= 1 && k <= 22) {
        k += 22;
        older = true;
    } else if (k >= 64 && k <= 82) {
        k -= 19;
        older = true;
    }
    char axis_c = 0;
    const Variant variant = line_variant(k, &axis_c);
    if (variant == V_NONE) return 0;
    // Has to follow the lookup, because the table holds the axes of the newer convention. Y and
    // the filler '-' are unchanged.
    if (older) axis_c = axis_c == 'X' ? 'Z' : axis_c == 'Z' ? 'X' : axis_c;
    // The axis as a one-character string, since the subscript macros expect %s arguments.
    const char d[2] = {axis_c, 0};
    // Subscripts for the start and the end of the load, which differ between the two conventions.
    const char *A = older ? "u" : "a";
    const char *E = older ? "o" : "e";
    const double xa = g->x, xe = g->x + g->length;
    const double q0v = v->start[0], q1v = v->end[0];
    const std::string q0 = num(q0v), q1 = num(q1v), sxa = num(xa), sxe = num(xe);
    std::string ecc, ang;
    const double g1 = v->start[6], g2 = v->start[7], phi = v->start[10];
    if (g1 != 0.0) ecc += fmt(", %s%s = %s cm", DELTA, older ? "X" : "Y", num(g1 * 100.0).c_str());
    if (g2 != 0.0) ecc += fmt(", %s%s = %s cm", DELTA, older ? "Y" : "Z", num(g2 * 100.0).c_str());
    if (phi != 0.0) ang = fmt(", " PHI SUB1 " = %s " DEG, older ? "XY" : "YZ", num(phi, 2).c_str());
    // These pointers stay valid only as long as ecc and ang are not changed, so nothing may be
    // appended to either string below this line.
    const char *e = ecc.c_str(), *w = ang.c_str();
    std::string text;
    // Fixes twelve string arguments in this order: end letter, axis, ordinate, end letter and
    // position for the start, the same five for the end, then eccentricity and angle. Any format
    // passed in must consume exactly these.
    auto two_ends = [&](const char *format) {
        return fmt(format, A, d, q0.c_str(), A, sxa.c_str(), E, d, q1.c_str(), E, sxe.c_str(), e,
                   w);
    };
    // Used for self weight and temperature. It leaves the eccentricity text out, because for
    // temperature loads g1 and g2 are section depths and would otherwise appear as offsets.
    auto closing = [&](const std::string &so_far) {
        return fmt("%s%s%s  von  x" SUB1 " = %s m  bis  x" SUB1 " = %s m", so_far.c_str(), "", w,
                   A, sxa.c_str(), E, sxe.c_str());
    };
    switch (variant) {
    case V_UNIFORM:
    case V_EQUAL_OR_LINEAR:
        // A uniform kind prints its start ordinate without looking at the end one. The other kind
        // is worded as uniform only if both ordinates are exactly equal.
        if (variant == V_UNIFORM || q0v == q1v)
            text = fmt("Gleichlast:  q" SUB1 " = %s kN/m  von  x" SUB1 " = %s m  bis  x" SUB1
                       " = %s m%s%s",
                       d, q0.c_str(), A, sxa.c_str(), E, sxe.c_str(), e, w);
        else
            text = two_ends("Linienlast:  q" SUB2 " = %s kN/m  bei  x" SUB1 " = %s m,  q" SUB2
                            " = %s kN/m  bei  x" SUB1 " = %s m%s%s");
        break;
    case V_TRIANGLE:
        text = two_ends("Dreieckslast:  q" SUB2 " = %s kN/m  bei  x" SUB1 " = %s m,  q" SUB2
                        " = %s kN/m  bei  x" SUB1 " = %s m%s%s");
        break;
    case V_TRAPEZOID:
        // Only the start ordinate is printed. The inner corners match the split in
        // LLoad_Get_Component: x = 1, length 6, a = 2 and b = 1 give 3 and 6.
        text = fmt("Trapezlast:  q" SUB1 " = %s kN/m  von  x" SUB1 " = %s m, x\xCE\\" "1\xCE" "r"
                   " = %s m  bis  x\xCE\\" "2\xCE" "r = %s m, x" SUB1 " = %s m%s%s",
                   d, q0.c_str(), A, sxa.c_str(), num(g->x + g->a).c_str(),
                   num(g->x + g->length - g->b).c_str(), E, sxe.c_str(), e, w);
        break;
    case V_MOMENT:
        text = two_ends("Linienmoment:  m" SUB2 " = %s kNm/m  bei  x" SUB1 " = %s m,  m" SUB2
                        " = %s kNm/m  bei  x" SUB1 " = %s m%s%s");
        break;
    case V_SELF:
        text = closing(fmt("Eigengewicht:  \xC0 = %s kN/m\xCE/3\xCE" "r", q0.c_str()));
        break;
    case V_TEMP: {
        std::string t = "Temperaturdifferenz:  ";
        // Without a difference only the uniform part is shown, even if it is 0 too. Without a
        // uniform part only the difference is shown, and with both present the difference also
        // gets the axis as its subscript.
        if (q1v == 0.0) t += fmt("T\xCE\\" "0\xCE" "r = %s " DEG "K", q0.c_str());
        else if (q0v == 0.0) t += fmt("%sT = %s " DEG "K", DELTA, q1.c_str());
        else t += fmt("T\xCE\\" "0\xCE" "r = %s " DEG "K, %sT" SUB1 " = %s " DEG "K", q0.c_str(),
                      DELTA, d, q1.c_str());
        // The depth matters only where there is a temperature difference. Equal depths are printed
        // once, differing ones with the letters of both ends; 0.4 is shown as 40 cm.
        if (q1v != 0.0) {
            if (g1 == g2) t += fmt(", %c" SUB1 " = %s cm", 'b', d, num(g1 * 100.0).c_str());
            else
                t += fmt(", %c" SUB2 " = %s cm, %c" SUB2 " = %s cm", 'b', A, d,
                         num(g1 * 100.0).c_str(), 'b', E, d, num(g2 * 100.0).c_str());
        }
        text = closing(t);
        break;
    }
    case V_PRE_ABS:
    case V_PRE_REL: {
        const std::string s3 = num(v->start[3]), e3 = num(v->end[3]);
        // Both formats consume the same arguments in the same order, which is what lets one call
        // serve them. A subscript added to one has to be added to the other.
        const char *format =
            variant == V_PRE_ABS
                ? "Vorverformung:  w" SUB2 " = %s mm, %s" SUB2 " = %s %%  bei  x" SUB1
                  " = %s m,  w" SUB2 " = %s mm, %s" SUB2 " = %s %%  bei  x" SUB1 " = %s m%s%s"
                : "Vorverformung:  w" SUB2 " = l / %s, %s" SUB2 " = 1 / %s  bei  x" SUB1
                  " = %s m,  w" SUB2 " = l / %s, %s" SUB2 " = 1 / %s  bei  x" SUB1 " = %s m%s%s";
        text = fmt(format, A, d, q0.c_str(), PHI, A, d, s3.c_str(), A, sxa.c_str(), E, d,
                   q1.c_str(), PHI, E, d, e3.c_str(), E, sxe.c_str(), e, w);
        break;
    }
    case V_ROT_DEG:
    case V_ROT_REL: {
        // Twists are stored in value 1, not in value 0 where the other variants have their
        // ordinate.
        const double s1v = v->start[1], e1v = v->end[1];
        const std::string s1 = num(s1v), e1 = num(e1v);
        const bool deg = variant == V_ROT_DEG;
        // Equal twists are stated once for the whole range, different ones with the position of
        // each end.
        if (s1v == e1v)
            text = fmt(deg ? "Vorverdrehung:  %s" SUB1 " = %s " DEG "  von  x" SUB1
                             " = %s m  bis  x" SUB1 " = %s m%s%s"
                           : "Vorverdrehung:  %s" SUB1 " = 1 / %s  von  x" SUB1
                             " = %s m  bis  x" SUB1 " = %s m%s%s",
                       PHI, d, s1.c_str(), A, sxa.c_str(), E, sxe.c_str(), e, w);
        else
            text = fmt(deg ? "Vorverdrehung:  %s" SUB2 " = %s " DEG "  bei  x" SUB1
                             " = %s m,  %s" SUB2 " = %s " DEG "  bei  x" SUB1 " = %s m%s%s"
                           : "Vorverdrehung:  %s" SUB2 " = 1 / %s  bei  x" SUB1
                             " = %s m,  %s" SUB2 " = 1 / %s  bei  x" SUB1 " = %s m%s%s",
                       PHI, A, d, s1.c_str(), A, sxa.c_str(), PHI, E, d, e1.c_str(), E,
                       sxe.c_str(), e, w);
        break;
    }
    default: return 0;
    }
    return put(text, buffer, size);
}

// A missing load or an unrecognised kind still returns 1, with a substitute text. 0 with an empty
// text comes from the two functions called here when they cannot describe the values.
int Describe_Load(const LastfallLast *ll, char *text, int size) {
    clear(text, size);
    if (ll && ll->ops && ll->data) {
        // The kind is tested by bits, and the point-load bit is looked at first.
        if (ll->ops->kind & 1)
            return Describe_Point_Load(static_cast<const PointLoad *>(ll->data), text, size);
        if (ll->ops->kind & 2)
            return Describe_Line_Load(static_cast<const LineLoad *>(ll->data), text, size);
    }
    return put("unbekanntes Lastbild", text, size);
}
