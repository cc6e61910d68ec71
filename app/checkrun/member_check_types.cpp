// member_check_types.cpp - the check types of the member check run: the four
// descriptors handed to the check reader with their result access over the
// two result views, their point and level callbacks, the column tables of
// the level result blocks, and the check row and group summary of a point.
#include "app/checkrun/member_check_run.h"

#include "app/checkrun/check_export.h"
#include "app/checkrun/check_run.h"
#include "app/checkrun/checks_not_made.h"
#include "app/checkrun/member_check_ahead.h"
#include "app/checkrun/member_check_settings.h"
#include "app/options/material_factors.h"
#include "app/checkrun/member_detail_tables.h"
#include "brelcalc/clcbrel.h"
#include "kalkextr/extr/appextr.h"
#include "kalkextr/extr/appextr_result.h"
#include "kalkextr/run/extrpages.h"
#include "kalkextr/extr/extrprogress.h"
#include "kalkextr/run/extrprotocol.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nwdp.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/run/pointsect.h"
#include "kalkextr/run/resultview.h"
#include "kalkextr/stabnw/membcheck.h"
#include "kwxlib/msglist.h"
#include "kalkextr/model/code_family.h"
#include "kalkextr/tsv/zero_fill.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>
#include <cstring>

namespace {

ResultView g_plane_a{};
ResultView g_plane_b{};
FILE* g_section_file = nullptr;  // "molt.ein" of the run, may be absent
const ResultBlock* g_collective_block = nullptr;  // the second-order collectives the run reads
int g_spatial = -1;  // Member_Check_Spatial kept for the run, or -1

int plane_matrix(const ResultView* view, int number, int index, ResultMatrix* out)
{
    return Get_Lastfall_Result_Matrix(number, index, view, view->sel_points, MEMBER_VALUES, out);
}

int plane_a_matrix(int number, int id, void*, int, ResultMatrix* out)
{
    // The id of a read-back load case or collective is its place in the view.
    return plane_matrix(&g_plane_a, number, id, out);
}

int plane_b_matrix(int number, int id, void*, int, ResultMatrix* out)
{
    // The id of a read-back load case or collective is its place in the view.
    return plane_matrix(&g_plane_b, number, id, out);
}

int return_zero_handover(int, Nachweisdaten*, int, const double*, double*, ExtrInfoCell*, ExtrInfo*)
{
    return 0;
}

// Position (the first position float) of every window point, for the
// level blocks.
// (Every value is written: the storage is not cleared before.)
std::unique_ptr<double[]> window_positions(int n)
{
    std::unique_ptr<double[]> pos(new double[static_cast<size_t>(n > 0 ? n : 1)]);
    pos[0] = 0.0;
    if (n > 0) Get_Point_Positions(n, 1, pos.get());
    return pos;
}

int check_number(const Nachweis* n) { return n ? n->header.number : 0; }

// One-case block of a level from its min/max pair and check pair.
void level_block(int level, int result_kind, const Nachweis* n, int code, void* object, int n_pnt,
                 const int* flags, const ResultMatrixPair* values, const ResultMatrixPair* checks)
{
    int count = 0;
    const SourceRef* map = nullptr;
    if (!n || !Member_Block_Columns(level, Get_Nachweis_Typ(n), &count, &map)) return;
    const std::unique_ptr<double[]> pos = window_positions(n_pnt);
    Create_Result_Block_From_Pairs(1, result_kind, n_pnt, 1, flags, 1, pos.get(), values, checks, map, count, code,
                                   check_number(n), object);
}

int member_exit_extremierung(Nachweisdaten* d, Nachweis* n, Extremierung* e, ExtremierungResult* r,
                             void* u, int i)
{
    if (r && r->has_data && e)
        level_block(7, 7, n, e->header.number, e, r->n_pnt, r->flags, &r->extremes, &r->check_extremes);
    return Extr_Default_Callbacks.Exit_Extremierung ? Extr_Default_Callbacks.Exit_Extremierung(d, n, e, r, u, i)
                                                    : 1;
}

int member_init_lastkollektiv(Nachweisdaten* d, Nachweis* n, Lastkollektiv* k, void* u, int i)
{
    // The workers get up while the collective's values are combined.
    Note_Member_Check_Collective(n, k, i);
    Wake_Member_Check_Workers();
    return Extr_Default_Callbacks.Init_Lastkollektiv ? Extr_Default_Callbacks.Init_Lastkollektiv(d, n, k, u, i) : 1;
}

int member_exit_lastkollektiv(Nachweisdaten* d, Nachweis* n, Lastkollektiv* k, LastkollektivResult* r,
                              void* u, int i)
{
    int count = 0;
    const SourceRef* map = nullptr;
    if (r && r->has_data && k && n && Member_Block_Columns(6, Get_Nachweis_Typ(n), &count, &map)) {
        const std::unique_ptr<double[]> pos = window_positions(r->n_pnt);
        // The collective's block is read again only when it is shown; like
        // the collective's second-order results it need not take memory
        // until then, so it is built where it is kept.
        if (Check_Run_Shortcuts())
            Create_Spilled_Result_Block_From_Rows(1, 11, r->n_pnt, 1, r->flags, 1, pos.get(), &r->values,
                                                  &r->check_values, map, count, k->header.number, check_number(n), k);
        else
            Create_Result_Block_From_Rows(1, 11, r->n_pnt, 1, r->flags, 1, pos.get(), &r->values, &r->check_values,
                                          map, count, k->header.number, check_number(n), k);
    }
    Release_Result_Block_Pages(g_collective_block);
    return Extr_Default_Callbacks.Exit_Lastkollektiv ? Extr_Default_Callbacks.Exit_Lastkollektiv(d, n, k, r, u, i)
                                                     : 1;
}

int member_exit_gruppe(Nachweisdaten* d, Nachweis* n, Lastkollektivgruppe* g, LastkollektivGruppeResult* r,
                       void* u, int i)
{
    if (r && r->has_data && g)
        level_block(14, 21, n, g->header.number, g, r->n_pnt, r->flags, &r->extremes, &r->check_extremes);
    return Extr_Default_Callbacks.Exit_LastkollektivGruppe
               ? Extr_Default_Callbacks.Exit_LastkollektivGruppe(d, n, g, r, u, i)
               : 1;
}

int member_exit_nachweis(Nachweisdaten* d, Nachweis* n, NachweisResult* r, void* u, int i)
{
    // The check's collectives are done, and with them its workers.
    End_Member_Check_Workers();
    if (r && r->has_data && n) {
        level_block(15, 15, n, n->header.number, n, r->n_pnt, r->flags, &r->extremes, &r->check_extremes);
        int missing = 0, first = 0;
        for (int p = 0; p < r->n_pnt; ++p)
            if (r->flags && (r->flags[p] & 0x10000000)) {
                Report_Point_Check_Error(0, n->header.number, p, r->flags[p], nullptr, 0);
                if (!missing++) first = r->flags[p];
            }
        // A check is made only where all its partial checks were: before
        // the summaries of its points are written, the check is known as
        // one not made whole, and the calculation as failed.
        char reason[200];
        if (missing && Member_Partial_Check_Not_Made(first, missing, r->n_pnt, reason, int(sizeof reason))) {
            Note_Check_Partly_Not_Made(1, n->header.number, reason);
            Note_Calculation_Failure();
        }
    }
    return Extr_Default_Callbacks.Exit_Nachweis ? Extr_Default_Callbacks.Exit_Nachweis(d, n, r, u, i) : 1;
}

NachweisTyp_Callbacks make_callbacks()
{
    NachweisTyp_Callbacks c = Extr_Default_Callbacks;
    c.Init_Nachweis = Member_Init_Nachweis;
    c.Exit_Extremierung = member_exit_extremierung;
    c.Init_Lastkollektiv = member_init_lastkollektiv;
    c.Exit_Lastkollektiv = member_exit_lastkollektiv;
    c.Exit_LastkollektivGruppe = member_exit_gruppe;
    c.Exit_Nachweis = member_exit_nachweis;
    return c;
}

const NachweisTyp_GetResult kOnePlane = {MEMBER_VALUES, plane_a_matrix, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr};
const NachweisTyp_GetResult kTwoPlanes = {MEMBER_VALUES, plane_a_matrix, plane_b_matrix, nullptr,
                                          nullptr, nullptr, nullptr, nullptr};
const NachweisTyp_PointCallbacks kChecked = {MEMBER_CHECK_VALUES, nullptr, Member_Check_Point_Extremierung,
                                             Member_Check_Point_Lastkollektiv, Member_Summary_Handover,
                                             nullptr, nullptr, Member_Check_Rows_Ahead};
const NachweisTyp_PointCallbacks kOutput = {0, nullptr, Member_Output_Point_Extremierung,
                                            Member_Output_Point_Lastkollektiv, return_zero_handover,
                                            nullptr, nullptr, nullptr};

NachweisTyp_Callbacks g_callbacks;
NachweisTyp g_types[4];
bool g_types_ready = false;

void prepare_types()
{
    if (g_types_ready) return;
    g_callbacks = make_callbacks();
    const NachweisTyp_GetResult* access[4] = {&kOnePlane, &kOnePlane, &kTwoPlanes, &kTwoPlanes};
    const NachweisTyp_PointCallbacks* points[4] = {&kChecked, &kOutput, &kChecked, &kOutput};
    for (int i = 0; i < 4; ++i) {
        g_types[i] = NachweisTyp{};
        g_types[i].get_result = access[i];
        g_types[i].point_callbacks = points[i];
        g_types[i].callbacks = &g_callbacks;
    }
    g_types_ready = true;
}

// ---- column tables ---------------------------------------------------------------
struct ColumnTables {
    SourceRef collective[49];
    SourceRef level[88];
    SourceRef summary[5];
    ColumnTables()
    {
        int n = 0;
        for (int j = 0; j < MEMBER_EXTREME_SET; ++j) collective[n++] = {0, Member_Extreme_Component(j)};
        for (int k : {0, 1, 4, 2, 3, 5, 6, 7, 8, 9}) collective[n++] = {1, k};
        n = 0;
        for (int j = 0; j < MEMBER_EXTREME_SET; ++j) level[n++] = {2, Member_Extreme_Component(j)};
        for (int j = 0; j < MEMBER_EXTREME_SET; ++j) level[n++] = {3, Member_Extreme_Component(j)};
        level[n++] = {4, 0};
        for (int k : {1, 4, 2, 3, 5, 6, 7, 8, 9}) level[n++] = {5, k};
        for (int k = 0; k < 5; ++k) summary[k] = {1, k};
    }
};
const ColumnTables kColumns;

// A summary value replaces the held one when it is negative, or when the held
// one is not negative and the new one is larger.
// A value that is no number replaces any and is never replaced: a check
// that could not be made at one point is not made for the member.
bool replaces(double held, double v)
{
    if (std::isnan(v)) return true;
    if (std::isnan(held)) return false;
    return v < 0.0 || (held >= 0.0 && v > held);
}

// progress: the point is set on the progress bar after its check (the
// collective's point has been set by the output of its row before).  `lk`:
// the collective whose row pass it is, when an answer worked out ahead may
// be taken.
int run_check(Nachweisdaten* nwdata, int point, const double* row, double* c, int situation_flags, bool progress,
              const Lastkollektiv* lk)
{
    double forces[8];
    Member_Check_Forces(row, forces);
    MemberCheckCall call;  // cleared and filled by Member_Check_Call_Of
    if (!Member_Check_Call_Of(nwdata, point, forces, situation_flags, &call)) return 0;
    MemberCheckResults r;
    Zero_Fill(&r);
    int flags = 0;
    if (!lk || !Take_Member_Check_Answer(lk, point, call, &r, &flags))
        flags = Member_Check_Compute(call, g_section_file, &r);
    Member_Store_Check_Row(&r, flags, c);
    char reason[200];
    Print_Max_Ausnutzung_Ex(point, c[9], Member_Partial_Check_Not_Made(flags, 0, 0, reason, int(sizeof reason)));
    if (progress) Set_Progress_Point(point);
    return flags;
}

}  // namespace

