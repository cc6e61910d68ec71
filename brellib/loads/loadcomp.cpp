// loadcomp.cpp - load components: the vectors of every value kind of a line
// load (loads, self weight, temperature, pre-deformations) and of a point
// load (forces, imposed deformations, jumps), in both axis conventions.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "brellib/loads/loadcalc.h"

namespace {

// The load angles are stored in degrees and multiplied by this factor before any sine or cosine is
// taken, so 180 becomes about 3.14159.
constexpr double kDegToRad = 0.017453292519943295;

bool in(int k, std::initializer_list<int> set) {
    for (int v : set)
        if (v == k) return true;
    return false;
}

// Kind of line component and the number of components; -1 for none.
int line_component_kind(int k, int *count) {
    *count = 1;
    // Trapezoids are the only kinds split into several components: rising part, constant part and
    // falling part. Every other kind keeps the count of 1 set above.
    if (in(k, {5, 14, 27, 36})) {
        *count = 3;
        return 0;
    }
    if ((k >= 1 && k <= 4) || (k >= 6 && k <= 13) || (k >= 15 && k <= 19) ||
        (k >= 23 && k <= 26) || (k >= 28 && k <= 35) || (k >= 37 && k <= 41) || k == 45 ||
        k == 64)
        return 0;
    if (k == 20 || k == 42) return 1;
    if (in(k, {21, 22, 43, 44})) return 2;
    // Kind 64 lies between these two ranges but has already been returned above as a line load.
    if ((k >= 46 && k <= 63) || (k >= 65 && k <= 82)) return 4;
    return -1;
}

// Load vector of a line load of kind 0 or 1 for the ordinate q.
void line_vector(int k, double q, double c, double s, double *v) {
    // Entries not written here keep what they hold, so v must arrive zeroed. The angle turns the
    // load within the Y-Z plane: for kinds 23 to 31, q = 5 at 90 degrees gives v[1] = -5 and v[2]
    // = 0, while kinds 1 to 9 give v[1] = +5.
    if (k >= 23 && k <= 31) {
        v[2] = q * c;
        v[1] = -q * s;
    } else if (k >= 32 && k <= 40) {
        v[1] = q * c;
        v[2] = q * s;
    } else if (k == 41) {
        v[0] = q;
    } else if (k == 45) {
        v[3] = q;
    } else if (k >= 1 && k <= 9) {
        v[2] = q * c;
        v[1] = q * s;
    } else if (k >= 10 && k <= 18) {
        v[1] = q * c;
        v[2] = -q * s;
    } else if (k == 19) {
        v[0] = -q;
    } else if (k == 64) {
        v[3] = -q;
    } else if (k == 42 || k == 20) {
        // Self weight takes its direction from the gravity components and ignores the angle. With
        // gravity (0, 0, 1) and q = 2, kind 42 gives v[2] = 2, while kind 20 exchanges X and Z and
        // gives v[0] = -2.
        double gx, gy, gz;
        Get_Load_Gravity(&gx, &gy, &gz);
        if (k == 42) {
            v[0] = gx * q;
            v[1] = gy * q;
            v[2] = gz * q;
        } else {
            v[0] = -gz * q;
            v[1] = gy * q;
            v[2] = gx * q;
        }
    }
}

// Pre-rotation value of an imperfection set (V2 twist, V4 slope).
double pre_rotation(int k, double v2, double v4) {
    // Percent slopes are turned into thousandths here, but the kinds in the lists without the
    // factor 10 hold the n of 1/n, which LLoad_Get_Component inverts later. A slope of 0.5 in kind
    // 46 and n = 200 in kind 48 therefore both end as -5.
    if (in(k, {46, 47, 50, 51, 65, 66, 69, 70})) return -10.0 * v4;
    if (in(k, {48, 49, 52, 53, 67, 68, 71, 72})) return -v4;
    if (in(k, {54, 55, 58, 59, 73, 74, 77, 78})) return 10.0 * v4;
    if (in(k, {56, 57, 60, 61, 75, 76, 79, 80})) return v4;
    if (k == 62 || k == 81) {
        const double r = v2 * kDegToRad;
        // Going through sine and cosine brings the twist into the range of -180 to 180 degrees
        // before it is scaled to thousandths of a radian: 1 degree and 361 degrees both give about
        // 17.45.
        return 1000.0 * std::atan2(std::sin(r), std::cos(r));
    }
    if (k == 63 || k == 82) return v2;
    return 0.0;
}

// These kinds store denominators instead of amounts: a displacement of length/n and a rotation of
// 1/n. A kind missing from this list would have its n passed on as if it were millimetres or
// thousandths.
bool length_related(int k) {
    return in(k, {48, 49, 52, 53, 56, 57, 60, 61, 63, 67, 68, 71, 72, 75, 76, 79, 80, 82});
}

// The displacement w and the rotation p belong together and turn by the same angle, so their
// entries must be changed as a pair. Kinds 65 to 80 repeat 46 to 61 with the sign of the sine
// terms reversed. The vector must arrive zeroed.
void pre_deformation_vector(int k, double w, double p, double c, double s, double *v) {
    if (k >= 46 && k <= 53) {
        v[2] = w * c;
        v[1] = -w * s;
        v[4] = p * c;
        v[5] = p * s;
    } else if (k >= 54 && k <= 61) {
        v[1] = w * c;
        v[2] = w * s;
        v[5] = p * c;
        v[4] = -p * s;
    } else if (k >= 65 && k <= 72) {
        v[2] = w * c;
        v[1] = w * s;
        v[4] = p * c;
        v[5] = -p * s;
    } else if (k >= 73 && k <= 80) {
        v[1] = w * c;
        v[2] = -w * s;
        v[5] = p * c;
        v[4] = p * s;
    } else if (k == 62 || k == 63) {
        v[3] = p;
    } else if (k == 81 || k == 82) {
        v[3] = -p;
    }
}

}  // namespace

