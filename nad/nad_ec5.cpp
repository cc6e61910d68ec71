// EN 1995 parameter set: defaults, section text form, comparison and copy
// (see nad_ec5.h).  The display flags live in nad_ec5_display.cpp.
#include "nad/nad_ec5.h"

#include <initializer_list>

#include "nad/nad_keyword.h"

namespace {

// A scan that did not deliver all its values: its result, never 0, so that
// a failure is not taken for success.
int failed(int result) { return result == 0 ? -1 : result; }

}  // namespace

NAD_EC5_Parameter* Init_NAD_EC5_Parameter(NAD_EC5_Parameter* s) {
    if (!s) return nullptr;
    *s = NAD_EC5_Parameter{};
    s->Flag_Word = 0;
    s->Version = NAD_EC5_VERSION;
    s->gamma_M_LVL = 1.2;
    s->gamma_M_particleboard = 1.3;
    s->gamma_M_hard_fibreboard = 1.3;
    s->gamma_M_medium_fibreboard = 1.3;
    s->gamma_M_MDF = 1.3;
    s->gamma_M_soft_fibreboard = 1.3;
    s->gamma_M_connections = 1.3;
    s->gamma_M_punched_plates = 1.25;
    s->gamma_M_steel = 1.3;
    s->gamma_M_plasterboard = 1.3;
    s->fire_switch = 1;
    s->gamma_M_solid = 1.3;
    s->gamma_M_glulam = 1.3;
    s->gamma_M_accidental = 1.0;
    s->gamma_M_fi = 1.0;
    // EN 1995-1-1 Table 3.1, solid timber, service classes 1, 2, 3.
    const double k_mod[NAD_EC5_DURATIONS][NAD_EC5_SERVICE_CLASSES] = {
        {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int d = 0; d < NAD_EC5_DURATIONS; ++d)
        for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; ++c) s->k_mod[d][c] = k_mod[d][c];
    // Table 3.2, solid timber.
    s->k_def[0] = 0.6;
    s->k_def[1] = 0.8;
    s->k_def[2] = 2.0;
    // Table 7.2.
    const double limits[6] = {300, 150, 200, 100, 300, 150};
    for (int k = 0; k < 6; ++k) s->deflection_limit[k] = limits[k];
    s->k_cr_choice = 1;
    s->w_net_fin_combination = 1;
    s->k_cr_solid = 0.67;
    s->k_cr_other = 1.0;
    s->k_shape_factor = 0.15;
    s->k_shape_max = 2.0;
    s->ltb_factor = 1.0;
    s->gamma_M_CLT = 1.3;
    return s;
}

int Write_NAD_EC5_Section(FILE* f, const NAD_EC5_Parameter* set) {
    if (!f || !set) return 0;
    const NAD_EC5_Parameter& s = *set;
    int r;
#define EC5_PRINT(...)                           \
    do {                                         \
        r = std::fprintf(f, __VA_ARGS__);        \
        if (r < 0) return r;                     \
    } while (0)
    EC5_PRINT(" %d\n", NAD_EC5_VERSION);
    EC5_PRINT(" %d\n", s.Flag_Word);
    EC5_PRINT(" %d\n", s.NA_1);
    EC5_PRINT(" %d %lf %lf %lf\n", s.k_cr_choice == 0 ? 1 : 0, s.k_cr_solid, s.k_cr_solid, s.k_cr_other);
    EC5_PRINT(" %d\n", s.NA_11);
    EC5_PRINT(" %lf %lf %lf %lf %lf %lf\n", s.gamma_M_solid, s.gamma_M_glulam, s.gamma_M_LVL,
              s.gamma_M_particleboard, s.gamma_M_hard_fibreboard, s.gamma_M_medium_fibreboard);
    EC5_PRINT(" %lf %lf %lf %lf %lf\n", s.gamma_M_MDF, s.gamma_M_soft_fibreboard, s.gamma_M_connections,
              s.gamma_M_punched_plates, s.gamma_M_accidental);
    EC5_PRINT(" %lf %lf\n", s.gamma_M_steel, s.gamma_M_plasterboard);
    EC5_PRINT(" %d\n", s.NA_4);
    EC5_PRINT(" %d\n", s.NA_15);
    EC5_PRINT(" %d\n", s.threaded_rods);
    EC5_PRINT(" %d %d\n", s.ltb_national, s.fasteners_national);
    EC5_PRINT(" %d %.2f %.2f %.2f\n", s.NA_1_index_b, s.gamma_M_solid, s.gamma_M_glulam, s.gamma_M_accidental);
    for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; ++c)
        EC5_PRINT(" %.2f %.2f %.2f %.2f %.2f\n", s.k_mod[0][c], s.k_mod[1][c], s.k_mod[2][c], s.k_mod[3][c],
                  s.k_mod[4][c]);
    EC5_PRINT(" %.2f %.2f %.2f\n", s.k_def[0], s.k_def[1], s.k_def[2]);
    const double* w = s.deflection_limit;
    EC5_PRINT(" %.0f %.0f %.0f", w[0], w[2], w[4]);
    EC5_PRINT(" %.0f %.0f %.0f", w[1], w[3], w[5]);
    EC5_PRINT(" %d %.2f %.2f", s.k_cr_choice, s.k_cr_solid, s.k_cr_other);
    EC5_PRINT(" %d", s.w_net_fin_combination);
    EC5_PRINT(" %d %.2f\n", s.fire_switch, s.gamma_M_fi);
    for (int v : {s.NA_21, s.NA_20, s.NA_8_1_6, s.NA_7}) EC5_PRINT(" %d  \n", v);
    EC5_PRINT(" %f %f %f\n", s.k_shape_factor, s.k_shape_max, s.ltb_factor);
    EC5_PRINT(" %lf \n", s.gamma_M_CLT);