void Member_Check_Forces(const double* row, double* forces)
{
    const int from[8] = {7, 8, 9, 14, 11, 12, 15, 13};
    for (int k = 0; k < 8; ++k) forces[k] = row[from[k]];
}

bool Member_Check_Call_Of(Nachweisdaten* nwdata, int point, const double* forces, int situation_flags,
                          MemberCheckCall* call)
{
    double gamma = 1.0;
    const int situation = Member_Situation(nwdata, situation_flags, &gamma);
    void *section = nullptr, *values = nullptr, *extra = nullptr;
    Member_Point_Section_Data(point, &section, &values, &extra);
    const auto* sec = static_cast<const CalcSection*>(section);
    if (!sec || sec->role != 2) return false;
    Zero_Fill(call);
    call->pair = Get_Member_Check_Flags(nwdata);
    call->pair.situation |= situation;
    std::copy(forces, forces + 8, call->forces);
    call->gamma = gamma;
    call->spatial = g_spatial >= 0 ? g_spatial : Member_Check_Spatial();
    call->section = sec;
    call->values = static_cast<CalcSectionValues*>(values);
    call->name = static_cast<const char*>(extra);
    return true;
}

int Member_Check_Compute(const MemberCheckCall& call, FILE* section_file, MemberCheckResults* r)
{
    return Print_Member_Check_Point(&call.pair, call.forces, call.section, call.name, call.values, call.gamma, r, 0,
                                    call.spatial, section_file, nullptr);
}

