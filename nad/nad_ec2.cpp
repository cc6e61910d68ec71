// EN 1992 parameter set: defaults, national variant, section text form,
// range check, comparison and copy (see nad_ec2.h).
#include "nad/nad_ec2.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "kwxlib/kwxtext.h"
#include "nad/nad_file.h"
#include "nad/nad_normen.h"

namespace {

constexpr double kTolerance = 0.0001 + 1e-12;

// One value of a section line: a real or an integer field.
struct Value {
    double* d;
    int* i;
};

Value R(double& d) { return {&d, nullptr}; }
Value I(int& i) { return {nullptr, &i}; }

constexpr int kLines = 30;

// The values of one line of the section body, in the writer's order
// (line 8, the version, is handled by the callers).
std::vector<Value> line_values(NAD_EC2_Parameter& s, int line) {
    switch (line) {
    case 1:
        return {I(s.choice_k2), I(s.choice_k4), I(s.choice_As_min_beam), I(s.choice_nu_min),
                I(s.choice_nu_V), I(s.choice_nu_l_min), I(s.choice_nu_l), I(s.choice_nu_1),
                I(s.choice_rho_w_min), R(s.dc_dev), R(s.dc_dur_st), R(s.dc_dur_add), R(s.gamma_F_fat),
                R(s.alpha_ct)};
    case 2:
        return {R(s.As_min_beam), R(s.rho_w_min), R(s.cot_theta_f_tension), R(s.cot_theta_f_compression),
                R(s.k_red[0]), R(s.k_red[1]), R(s.k_red[2]), R(s.k_red[3])};
    case 3:
        return {R(s.k_red[4]), R(s.k_red[5]), R(s.nu_T), R(s.C_Rd_c), R(s.nu_min), R(s.k1_shear),
                R(s.nu_V), R(s.C_lRd_c), R(s.nu_l_min), R(s.k_l1)};
    case 4:
        return {R(s.nu_l), R(s.cot_theta_min), R(s.cot_theta_max), R(s.reserved_3), R(s.nu_1),
                R(s.alpha_cw), R(s.k_flange), R(s.k1_fatigue), R(s.k3_crack), R(s.k4_crack)};
    case 5: {
        std::vector<Value> v;
        for (int k = 0; k < 4; ++k) {
            v.push_back(R(s.c_joint[k]));
            v.push_back(R(s.mu_joint[k]));
        }
        return v;
    }
    case 6: {
        std::vector<Value> v;
        for (double& d : s.c_min_dur) v.push_back(R(d));
        return v;
    }
    case 7: {
        std::vector<Value> v;
        for (double& d : s.dc_dur_gamma) v.push_back(R(d));
        return v;
    }
    case 9: return {I(s.choice_nu_1l), R(s.nu_1l), R(s.reserved_2)};
    case 10:
        return {I(s.choice_As_min_column), R(s.As_min_column), I(s.choice_As_vmin_wall), R(s.As_vmin_wall)};
    case 11: return {I(s.choice_lambda_c), R(s.lambda_c), I(s.steel_class_fire)};
    case 12: {
        std::vector<Value> v;
        for (double& d : s.K_system) v.push_back(R(d));
        return v;
    }
    case 13: return {R(s.alpha_cc), R(s.alpha_cc_pl), R(s.alpha_ct_pl)};
    case 14: return {R(s.k_p)};
    case 15:
        return {R(s.beta1), R(s.nu_l_T), R(s.k1_bar), R(s.beta2), R(s.gamma_C_SLS), R(s.gamma_S_SLS),
                R(s.As_min_column_lower), R(s.As_min_beam_lower)};
    case 16: {
        std::vector<Value> v;
        for (int k = 0; k < 4; ++k) {
            v.push_back(R(s.gamma_C[k]));
            v.push_back(R(s.gamma_S[k]));
        }
        return v;
    }
    case 17: return {I(s.reserved_selector), I(s.Flag_Word)};
    case 18: return {R(s.nu_joint[0]), R(s.nu_joint[1]), R(s.nu_joint[2]), R(s.nu_joint[3])};
    case 19: return {R(s.alpha_lcc), R(s.alpha_lct)};
    case 20: return {I(s.hsc_class_fire), R(s.k_hsc)};
    case 21: return {R(s.gamma_cE)};
    case 22: return {R(s.k_m)};
    case 23: return {I(s.choice_lambda_lim), R(s.lambda_lim)};
    case 24: return {R(s.reserved_1)};
    case 25:
        return {R(s.alpha_cc_bridge), R(s.alpha_ct_bridge), R(s.C_Rd_c_bridge), R(s.nu_min_bridge),
                R(s.k1_bridge), R(s.cot_theta_min_bridge), R(s.cot_theta_max_bridge),
                R(s.alpha_cw_bridge), R(s.nu_1_bridge), R(s.k1_fatigue_bridge),
                R(s.As_min_column_bridge), R(s.As_min_column_lower_bridge)};
    case 26:
        return {I(s.choice_As_min_column_bridge), I(s.choice_nu_min_bridge), I(s.choice_nu_1_bridge)};
    case 27: {
        std::vector<Value> v;
        for (double& d : s.k_stress) v.push_back(R(d));
        return v;
    }
    case 28: {
        std::vector<Value> v;
        for (int k = 0; k < 4; ++k) {
            v.push_back(R(s.gamma_C_bridge[k]));
            v.push_back(R(s.gamma_S_bridge[k]));
        }
        return v;
    }
    case 29: return {R(s.r_sup_pre), R(s.r_inf_pre), R(s.r_sup_post), R(s.r_inf_post)};
    case 30: return {R(s.theta0_inv), R(s.gamma_M_fi)};
    default: return {};
    }
}

// The lowest section version that holds a line (lines 1 to 8 are always there).
int line_version(int line) {
    static const int kFrom[kLines + 1] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7,
                                          7, 7, 7, 7, 8, 9, 10, 11, 12, 15, 15, 16, 17, 17, 18};
    return kFrom[line];
}

