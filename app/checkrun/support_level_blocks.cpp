// support_level_blocks.cpp - the result blocks that the support check run
// keeps per check level: one-case blocks of the support nodes for every
// load collective (its value rows), extremisation, load-collective group
// and check total (their min/max pairs), built when the level's result
// exists and is filled and before the layer's own end of the level runs.
#include "app/checkrun/support_check_run.h"

#include <vector>

#include "kalkextr/extr/appextr.h"
#include "kalkextr/extr/appextr_result.h"
#include "kalkextr/run/extrpages.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/run/resultview.h"

namespace {

int check_number(const Nachweis* n) { return n ? n->header.number : 0; }

// The first `per` position floats of every window point.
std::vector<double> positions(int n, int per)
{
    std::vector<double> pos(static_cast<size_t>(n > 0 ? n * per : 0), 0.0);
    if (n > 0) Get_Point_Positions(n, per, pos.data());
    return pos;
}

void pair_block(int level, int result_kind, const Nachweis* n, int code, void* object, int n_pnt,
                const int* flags, const ResultMatrixPair* values)
{
    int count = 0;
    const SourceRef* map = nullptr;
    if (!n || !Support_Block_Columns(level, 0, &count, &map)) return;
    const std::vector<double> pos = positions(n_pnt, 1);
    Create_Result_Block_From_Pairs(2, result_kind, n_pnt, 1, flags, 1, pos.data(), values, nullptr, map, count,
                                   code, check_number(n), object);
}

int exit_extremierung(Nachweisdaten* d, Nachweis* n, Extremierung* e, ExtremierungResult* r, void* u, int i)
{
    if (r && r->has_data && e) pair_block(7, 7, n, e->header.number, e, r->n_pnt, r->flags, &r->extremes);
    return Extr_Default_Callbacks.Exit_Extremierung ? Extr_Default_Callbacks.Exit_Extremierung(d, n, e, r, u, i)
                                                    : 1;
}

int exit_lastkollektiv(Nachweisdaten* d, Nachweis* n, Lastkollektiv* k, LastkollektivResult* r, void* u, int i)
{
    int count = 0;
    const SourceRef* map = nullptr;
    if (r && r->has_data && k && n && Support_Block_Columns(6, 0, &count, &map)) {
        const std::vector<double> pos = positions(r->n_pnt, SUPPORT_POSITION_VALUES);
        Create_Result_Block_From_Rows(2, 11, r->n_pnt, 1, r->flags, SUPPORT_POSITION_VALUES, pos.data(), &r->values,
                                      nullptr, map, count, k->header.number, check_number(n), k);
    }
    return Extr_Default_Callbacks.Exit_Lastkollektiv ? Extr_Default_Callbacks.Exit_Lastkollektiv(d, n, k, r, u, i)
                                                     : 1;
}

int exit_gruppe(Nachweisdaten* d, Nachweis* n, Lastkollektivgruppe* g, LastkollektivGruppeResult* r, void* u, int i)
{
    if (r && r->has_data && g) pair_block(14, 21, n, g->header.number, g, r->n_pnt, r->flags, &r->extremes);
    return Extr_Default_Callbacks.Exit_LastkollektivGruppe
               ? Extr_Default_Callbacks.Exit_LastkollektivGruppe(d, n, g, r, u, i)
               : 1;
}

int exit_nachweis(Nachweisdaten* d, Nachweis* n, NachweisResult* r, void* u, int i)
{
    if (r && r->has_data && n) pair_block(15, 15, n, n->header.number, n, r->n_pnt, r->flags, &r->extremes);
    return Extr_Default_Callbacks.Exit_Nachweis ? Extr_Default_Callbacks.Exit_Nachweis(d, n, r, u, i) : 1;
}

}  // namespace

void Install_Support_Level_Blocks(NachweisTyp_Callbacks* callbacks)
{
    if (!callbacks) return;
    callbacks->Exit_Extremierung = exit_extremierung;
    callbacks->Exit_Lastkollektiv = exit_lastkollektiv;
    callbacks->Exit_LastkollektivGruppe = exit_gruppe;
    callbacks->Exit_Nachweis = exit_nachweis;
}