int Member_Check_Spatial()
{
    // Lateral displacement, twist or the rotation about the vertical axis
    // in the analysis: the member is checked as spatial.
    for (int c : {1, 3, 5})
        if (ClcBrel_Get_Component_Index(c, 0) >= 0) return 1;
    return 0;
}

void Keep_Member_Check_Spatial(int on) { g_spatial = on ? Member_Check_Spatial() : -1; }

NachweisTyp* Member_NachweisTyp_Lookup(int typ)
{
    prepare_types();
    switch (typ) {
    case 11:
    case 211:
        return &g_types[0];
    case 999:
        return &g_types[1];
    case 12:
    case 212:
        return &g_types[2];
    default:
        return &g_types[3];
    }
}

int Member_Block_Columns(int level, int typ, int* count, const SourceRef** map)
{
    int n = 0;
    const SourceRef* table = nullptr;
    const bool output = typ == 998 || typ == 999;
    if (level == 8) {
        table = kColumns.summary;
        n = 5;
    } else if (level == 6 && (Is_Steel_Member_Check_Type(typ) || output)) {
        table = kColumns.collective;
        n = output ? MEMBER_EXTREME_SET : 49;
    } else if ((level == 7 || level == 14 || level == 15) && (Is_Steel_Member_Check_Type(typ) || output)) {
        table = kColumns.level;
        n = output ? 2 * MEMBER_EXTREME_SET : 88;
    }
    if (count) *count = n;
    if (map) *map = table;
    return table ? 1 : 0;
}