bool read_value(FILE* f, const Value& v) {
    if (v.d) return std::fscanf(f, "%lf", v.d) == 1;
    return std::fscanf(f, "%d", v.i) == 1;
}

bool read_word(FILE* f, char* word, size_t size) {
    char format[16];
    std::snprintf(format, sizeof format, "%%%zus", size - 1);
    return std::fscanf(f, format, word) == 1;
}

bool skip_word(FILE* f) {
    char word[128];
    return read_word(f, word, sizeof word);
}

// Every real of rows 6 to 93 (the ones the comparison looks at).
std::vector<const double*> compared_reals(const NAD_EC2_Parameter& s) {
    std::vector<const double*> v;
    auto add = [&](const double* p, int n) {
        for (int k = 0; k < n; ++k) v.push_back(p + k);
    };
    add(s.c_min_dur, 12);
    add(s.dc_dur_gamma, 12);
    add(s.gamma_C, 4);
    add(s.gamma_S, 4);
    add(s.gamma_C_bridge, 4);
    add(s.gamma_S_bridge, 4);
    // Rows 12 to 51 are consecutive reals in the record.
    for (const double* p = &s.gamma_C_SLS; p <= &s.k_flange; ++p) v.push_back(p);
    add(s.c_joint, 4);
    add(s.mu_joint, 4);
    add(s.nu_joint, 4);
    for (const double* p = &s.rho_w_min; p <= &s.gamma_F_fat; ++p) v.push_back(p);
    add(s.K_system, 5);
    for (const double* p = &s.k1_bar; p <= &s.k1_fatigue_bridge; ++p) v.push_back(p);
    add(s.k_stress, 5);
    for (const double* p = &s.As_min_column_bridge; p <= &s.r_inf_post; ++p) v.push_back(p);
    return v;
}

std::vector<const int*> compared_ints(const NAD_EC2_Parameter& s) {
    std::vector<const int*> v = {&s.Flag_Word, &s.reserved_selector};
    for (const int* p = &s.choice_As_min_beam; p <= &s.choice_nu_1_bridge; ++p) v.push_back(p);
    return v;
}

void set4(double* v, double a, double b, double c, double d) {
    v[0] = a;
    v[1] = b;
    v[2] = c;
    v[3] = d;
}

