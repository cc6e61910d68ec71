// The check-type callback interface of the extremisation engine: the result
// getter of a check type (where the results of a load case, a load
// collective or a node come from), its point callbacks (how check values are
// made from a row of results and what is done with them per point), the
// hooks at the start and end of every level of a check's evaluation, the
// wrappers that hand the getters to the combination of load-case results,
// and the per-point pass that ends every level producing check values.
#pragma once
#include "kalkextr/extr/appextr_result.h"
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/combine/resultmatrix.h"

struct NachweisNodeData;

// ---- result getter ----------------------------------------------------------
// A getter fills `out` (rows = points of the set, cols = n_comp) with the
// values of one model object, given by its number and id, for the point set
// `index` (-1: the check type's own points).  0: not available.
using NachweisTyp_Result_Fn = int (*)(int number, int id, void* user, int index, ResultMatrix* out);
// The third source is an action's own minimum/maximum pair.
using NachweisTyp_Pair_Result_Fn = int (*)(int number, int id, void* user, int index,
                                           ResultMatrixPair* out);
// The node getters deliver the values of one detail node.
using NachweisTyp_Node_Result_Fn = int (*)(int number, int id, int node, void* user, int index,
                                           ResultMatrix* out);
using NachweisTyp_Node_Pair_Result_Fn = int (*)(int number, int id, int node, void* user, int index,
                                                ResultMatrixPair* out);

struct NachweisTyp_GetResult {
    int n_comp;                                   // result components per point
    NachweisTyp_Result_Fn lastfall;               // one load case
    NachweisTyp_Result_Fn lastkollektiv;          // a whole load collective, or null
    NachweisTyp_Pair_Result_Fn third;             // the extremisation's third source, or null
    NachweisTyp_Node_Result_Fn node_lastfall;
    NachweisTyp_Node_Result_Fn node_lastkollektiv;
    NachweisTyp_Node_Pair_Result_Fn node_third;
    void* user;                                   // passed to every getter
};

// ---- point callbacks --------------------------------------------------------
// A flag word of 0 from the extreme-row and row callbacks means the row has
// no check values; any other word is ORed into the point's flag word.
using Nachweis_Node_Fn = int (*)(Nachweisdaten* nwdata, int node, NachweisNodeData* data);
using Nachweis_ExtremeRow_Fn = int (*)(Nachweisdaten* nwdata, int point, int k, int sign,
                                       const double* row, double* out, Extremierung* ex,
                                       ExtrInfoCell* cell);
using Nachweis_Row_Fn = int (*)(Nachweisdaten* nwdata, int point, const double* row, double* out,
                                Lastkollektiv* lk, ExtrInfoCell* cell);
using Nachweis_HandOver_Fn = int (*)(int first, Nachweisdaten* nwdata, int point, const double* row,
                                     double* target_row, ExtrInfoCell* cell, ExtrInfo* target_info);
using Nachweis_Value_Fn = int (*)(Nachweisdaten* nwdata, int point, int* flags, const double* row);
using Nachweis_Point_Fn = int (*)(Nachweisdaten* nwdata, int point, int* flags, int n,
                                  const double* min_block, const double* max_block);
// Called with all rows of a collective (one per point) before its row pass:
// the type may work out the points' check values ahead.  The row callback
// still comes for every point that takes part, in order, and does all that
// is seen; what was worked out ahead only saves it the work.
using Nachweis_Rows_Fn = void (*)(Nachweisdaten* nwdata, const ResultMatrix* rows, Lastkollektiv* lk);

struct NachweisTyp_PointCallbacks {
    int n_comp;                      // check values per point (0: none)
    Nachweis_Node_Fn node_mode;      // set: the check is evaluated per detail node
    Nachweis_ExtremeRow_Fn extreme_row;
    Nachweis_Row_Fn row;
    Nachweis_HandOver_Fn hand_over;
    Nachweis_Value_Fn per_value;
    Nachweis_Point_Fn per_point;
    Nachweis_Rows_Fn rows_ahead;     // or null
};