// Callers count i up from 0 and stop at the first 0 returned, as Define_LLoad_To_Engine does. The
// vectors are zeroed before the load is looked at, but kind, xa and xb may stay unwritten when 0
// is returned.
int LLoad_Get_Component(const LineLoad *g, int *kind, double *xa, double *ga, double *va,
                        double *xb, double *gb, double *vb, int i) {
    if (!kind || !xa || !ga || !va || !xb || !gb || !vb) return 0;
    std::memset(ga, 0, 3 * sizeof(double));
    std::memset(gb, 0, 3 * sizeof(double));
    std::memset(va, 0, 11 * sizeof(double));
    std::memset(vb, 0, 11 * sizeof(double));
    if (!g || !g->values || i < 0) return 0;
    const LineLoadValues *v = g->values;
    const int k = v->kind;
    int count = 0;
    const int ckind = line_component_kind(k, &count);
    if (ckind < 0 || i >= count) return 0;
    *kind = ckind;
    const double L = g->length;
    double x0 = g->x, x1 = g->x + L;
    const double S = v->start[0], E = v->end[0];
    const double g1 = v->start[6], g2 = v->start[7];
    // The angle and the eccentricities are read from the start values alone and hold for both
    // ends.
    const double phi = v->start[10] * kDegToRad;
    const double c = std::cos(phi), s = std::sin(phi);

    if (ckind == 0 || ckind == 1 || ckind == 2) {
        // With both ordinates zero even a trapezoid yields nothing, since i = 0 already ends the
        // caller's loop.
        if (S == 0.0 && E == 0.0) return 0;
        double qa = S, qe = E;
        // With x = 1, length 6, a = 2, b = 1 and ordinates of 10, the parts are 1 to 3 rising from
        // 0 to 10, 3 to 6 constant, and 6 to 7 falling to 0.
        if (count == 3) {
            if (i == 0) {
                x1 = x0 + g->a;
                qa = 0.0;
            } else if (i == 1) {
                x1 = x1 - g->b;
                x0 = x0 + g->a;
            } else {
                x0 = x1 - g->b;
                qe = 0.0;
            }
        }
        *xa = x0;
        *xb = x1;
        if (ckind == 2) {
            // temperature: uniform part T0 and a gradient over the section depth
            va[0] = vb[0] = S;
            // E is the temperature difference and g1 and g2 are the depths at the two ends: 20
            // degrees over 0.4 gives 50. A depth of zero or less gives no gradient, which avoids a
            // division by zero.
            const double tA = g1 > 0.0 ? E / g1 : 0.0;
            const double tE = g2 > 0.0 ? E / g2 : 0.0;
            if (k == 43 || k == 21) {
                va[4] = tA * c;
                va[5] = -tA * s;
                vb[4] = tE * c;
                vb[5] = -tE * s;
            } else {
                va[5] = tA * c;
                va[4] = tA * s;
                vb[5] = tE * c;
                vb[4] = tE * s;
            }
            // Leaves before the geometry is set, because the two slots that hold eccentricities
            // for other kinds hold section depths here.
            return 1;
        }
        line_vector(k, qa, c, s, va);
        line_vector(k, qe, c, s, vb);
        // Self weight, component kind 1, keeps its zero geometry.
        if (ckind == 0) {
            const bool second = k < 23 || k == 64;  // second axis convention
            ga[1] = gb[1] = second ? g2 : g1;
            ga[2] = gb[2] = second ? g1 : g2;
        }
        return 1;
    }

    // pre-deformations
    *xa = x0;
    *xb = x1;
    double ps = pre_rotation(k, v->start[1], v->start[3]);
    double pe = pre_rotation(k, v->end[1], v->end[3]);
    double ws = S, we = E;
    // The denominators become amounts: length 5 with n = 200 gives 1000 * 5 / 200 = 25. A
    // denominator of 0 means no deformation and must not be divided by.
    if (length_related(k)) {
        ws = S != 0.0 ? 1000.0 * L / S : 0.0;
        we = E != 0.0 ? 1000.0 * L / E : 0.0;
        ps = ps != 0.0 ? 1000.0 / ps : 0.0;
        pe = pe != 0.0 ? 1000.0 / pe : 0.0;
    }
    // Tested after the conversion, so a rotation without any displacement still counts as a
    // component.
    if (ws == 0.0 && we == 0.0 && ps == 0.0 && pe == 0.0) return 0;
    pre_deformation_vector(k, ws, ps, c, s, va);
    pre_deformation_vector(k, we, pe, c, s, vb);
    return 1;
}