void set_texts(NAD_EC2_Parameter* s) {
    static const char* const kClasses[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                             "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char* const kJoints[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    static const char* const kSituations[4] = {"st\x84ndig/ver\x84nderlich", "Erm\x81" "dung", "Erdbeben",
                                               "au\xE1" "ergew\x94hnlich"};
    for (int k = 0; k < 12; ++k) Copy_String_Fixed(kClasses[k], s->Expositionsklasse[k], 5, 0);
    for (int k = 0; k < 4; ++k) {
        Copy_String_Fixed(kJoints[k], s->Fuge[k], 11, 0);
        Copy_String_Fixed(kSituations[k], s->Situation[k], 21, 0);
    }
}

}  // namespace

void Init_NAD_EC2_Parameter(NAD_EC2_Parameter* s) {
    if (!s) return;
    *s = NAD_EC2_Parameter{};
    s->Flag_Word = 0;
    s->Version = NAD_EC2_VERSION;
    set_texts(s);
    const double c_min[12] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
    for (int k = 0; k < 12; ++k) {
        s->c_min_dur[k] = c_min[k];
        s->dc_dur_gamma[k] = 0;
    }
    set4(s->gamma_C, 1.5, 1.5, 1.5, 1.2);
    set4(s->gamma_S, 1.15, 1.15, 1.15, 1.0);
    set4(s->gamma_C_bridge, 1.5, 1.5, 1.5, 1.2);
    set4(s->gamma_S_bridge, 1.15, 1.15, 1.15, 1.0);
    s->gamma_C_SLS = 1.0;
    s->gamma_S_SLS = 1.0;
    s->dc_dev = 1.0;
    s->dc_dur_st = 0;
    s->dc_dur_add = 0;
    s->alpha_cc = 1.0;
    s->alpha_ct = 1.0;
    s->alpha_cc_pl = 0.8;
    s->alpha_ct_pl = 0.8;
    s->alpha_lcc = 0.85;
    s->alpha_lct = 0.85;
    s->gamma_cE = 1.2;
    s->As_min_beam = 0.26;
    s->As_min_column = 0.1;
    s->As_vmin_wall = 0.002;
    s->As_min_beam_lower = 0.0013;
    s->As_min_column_lower = 0.002;
    const double k_red[6] = {0.44, 1.25, 0.54, 1.25, 0.7, 0.8};
    for (int k = 0; k < 6; ++k) s->k_red[k] = k_red[k];
    s->reserved_1 = 0.7;
    s->C_Rd_c = 0.18;
    s->nu_min = 0.0525;
    s->k1_shear = 0.15;
    s->nu_V = 0.6;
    s->nu_T = 0.6;
    s->C_lRd_c = 0.15;
    s->nu_l_min = 0.042;
    s->k_l1 = 0.15;
    s->nu_l = 0.5;
    s->nu_l_T = 0.5;
    s->cot_theta_min = 1.0;
    s->cot_theta_max = 2.5;
    s->nu_1 = 0.6;
    s->nu_1l = 0.5;
    s->alpha_cw = 1.0;
    s->k_flange = 0.4;
    set4(s->c_joint, 0.5, 0.4, 0.2, 0.05);
    set4(s->mu_joint, 0.9, 0.7, 0.6, 0.5);
    set4(s->nu_joint, 0.6, 0.6, 0.6, 0.6);
    s->rho_w_min = 0.08;
    s->cot_theta_f_tension = 1.0;
    s->cot_theta_f_compression = 1.2;
    s->k_p = 1.5;
    s->k3_crack = 3.4;
    s->k4_crack = 0.425;
    s->k1_fatigue = 0.85;
    s->gamma_F_fat = 1.0;
    const double K[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
    for (int k = 0; k < 5; ++k) s->K_system[k] = K[k];
    s->k1_bar = 1.0;
    s->beta1 = 0.15;
    s->beta2 = 0.25;
    s->theta0_inv = 200;
    s->gamma_M_fi = 1.0;
    s->lambda_c = 0.5;
    s->k_hsc = 1.1;
    s->k_m = 0.95;
    s->lambda_lim = 10.78;
    s->alpha_cc_bridge = 0.85;
    s->alpha_ct_bridge = 1.0;
    s->C_Rd_c_bridge = 0.18;
    s->nu_min_bridge = 0.0525;
    s->k1_bridge = 0.15;
    s->cot_theta_min_bridge = 1.0;
    s->cot_theta_max_bridge = 2.5;
    s->alpha_cw_bridge = 1.0;
    s->nu_1_bridge = 0.6;
    s->k1_fatigue_bridge = 0.85;
    const double k_stress[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
    for (int k = 0; k < 5; ++k) s->k_stress[k] = k_stress[k];
    s->As_min_column_bridge = 0.1;
    s->As_min_column_lower_bridge = 0.002;
    s->r_sup_pre = 1.05;
    s->r_sup_post = 1.10;
    s->r_inf_pre = 0.95;
    s->r_inf_post = 0.90;
    for (int* p = &s->choice_As_min_beam; p <= &s->choice_nu_1_bridge; ++p) *p = 2;
    s->choice_lambda_c = 1;
    s->steel_class_fire = 0;
    s->hsc_class_fire = 1;
    s->reserved_2 = 0;
    s->reserved_3 = 0;
    s->reserved_selector = 0;
}

void Init_NAD_EC2_By_Norm(int code, NAD_EC2_Parameter* s) {
    if (!s) return;
    if (code == 4 || code == 21) {
        Init_NAD_EC2_Parameter(s);
        return;
    }
    // The stress factors and the prestress scatter factors stay as they were.
    double k_stress[5];
    std::memcpy(k_stress, s->k_stress, sizeof k_stress);
    const double scatter[4] = {s->r_sup_pre, s->r_sup_post, s->r_inf_pre, s->r_inf_post};
    Init_NAD_EC2_Parameter(s);
    std::memcpy(s->k_stress, k_stress, sizeof k_stress);
    s->r_sup_pre = scatter[0];
    s->r_sup_post = scatter[1];
    s->r_inf_pre = scatter[2];
    s->r_inf_post = scatter[3];

    const double c_min[12] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
    const double dc_gamma[12] = {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0};
    for (int k = 0; k < 12; ++k) {
        s->c_min_dur[k] = c_min[k];
        s->dc_dur_gamma[k] = dc_gamma[k];
    }
    set4(s->gamma_C, 1.5, 1.5, 1.5, 1.3);
    set4(s->gamma_C_bridge, 1.5, 1.5, 1.5, 1.3);
    s->dc_dev = 1.5;
    s->alpha_cc = 0.85;
    s->alpha_cc_pl = 0.85;
    s->alpha_ct_pl = 1.0;
    s->alpha_lcc = 0.75;
    s->alpha_lct = 1.0;
    s->gamma_cE = 1.5;
    s->As_min_beam = 1.0;
    s->As_min_column = 0.15;
    s->As_vmin_wall = 0.0015;
    s->As_min_beam_lower = 0;
    s->As_min_column_lower = 0;
    const double k_red[6] = {0.64, 0.8, 0.72, 0.8, 0.7, 0.85};
    for (int k = 0; k < 6; ++k) s->k_red[k] = k_red[k];
    s->reserved_1 = 0.8;
    s->C_Rd_c = 0.15;
    s->nu_min = 0;
    s->k1_shear = 0.12;
    s->nu_V = 0.75;
    s->nu_T = 0.75;
    s->C_lRd_c = 0.15;
    s->nu_l_min = 0;
    s->k_l1 = 0.12;
    s->nu_l = 0.75;
    s->nu_l_T = 0.75;
    s->cot_theta_min = 0.5773503;
    s->cot_theta_max = 3.0;
    s->nu_1 = 0.75;
    s->nu_1l = 0.75;
    s->k_flange = 0;
    if (Get_Norm_Edition_Switch() == 1) {
        set4(s->c_joint, 2.4, 2.0, 1.4, 0);
        set4(s->mu_joint, 1.0, 0.7, 0.6, 0.5);
        set4(s->nu_joint, s->nu_V, s->nu_V, s->nu_V, s->nu_V);
    } else {
        set4(s->c_joint, 0.5, 0.4, 0.2, 0);
        set4(s->mu_joint, 0.9, 0.7, 0.6, 0.5);
        set4(s->nu_joint, 0.7, 0.5, 0.2, 0);
    }
    s->rho_w_min = 0.16;
    s->k_p = 1.0;
    s->k3_crack = 0;
    s->k4_crack = 1.0 / 3.6;
    s->k1_fatigue = 1.0;
    const double K[5] = {1.0, 0.8, 0.6, 0.7, 2.4};
    for (int k = 0; k < 5; ++k) s->K_system[k] = K[k];
    s->beta1 = 0.25;
    s->lambda_c = 0;
    s->k_hsc = 1.0;
    s->k_m = 1.0;
    s->lambda_lim = 16;
    s->C_Rd_c_bridge = 0.15;
    s->nu_min_bridge = 0;
    s->k1_bridge = 0.12;
    s->cot_theta_min_bridge = 0.5773503;
    s->cot_theta_max_bridge = 3.0;
    s->nu_1_bridge = 0.75;
    s->k1_fatigue_bridge = 1.0;
    s->As_min_column_bridge = 0.15;
    s->As_min_column_lower_bridge = 0;
    s->choice_k2 = 1;
    s->choice_k4 = 1;
}

void Init_NAD_EC2_Deutschland(NAD_EC2_Parameter* s) {
    if (!s) return;
    static NADRecord cache;
    static bool loaded = false;
    if (!loaded) {
        Init_NAD_EC2_Parameter(s);
        Init_NAD_EC2_Parameter(&cache.EC2);
        Load_NAD_File(0, "Deutschland", &cache);
        loaded = true;
    }
    Copy_NAD_EC2_Values(s, &cache.EC2);
}

void Set_NAD_EC2_Flag_Word(NAD_EC2_Parameter* s, int flag_word) {
    if (s) s->Flag_Word = flag_word;
}

int Write_NAD_EC2_Section(FILE* f, const NAD_EC2_Parameter* set) {
    if (!f || !set) return 0;
    NAD_EC2_Parameter& s = const_cast<NAD_EC2_Parameter&>(*set);
    int r = 0;
    for (int line = 1; line <= kLines; ++line) {
        if (line == 8) {
            r = std::fprintf(f, " %d\n", NAD_EC2_VERSION);
            continue;
        }
        const std::vector<Value> values = line_values(s, line);
        for (size_t k = 0; k < values.size(); ++k) {
            const char* blank = line == 27 && k >= 1 && k <= 3 ? "  " : " ";
            if (values[k].d)
                r = std::fprintf(f, "%s%lf", blank, *values[k].d);
            else
                r = std::fprintf(f, "%s%d", blank, *values[k].i);
        }
        r = std::fprintf(f, "\n");
    }
    return r;
}

int Read_NAD_EC2_Section(FILE* f, NAD_EC2_Parameter* set) {
    if (!f || !set) return 0;
    NAD_EC2_Parameter& s = *set;
    Init_NAD_EC2_Parameter(&s);

    char kept_word[128] = {};
    for (int line = 1; line <= 7; ++line) {
        const std::vector<Value> values = line_values(s, line);
        for (size_t k = 0; k < values.size(); ++k) {
            if (line == 4 && k == 3) {
                if (!read_word(f, kept_word, sizeof kept_word)) return 0;
            } else if (!read_value(f, values[k])) {
                return 0;
            }
        }
    }
    int v;
    if (std::fscanf(f, "%d", &v) != 1) return 0;
    if (v != 12) {
        char* end = nullptr;
        const double value = std::strtod(kept_word, &end);
        if (end == kept_word || *end != '\0') return 0;
        s.reserved_3 = value;
    }

    for (int line = 9; line <= kLines; ++line) {
        if (v < line_version(line)) break;
        const std::vector<Value> values = line_values(s, line);
        for (size_t k = 0; k < values.size(); ++k) {
            const bool skipped = (v == 12 && line == 9 && k == 2) || (v == 12 && line == 15 && (k == 4 || k == 5));
            if (line == 30 && k == 1 && v < 20) break;
            if (skipped) {
                if (!skip_word(f)) return 0;
            } else if (!read_value(f, values[k])) {
                return 0;
            }
        }
        // Version 19 carried the fire factor directly behind line 11.
        if (line == 11 && v == 19 && std::fscanf(f, "%lf", &s.gamma_M_fi) != 1) return 0;
    }

    // Older versions are completed.
    const int flag_word = v < 7 ? 0 : s.Flag_Word;
    if (v < 7) {
        s.nu_min *= 1.5;
        s.nu_T = s.nu_V;
        s.nu_l_T = s.nu_l;
        s.gamma_C_SLS = 1.0;
        s.gamma_S_SLS = 1.0;
    } else if (v == 7) {
        s.gamma_C_SLS = 1.0;
        s.gamma_S_SLS = 1.0;
    }
    if (v < 17) {
        set4(s.gamma_C_bridge, 1.5, 1.5, 1.5, flag_word ? 1.3 : 1.2);
        set4(s.gamma_S_bridge, 1.15, 1.15, 1.15, 1.0);
        if (flag_word == 0) {
            s.r_sup_pre = s.r_sup_post = s.r_inf_pre = s.r_inf_post = 1.0;
        } else {
            s.r_sup_pre = 1.05;
            s.r_sup_post = 1.10;
            s.r_inf_pre = 0.95;
            s.r_inf_post = 0.90;
            if (v < 16) {
                const double k_stress[5] = {0.6, 0.45, 0.8, 1.0, 0.65};
                for (int k = 0; k < 5; ++k) s.k_stress[k] = k_stress[k];
            }
            if (v < 15) {
                s.alpha_cc_bridge = 0.85;
                s.alpha_ct_bridge = 1.0;
                s.C_Rd_c_bridge = 0.15;
                s.nu_min_bridge = 0.0525;
                s.k1_bridge = 0.12;
                s.cot_theta_min_bridge = 1.0;
                s.cot_theta_max_bridge = 1.75;
                s.alpha_cw_bridge = 1.0;
                s.nu_1_bridge = 0.75;
                s.k1_fatigue_bridge = 1.0;
                s.As_min_column_bridge = 0.15;
                s.As_min_column_lower_bridge = 0.003;
                s.choice_As_min_column_bridge = 2;
                s.choice_nu_min_bridge = 2;
                s.choice_nu_1_bridge = 1;
            }
        }
    }
    s.Version = v;
    Check_NAD_EC2_Choices(&s, 0);
    return 1;
}

int Check_NAD_EC2_Choices(NAD_EC2_Parameter* s, int repair) {
    if (!s) return 0;
    s->gamma_M_fi = 1.0;
    if (s->Flag_Word != 0) {
        s->k_hsc = 1.0;
        s->k_m = 1.0;
    }
    int count = 0;
    auto check = [&](int* field, int low, int high, int repair_value) {
        if (*field >= low && *field <= high) return;
        ++count;
        if (repair) *field = repair_value;
    };
    for (int* p = &s->choice_As_min_beam; p <= &s->choice_rho_w_min; ++p) check(p, 1, 2, 2);
    for (int* p = &s->choice_lambda_lim; p <= &s->choice_nu_1_bridge; ++p) check(p, 1, 2, 2);
    check(&s->steel_class_fire, 0, 1, 0);
    check(&s->hsc_class_fire, 1, 3, 1);
    check(&s->reserved_selector, 0, 2, 1);
    return count;
}

int Compare_NAD_EC2(const NAD_EC2_Parameter* a, const NAD_EC2_Parameter* b) {
    if (!a || !b) return 1;
    if (a->Version < 1 || b->Version < 1) return 0;
    const std::vector<const int*> ia = compared_ints(*a), ib = compared_ints(*b);
    for (size_t k = 0; k < ia.size(); ++k)
        if (*ia[k] != *ib[k]) return 1;
    const std::vector<const double*> da = compared_reals(*a), db = compared_reals(*b);
    for (size_t k = 0; k < da.size(); ++k)
        if (std::fabs(*da[k] - *db[k]) > kTolerance) return 1;
    return 0;
}

void Copy_NAD_EC2_Values(NAD_EC2_Parameter* target, const NAD_EC2_Parameter* source) {
    if (!target || !source || target == source) return;
    const int version = target->Version;
    const double reserved_2 = target->reserved_2, reserved_3 = target->reserved_3;
    *target = *source;
    target->Version = version;
    target->reserved_2 = reserved_2;
    target->reserved_3 = reserved_3;
}

void Copy_NAD_EC2(NAD_EC2_Parameter* target, const NAD_EC2_Parameter* source) {
    if (target && source) Copy_NAD_EC2_Values(target, source);
}