// ---- level hooks (each may be null; 0 means failure) ------------------------
struct NachweisTyp_Callbacks {
    int (*Init_Nachweis)(Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
    int (*Init_Extremierung)(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex, void* user,
                             int index);
    int (*Exit_Extremierung)(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex,
                             ExtremierungResult* result, void* user, int index);
    int (*Init_Lastkollektiv)(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektiv* lk, void* user,
                              int index);
    int (*Exit_Lastkollektiv)(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektiv* lk,
                              LastkollektivResult* result, void* user, int index);
    int (*Init_LastkollektivGruppe)(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektivgruppe* lgrp,
                                    void* user, int index);
    int (*Init_LastkollektivGruppenLastkollektiv)(Nachweisdaten* nwdata, Nachweis* nachw,
                                                  Lastkollektivgruppe* lgrp, Lastkollektiv* lk,
                                                  void* user, int index);
    int (*Exit_LastkollektivGruppenLastkollektiv)(Nachweisdaten* nwdata, Nachweis* nachw,
                                                  Lastkollektivgruppe* lgrp, Lastkollektiv* lk,
                                                  LastkollektivResult* result, void* user, int index);
    int (*Exit_LastkollektivGruppe)(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektivgruppe* lgrp,
                                    LastkollektivGruppeResult* result, void* user, int index);
    int (*Exit_Nachweis)(Nachweisdaten* nwdata, Nachweis* nachw, NachweisResult* result, void* user,
                         int index);
    void* user;
    int (*Init_ExtremierungTotal)(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex, void* user,
                                  int index);
    // `total` holds the envelope of all sub-extremisations of `ex`.
    int (*Exit_ExtremierungTotal)(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex,
                                  NachweisResult* total, void* user, int index);
};

// One of the further point sets of a check type (NachweisTyp::point_sets).
struct NachweisPointSet {
    int kind;
    int n_pnt;
    int* point_ids;
    const NachweisTyp_GetResult* get_result;
};

// ---- getter wrappers --------------------------------------------------------
// The user word the wrappers expect: the getter record, the point-set index
// and, for the node getters, the node.
struct Result_Getter_Call {
    const NachweisTyp_GetResult* getter;
    int index;
    int node;
};

// Each wrapper calls its getter with the object's number and id (its header's
// second and third words); without getter or object it answers 0.
int Call_Lastfall_Result_Getter(Lastfall* lastfall, void* call, ResultMatrix* out);
int Call_Lastkollektiv_Result_Getter(Lastkollektiv* lk, void* call, ResultMatrix* out);
int Call_Third_Result_Getter(Einwirkung* einwirkung, void* call, ResultMatrixPair* out);
int Call_Node_Lastfall_Result_Getter(Lastfall* lastfall, void* call, ResultMatrix* out);
int Call_Node_Lastkollektiv_Result_Getter(Lastkollektiv* lk, void* call, ResultMatrix* out);
int Call_Node_Third_Result_Getter(Einwirkung* einwirkung, void* call, ResultMatrixPair* out);

// ---- per-point pass ---------------------------------------------------------
// Whether point `point` of the check type's own points takes part: the type
// has no point-id list, or the point's id is negative or not below the number
// of descriptor words, or bit 0 of the check's descriptor word for it is set.
int Nachweis_Point_Takes_Part(const Nachweisdaten* nwdata, int point);

// For every point that takes part: the per-value callback on every minimum
// leading row, then on every maximum leading row, then the per-point
// callback on the point's two blocks; the returned words are ORed into the
// point's flag word (flags has one word per row of the pair).
void Apply_Point_Callbacks(Nachweisdaten* nwdata, int* flags, const ResultMatrixPair* pair,
                           Nachweis_Value_Fn per_value, Nachweis_Point_Fn per_point);

// ---- hand-over to the caller's target ---------------------------------------
// For every point of the target that takes part, the hand-over callback (when
// given) on every minimum leading row of the check extremes, then on every
// maximum one; the first call of a point is told whether the target already
// had data, every later call gets 1.  The returned words and, for every point
// whether it takes part or not, the check result's flag word are ORed into
// the target's flag word.  1, 0 when an argument is missing.
// The check being handed over while Hand_Over_Nachweis_Result runs, else null.
Nachweis* Get_Hand_Over_Check();
int Hand_Over_Nachweis_Result(Nachweisdaten* nwdata, Nachweis* check, NachweisResult* result,
                              NachweisGruppeResult* target, Nachweis_HandOver_Fn hand_over);
