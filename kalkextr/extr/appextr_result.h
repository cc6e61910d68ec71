// The result records of the extremisation engine, one per level of a check's
// evaluation: an extremisation, a load collective, a load-collective group,
// the whole check, and the caller's hand-over target of a check group.  Each
// is one header and one zeroed allocation holding its planes followed by one
// flag word per point; the records of governing combinations exist only
// when the run records them.
#pragma once
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/combine/resultmatrix.h"

struct NachweisResult {
    int has_data;
    ResultMatrixPair extremes;        // cols n_lf
    ResultMatrixPair check_extremes;  // cols n_nw, behind the extremes of the point
    int* flags;                       // one word per point
    ExtrInfo* info;                   // of the extremes, or null
    ExtrInfo* check_info;             // of the check extremes, or null
    int n_pnt;
    double* data;
    // The leading values of the extremes (of every point and component the
    // minimum and the maximum, n_pnt x 2 x cols) in one compact table, made
    // by the second merge of a load collective and kept by the later ones;
    // never more extreme than the extremes themselves.  Null before.
    double* leading;
    // The same for the check extremes (n_pnt x 2 x their cols), as far
    // behind as can be at points without a flag.
    double* check_leading;
    // While the origins of the collectives' extremes are kept back
    // (Defer_Lastkollektiv_Origins): per cell of info and of check_info the
    // number + 1 of the chain in `kept` that it takes when they are settled
    // (0: it keeps its own), and one extra cell in `kept` per collective
    // merged since, of which n_kept are used.  Null otherwise.
    int* pending;
    int* check_pending;
    ExtrInfo* kept;
    int n_kept;
};

struct ExtremierungResult {
    int has_data;
    ResultMatrixPair extremes;
    ResultMatrix check_rows;  // per point 2 x n_lf rows of n_nw values: minimum rows, then maximum rows
    ResultMatrixPair check_extremes;
    int* flags;
    ExtrInfo* info;
    ExtrInfo* check_info;
    int n_pnt;
    double* data;
};

struct LastkollektivResult {
    int has_data;
    ResultMatrix values;        // cols n_lf
    ResultMatrix check_values;  // cols n_nw, behind the values of the point
    int* flags;
    ExtrInfo* info;  // no components, one extra cell per point
    int n_pnt;
    double* data;
};

struct LastkollektivGruppeResult {
    int has_data;
    int group_flags;           // 0 explicit list, bit 0 set: generation rule
    ResultMatrix lk_values;    // cols n_lf, n_lf x n_lk values per point
    ResultMatrixPair extremes;
    ResultMatrix lk_check_values;  // cols n_nw, n_nw x n_lk values per point
    ResultMatrixPair check_extremes;
    int* flags;
    ExtrInfo* info;
    ExtrInfo* check_info;
    int n_pnt;
    int n_lk;
    double* data;
};

struct NachweisGruppeResult {
    int has_data;
    double* values;  // n_points x n_comp
    int n_points;
    int n_comp;
    int stride;      // = n_comp
    int* flags;
    ExtrInfo* info;  // no components, n_comp extra cells per point, or null
};

// Negative counts count as 0; `record` creates the records of governing
// combinations.  Null when an allocation fails.
NachweisResult* Create_Nachweis_Result(int n_pnt, int n_lf, int n_nw, int record);
ExtremierungResult* Create_Extremierung_Result(int n_pnt, int n_lf, int n_nw, int record);
LastkollektivResult* Create_Lastkollektiv_Result(int n_pnt, int n_lf, int n_nw, int record);
// A record of the same sizes emptied for the next collective (`old` itself,
// as a fresh one would be: values, flags and record of combinations
// cleared), or `old` freed and a new one created.  With clear_info 0 the
// record of combinations of a reused `old` is left for the caller, whose
// combination empties it first; with clear_values 0 so are its values (the
// check values and flags are cleared), for a combination told that they
// are stale.
LastkollektivResult* Renew_Lastkollektiv_Result(LastkollektivResult* old, int n_pnt, int n_lf, int n_nw,
                                                int record, int clear_info = 1, int clear_values = 1);
// n_lk: the group's collectives for a generation rule (flags bit 0), else 2 x n_lf.
LastkollektivGruppeResult* Create_LastkollektivGruppe_Result(int n_pnt, int n_lf, int n_nw,
                                                            int group_flags, int n_lk, int record);
NachweisGruppeResult* Create_NachweisGruppe_Result(int n_points, int n_comp, int record);

void Free_Nachweis_Result(NachweisResult* r);
void Free_Extremierung_Result(ExtremierungResult* r);
void Free_Lastkollektiv_Result(LastkollektivResult* r);
void Free_LastkollektivGruppe_Result(LastkollektivGruppeResult* r);
void Free_NachweisGruppe_Result(NachweisGruppeResult* r);

// Every record above is numbered as it is made.  A calculation stopped by
// the user leaves the engine through the fatal guard's exception; the
// records made since a mark and still alive are then released at once.
unsigned long Extr_Level_Records_Mark();
// 1 when r is alive and was made at or after the mark.
int Extr_Level_Record_Is_Since(const void* r, unsigned long mark);
void Free_Extr_Level_Records_Since(unsigned long mark);

// Merges of a level result into a check result: the first level with data
// sets the check result's extremes and, for the points whose flag word in the
// level is not 0, its check extremes; later levels envelope them (equal
// values keep what is there).  Factors are 1; with records of governing
// combinations on both sides the records follow the values.  A level without
// data changes nothing.  1, or 0 for a null argument.
int Merge_Extremierung_Result(const ExtremierungResult* level, NachweisResult* result);
int Merge_Lastkollektiv_Result(const LastkollektivResult* level, NachweisResult* result);
int Merge_LastkollektivGruppe_Result(const LastkollektivGruppeResult* level, NachweisResult* result);
int Merge_Nachweis_Result(const NachweisResult* level, NachweisResult* result);

// Up to n_collectives merges of load collectives into r that follow record
// the origin of an extreme only as the number of the collective's chain,
// kept once per collective (when the collective's points all share one
// chain; other merges settle first), the first merge into r without data
// included; Settle_Lastkollektiv_Origins copies
// each extreme's chain into its cell, the same chains the merges would have
// copied, and ends the keeping back.  Every other merge into r settles
// first.  1 when the origins are kept back, 0 when r records none or
// memory runs out (the merges then record as usual).
int Defer_Lastkollektiv_Origins(NachweisResult* r, int n_collectives);
void Settle_Lastkollektiv_Origins(NachweisResult* r);

