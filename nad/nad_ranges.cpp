// Ranges of the annex values (see nad_ranges.h).
#include "nad/nad_ranges.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kNoLimit = DBL_MAX;

// A partial factor of a resistance or of an unfavourable action.
NADValueRange factor(double* v) { return {v, nullptr, 1.0, kNoLimit}; }
// The factor of an unfavourable action in a situation the action has no
// part in by the recommended values: 0 stays possible there.
NADValueRange factor_or_none(double* v) { return {v, nullptr, 1.0, kNoLimit, false, true}; }
// The factor of a favourable action, a length or another value that cannot
// be negative.
NADValueRange not_negative(double* v) { return {v, nullptr, 0.0, kNoLimit}; }
NADValueRange positive(double* v) { return {v, nullptr, 0.0, kNoLimit, true}; }
NADValueRange between(double* v, double low, double high) { return {v, nullptr, low, high}; }
// A reduction factor: above 0, at most 1.
NADValueRange reduction(double* v) { return {v, nullptr, 0.0, 1.0, true}; }
NADValueRange psi(double* v) { return {v, nullptr, 0.0, 1.0}; }
NADValueRange choice(int* v, int low, int high) { return {nullptr, v, double(low), double(high)}; }

void ec0_ranges(NAD_EC0_Parameter& s, NADRangeList& out) {
    NAD_EC0_Parameter recommended;
    Init_NAD_EC0_Parameter(&recommended);
    auto gamma_pair = [&](int sup, int inf) {
        out.push_back(recommended.Wert[sup] == 0.0 ? factor_or_none(&s.Wert[sup]) : factor(&s.Wert[sup]));
        out.push_back(not_negative(&s.Wert[inf]));
    };
    for (int situation = 0; situation < 4; ++situation) {
        for (int row = 0; row < NAD_EC0_BUILDING_ROWS; ++row)
            gamma_pair(NAD_EC0_Building_Gamma(situation, row, 1), NAD_EC0_Building_Gamma(situation, row, 0));
        for (int row = 0; row < NAD_EC0_BRIDGE_ROWS; ++row)
            gamma_pair(NAD_EC0_Bridge_Gamma(situation, row, 1), NAD_EC0_Bridge_Gamma(situation, row, 0));
    }
    for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c)
        for (int index : {NAD_EC0_Building_Psi0(c), NAD_EC0_Building_Psi1(c), NAD_EC0_Building_Psi2(c),
                          NAD_EC0_Building_Psi2E(c)})
            out.push_back(psi(&s.Wert[index]));
    for (int j = 0; j < 3; ++j) {
        for (int r = 0; r < NAD_EC0_ROAD_ROWS; ++r) out.push_back(psi(&s.Wert[NAD_EC0_Road_Psi(r, j)]));
        for (int r = 0; r < NAD_EC0_FOOT_ROWS; ++r) out.push_back(psi(&s.Wert[NAD_EC0_Foot_Psi(r, j)]));
        for (int r = 0; r < NAD_EC0_RAIL_ROWS; ++r) {
            // The psi1 of rows 0, 1 and 8 only marks the track factor a
            // (negative by the recommended values); it is no factor itself.
            const bool marker = j == 1 && (r == 0 || r == 1 || r == 8);
            double* v = &s.Wert[NAD_EC0_Rail_Psi(r, j)];
            out.push_back(marker ? between(v, -kNoLimit, 1.0) : psi(v));
        }
        out.push_back(psi(&s.Wert[NAD_EC0_Rail_Track_Factor(j)]));
    }
}

void ec2_ranges(NAD_EC2_Parameter& s, NADRangeList& out) {
    for (int k = 0; k < 4; ++k)
        for (double* v : {&s.gamma_C[k], &s.gamma_S[k], &s.gamma_C_bridge[k], &s.gamma_S_bridge[k]})
            out.push_back(factor(v));
    for (double* v : {&s.gamma_C_SLS, &s.gamma_S_SLS, &s.gamma_cE, &s.gamma_M_fi}) out.push_back(factor(v));
    for (int k = 0; k < 12; ++k) {
        out.push_back(not_negative(&s.c_min_dur[k]));
        out.push_back(not_negative(&s.dc_dur_gamma[k]));
    }
    for (double* v : {&s.dc_dev, &s.dc_dur_st, &s.dc_dur_add}) out.push_back(not_negative(v));
}

void ec3_ranges(NAD_EC3_Parameter& s, NADRangeList& out) {
    NAD_EC3_1_Block& a = s.EC3_1;
    for (double* v : {&a.gamma_M0, &a.gamma_M1, &a.gamma_M2, &a.gamma_M0_acc, &a.gamma_M1_acc,
                      &a.gamma_M2_acc, &a.gamma_M_fi})
        out.push_back(factor(v));
    out.push_back(choice(&a.use_f, 0, 1));
    // EN 1993-1-1, 6.3.2.3(1): lambda_LT,0 at most 0.4, beta at least 0.75;
    // beta above 1 leaves no real root in Eq. (6.57).
    out.push_back(between(&a.lambda_LT0, 0.0, 0.4));
    out.push_back(between(&a.beta, 0.75, 1.0));
    out.push_back(choice(&a.f_given, 0, 1));
    out.push_back(reduction(&a.f));
    out.push_back(choice(&a.kc_from_table, 0, 1));
    out.push_back(reduction(&a.kc));
    for (int k = 0; k < 5; ++k) {
        out.push_back(positive(&a.e0_elastic[k]));
        out.push_back(positive(&a.e0_plastic[k]));
    }
    NAD_EC3_8_Block& b = s.EC3_8;
    for (double* v : {&b.gamma_M3, &b.gamma_M4, &b.gamma_M5, &b.gamma_M6_ser, &b.gamma_M7, &b.gamma_M3_ser,
                      &b.gamma_Mf[0], &b.gamma_Mf[1], &b.gamma_Mf[2], &b.gamma_Mf[3], &b.gamma_M_ser})
        out.push_back(factor(v));
    out.push_back(choice(&b.shear_lag_note, 2, 3));
    // EN 1993-1-5, 5.1(2): eta = 1.2 up to S460, 1.0 above.
    out.push_back(between(&b.eta, 1.0, 1.2));
}

