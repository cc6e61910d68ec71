// nchwval.h - the partial and combination factor sets of the check editor:
// built-in values per design code, limit state and situation, which the
// factor file "nachweis.val" of the private data path can replace line by
// line and the national annex overwrites for the Eurocode sets.
//
// Partial-factor sets have six columns (action categories 1 to 5, then
// accidental and earthquake); combination-factor sets eleven (action type - 1).
#pragma once
#include <cstdio>

constexpr int NCHW_GAMMA_COLS = 6;
constexpr int NCHW_PSI_COLS = 11;

struct NchwValFactors {
    double gamma_sup_gebrauch_allways[16];
    double gamma_inf_gebrauch_allways[16];
    double gamma_altenorm_allways_inf[16];
    double gamma_altenorm_allways_sup[16];
    double gamma_altenorm_NCHW001_sup[16];
    double gamma_altenorm_NCHW002_sup[16];
    double DIN1045_gamma_inf1_linear_norm[16];
    double DIN1045_gamma_sup1_linear_norm[16];
    double DIN1045_gamma_sup1_nonlin_norm[16];
    double DIN1045_gamma_inf1_linear_spec[16];
    double DIN1045_gamma_sup1_linear_spec[16];
    double DIN1045_gamma_inf1_linear_nor1[16];
    double DIN1045_gamma_sup1_linear_nor1[16];
    double DIN1045_gamma_sup1_nonlin_nor1[16];
    double DIN1045_gamma_inf1_linear_spe1[16];
    double DIN1045_gamma_sup1_linear_spe1[16];
    double DIN1045_gamma_inf1_linear_nor2[16];
    double DIN1045_gamma_sup1_linear_nor2[16];
    double DIN1045_gamma_sup1_nonlin_nor2[16];
    double DIN1045_gamma_inf1_linear_spe2[16];
    double DIN1045_gamma_sup1_linear_spe2[16];
    double DIN1045_gamma_sup1_linear_mued[16];
    double DIN1045_gamma_inf1_linear_mued[16];
    double Eurocode_gamma_inf1_norm[16];
    double Eurocode_gamma_sup1_norm[16];
    double Eurocode_gamma_inf1_spec[16];
    double Eurocode_gamma_sup1_spec[16];
    double DIN18800_gamma_inf1_norm[16];
    double DIN18800_gamma_sup1_norm[16];
    double DIN18800_gamma_inf1_spec[16];
    double DIN18800_gamma_sup1_spec[16];
    double DIN1045_psi_X[16];
    double DIN1045_psi_0[16];
    double DIN1045_psi_1[16];
    double DIN1045_psi_2[16];
    double DIN1045_psi_0snow[16];
    double DIN1045_psi_1snow[16];
    double DIN1045_psi_2snow[16];
    double DIN1045_psi_mued[16];
    double Eurocode_psi_X[16];
    double Eurocode_psi_0[16];
    double Eurocode_psi_1[16];
    double Eurocode_psi_2[16];
    double DIN18800_psi_N[16];
    double DIN18800_psi_H[16];
    // Sets that only the national annex fills.
    double Eurocode_gamma_sup_gebrauch[16];
    double Eurocode_gamma_inf_gebrauch[16];
    double Eurocode_gamma_sup_erdbeben[16];
    double Eurocode_gamma_inf_erdbeben[16];
    double Eurocode_psi_erdbeben[16];
};

// The one instance, with the built-in values at program start.
extern NchwValFactors Nchw_Val;

// Restores every set to its built-in values.
void Reset_NachweisVal_Defaults();
// Name of the factor file (null: "nachweis.val").
void Set_NachweisVal_Name(const char* name);
const char* Get_NachweisVal_Name();
// Reads the factor file of the private data path; a missing file changes nothing.
void Read_NachweisVal();
// Reads the factor lines of an open stream (what Read_NachweisVal does with the file).
void Read_NachweisVal_Stream(std::FILE* file);
// Writes every file set as one keyword line each; 1 on success.  The file
// goes to a temporary file in the same folder renamed over the old one.
int Write_NachweisVal(const char* path);

// Keyword table: name with colon, column count, the set.
struct NchwValKeyword {
    const char* keyword;
    int count;
    double* values;
};
const NchwValKeyword* NachweisVal_Keywords(int* count);

// Copies the active national annex's EN 1990 factors into the Eurocode sets.
void Apply_NAD_EC0_Factors_to_Sets();
