// EN 1995 parameter set of a national annex: the material partial factors,
// k_mod and k_def, the deflection limits, the crack factor, the torsion shape
// factor and the national choices of EN 1995-1-1 and EN 1995-1-2.  Defaults,
// the "#EC5" section text form, comparison, copy and the display groups.
#pragma once

#include <cstdio>

// Version the section writer always stores.
constexpr int NAD_EC5_VERSION = 17;

// Load-duration classes of k_mod and the service classes.
constexpr int NAD_EC5_DURATIONS = 5;  // permanent, long, medium, short, instantaneous
constexpr int NAD_EC5_SERVICE_CLASSES = 3;

struct NAD_EC5_Parameter {
    int Flag_Word;            // nonzero shows and prints the national rows
    int Version;
    int NA_1;                 // 2.3.1.2(2)P: load-duration classes by Table NA.1
    int NA_11;                // 8.3.1.2: penetration depths > 4 d
    double gamma_M_LVL;       // LVL, plywood, OSB (Table 2.3)
    double gamma_M_particleboard;
    double gamma_M_hard_fibreboard;
    double gamma_M_medium_fibreboard;
    double gamma_M_MDF;
    double gamma_M_soft_fibreboard;
    double gamma_M_connections;
    double gamma_M_punched_plates;
    double gamma_M_steel;         // national row: steel in connections
    double gamma_M_plasterboard;  // national row
    int NA_4;                 // 3.1.3: modification factors by Table NA.4
    int NA_15;                // 8.3.2: profiled nails by Table NA.15
    int threaded_rods;        // 8.5.3(2)
    int ltb_national;         // 6.3.3(7)
    int fasteners_national;   // 8.2.4(1)
    int NA_1_index_b;         // Table NA.1, index (b)
    int fire_switch;          // kept and written with gamma_M_fi
    double gamma_M_solid;     // persistent/transient
    double gamma_M_glulam;
    double gamma_M_accidental;
    double gamma_M_fi;
    double k_mod[NAD_EC5_DURATIONS][NAD_EC5_SERVICE_CLASSES];
    double k_def[NAD_EC5_SERVICE_CLASSES];
    // span/n: w_inst normal, cantilever; w_fin normal, cantilever; w_net,fin normal, cantilever
    double deflection_limit[6];
    int k_cr_choice;          // 1: the two values below; 2: the national values
    int w_net_fin_combination;  // 1 characteristic, 2 quasi-permanent combination
    double k_cr_solid;        // solid and glued-laminated timber
    double k_cr_other;
    int NA_20;                // 9.2.4.2: horizontal joints and short panels
    int NA_21;                // 9.2.4.2: +20 % for sill pressure
    int NA_8_1_6;             // 6.1: symmetric tension joints
    int NA_7;                 // 8.6: holes in steel parts enlarged by 1 mm
    double k_shape_factor;    // k_shape = 1 + factor h/b
    double k_shape_max;
    double ltb_factor;        // relative slenderness factor (glulam)
    double gamma_M_CLT;       // cross-laminated timber
};

// The defaults; returns the set (null: nothing).
NAD_EC5_Parameter* Init_NAD_EC5_Parameter(NAD_EC5_Parameter* set);

// Writes the section body; the last print result, 0 for a null stream or
// set; a failed print ends the writing.
int Write_NAD_EC5_Section(FILE* file, const NAD_EC5_Parameter* set);

// Reads a section body; mode 0 first searches the keyword line " EC5
// Parameter" (stopping at "#NAD"), any other mode reads straight on.  0 on
// success and when keyword mode finds no keyword; otherwise a nonzero
// failure (the values read so far stay).  A null stream only sets the
// version to 0.
int Read_NAD_EC5_Section(FILE* file, NAD_EC5_Parameter* set, int mode);

void Set_NAD_EC5_Flag_Word(int* flag_word, int value);

// 0 when either version is 9 or less; else 1 when a compared field differs.
int Compare_NAD_EC5(const NAD_EC5_Parameter* a, const NAD_EC5_Parameter* b);

// Copies every field but the version.
void Copy_NAD_EC5(NAD_EC5_Parameter* target, const NAD_EC5_Parameter* source);

// Display groups of the EN 1995 page and tables.
enum NAD_EC5_Group {
    NAD_EC5_GROUP_LTB = 0,
    NAD_EC5_GROUP_MATERIAL = 1,
    NAD_EC5_GROUP_KMOD = 2,
    NAD_EC5_GROUP_KDEF = 3,
    NAD_EC5_GROUP_DEFLECTION = 4,
    NAD_EC5_GROUP_CRACK = 5,
    NAD_EC5_GROUP_NET_DEFLECTION = 6,
    NAD_EC5_GROUP_CLAUSES = 7,
    NAD_EC5_GROUP_TORSION = 8,
    NAD_EC5_GROUP_COUNT = 9
};

// Recomputes the nine display flags from the display options of the
// installed programs.
void Set_NAD_EC5_Display_Flags();
// The display flag of one group as last computed (0 outside 0..8).
int Get_NAD_EC5_Display_Flag(int group);