// A point load has one component at most. Position and side are written even when the kind turns
// out unknown, so the return value decides whether the outputs count.
int SLoad_Get_Component(const PointLoad *p, int *kind, double *x, int *side, double *geometry,
                        double *vector) {
    if (geometry) std::memset(geometry, 0, 3 * sizeof(double));
    if (vector) std::memset(vector, 0, 11 * sizeof(double));
    if (!p || !p->values || !kind || !x || !side || !geometry || !vector) return 0;
    const PointLoadValues *v = p->values;
    const int k = v->kind;
    *x = p->x;
    *side = v->side == 1 ? 2 : 1;
    if ((k >= 1 && k <= 3) || (k >= 7 && k <= 9) || k == 20) *kind = 0;
    else if ((k >= 4 && k <= 6) || (k >= 10 && k <= 12) || k == 21) *kind = 1;
    else if ((k >= 13 && k <= 18) || k == 22) *kind = 4;
    else {
        *kind = 0;
        return 0;
    }
    const double *q = v->values;
    // Kinds up to 18 use values 0 and 3 only, so the load is empty when both are zero. Kinds 20 to
    // 22 carry six values and are passed on even if all of them are zero.
    if (k <= 18 && q[0] == 0.0 && q[3] == 0.0) return 0;
    const double phi = v->geometry[4] * kDegToRad;
    const double c = std::cos(phi), s = std::sin(phi);
    const double w1 = v->geometry[0], w2 = v->geometry[1];
    double *o = vector;
    geometry[1] = w1;
    geometry[2] = w2;
    if (k == 7 || k == 10 || k == 16) {
        o[2] = q[0] * c;
        o[1] = -q[0] * s;
        o[4] = q[3] * c;
        o[5] = q[3] * s;
    } else if (k == 8 || k == 11 || k == 17) {
        o[1] = q[0] * c;
        o[2] = q[0] * s;
        o[5] = q[3] * c;
        o[4] = -q[3] * s;
    } else if (k == 9 || k == 12 || k == 18) {
        o[0] = q[0];
        o[3] = q[3];
    } else if (k >= 20) {
        // General kinds give all three axes at once, and both triples turn together: at 90 degrees
        // entry 1 takes q[2] and entry 2 takes -q[1].
        o[0] = q[0];
        o[1] = q[1] * c + q[2] * s;
        o[2] = q[2] * c - q[1] * s;
        o[3] = q[3];
        o[4] = q[4] * c + q[5] * s;
        o[5] = q[5] * c - q[4] * s;
    } else {
        // second axis convention: eccentricities exchanged
        geometry[1] = w2;
        geometry[2] = w1;
        if (k == 1 || k == 4 || k == 13) {
            o[2] = q[0] * c;
            o[1] = q[0] * s;
            o[4] = q[3] * c;
            o[5] = -q[3] * s;
        } else if (k == 2 || k == 5 || k == 14) {
            o[1] = q[0] * c;
            o[2] = -q[0] * s;
            o[5] = q[3] * c;
            o[4] = q[3] * s;
        } else {
            // Left for kinds 3, 6 and 15, which act along the beam: the angle has no effect and
            // the sign is reversed against kinds 9, 12 and 18.
            o[0] = -q[0];
            o[3] = -q[3];
        }
    }
    return 1;
}
