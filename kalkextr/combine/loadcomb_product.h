// Envelope of many load collectives as one matrix product.  A collective is
// a factored sum of load cases, so the values of all collectives are the
// product of their factors (collectives x load cases) with the load-case
// results (load cases x points * components).  The product runs in column
// blocks through BLAS dgemm; each block is scanned for the extremes with the
// index of the governing collective, the associated rows are taken from the
// block once, and the governing combinations are recorded once at the end.
// Collectives are taken in their order and an extreme moves only to a
// strictly larger (smaller) value, as in the collective-by-collective loop.
#pragma once
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/combine/loadcomb.h"

struct Lastkollektiv;
struct LastkollektivTerm;

// Every load case a collective's terms stand for, with the term it comes
// from: an action's load cases, the load cases of a span-wise case's
// expanded action, or the load case itself.  Stops when `fn` answers false;
// answers false then.
template <class Fn>
bool Walk_Lastkollektiv_Lastfaelle(const Lastkollektiv* lk, Fn&& fn);

// One collective of an envelope and the record its governed cells get
// (EXTRINFO_COMBINATION with the kind's modifiers).
struct LkEnvelopeMember {
    Lastkollektiv* lastkollektiv;  // null: skipped
    int info_kind;
    ExtrInfoCombination comb;
};

struct LkEnvelopeRequest {
    Lastfall_Result_Fn lastfall_result;
    void* user;
    int rows;
    int cols;
    const LkEnvelopeMember* members;
    int n_members;
    ResultMatrixPair* pair;  // allocated (rows x cols) when null and a collective has values
    int* filled;             // the pair's state: an unfilled pair takes the first collective
    ExtrInfo* info;          // or null
    // Optional: every member's sum into store (rows x cols * n_members),
    // allocated when null; store_stride is set with it.
    bool keep;
    double** store;
    int* store_stride;
};

// Whether the product path is taken (on unless switched off, for comparing
// it with the collective-by-collective loop).
void Set_Combination_Product(int on);
int Combination_Product_Enabled();

// 1 done, 0 out of memory while writing results, -1 not applicable (a
// load-case matrix smaller than the request, an unfitting pair, no scratch
// memory): nothing was written and the caller takes the loop.
int Envelope_Lastkollektive_Product(const LkEnvelopeRequest* request);

// ---- template body ----------------------------------------------------------
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

template <class Fn>
bool Walk_Lastkollektiv_Lastfaelle(const Lastkollektiv* lk, Fn&& fn)
{
    for (int i = 0; i < Count_LastkollektivTerms(lk); ++i) {
        const LastkollektivTerm* t = Get_LastkollektivTerm(lk, i);
        if (!t || !t->object) continue;
        if (t->kind == TERM_EINWIRKUNG) {
            const auto* a = static_cast<const Einwirkung*>(t->object);
            for (int j = 0; j < Count_Einwirkung_Lastfaelle(a); ++j)
                if (Lastfall* lf = Get_Einwirkung_Lastfall(a, j))
                    if (!fn(lf, t)) return false;
        } else if (t->kind == TERM_LASTFALL) {
            auto* lf = static_cast<Lastfall*>(t->object);
            if (Get_Lastfall_Kind_Ex(lf) == 0 && lf->expanded) {
                for (int j = 0; j < Count_Einwirkung_Lastfaelle(lf->expanded); ++j)
                    if (Lastfall* x = Get_Einwirkung_Lastfall(lf->expanded, j))
                        if (!fn(x, t)) return false;
            } else if (!fn(lf, t)) {
                return false;
            }
        }
    }
    return true;
}
