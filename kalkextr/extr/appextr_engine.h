// The extremisation engine: evaluates the checks of a check group level by
// level (extremisations with their sub-extremisations, load collectives,
// load-collective groups), computes the check values through the check
// type's point callbacks, envelopes everything into one result per check
// and hands it over to the caller's target.  Checks whose type asks for
// node mode are evaluated node by node through a scratch file.
#pragma once
#include "kalkextr/extr/appextr.h"
#include "kalkextr/extr/appextr_result.h"

#include <cstdio>

struct Nachweisgruppe;

// Whether the engine records governing combinations (ExtrInfo records).
void Set_Extr_Record_Combinations(int on);
int Get_Extr_Record_Combinations();

using Nachweis_Filter_Fn = int (*)(Nachweis* nachw, void* user);

// The checks of the group one after the other; 0 at the first that fails,
// which `failed` (when given) then names (null on success).
int Calc_Nachweis_Result(Nachweisgruppe* group, NachweisGruppeResult* target, int index,
                         Nachweis_Filter_Fn filter, void* user, Nachweis** failed = nullptr);
int _Calc_Nachweis_Result(Nachweis* check, NachweisGruppeResult* target, int index);
int Calc_Extremierung_Nachweis_Result(Nachweis* check, Extremierung* ex, NachweisResult* result,
                                      int index);
int Calc_Lastkollektiv_Nachweis_Result(Nachweis* check, Lastkollektiv* lk, NachweisResult* result,
                                       int index);
// The value rows the row pass of collective `lk` of `check` works on, into
// `rows` (the caller's storage: one row per point, a column per result
// component of the check's getter); 0 when the collective has none.
int Form_Lastkollektiv_Nachweis_Rows(Nachweis* check, Lastkollektiv* lk, int index, ResultMatrix* rows);
int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* check, Lastkollektivgruppe* lgrp,
                                             NachweisResult* result, int index);
// The level's result goes to *out (the caller frees it); merged into
// `target` when one is given.
int Calc_Single_Extremierung_Result(Nachweis* check, Extremierung* ex, NachweisResult* target,
                                    ExtremierungResult** out, int index);

// Per-point callbacks over a target: all points, or the window of the
// source's points starting at `first`; the returned words are ORed into the
// target's flag words.
using Target_Point_Fn = int (*)(NachweisGruppeResult* target, int point, void* user);
int Apply_Target_Callback(NachweisGruppeResult* target, Target_Point_Fn callback, void* user);
int Apply_Target_Window_Callback(const NachweisGruppeResult* source, NachweisGruppeResult* target,
                                 int first, Target_Point_Fn callback);

// ---- node mode --------------------------------------------------------------
struct NachweisNodeEntry {
    int component;   // -1 for a plain result
    int sign;        // 0 minimum, 1 maximum, -1 plain
    int number;      // of the level object, or -1
    int id;          // of the level object, or -1
    int* ints;       // has-values and the flag word
    double* values;  // n_lf
    double* check;   // n_nw
    void* object;    // the extremisation, the collective or the group's own extremisation
    ExtrInfoCell* cell;
};

struct NachweisNodeData {
    int node;
    int n_entries;
    NachweisNodeEntry* entries;
    double* buffer;
    size_t buffer_size;  // bytes
    int entry_capacity;
    int n_doubles;
    int n_ints;
    ExtrInfo** infos;  // only while combinations are recorded
    int n_infos;
    // Not written: the layout the entries were made for.
    int n_lf;
    int n_nw;
};

int _Calc_Nachweis_Result_1(Nachweis* check, NachweisResult** out, int index);
int Fill_Nachweis_Node_Data(Nachweis* check, NachweisNodeData* data);
// Record references are written as indices of `refs` (see ExtrInfo files).
int Save_Node_Data(FILE* file, NachweisNodeData* data, const struct ExtrInfoRefTable* refs);
int Load_Node_Data(FILE* file, NachweisNodeData* data, const struct ExtrInfoRefTable* refs);
void Clear_Node_Data(NachweisNodeData* data);
void Free_Node_Data(NachweisNodeData* data);
void Forget_Node_Data(NachweisNodeData* data);

struct Nachweis_Level_Visitor {
    int (*check_start)(Nachweis* nachw, void* user);
    int (*extremisation)(Nachweis* nachw, Extremierung* ex, void* user);
    int (*collective)(Nachweis* nachw, Lastkollektiv* lk, void* user);
    int (*group_start)(Nachweis* nachw, Lastkollektivgruppe* lgrp, void* user);
    int (*group_collective)(Nachweis* nachw, Lastkollektivgruppe* lgrp, Lastkollektiv* lk, void* user);
    int (*group_end)(Nachweis* nachw, Lastkollektivgruppe* lgrp, void* user);
    int (*check_end)(Nachweis* nachw, void* user);
    void* user;
};
int Walk_Nachweis_Levels(Nachweisgruppe* group, const Nachweis_Level_Visitor* visitor,
                         Nachweis_Filter_Fn filter, void* user);
// Bits 0x100000 and 0x200000 of the first word of a check's parameter block.
int Test_Nachweis_Param_Flag(const Nachweis* check);
int Test_Nachweis_Param_Flag_2(const Nachweis* check);
