// Combination of load-case results into the results of the check model's
// rules: an extremisation (extremes over every admissible combination of its
// actions under partial and combination factors, with a leading-action loop,
// additive and alternative load-case groups and sub-extremisations), a load
// collective (one factored sum) and a load-collective group (the envelope of
// its collectives).  The caller's request says where load-case results come
// from and where the combined values go; nothing is kept between calls.
#pragma once
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/combine/resultmatrix.h"

// Delivers the results of one load case (0: not available, the term is skipped).
using Lastfall_Result_Fn = int (*)(Lastfall* lastfall, void* user, ResultMatrix* out);
// Delivers an action's own min/max pair.
using Einwirkung_Result_Fn = int (*)(Einwirkung* einwirkung, void* user, ResultMatrixPair* out);
// Delivers the results of a load collective directly.
using Lastkollektiv_Result_Fn = int (*)(Lastkollektiv* lastkollektiv, void* user, ResultMatrix* out);

// The operations allocate a request's buffer when its data pointer is null
// (rows x 2 * cols^2 doubles for a pair, rows x cols for a matrix); from then
// on it belongs to the caller, who frees it with Free_Combination_Buffer.
struct ExtremierungResultRequest {
    int filled;
    Lastfall_Result_Fn lastfall_result;
    Einwirkung_Result_Fn einwirkung_result;  // or null
    void* user;
    ResultMatrixPair result;
    ExtrInfo* info;  // or null; reset at the start of every combination
};

struct LastkollektivResultRequest {
    int filled;
    Lastfall_Result_Fn lastfall_result;
    Lastkollektiv_Result_Fn lastkollektiv_result;  // used only without a load-case callback
    void* user;
    ResultMatrix result;
    ExtrInfo* info;
    // 1: `result` still holds an earlier collective's values; the
    // combination writes zeros wherever its first copy does not write (all
    // of it when nothing is copied), as if the matrix had been cleared.
    int stale;
    // 1: the points' cells of `info` may share one chain where they would
    // hold copies of the same terms (ExtrInfo_Share_Cell): the caller only
    // reads the record, or puts terms in front of a cell, until it is reset.
    int share_chains;
};

struct LastkollektivgruppeResultRequest {
    int filled;
    int flags;  // bit 0: also keep every single collective's result in `store`
    Lastfall_Result_Fn lastfall_result;
    void* further;  // not called by these operations
    Lastkollektiv_Result_Fn lastkollektiv_result;
    void* user;
    double* store;  // rows x (cols x number of collectives)
    int rows;
    int cols;
    int store_stride;
    ResultMatrixPair result;
    ExtrInfo* info;
};

void Free_Combination_Buffer(void* data);

int Calc_Extremierung_Result(Extremierung* ex, ExtremierungResultRequest* request);
int Calc_Lastkollektiv_Result(Lastkollektiv* lk, LastkollektivResultRequest* request);
int Calc_Lastkollektivgruppe_Result(Lastkollektivgruppe* group, LastkollektivgruppeResultRequest* request);
int Calc_Nachweis_Envelope(Nachweis* check, ExtremierungResultRequest* request, int flags);

// The levels below.
int Combine_ExtremierungTerm(ExtremierungTerm* term, ExtremierungResultRequest* request,
                             Einwirkung* leading, int selector, Lastfallgruppe* gruppe);
int Calc_Extremierung_Lastfaelle(Extremierung* ex, ExtremierungResultRequest* request,
                                 Einwirkung* leading, Lastfallgruppe* gruppe);
int Calc_Extremierung_Lastfallgruppe(Extremierung* ex, ExtremierungResultRequest* request,
                                     Einwirkung* leading, Lastfallgruppe* gruppe);
int Calc_Extremierung_Leading(Extremierung* ex, ExtremierungResultRequest* request);