#undef EC5_PRINT
    return r;
}

int Read_NAD_EC5_Section(FILE* f, NAD_EC5_Parameter* set, int mode) {
    if (!set) return 0;
    if (!f) {
        set->Version = 0;
        return 0;
    }
    NAD_EC5_Parameter& s = *set;
    Init_NAD_EC5_Parameter(&s);
    if (mode == 0 && Find_Keyword_Line(f, " EC5 Parameter", "#NAD", nullptr) != 1) return 0;

    int r;
#define EC5_SCAN(n, ...)                         \
    do {                                         \
        r = std::fscanf(f, __VA_ARGS__);         \
        if (r != (n)) return failed(r);          \
    } while (0)
    int version;
    EC5_SCAN(1, "%d", &version);
    EC5_SCAN(1, "%d", &s.Flag_Word);
    s.Version = version;
    if (version == 0) {
        double dropped;
        EC5_SCAN(1, "%lf", &dropped);
    }
    if (version >= 1) {
        int legacy;
        double d1, d2, d3;
        EC5_SCAN(1, "%d", &s.NA_1);
        EC5_SCAN(4, " %d %lf %lf %lf", &legacy, &d1, &d2, &d3);
    }
    if (version >= 2) EC5_SCAN(1, "%d", &s.NA_11);
    if (version >= 3) {
        double solid, glulam, accidental;
        EC5_SCAN(6, " %lf %lf %lf %lf %lf %lf", &solid, &glulam, &s.gamma_M_LVL, &s.gamma_M_particleboard,
                 &s.gamma_M_hard_fibreboard, &s.gamma_M_medium_fibreboard);
        EC5_SCAN(5, " %lf %lf %lf %lf %lf", &s.gamma_M_MDF, &s.gamma_M_soft_fibreboard, &s.gamma_M_connections,
                 &s.gamma_M_punched_plates, &accidental);
        EC5_SCAN(2, " %lf %lf", &s.gamma_M_steel, &s.gamma_M_plasterboard);
        EC5_SCAN(1, "%d", &s.NA_4);
    }
    if (version >= 4) EC5_SCAN(1, "%d", &s.NA_15);
    if (version >= 5) EC5_SCAN(1, "%d", &s.threaded_rods);
    if (version >= 6) EC5_SCAN(2, " %d %d", &s.ltb_national, &s.fasteners_national);
    if (version >= 7) {
        EC5_SCAN(4, "%d%lf%lf%lf", &s.NA_1_index_b, &s.gamma_M_solid, &s.gamma_M_glulam, &s.gamma_M_accidental);
        for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; ++c)
            EC5_SCAN(5, "%lf%lf%lf%lf%lf", &s.k_mod[0][c], &s.k_mod[1][c], &s.k_mod[2][c], &s.k_mod[3][c],
                     &s.k_mod[4][c]);
        EC5_SCAN(3, "%lf%lf%lf", &s.k_def[0], &s.k_def[1], &s.k_def[2]);
        double* w = s.deflection_limit;
        EC5_SCAN(3, "%lf%lf%lf", &w[0], &w[2], &w[4]);
        EC5_SCAN(3, "%lf%lf%lf", &w[1], &w[3], &w[5]);
    }
    if (version >= 8) EC5_SCAN(3, "%d%lf%lf", &s.k_cr_choice, &s.k_cr_solid, &s.k_cr_other);
    if (version >= 9) EC5_SCAN(1, "%d", &s.w_net_fin_combination);
    if (version >= 10) EC5_SCAN(2, "%d%lf", &s.fire_switch, &s.gamma_M_fi);
    if (version >= 11) EC5_SCAN(1, " %d", &s.NA_21);
    if (version >= 12) EC5_SCAN(1, " %d", &s.NA_20);
    if (version >= 13) EC5_SCAN(1, " %d", &s.NA_8_1_6);
    if (version >= 14) EC5_SCAN(1, " %d", &s.NA_7);
    if (version >= 15) EC5_SCAN(2, "%lf%lf", &s.k_shape_factor, &s.k_shape_max);
    if (version >= 16) EC5_SCAN(1, "%lf", &s.ltb_factor);
    if (version >= 17) EC5_SCAN(1, " %lf ", &s.gamma_M_CLT);