void Member_Store_Check_Row(const MemberCheckResults* r, int flags, double* c)
{
    for (int k = 0; k < MEMBER_CHECK_VALUES; ++k) c[k] = 0.0;
    c[1] = r->sigma_1;
    c[0] = r->sigma_2;
    c[2] = r->tau;
    c[3] = r->sigma_v;
    if (flags & 0x2000) {
        c[4] = r->sigma_gov;
        c[5] = r->U;
    }
    if (flags & 0x4000) c[6] = r->U;
    c[9] = r->U;
    if (flags & 0x1000) {
        c[7] = r->ct_internal;
        c[8] = r->ct_outstand;
        if (c[7] > c[9]) c[9] = c[7];
        if (c[8] > c[9]) c[9] = c[8];
    }
    // Stresses or a utilisation that are no finite number (or beyond what
    // the result files hold in single precision) give no utilisation: the
    // comparisons above and every maximum after would drop the value and
    // leave a U that reads as fulfilled.
    for (int k = 0; k < MEMBER_CHECK_VALUES; ++k)
        if (!(std::fabs(c[k]) <= FLT_MAX)) c[9] = std::numeric_limits<double>::quiet_NaN();
}

int Member_Summary_Handover(int filled, Nachweisdaten*, int point, const double* row, double* summary,
                            ExtrInfoCell* cell, ExtrInfo* info)
{
    if (!row || !summary) return 0x100;
    const double v[5] = {row[5], row[6], row[7], row[8], row[9]};
    for (int k = 0; k < MEMBER_SUMMARY_VALUES; ++k) {
        if (filled && !replaces(summary[k], v[k])) continue;
        summary[k] = v[k];
        if (cell && info) Copy_Extr_Info_To_Cell(cell, info, point, k);
    }
    return 0x100;
}

int Member_Init_Nachweis(Nachweisdaten* nwdata, Nachweis* check, void* user, int index)
{
    Set_Analysis_GammaM(nwdata);
    Fill_Member_Check_Settings(nwdata);
    return Extr_Default_Callbacks.Init_Nachweis ? Extr_Default_Callbacks.Init_Nachweis(nwdata, check, user, index)
                                                : 1;
}

int Member_Situation(const Nachweisdaten* nwdata, int flags, double* gamma)
{
    const double first = nwdata && nwdata->n_real > 0 ? nwdata->reals[0] : 1.0;
    const double second = nwdata && nwdata->n_real > 1 ? nwdata->reals[1] : 0.0;
    const int situation = (flags & 0x300000) ? 1 : 0;
    if (gamma) *gamma = situation && second > 0.0 ? second : first;
    return situation;
}

