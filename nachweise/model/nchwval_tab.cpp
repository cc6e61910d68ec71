// nchwval_tab.cpp - built-in values and keyword table of the factor sets.
#include "nachweise/model/nchwval.h"

#include <cstring>

NchwValFactors Nchw_Val;

namespace {

struct Builtin {
    double* set;
    int count;
    double v[11];
};

const Builtin* builtins(int* n)
{
    static const Builtin table[] = {
        {Nchw_Val.gamma_sup_gebrauch_allways, 6, {1, 1, 1, 1, 1, 0}},
        {Nchw_Val.gamma_inf_gebrauch_allways, 6, {1, 0, 0, 0, 1, 0}},
        {Nchw_Val.gamma_altenorm_allways_inf, 6, {1, 0, 0, 0, 0, 0}},
        {Nchw_Val.gamma_altenorm_allways_sup, 6, {1, 1, 1, 1, 1, 1}},
        {Nchw_Val.gamma_altenorm_NCHW001_sup, 6, {1, 1, 1, 0.5714, 1, 1}},
        {Nchw_Val.gamma_altenorm_NCHW002_sup, 6, {1, 0.8, 0.8, 1, 1, 0.8}},
        {Nchw_Val.DIN1045_gamma_inf1_linear_norm, 6, {1, 0, 0, 0, 1, 0}},
        {Nchw_Val.DIN1045_gamma_sup1_linear_norm, 6, {1.35, 1.5, 1.35, 1, 1, 0}},
        {Nchw_Val.DIN1045_gamma_sup1_nonlin_norm, 6, {1.35, 1.5, 1.35, 1.5, 1, 0}},
        {Nchw_Val.DIN1045_gamma_inf1_linear_spec, 6, {1, 0, 1, 0, 1, 1}},
        {Nchw_Val.DIN1045_gamma_sup1_linear_spec, 6, {1, 1, 1, 1, 1, 1}},
        {Nchw_Val.DIN1045_gamma_inf1_linear_nor1, 6, {0.9, 0, 0, 0, 1, 0}},
        {Nchw_Val.DIN1045_gamma_sup1_linear_nor1, 6, {1.1, 1.5, 1.35, 1, 1, 0}},
        {Nchw_Val.DIN1045_gamma_sup1_nonlin_nor1, 6, {1.1, 1.5, 1.35, 1.5, 1, 0}},
        {Nchw_Val.DIN1045_gamma_inf1_linear_spe1, 6, {1, 0, 1, 0, 1, 1}},
        {Nchw_Val.DIN1045_gamma_sup1_linear_spe1, 6, {1, 1, 1, 1, 1, 1}},
        {Nchw_Val.DIN1045_gamma_inf1_linear_nor2, 6, {0.95, 0, 0, 0, 1, 0}},
        {Nchw_Val.DIN1045_gamma_sup1_linear_nor2, 6, {1.05, 1.5, 1.35, 1, 1, 0}},
        {Nchw_Val.DIN1045_gamma_sup1_nonlin_nor2, 6, {1.05, 1.5, 1.35, 1.5, 1, 0}},
        {Nchw_Val.DIN1045_gamma_inf1_linear_spe2, 6, {1, 0, 0, 0, 1, 1}},
        {Nchw_Val.DIN1045_gamma_sup1_linear_spe2, 6, {1, 1, 1, 1, 1, 1}},
        {Nchw_Val.DIN1045_gamma_sup1_linear_mued, 6, {1, 1, 0, 1, 1, 0}},
        {Nchw_Val.DIN1045_gamma_inf1_linear_mued, 6, {1, 0, 0, 1, 1, 0}},
        {Nchw_Val.Eurocode_gamma_inf1_norm, 6, {1, 0, 0, 0, 1, 0}},
        {Nchw_Val.Eurocode_gamma_sup1_norm, 6, {1.35, 1.5, 1.35, 1, 1, 0}},
        {Nchw_Val.Eurocode_gamma_inf1_spec, 6, {1, 0, 1, 0, 1, 1}},
        {Nchw_Val.Eurocode_gamma_sup1_spec, 6, {1, 1, 1, 1, 1, 1}},
        {Nchw_Val.DIN18800_gamma_inf1_norm, 6, {1, 0, 0, 0, 1, 0}},
        {Nchw_Val.DIN18800_gamma_sup1_norm, 6, {1.35, 1.5, 1.5, 1.5, 1.2, 0}},
        {Nchw_Val.DIN18800_gamma_inf1_spec, 6, {1, 0, 0, 0, 1, 0}},
        {Nchw_Val.DIN18800_gamma_sup1_spec, 6, {1, 1, 1, 1, 1, 1}},
        {Nchw_Val.DIN1045_psi_X, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Nchw_Val.DIN1045_psi_0, 11, {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
        {Nchw_Val.DIN1045_psi_1, 11, {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7}},
        {Nchw_Val.DIN1045_psi_2, 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
        {Nchw_Val.DIN1045_psi_0snow, 11, {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8}},
        {Nchw_Val.DIN1045_psi_1snow, 11, {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7}},
        {Nchw_Val.DIN1045_psi_2snow, 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5}},
        {Nchw_Val.DIN1045_psi_mued, 11, {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0}},
        {Nchw_Val.Eurocode_psi_X, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Nchw_Val.Eurocode_psi_0, 11, {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
        {Nchw_Val.Eurocode_psi_1, 11, {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7}},
        {Nchw_Val.Eurocode_psi_2, 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
        {Nchw_Val.DIN18800_psi_N, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Nchw_Val.DIN18800_psi_H, 11, {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}},
        {Nchw_Val.Eurocode_gamma_sup_gebrauch, 6, {1, 1, 1, 1, 1, 0}},
        {Nchw_Val.Eurocode_gamma_inf_gebrauch, 6, {1, 0, 1, 0, 1, 0}},
        {Nchw_Val.Eurocode_gamma_sup_erdbeben, 6, {1, 1, 1, 1, 1, 1}},
        {Nchw_Val.Eurocode_gamma_inf_erdbeben, 6, {1, 0, 1, 0, 1, 1}},
        {Nchw_Val.Eurocode_psi_erdbeben, 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5}},
    };
    *n = static_cast<int>(sizeof table / sizeof table[0]);
    return table;
}

const NchwValKeyword g_keywords[] = {
    {"gamma_sup_gebrauch_allways:", 6, Nchw_Val.gamma_sup_gebrauch_allways},
    {"gamma_inf_gebrauch_allways:", 6, Nchw_Val.gamma_inf_gebrauch_allways},
    {"gamma_altenorm_allways_inf:", 6, Nchw_Val.gamma_altenorm_allways_inf},
    {"gamma_altenorm_allways_sup:", 6, Nchw_Val.gamma_altenorm_allways_sup},
    {"gamma_altenorm_NCHW001_sup:", 6, Nchw_Val.gamma_altenorm_NCHW001_sup},
    {"gamma_altenorm_NCHW002_sup:", 6, Nchw_Val.gamma_altenorm_NCHW002_sup},
    {"DIN1045_gamma_inf1_linear_norm:", 6, Nchw_Val.DIN1045_gamma_inf1_linear_norm},
    {"DIN1045_gamma_sup1_linear_norm:", 6, Nchw_Val.DIN1045_gamma_sup1_linear_norm},
    {"DIN1045_gamma_sup1_nonlin_norm:", 6, Nchw_Val.DIN1045_gamma_sup1_nonlin_norm},
    {"DIN1045_gamma_inf1_linear_spec:", 6, Nchw_Val.DIN1045_gamma_inf1_linear_spec},
    {"DIN1045_gamma_sup1_linear_spec:", 6, Nchw_Val.DIN1045_gamma_sup1_linear_spec},
    {"DIN1045_gamma_inf1_linear_nor1:", 6, Nchw_Val.DIN1045_gamma_inf1_linear_nor1},
    {"DIN1045_gamma_sup1_linear_nor1:", 6, Nchw_Val.DIN1045_gamma_sup1_linear_nor1},
    {"DIN1045_gamma_sup1_nonlin_nor1:", 6, Nchw_Val.DIN1045_gamma_sup1_nonlin_nor1},
    {"DIN1045_gamma_inf1_linear_spe1:", 6, Nchw_Val.DIN1045_gamma_inf1_linear_spe1},
    {"DIN1045_gamma_sup1_linear_spe1:", 6, Nchw_Val.DIN1045_gamma_sup1_linear_spe1},
    {"DIN1045_gamma_inf1_linear_nor2:", 6, Nchw_Val.DIN1045_gamma_inf1_linear_nor2},
    {"DIN1045_gamma_sup1_linear_nor2:", 6, Nchw_Val.DIN1045_gamma_sup1_linear_nor2},
    {"DIN1045_gamma_sup1_nonlin_nor2:", 6, Nchw_Val.DIN1045_gamma_sup1_nonlin_nor2},
    {"DIN1045_gamma_inf1_linear_spe2:", 6, Nchw_Val.DIN1045_gamma_inf1_linear_spe2},
    {"DIN1045_gamma_sup1_linear_spe2:", 6, Nchw_Val.DIN1045_gamma_sup1_linear_spe2},
    {"DIN1045_gamma_sup1_linear_mued:", 6, Nchw_Val.DIN1045_gamma_sup1_linear_mued},
    {"DIN1045_gamma_inf1_linear_mued:", 6, Nchw_Val.DIN1045_gamma_inf1_linear_mued},
    {"Eurocode_gamma_inf1_norm:", 6, Nchw_Val.Eurocode_gamma_inf1_norm},
    {"Eurocode_gamma_sup1_norm:", 6, Nchw_Val.Eurocode_gamma_sup1_norm},
    {"Eurocode_gamma_inf1_spec:", 6, Nchw_Val.Eurocode_gamma_inf1_spec},
    {"Eurocode_gamma_sup1_spec:", 6, Nchw_Val.Eurocode_gamma_sup1_spec},
    {"DIN18800_gamma_inf1_norm:", 6, Nchw_Val.DIN18800_gamma_inf1_norm},
    {"DIN18800_gamma_sup1_norm:", 6, Nchw_Val.DIN18800_gamma_sup1_norm},
    {"DIN18800_gamma_inf1_spec:", 6, Nchw_Val.DIN18800_gamma_inf1_spec},
    {"DIN18800_gamma_sup1_spec:", 6, Nchw_Val.DIN18800_gamma_sup1_spec},
    {"DIN1045_psi_X:", 11, Nchw_Val.DIN1045_psi_X},
    {"DIN1045_psi_0:", 11, Nchw_Val.DIN1045_psi_0},
    {"DIN1045_psi_1:", 11, Nchw_Val.DIN1045_psi_1},
    {"DIN1045_psi_2:", 11, Nchw_Val.DIN1045_psi_2},
    {"DIN1045_psi_0snow:", 11, Nchw_Val.DIN1045_psi_0snow},
    {"DIN1045_psi_1snow:", 11, Nchw_Val.DIN1045_psi_1snow},
    {"DIN1045_psi_2snow:", 11, Nchw_Val.DIN1045_psi_2snow},
    {"DIN1045_psi_mued:", 11, Nchw_Val.DIN1045_psi_mued},
    {"Eurocode_psi_X:", 11, Nchw_Val.Eurocode_psi_X},
    {"Eurocode_psi_0:", 11, Nchw_Val.Eurocode_psi_0},
    {"Eurocode_psi_1:", 11, Nchw_Val.Eurocode_psi_1},
    {"Eurocode_psi_2:", 11, Nchw_Val.Eurocode_psi_2},
    {"DIN18800_psi_N:", 11, Nchw_Val.DIN18800_psi_N},
    {"DIN18800_psi_H:", 11, Nchw_Val.DIN18800_psi_H},
};

struct Init {
    Init() { Reset_NachweisVal_Defaults(); }
} g_init;

}  // namespace

void Reset_NachweisVal_Defaults()
{
    int n = 0;
    const Builtin* t = builtins(&n);
    for (int i = 0; i < n; ++i) std::memcpy(t[i].set, t[i].v, sizeof(double) * t[i].count);
}

const NchwValKeyword* NachweisVal_Keywords(int* count)
{
    if (count) *count = static_cast<int>(sizeof g_keywords / sizeof g_keywords[0]);
    return g_keywords;
}