#undef EC5_SCAN

    // Older versions: what they did not carry follows the annex.
    const int national = s.Flag_Word != 0 ? 1 : 0;
    if (version < 11) s.NA_21 = national;
    if (version < 12) s.NA_20 = national;
    if (version < 13) s.NA_8_1_6 = national;
    if (version < 14) s.NA_7 = national;
    if (version < 15) {
        s.k_shape_factor = national ? 0.05 : 0.15;
        s.k_shape_max = national ? 1.3 : 2.0;
    }
    return 0;
}

void Set_NAD_EC5_Flag_Word(int* flag_word, int value) {
    if (flag_word) *flag_word = value;
}

int Compare_NAD_EC5(const NAD_EC5_Parameter* a, const NAD_EC5_Parameter* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    if (a->Version <= 9 || b->Version <= 9) return 0;
    const int ia[] = {a->Flag_Word, a->NA_1, a->NA_11, a->NA_4, a->NA_15, a->threaded_rods, a->ltb_national,
                      a->fasteners_national, a->NA_1_index_b, a->k_cr_choice, a->w_net_fin_combination,
                      a->NA_20, a->NA_21, a->NA_8_1_6, a->NA_7};
    const int ib[] = {b->Flag_Word, b->NA_1, b->NA_11, b->NA_4, b->NA_15, b->threaded_rods, b->ltb_national,
                      b->fasteners_national, b->NA_1_index_b, b->k_cr_choice, b->w_net_fin_combination,
                      b->NA_20, b->NA_21, b->NA_8_1_6, b->NA_7};
    for (size_t k = 0; k < sizeof ia / sizeof ia[0]; ++k)
        if (ia[k] != ib[k]) return 1;
    const double da[] = {a->gamma_M_LVL, a->gamma_M_particleboard, a->gamma_M_hard_fibreboard,
                         a->gamma_M_medium_fibreboard, a->gamma_M_MDF, a->gamma_M_soft_fibreboard,
                         a->gamma_M_connections, a->gamma_M_punched_plates, a->gamma_M_steel,
                         a->gamma_M_plasterboard, a->gamma_M_solid, a->gamma_M_glulam, a->gamma_M_accidental,
                         a->gamma_M_CLT, a->k_cr_solid, a->k_cr_other, a->k_shape_factor, a->k_shape_max,
                         a->ltb_factor};
    const double db[] = {b->gamma_M_LVL, b->gamma_M_particleboard, b->gamma_M_hard_fibreboard,
                         b->gamma_M_medium_fibreboard, b->gamma_M_MDF, b->gamma_M_soft_fibreboard,
                         b->gamma_M_connections, b->gamma_M_punched_plates, b->gamma_M_steel,
                         b->gamma_M_plasterboard, b->gamma_M_solid, b->gamma_M_glulam, b->gamma_M_accidental,
                         b->gamma_M_CLT, b->k_cr_solid, b->k_cr_other, b->k_shape_factor, b->k_shape_max,
                         b->ltb_factor};
    for (size_t k = 0; k < sizeof da / sizeof da[0]; ++k)
        if (da[k] != db[k]) return 1;
    for (int d = 0; d < NAD_EC5_DURATIONS; ++d)
        for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; ++c)
            if (a->k_mod[d][c] != b->k_mod[d][c]) return 1;
    for (int c = 0; c < NAD_EC5_SERVICE_CLASSES; ++c)
        if (a->k_def[c] != b->k_def[c]) return 1;
    for (int k = 0; k < 6; ++k)
        if (a->deflection_limit[k] != b->deflection_limit[k]) return 1;
    return 0;
}

void Copy_NAD_EC5(NAD_EC5_Parameter* target, const NAD_EC5_Parameter* source) {
    if (!target || !source || target == source) return;
    const int version = target->Version;
    *target = *source;
    target->Version = version;
}
