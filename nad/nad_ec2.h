// EN 1992 parameter set of a national annex: partial factors, reduction
// factors, cover values, shear, torsion and crack coefficients, minimum
// reinforcement rules, the fire values of EN 1992-1-2 and the bridge values
// of EN 1992-2.  Recommended values, the national variant, the "#EC2"
// section text form, the range check of the choice integers, comparison and
// copy.
#pragma once

#include <cstdio>

// Layout version the writer always stores.
constexpr int NAD_EC2_VERSION = 20;

// Many values come with a choice integer: 1 the stored number is the value
// itself, 2 it is the coefficient x of the clause's formula.
struct NAD_EC2_Parameter {
    int Flag_Word;                   // nonzero: the annex follows the German national annex
    int Version;
    char Expositionsklasse[12][5];   // names of the exposure classes (4.4.1.2)
    char Fuge[4][11];                // joint surface categories (6.2.5)
    char Situation[4][21];           // design situations (2.4.2.4)
    double c_min_dur[12];            // minimum cover for durability per exposure class [cm]
    double dc_dur_gamma[12];         // additive safety element per exposure class [cm]
    double gamma_C[4];               // per design situation: persistent/transient, fatigue, earthquake, accidental
    double gamma_S[4];
    double gamma_C_bridge[4];        // the same for EN 1992-2
    double gamma_S_bridge[4];
    double gamma_C_SLS;
    double gamma_S_SLS;
    double dc_dev;                   // allowance for deviation of the cover [cm]
    double dc_dur_st;                // reduction for stainless steel [cm]
    double dc_dur_add;               // reduction for additional protection [cm]
    double alpha_cc;
    double alpha_ct;
    double alpha_cc_pl;              // plain concrete
    double alpha_ct_pl;
    double alpha_lcc;                // lightweight concrete
    double alpha_lct;
    double gamma_cE;                 // modulus of elasticity, general buckling method
    double As_min_beam;              // x of As,min = x fctm/fyk bt d
    double As_min_column;            // x of As,min = x NEd/fyd
    double As_vmin_wall;             // x of As,vmin = x Ac
    double As_min_beam_lower;        // lower bound factor (0.0013 bt d)
    double As_min_column_lower;      // min As,min = x Ac; 0.0001 or less: no bound
    double k_red[6];                 // redistribution coefficients k1 to k6 (5.5(4))
    double reserved_1;
    double C_Rd_c;                   // numerator of C_Rd,c = x/gamma_c
    double nu_min;
    double k1_shear;
    double nu_V;
    double nu_T;
    double C_lRd_c;
    double nu_l_min;
    double k_l1;
    double nu_l;
    double nu_l_T;
    double cot_theta_min;
    double cot_theta_max;
    double nu_1;
    double nu_1l;
    double alpha_cw;
    double k_flange;
    double c_joint[4];               // roughness coefficient per joint surface
    double mu_joint[4];              // friction coefficient
    double nu_joint[4];              // strength reduction factor
    double rho_w_min;
    double cot_theta_f_tension;
    double cot_theta_f_compression;
    double k_p;                      // shear in plain concrete (12.6.3(2))
    double k3_crack;                 // maximum crack spacing (7.3.4(3))
    double k4_crack;
    double k1_fatigue;
    double gamma_F_fat;
    double K_system[5];              // "Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"
    double k1_bar;                   // clear distance between bars (8.2(2))
    double beta1;
    double beta2;
    double theta0_inv;               // theta0 = 1/x
    double gamma_M_fi;               // fire; always 1.0
    double lambda_c;                 // x of lambda_c = lambda_cu + x (lambda_co - lambda_cu)
    double k_hsc;                    // high-strength concrete columns in fire
    double k_m;
    double lambda_lim;
    double alpha_cc_bridge;
    double alpha_ct_bridge;
    double C_Rd_c_bridge;
    double nu_min_bridge;
    double k1_bridge;
    double cot_theta_min_bridge;
    double cot_theta_max_bridge;
    double alpha_cw_bridge;
    double nu_1_bridge;
    double k1_fatigue_bridge;
    double k_stress[5];              // stress limitation factors k1 to k5 (EN 1992-2, 7.2)
    double As_min_column_bridge;
    double As_min_column_lower_bridge;
    double r_sup_pre;                // prestress scatter: pre-tensioned or unbonded
    double r_sup_post;               // post-tensioned
    double r_inf_pre;
    double r_inf_post;
    int choice_As_min_beam;
    int choice_As_min_column;
    int choice_As_vmin_wall;
    int choice_k2;
    int choice_k4;
    int choice_nu_min;
    int choice_nu_V;                 // nu_V and nu_T
    int choice_nu_l_min;
    int choice_nu_l;                 // shear and torsion
    int choice_nu_1;
    int choice_nu_1l;
    int choice_rho_w_min;
    int choice_lambda_c;             // 1 limit value, 2 function of x
    int steel_class_fire;            // 0 class N, 1 class X
    int hsc_class_fire;              // class 1, 2 or 3
    int choice_lambda_lim;
    int choice_As_min_column_bridge;
    int choice_nu_min_bridge;
    int choice_nu_1_bridge;
    double reserved_2;               // stored in the file only
    double reserved_3;
    int reserved_selector;           // 0 to 2
};

// The recommended values (null: nothing).
void Init_NAD_EC2_Parameter(NAD_EC2_Parameter* set);
// Codes 4 and 21 (EN 1992-1-1, EN 1992-2): the recommended values; any other
// code: the national variant, which leaves the stress factors and the
// prestress scatter factors as they were.
void Init_NAD_EC2_By_Norm(int code, NAD_EC2_Parameter* set);
// The EN 1992 set of the built-in annex "Deutschland" (read once, then cached).
void Init_NAD_EC2_Deutschland(NAD_EC2_Parameter* set);

void Set_NAD_EC2_Flag_Word(NAD_EC2_Parameter* set, int flag_word);

// Writes the section body; the result of the last write, 0 for a null file or set.
int Write_NAD_EC2_Section(FILE* file, const NAD_EC2_Parameter* set);
// Resets the set and reads a section body: 1 when it was read completely,
// 0 when a value could not be read (the set then holds what was read before
// it and the defaults after it) or file or set is null (set unchanged).
int Read_NAD_EC2_Section(FILE* file, NAD_EC2_Parameter* set);

// Applies the fixed values and counts the choice integers outside their
// ranges; with repair nonzero they take their repair values.
int Check_NAD_EC2_Choices(NAD_EC2_Parameter* set, int repair);

// 1 when the sets differ, 0 when they are equal (a set of version below 1
// equals anything).
int Compare_NAD_EC2(const NAD_EC2_Parameter* a, const NAD_EC2_Parameter* b);
// Copies every value except the version and the two reserved reals stored
// only in the file.
void Copy_NAD_EC2_Values(NAD_EC2_Parameter* target, const NAD_EC2_Parameter* source);
void Copy_NAD_EC2(NAD_EC2_Parameter* target, const NAD_EC2_Parameter* source);
