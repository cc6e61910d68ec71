// nchwgen.h - the load-collective generator: enumerates the combinations of
// load-case effects, alternative choices and imperfections that a generation
// rule admits, factors each one and keeps the distinct ones (an ordered set
// of collectives, LKOM_RBTree) in the holder of generated collectives.
#pragma once

#include "nachweise/model/nchwmodel.h"

// The generator's working state, filled by Load_Lkom_Rule_State,
// Init_Lkom_Factor_Tables and Load_Lkom_Rule_Factors (nchwrule.h).
struct NchwGenState {
    NchwNachweis* check;
    const NchwTyp* typ;
    int param[8];
    // Factor tables, one row per load case, action and imperfection.
    NchwFactorRow* table[3];
    int table_count[3];
    int factor_def;    // 1 standard, 2 user-defined
    int factor_basis;  // 1 per action, 2 per load case
    int situation;     // 0 persistent, 1 accidental, 2 earthquake
    int has_accidental;
    int has_seismic;
    int grouping_mode[9];
};

NchwGenState* Nchw_Gen();

// The holder of the generated collectives (its collective list and count).
NchwNachweis* Get_Generated_Lkoms();
int Get_Generated_Lkom_Count();  // found by the last run (N_GENERATED_LKOMS_EXIST)
void Set_Lkom_Interactive(int on);
// Where the generation sheet wants the progress bar (x < 0: centred, framed).
void Set_Lkom_Progress_Position(int x, int y);

void Do_Generate_Lkoms();
void Do_Generate_Lkoms_Keeping_Flags();
void Reset_Generated_Lkoms();
void Compute_Standard_Lkom_Factors();
void Get_Lkom_Lastfall_Factors(int index, double* psi_dom, double* psi_sub, double* gamma_sup, double* gamma_inf);
int Next_Lkom_Combination(int first);
int Check_Lkom_Groupings();
NchwLastkollektiv* Build_Auto_Lkom(int n, int leading);
int RBTreeInsert();
// The ordered set of a run: a red-black tree with one shared sentinel for
// every leaf and a root sentinel whose left child is the real root.
struct LkomRBNode {
    NchwLastkollektiv* key;
    int red;
    LkomRBNode* left;
    LkomRBNode* right;
    LkomRBNode* parent;
};
struct LkomRBTree {
    LkomRBNode* nil;
    LkomRBNode* root;
    int n_nodes;
};
// Frees the nodes of a subtree (never their collectives).
void Destroy_Lkom_Subtree(LkomRBTree* tree, LkomRBNode* node);
int Compare_Lkoms(const NchwLastkollektiv* a, const NchwLastkollektiv* b);

// Maximum of the generation limits (nchwrule.cpp).
int Nchw_Lkom_Maximum();