int Member_Check_Point_Lastkollektiv(Nachweisdaten* nwdata, int point, const double* row, double* c,
                                     Lastkollektiv* lk, ExtrInfoCell* cell)
{
    // The output of the collective's row has set the progress to the point.
    Member_Output_Point_Lastkollektiv(nwdata, point, row, c, lk, cell);
    Print_Lastkollektiv_Heading(point, lk);
    // The situation bits: the collective's item value in the view of the run
    // and its own flags.
    const int situation = lk ? Lookup_Check_Item_Value(lk->header.number, lk->header.id) | lk->header.type : 0;
    return run_check(nwdata, point, row, c, situation, false, lk);
}

int Member_Check_Point_Extremierung(Nachweisdaten* nwdata, int point, int r, int side, const double* row,
                                    double* c, Extremierung* ex, ExtrInfoCell* cell)
{
    Member_Output_Point_Extremierung(nwdata, point, r, side, row, c, ex, cell);
    if (r < 7 || r > 23) return 0;
    Print_Extremierung_Heading(point, r, side, ex);
    return run_check(nwdata, point, row, c, ex ? ex->header.type : 0, true, nullptr);
}

int Member_Output_Point_Lastkollektiv(Nachweisdaten*, int point, const double* row, double*, Lastkollektiv* lk,
                                      ExtrInfoCell* cell)
{
    Member_Collective_Exports(point, row, lk, cell);
    Write_Member_Collective_Row(point, row, lk, cell);
    Set_Progress_Point(point);
    return 0;
}

int Member_Output_Point_Extremierung(Nachweisdaten*, int point, int r, int side, const double* row, double*,
                                     Extremierung* ex, ExtrInfoCell* cell)
{
    Member_Extremisation_Exports(point, r, side, row, ex, cell);
    Write_Member_Extremisation_Row(point, r, side, row, ex, cell);
    return 0;
}

int Member_Point_Title(char* buffer, int size, int, int, int member, const float* positions)
{
    if (!buffer || size <= 0) return 0;
    std::snprintf(buffer, static_cast<size_t>(size), "Abschnitt %d bei x = %.2f m", member,
                  positions ? positions[0] : 0.0);
    return 1;
}

int Member_Point_Error_Message(int member, const float* positions, int flags, int check, const char* name,
                               int object)
{
    const double x = positions ? positions[0] : 0.0;
    const int code = (flags >> 24) & 0xF;
    if ((flags & 0x8000) && code == 1) {
        if (object)
            Add_Message_to_List(0, 1,
                                "Nachweis %d, %s %d, Abschnitt %d, x = %.4f m: Der plastische Nachweis kann "
                                "nicht gef\x81hrt werden.",
                                check, name ? name : "", object, member, x);
        else
            Add_Message_to_List(0, 1,
                                "Nachweis %d, Abschnitt %d, x = %.4f m: Der plastische Nachweis kann nicht "
                                "gef\x81hrt werden.",
                                check, member, x);
        return 1;
    }
    Add_Message_to_List(6998, 1, "Nachweis %d %s %d: Fehler %d am Abschnitt %d s=%.2f", check, name ? name : "",
                        object, code, member, x);
    return 1;
}

const char* Member_Partial_Check_Not_Made(int flags, int count, int total, char* buffer, int size)
{
    if (!(flags & 0x10000000) || !buffer || size <= 0) return nullptr;
    const int code = (flags >> 24) & 0xF;
    const bool plastic = (flags & 0x8000) && code == 1;
    char where[80] = "";
    if (count > 0) std::snprintf(where, sizeof where, " an %d von %d Stellen", count, total);
    if (plastic)
        std::snprintf(buffer, size_t(size), "der plastische Nachweis kann%s nicht gef\x81hrt werden", where);
    else
        std::snprintf(buffer, size_t(size), "Fehler %d im Querschnittsnachweis%s", code, where);
    return buffer;
}

int Member_Point_Section_Data(int point, void** section, void** values, void** extra)
{
    const ExtrRunContext* ctx = Extr_Run_Context();
    return Get_Point_Section_Data_Stored(ctx->points.first + point, section, values, extra);
}

// The two views the run points at its result blocks.
ResultView* Member_Plane_A() { return &g_plane_a; }
ResultView* Member_Plane_B() { return &g_plane_b; }
void Set_Member_Section_File(FILE* file) { g_section_file = file; }
FILE* Member_Section_File() { return g_section_file; }
void Set_Member_Collective_Block(const ResultBlock* block) { g_collective_block = block; }

const ResultBlock* Member_Collective_Block() { return g_collective_block; }
