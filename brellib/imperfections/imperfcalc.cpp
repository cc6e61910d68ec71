// imperfcalc.cpp - parameters, range checks and equations of the imperfection
// types, EN 1993-1-1 Table 5.1, and the results as imperfection shapes.
#include "brellib/imperfections/imperfcalc.h"

#include <algorithm>
#include <cmath>

#include "platform/ui_runtime/message.h"

namespace {

// Computes the eccentricity e of a sway or bow imperfection by one of three standards and turns it
// into a deflected shape. The parameter record here is shared: a caller fills it and runs the
// calculation on it, and the result functions then read e from it. The shape is built in
// millimetre ordinates and converted to the description the receiving record asks for. Invalid
// inputs are reported and replaced by defaults, so the calculation continues.
ImperfectionCalcParams g_params = {1, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1, 1, 0.0};

// The cap of 0.005 applies up to L = 4, where 0.01 / 2 reaches it exactly; L = 9 gives 0.00333. A
// length that is not positive gives 0 and avoids the root and the division.
double alpha0(double L) { return L > 0.0 ? std::min(0.01 / std::sqrt(L), 0.005) : 0.0; }

// EN 1992-1-1 / EN 1993-1-1: reduction for the height, 2/3 <= alpha_h <= 1.
double alpha_h(double h) {
    if (h <= 0.0) return 2.0 / 3.0;
    // h = 4 gives the upper limit 1, h = 6.25 gives 0.8, and from h = 9 on the lower limit 2/3
    // holds.
    return std::clamp(2.0 / std::sqrt(h), 2.0 / 3.0, 1.0);
}

double sign(const ImperfectionCalcParams *p) { return p->direction == 2 ? -1.0 : 1.0; }

void check_beta(ImperfectionCalcParams *p, const char *message) {
    if (p->beta <= 0.0) {
        PrintMessage(message, "\xBB");
        p->beta = 2.0;
    }
}

// A missing height is replaced by the member length. Without a label the message speaks of the
// total height of the structure.
void check_height(ImperfectionCalcParams *p, const char *label) {
    if (p->h <= 0.0) {
        if (label) PrintMessage("Die %s h muss gr\x94\xE1" "er als 0.0 sein.", label);
        else PrintMessage("Der Gesamth\x94he des Tragwerks hges muss gr\x94\xE1" "er als 0.0 sein.");
        p->h = p->L;
    }
}

void check_count(ImperfectionCalcParams *p, const char *label) {
    // The count is a floating-point number, so the limit lies just below 1 to tolerate rounding.
    if (p->count <= 0.99) {
        if (label) PrintMessage("Die %s muss gr\x94\xE1" "er als 0 sein.", label);
        else PrintMessage("Die Anzahl der lastabtragenden Bauteile muss gr\x94\xE1" "er als 0 sein.");
        p->count = 1.0;
    }
}

const char *const kDinBeta = "Der Ersatzl\x84ngenbeiwert %s muss gr\x94\xE1" "er als 0.0 sein.";
const char *const kEnBeta = "Der Knickl\x84ngenbeiwert %s muss gr\x94\xE1" "er als 0.0 sein.";
const char *const kEc2Height = "Stockwerks/Geb\x84udeh\x94he";
const char *const kEc2Count = "Anzahl der vertikalen Bauteile des Aussteifungssystems";
const char *const kEc3Height = "H\x94he des Tragwerks";
const char *const kEc3Count = "Anzahl der St\x81tzen in einer Reihe";

void din1045(ImperfectionCalcParams *p, bool sway) {
    check_beta(p, kDinBeta);
    if (sway) {
        check_height(p, nullptr);
        check_count(p, nullptr);
    } else {
        // A bow concerns the single member, so its own length takes the place of the structure
        // height.
        p->h = p->L;
    }
    p->l0 = p->beta * p->L;
    // The height is tested again because its fallback, the member length, may itself be 0.
    p->alpha = p->h > 0.0 ? std::min(0.01 / std::sqrt(p->h), 0.005) : 0.0;
    p->reduction = sway ? std::sqrt((1.0 + 1.0 / p->count) / 2.0) : 1.0;
    // With L = h = 4, beta 2 and one member, alpha is 0.005 and l0 is 8, so e = 0.005 * 8 / 2 =
    // 0.02 m. Four members would reduce it by the factor 0.79.
    p->e = sign(p) * p->alpha * p->reduction * p->l0 / 2.0;
}

void en1992(ImperfectionCalcParams *p, bool sway) {
    check_beta(p, kEnBeta);
    check_height(p, kEc2Height);
    check_count(p, kEc2Count);   // the bow keeps m and its check but does not use it
    p->l0 = p->L * p->beta;
    p->alpha = 0.005 * alpha_h(p->h);
    p->reduction = sway ? std::sqrt(0.5 * (1.0 + 1.0 / p->count)) : 1.0;
    const double theta = sign(p) * p->alpha * p->reduction;
    // For a bow with L = 6, beta 1 and h = 9, theta is 0.00333 and e = 6 * 0.00333 / 2 = 0.01 m.
    p->e = p->l0 * theta / 2.0;
}

void en1993(ImperfectionCalcParams *p, bool sway) {
    // beta is overwritten with a fixed value and does not enter e: the sway uses L directly and
    // the bow uses L / k.
    p->beta = 2.0;
    if (sway) {
        check_height(p, kEc3Height);
        check_count(p, kEc3Count);
        p->alpha = 0.005 * alpha_h(p->h);
        p->reduction = std::sqrt(0.5 * (1.0 + 1.0 / p->count));
        const double phi = sign(p) * p->alpha * p->reduction;
        p->e = phi * p->L;
    } else {
        // Elastic analysis with curve 2 gives k = 250, so L = 6 leads to e = 0.024 m. The bow
        // branch leaves alpha and reduction as they were.
        const int k = EN1993_Bow_Divisor(p->analysis, p->curve);
        p->e = sign(p) * p->L / k;
    }
}

// Shape of the eccentricity in the ordinate form, in the working copy's
// description; the current value set is left as it was.
void shape_result(ImperfectionValues *c, double wa, double wm, double we) {
    const ImperfectionValues saved = *Current_Imperfection_Values();
    ImperfectionValues filled{};
    // Code '7' stands for plane 0, standard form, variant 1 and absolute units, matching the
    // arguments of the build below.
    filled.code = '7';
    filled.v[IMP_WA] = wa;
    filled.v[IMP_WM] = wm;
    filled.v[IMP_WE] = we;
    filled.v[IMP_L] = c->v[IMP_L];
    Load_Imperfection_Values(&filled);
    Imperfection_Build_Shape(0, 0, 1, 1, filled.v[IMP_L], nullptr);
    // The refilled set has to be fetched before the saved one is put back.
    Save_Imperfection_Values(&filled);
    Load_Imperfection_Values(&saved);
    if (c->code == '7') *c = filled;
    else Convert_Imperfection_Values(&filled, c, c->code);
}

}  // namespace