void ec5_ranges(NAD_EC5_Parameter& s, NADRangeList& out) {
    for (double* v : {&s.gamma_M_LVL, &s.gamma_M_particleboard, &s.gamma_M_hard_fibreboard,
                      &s.gamma_M_medium_fibreboard, &s.gamma_M_MDF, &s.gamma_M_soft_fibreboard,
                      &s.gamma_M_connections, &s.gamma_M_punched_plates, &s.gamma_M_steel,
                      &s.gamma_M_plasterboard, &s.gamma_M_solid, &s.gamma_M_glulam, &s.gamma_M_accidental,
                      &s.gamma_M_fi, &s.gamma_M_CLT})
        out.push_back(factor(v));
    // EN 1995-1-1, Table 3.1: k_mod above 0 and at most 1.10 (instantaneous).
    for (auto& duration : s.k_mod)
        for (double& v : duration) out.push_back({&v, nullptr, 0.0, 1.1, true});
    for (double& v : s.k_def) out.push_back(not_negative(&v));
    for (double& v : s.deflection_limit) out.push_back(positive(&v));
    out.push_back(reduction(&s.k_cr_solid));
    out.push_back(reduction(&s.k_cr_other));
    out.push_back(not_negative(&s.k_shape_factor));
    out.push_back(between(&s.k_shape_max, 1.0, kNoLimit));
    out.push_back(positive(&s.ltb_factor));
}

void ec6_ranges(NAD_EC6_Parameter& s, NADRangeList& out) {
    for (double* v : {&s.gamma_M, &s.gamma_M_acc, &s.gamma_M_eq, &s.gamma_M_ser}) out.push_back(factor(v));
}

void ec9_ranges(NAD_EC9_Parameter& s, NADRangeList& out) {
    for (double* v : {&s.gamma_M0, &s.gamma_M1, &s.gamma_M2, &s.gamma_Mp, &s.gamma_Mw, &s.gamma_Ms_ser,
                      &s.gamma_Ms_ult, &s.gamma_Ma, &s.gamma_Mp_ser})
        out.push_back(factor(v));
    out.push_back(positive(&s.C));
}

}  // namespace

NADRangeList NAD_Section_Ranges(NADRecord* record, int section) {
    NADRangeList out;
    if (!record) return out;
    switch (section) {
        case NAD_SECTION_EC0: ec0_ranges(record->EC0, out); break;
        case NAD_SECTION_EC2: ec2_ranges(record->EC2, out); break;
        case NAD_SECTION_EC3: ec3_ranges(record->EC3, out); break;
        case NAD_SECTION_EC5: ec5_ranges(record->EC5, out); break;
        case NAD_SECTION_EC6: ec6_ranges(record->EC6, out); break;
        case NAD_SECTION_EC9: ec9_ranges(record->EC9, out); break;
        default: break;
    }
    return out;
}

bool NAD_Value_In_Range(const NADValueRange& r) {
    const double v = r.real ? *r.real : r.whole ? double(*r.whole) : 0.0;
    if (!std::isfinite(v)) return false;
    if (r.zero_too && v == 0.0) return true;
    if (r.low_open ? !(v > r.low) : !(v >= r.low)) return false;
    return v <= r.high;
}

int First_NAD_Value_Out_Of_Range(const NADRangeList& ranges) {
    for (size_t i = 0; i < ranges.size(); ++i)
        if (!NAD_Value_In_Range(ranges[i])) return int(i);
    return -1;
}

const char* NAD_Section_Norm(int section) {
    static const char* const norms[NAD_SECTION_COUNT] = {"EN 1990", "EN 1992", "EN 1993",
                                                         "EN 1995", "EN 1996", "EN 1999"};
    return section >= 0 && section < NAD_SECTION_COUNT ? norms[section] : "";
}

bool Find_NAD_Value_Out_Of_Range(const NADRecord* record, const char** norm, char* text, size_t size) {
    if (!record) return false;
    NADRecord copy = *record;
    for (int section = 0; section < NAD_SECTION_COUNT; ++section) {
        const NADRangeList ranges = NAD_Section_Ranges(&copy, section);
        const int bad = First_NAD_Value_Out_Of_Range(ranges);
        if (bad < 0) continue;
        if (norm) *norm = NAD_Section_Norm(section);
        const NADValueRange& r = ranges[size_t(bad)];
        if (text && size > 0) {
            if (r.real)
                std::snprintf(text, size, "%g", *r.real);
            else
                std::snprintf(text, size, "%d", *r.whole);
        }
        return true;
    }
    return false;
}