// The position in the table equals the type number that Compute_Imperfection_Type switches on;
// even entries are sways and odd ones bows.
ImperfectionType Imperfection_Types[6] = {
    {0, "Schiefstellung nach DIN 1045-1, Kapitel 8.6.4", IMPERFECTION_SWAY,
     Imperfection_Type_Applies, Init_Sway_Params, Compute_Sway_Result, 0},
    {1, "Vorkr\x81mmung nach DIN 1045-1, Kapitel 8.6.4", IMPERFECTION_BOW,
     Imperfection_Type_Applies, Init_Bow_Params, Compute_Bow_Result, 1},
    {2, "Schiefstellung nach EC2, Kapitel 5.2", IMPERFECTION_SWAY, Imperfection_Type_Applies,
     Init_Sway_Params, Compute_Sway_Result, 2},
    {3, "Vorkr\x81mmung nach EC2, Kapitel 5.2", IMPERFECTION_BOW, Imperfection_Type_Applies,
     Init_Bow_Params, Compute_Bow_Result, 3},
    {4, "Schiefstellung nach EC3, Kapitel 5.3", IMPERFECTION_SWAY, Imperfection_Type_Applies,
     Init_Sway_Params, Compute_Sway_Result, 4},
    {5, "Vorkr\x81mmung nach EC3, Kapitel 5.3", IMPERFECTION_BOW, Imperfection_Type_Applies,
     Init_Bow_Params, Compute_Bow_Result, 5},
};

ImperfectionCalcParams *Get_Imperfection_Calc_Params(void) { return &g_params; }

// Only the standard form in one of the two bending planes qualifies; variant and units play no
// part.
int Imperfection_Type_Applies(int P, int F, int, int) { return F == 0 && P < 2 ? 1 : 0; }

// L is the one input taken from the record and is read before everything is overwritten.
void Init_Bow_Params(ImperfectionCalcParams *p) {
    if (!p) return;
    const double L = p->L, a0 = alpha0(L);
    *p = ImperfectionCalcParams{1, 1, 1.0, L, L, L, 1.0, a0, 1.0, 1, 1, a0 * L / 2.0};
}

void Init_Sway_Params(ImperfectionCalcParams *p) {
    if (!p) return;
    const double L = p->L, a0 = alpha0(L);
    *p = ImperfectionCalcParams{1, 1, 2.0, L, 2.0 * L, L, 1.0, a0, 1.0, 1, 1, a0 * L};
}

// Any analysis other than 2 uses the first row, and a curve outside 0 to 4 gives 300.
int EN1993_Bow_Divisor(int analysis, int curve) {
    // design values of the initial bow e0/L = 1/k: elastic and plastic analysis
    static const int k[2][5] = {{350, 300, 250, 200, 150}, {300, 250, 200, 150, 100}};
    if (curve < 0 || curve > 4) return 300;
    const int value = k[analysis == 2 ? 1 : 0][curve];
    return value < 1 ? 300 : value;
}

// Stores the intermediate values and e in the record and also returns e. A null record or an
// unknown type gives 0.0.
double Compute_Imperfection_Type(int type, ImperfectionCalcParams *p) {
    if (!p) return 0.0;
    switch (type) {
    case 0: din1045(p, true); break;
    case 1: din1045(p, false); break;
    case 2: en1992(p, true); break;
    case 3: en1992(p, false); break;
    case 4: en1993(p, true); break;
    case 5: en1993(p, false); break;
    default: return 0.0;
    }
    return p->e;
}

// Reads e from the shared parameters, so the calculation must have run on that record before. The
// ends stay at 0 and the middle takes e, converted from metres to millimetres.
void Compute_Bow_Result(ImperfectionValues *c) {
    if (!c) return;
    shape_result(c, 0.0, g_params.e * 1000.0, 0.0);
}

void Compute_Sway_Result(ImperfectionValues *c) {
    if (!c) return;
    const double w = g_params.e * 1000.0;
    // The inclination is a straight line, so the middle gets half of e: 0.02 m gives 0, 10 and 20
    // mm. Support 2 puts the displaced end at x = 0 instead of x = L.
    if (g_params.support == 2) shape_result(c, w, g_params.e * 500.0, 0.0);
    else shape_result(c, 0.0, g_params.e * 500.0, w);
}
