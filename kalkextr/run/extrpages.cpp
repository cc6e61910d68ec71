// The result pages of a check run and the default check-type callbacks
// that write them.  The open check page and its lists live in the run
// context; the caption texts are this module's state.
#include "kalkextr/run/extrpages.h"

#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/run/extrexport.h"
#include "kalkextr/extr/extrprogress.h"
#include "kalkextr/run/extrprotocol.h"
#include "kalkextr/combine/loadcomb.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/combine/minmax.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nwdp.h"
#include "kalkextr/run/resultview.h"
#include "kwxlib/workfile.h"

#include <cstring>
#include <string>

namespace {

char g_caption[3][100];

void caption(int line, const char* text)
{
    std::snprintf(g_caption[line], sizeof g_caption[line], "%s", text ? text : "");
    Draw_Progress_Caption(line, g_caption[line]);
}

ExtrRunContext* ctx() { return Extr_Run_Context(); }

bool append_mode() { return ctx()->append || ctx()->points.first > 0 || ctx()->nodes.first > 0; }

const KWXParamHeader* header_of(void* object) { return static_cast<const KWXParamHeader*>(object); }

bool suppressed(void* object, int level)
{
    auto hook = ctx()->hooks.page_suppress;
    return hook && (hook(object, level, 0) & 1);
}

// Takes the next number of a page kind, raising the kind's maximum.
int next_page(int kind)
{
    ExtrPageCounter& c = ctx()->pages[kind];
    const int n = c.current < 0 ? 0 : c.current;
    c.current = n + 1;
    if (c.current > c.maximum) c.maximum = c.current;
    return n;
}

// Opens a page of the kind with its header; null when suppressed or when
// it cannot be opened (its number is used all the same).
FILE* open_page(int kind, const char* prefix, void* object, int level, void* suppress_object, char* name)
{
    if (suppressed(suppress_object, level)) return nullptr;
    Page_Name(name, prefix, next_page(kind));
    FILE* f = Open_Workfile(name, append_mode() ? "a" : "w");
    if (f && !append_mode()) Write_Page_Header(f, object, level);
    return f;
}

const SourceRef* column_map(bool nodes, int level, int typ, int* count)
{
    auto hook = nodes ? ctx()->hooks.node_column_map : ctx()->hooks.point_column_map;
    const SourceRef* map = nullptr;
    *count = 0;
    if (!hook || !hook(level, typ, count, &map) || !map || *count < 0) *count = 0;
    return *count > 0 ? map : nullptr;
}

// ---- check page ---------------------------------------------------------------------

const char* const kListTitle[3] = {"Extremierung", "Lastkollektiv", "Lastkollektivgruppe"};
const int kListLevel[3] = {1, 2, 4};

int* list_flag(int list)
{
    ExtrRunContext* c = ctx();
    return list == 0 ? &c->index_has_extremisations : list == 1 ? &c->index_has_collectives : &c->index_has_groups;
}

int index_code(int level, Nachweisdaten* nwdata)
{
    auto hook = ctx()->hooks.index_list_code;
    return hook ? hook(level, nwdata) : 0;
}

void enter_page(int list, const char* name, bool ok, Nachweisdaten* nwdata)
{
    FILE* idx = ctx()->index_file;
    if (!ok) return;
    if (!*list_flag(list)) {
        for (int other = 0; other < 3; ++other)
            if (other != list && *list_flag(other)) {
                if (idx) std::fputs("-1\n", idx);
                *list_flag(other) = 0;
            }
        if (idx) std::fprintf(idx, "1\n%d \xAE%s\xAF\n", index_code(kListLevel[list], nwdata), kListTitle[list]);
        *list_flag(list) = 1;
    }
    if (idx) std::fprintf(idx, "0 \xAE%s\xAF\n", name);
}

void close_lists()
{
    for (int list = 0; list < 3; ++list)
        if (*list_flag(list)) {
            if (ctx()->index_file) std::fputs("-1\n", ctx()->index_file);
            *list_flag(list) = 0;
        }
}

bool close_page(FILE* f)
{
    if (!f) return false;
    const bool ok = !std::ferror(f);
    return std::fclose(f) == 0 && ok;
}

// ---- point rows of a level result ------------------------------------------------------

bool has_raw(int i)
{
    const ResultPointSet& s = ctx()->points;
    return s.raw_id && i >= 0 && i < s.count;
}

// Rows of every window point of a pair-based level result.
void point_pair_rows(FILE* f, const SourceRef* map, int n, const ResultMatrixPair* a, const ResultMatrixPair* b,
                     const int* flags, int n_rows, Nachweisdaten* nwdata, Nachweis* nachw, const char* what,
                     int number)
{
    int row = First_Page_Row_Number();
    const int words = ctx()->output_flags;
    for (int i = 0; i < ctx()->points.count && i < n_rows; ++i) {
        const int fl = flags ? flags[i] : 0;
        const int times = (has_raw(i) && ctx()->points.raw_id[i] < 0) ? 1 : 2;
        for (int t = 0; t < times; ++t)
            Write_Point_Rows(f, row++, fl, map, n, a->cols + 1, MinMax_Min_Row(a, i), MinMax_Max_Row(a, i),
                             b->cols + 1, MinMax_Min_Row(b, i), MinMax_Max_Row(b, i));
        (void)words;
        if (what && (fl & 0x10000000))
            Report_Point_Check_Error(nwdata ? nwdata->typ : 0, nachw ? nachw->header.number : 0, i, fl, what, number);
    }
}

struct NodeSet {
    const NachweisPointSet* set = nullptr;
    const NachweisTyp_GetResult* getter = nullptr;
};

NodeSet node_set(Nachweisdaten* nwdata)
{
    NodeSet s;
    NachweisTyp* typ = nwdata ? nwdata->param : nullptr;
    if (!typ || typ->n_point_sets < 1 || !typ->point_sets || ctx()->nodes.count <= 0) return s;
    s.set = static_cast<const NachweisPointSet*>(typ->point_sets[0]);
    s.getter = s.set ? s.set->get_result : nullptr;
    if (!s.getter) s.set = nullptr;
    return s;
}

bool node_has(const int* ids, int i) { return ids && ids[i] >= 0; }

void prefix_nodes(ExtrInfo* info, int n, int n_comp, Extremierung* ex)
{
    if (!info) return;
    for (int i = 0; i < n; ++i)
        for (int sign = 0; sign < 2; ++sign)
            for (int k = 0; k < n_comp; ++k) {
                const ExtrInfoCombination comb{nullptr, k, sign, nullptr, ex, nullptr, nullptr};
                const ExtrInfoTerm t{EXTRINFO_COMBINATION, 1.0f, 1.0f, &comb, -1};
                ExtrInfo_Merge_Term(&t, ExtrInfo_Get_Cell(info, i, k, sign));
            }
}

// The node part of an extremisation or of a group's own extremisation:
// combination over point set 0, node rows into the page, the channel hooks
// (extremisations only when `hooks`) and the merge into the accumulator.
void extremisation_nodes(FILE* page, Nachweisdaten* nwdata, Extremierung* ex, Lastkollektivgruppe* lgrp,
                         bool hooks)
{
    NodeSet ns = node_set(nwdata);
    if (!ns.set || !ex) return;
    const int n_lf = ns.getter->n_comp > 0 ? ns.getter->n_comp : 0;
    const int n_nodes = ns.set->n_pnt;
    const int record = Get_Extr_Record_Combinations();
    caption(1, "Die Knotenergebnisse werden berechnet");
    Result_Getter_Call call{ns.getter, 0, 0};
    int produced = 0;
    ResultMatrixPair ext{};
    ExtrInfo* info = nullptr;
    ExtremierungResult* er = nullptr;
    LastkollektivGruppeResult* gr = nullptr;
    bool ok;
    if (lgrp) {
        gr = Create_LastkollektivGruppe_Result(n_nodes, n_lf, 0, Get_Lastkollektivgruppe_Flags(lgrp),
                                               Count_Lastkollektivgruppe_Lastkollektive(lgrp), record);
        if (!gr) return;
        LastkollektivgruppeResultRequest req{};
        req.flags = gr->group_flags;
        const bool direct = ns.getter->lastkollektiv != nullptr;
        req.lastfall_result = direct ? nullptr : Call_Lastfall_Result_Getter;
        req.lastkollektiv_result = direct ? Call_Lastkollektiv_Result_Getter : nullptr;
        req.user = &call;
        req.rows = n_nodes;
        req.cols = n_lf;
        req.result = gr->extremes;
        req.info = gr->info;
        ok = Calc_Lastkollektivgruppe_Result(lgrp, &req) != 0;
        Free_Combination_Buffer(req.store);
        produced = req.filled;
        ext = gr->extremes;
        info = gr->info;
    } else {
        er = Create_Extremierung_Result(n_nodes, n_lf, 0, record);
        if (!er) return;
        ExtremierungResultRequest req{};
        req.lastfall_result = Call_Lastfall_Result_Getter;
        req.user = &call;
        req.result = er->extremes;
        req.info = er->info;
        ok = Calc_Extremierung_Result(ex, &req) != 0;
        produced = req.filled;
        ext = er->extremes;
        info = er->info;
    }
    if (ok) {
        int n;
        const SourceRef* map = column_map(true, lgrp ? 14 : 7, nwdata ? nwdata->typ : 0, &n);
        const ResultPointSet& nodes = ctx()->nodes;
        for (int i = 0; i < nodes.count && i < n_nodes; ++i) {
            if (page) Write_Node_Row(page, map, n, n_lf + 1, MinMax_Min_Row(&ext, i), n_lf + 1, MinMax_Max_Row(&ext, i));
            if (!produced || !hooks) continue;
            for (int k = 0; k < n_lf; ++k)
                for (int sign = 0; sign < 2; ++sign) {
                    const double* row =
                        (sign ? MinMax_Max_Row(&ext, i) : MinMax_Min_Row(&ext, i)) + size_t(k) * n_lf;
                    ExtrInfoCell* cell = info ? ExtrInfo_Get_Cell(info, i, k, sign) : nullptr;
                    for (int ch = 0; ch < 2; ++ch) {
                        const ExtrChannelHooks& h = ch ? ctx()->hooks.export_hooks : ctx()->hooks.detail_hooks;
                        if (!node_has(ch ? nodes.export_id : nodes.detail_id, i)) continue;
                        if (lgrp && h.node_row_group) h.node_row_group(i, k, sign, row, lgrp, cell);
                        else if (h.node_row_extremisation) h.node_row_extremisation(i, k, sign, row, ex, cell);
                    }
                }
        }
        if (produced && ctx()->node_accumulator) {
            prefix_nodes(info, n_nodes, n_lf, ex);
            if (gr) Merge_LastkollektivGruppe_Result(gr, ctx()->node_accumulator);
            else {
                er->has_data = 1;
                Merge_Extremierung_Result(er, ctx()->node_accumulator);
            }
        }
        if (gr) gr->has_data = 1;
    }
    Free_Extremierung_Result(er);
    Free_LastkollektivGruppe_Result(gr);
}

void collective_nodes(FILE* page, Nachweisdaten* nwdata, Lastkollektiv* lk)
{
    NodeSet ns = node_set(nwdata);
    if (!ns.set || !lk) return;
    const int n_lf = ns.getter->n_comp > 0 ? ns.getter->n_comp : 0;
    const int n_nodes = ns.set->n_pnt;
    caption(1, "Die Knotenergebnisse werden berechnet");
    LastkollektivResult* lr = Create_Lastkollektiv_Result(n_nodes, n_lf, 0, Get_Extr_Record_Combinations());
    if (!lr) return;
    Result_Getter_Call call{ns.getter, 0, 0};
    const bool direct = ns.getter->lastkollektiv != nullptr;
    LastkollektivResultRequest req{};
    req.lastfall_result = direct ? nullptr : Call_Lastfall_Result_Getter;
    req.lastkollektiv_result = direct ? Call_Lastkollektiv_Result_Getter : nullptr;
    req.user = &call;
    req.result = lr->values;
    req.info = lr->info;
    if (Calc_Lastkollektiv_Result(lk, &req)) {
        int n;
        const SourceRef* map = column_map(true, 6, nwdata ? nwdata->typ : 0, &n);
        const ResultPointSet& nodes = ctx()->nodes;
        for (int i = 0; i < nodes.count && i < n_nodes; ++i) {
            const double* row = Matrix_Row(&lr->values, i);
            if (page && row) {
                for (int j = 0; j < n; ++j)
                    if (map[j].index >= 0 && map[j].index < n_lf) std::fprintf(page, " %.5le", Clean_Extr_Value(row[map[j].index]));
                    else std::fputs(" 0", page);
                std::fputc('\n', page);
            }
            if (!req.filled) continue;
            ExtrInfoCell* cell = lr->info ? ExtrInfo_Get_Extra_Cell(lr->info, i, 0) : nullptr;
            if (node_has(nodes.detail_id, i) && ctx()->hooks.detail_hooks.node_row_collective)
                ctx()->hooks.detail_hooks.node_row_collective(i, row, lk, cell);
            if (node_has(nodes.export_id, i) && ctx()->hooks.export_hooks.node_row_collective)
                ctx()->hooks.export_hooks.node_row_collective(i, row, lk, cell);
        }
        if (req.filled && ctx()->node_accumulator) {
            if (lr->info && !direct)
                for (int i = 0; i < n_nodes; ++i) {
                    const ExtrInfoTerm t{EXTRINFO_LASTKOLLEKTIV_REF, 1.0f, 1.0f, lk, -1};
                    ExtrInfo_Merge_Term(&t, ExtrInfo_Get_Extra_Cell(lr->info, i, 0));
                }
            lr->has_data = 1;
            Merge_Lastkollektiv_Result(lr, ctx()->node_accumulator);
        }
    }
    Free_Lastkollektiv_Result(lr);
}

void level_caption(const char* what, const KWXParamHeader* h, Nachweisdaten* nwdata = nullptr)
{
    const NachweisTyp* typ = nwdata ? nwdata->param : nullptr;
    Init_Progress_Bar(2, 0.f, float(typ ? typ->n_pnt : 0));
    char b[100] = "";
    if (h) {
        if (h->name && h->name[0]) std::snprintf(b, sizeof b, "%s %d: %s", what, h->number, h->name);
        else std::snprintf(b, sizeof b, "%s %d", what, h->number);
    }
    caption(1, b);
}

}  // namespace

// ---- names, headers and rows ---------------------------------------------------------------

char* Page_Name(char* buffer, const char* prefix, int number)
{
    if (!buffer) return nullptr;
    if (number < 0) number = 0;
    if (number >= 36 * 36 * 36) {
        std::snprintf(buffer, 24, "%s_%d.QXB", prefix, number);
        return buffer;
    }
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::snprintf(buffer, 24, "%s%c%c%c.QXB", prefix, digits[number / 1296], digits[(number / 36) % 36], digits[number % 36]);
    return buffer;
}

int Default_Page_Title(void* object, int level, int* number, char* title, char* subtitle)
{
    if (level > 5 || level < 0 || (!object && level != 0)) return 0;
    const KWXParamHeader* h = header_of(object);
    if (subtitle) subtitle[0] = '\0';
    switch (level) {
    case 0:
    case 3:
        *number = 0;
        std::snprintf(title, 100, "Zusammenfassung");
        return 1;
    case 5:
        *number = h->number;
        std::snprintf(title, 100, "Nachweis %d", h->number);
        if (subtitle) std::snprintf(subtitle, 100, "%s", h->name ? h->name : "");
        return 1;
    default:
        *number = h->number;
        std::snprintf(title, 100, "%s", h->name ? h->name : "");
        return 1;
    }
}

namespace {

// The title operation: the hook or the default; false without a header.
bool page_title(void* object, int level, int* number, char* title, char* subtitle, bool* has_sub)
{
    if (level > 5 || level < 0 || (!object && level != 0)) return false;
    *number = 0;
    title[0] = subtitle[0] = '\0';
    auto hook = ctx()->hooks.page_title;
    const int ok = hook ? hook(object, level, number, title, subtitle)
                        : Default_Page_Title(object, level, number, title, subtitle);
    if (!ok && level == 5 && object) {
        *number = header_of(object)->number;
        std::snprintf(subtitle, 100, "%s", header_of(object)->name ? header_of(object)->name : "");
    }
    *has_sub = hook ? subtitle[0] != '\0' : true;
    return true;
}

const char* or_blank(const char* s) { return s && s[0] ? s : " "; }

}  // namespace

int Write_Page_Header(FILE* file, void* object, int level)
{
    if (!file) return 0;
    int number;
    char title[256], subtitle[256];
    bool has_sub;
    if (!page_title(object, level, &number, title, subtitle, &has_sub)) return 0;
    std::fprintf(file, "%s %d\n\xAE%d\xAF\n\xAE%s\xAF\n", "KORDANTE", 200, number, or_blank(title));
    if (has_sub) std::fprintf(file, "\xAE%s\xAF\n", or_blank(subtitle));
    return std::ferror(file) ? 0 : 1;
}

int First_Page_Row_Number()
{
    const ResultPointSet& s = ctx()->points;
    int rows = 0;
    for (int i = 0; i < s.first && s.raw_id_base; ++i) rows += s.raw_id_base[i] < 0 ? 1 : 2;
    return rows + 1;
}

namespace {

void row_head(FILE* f, int row, int flags, int n)
{
    const int w = ctx()->output_flags;
    if (w & 1) std::fprintf(f, " %d", n);
    if (w & 2) std::fprintf(f, " %d", row);
    if (w & 4) std::fprintf(f, " %d", flags);
    if (w != 0 && !(w & 0x100000)) std::fputc('\n', f);
}

// Writes the gathered values: " 0" for a column without value (not
// counted), a newline after every tenth counted value unless `flat`, and a
// final newline when the last line holds a counted value.
void write_values(FILE* f, const SourceRef* map, const double* values, int n, bool flat)
{
    int on_line = 0;
    for (int j = 0; j < n; ++j) {
        if (map[j].index < 0) {
            std::fputs(" 0", f);
            continue;
        }
        std::fprintf(f, " %.5le", values[j]);
        if (++on_line == 10 && !flat) {
            std::fputc('\n', f);
            on_line = 0;
        }
    }
    if (on_line > 0 && !flat) std::fputc('\n', f);
}

}  // namespace

int Write_Point_Rows(FILE* file, int row, int flags, const SourceRef* map, int n, int step1, const double* min1,
                     const double* max1, int step2, const double* min2, const double* max2)
{
    if (!file) return 0;
    row_head(file, row, flags, n);
    if (n > 0 && map) {
        std::string buf(size_t(n) * sizeof(double), '\0');
        auto* values = reinterpret_cast<double*>(buf.data());
        for (int j = 0; j < n; ++j) values[j] = 0.0;
        Get_Extr_Source_Values_Ex(values, map, n, step1, min1, step1, max1, step2, min2, step2, max2);
        write_values(file, map, values, n, (ctx()->output_flags & 0x100000) != 0);
    }
    return std::ferror(file) ? 0 : 1;
}

int Write_Collective_Rows(FILE* file, int row, int flags, const SourceRef* map, int n, const double* first,
                          const double* second)
{
    if (!file) return 0;
    row_head(file, row, flags, n);
    if (n > 0 && map) {
        std::string buf(size_t(n) * sizeof(double), '\0');
        auto* values = reinterpret_cast<double*>(buf.data());
        for (int j = 0; j < n; ++j) values[j] = 0.0;
        Get_Extr_Source_Values(values, map, n, first, second);
        write_values(file, map, values, n, (ctx()->output_flags & 0x100000) != 0);
    }
    return std::ferror(file) ? 0 : 1;
}

int Write_Summary_Row(FILE* file, int row, int flags, const SourceRef* map, int n, const double* values)
{
    if (!file) return 0;
    row_head(file, row, flags, n);
    for (int j = 0; j < n && map; ++j) {
        if (map[j].index < 0 || !values) std::fputs(" 0", file);
        else std::fprintf(file, " %.5le", Clean_Extr_Value(values[map[j].index]));
    }
    std::fputc('\n', file);
    return std::ferror(file) ? 0 : 1;
}

int Write_Node_Row(FILE* file, const SourceRef* map, int n, int step_min, const double* min, int step_max,
                   const double* max)
{
    if (!file) return 0;
    int on_line = 0;
    for (int j = 0; j < n && map; ++j) {
        if (map[j].index < 0) {
            std::fputs(" 0", file);
            continue;
        }
        double v = 0.0;
        if (map[j].type == 2 && min) v = min[size_t(map[j].index) * step_min];
        if (map[j].type == 3 && max) v = max[size_t(map[j].index) * step_max];
        std::fprintf(file, " %.5le", Clean_Extr_Value(v));
        if (++on_line == 10) {
            std::fputc('\n', file);
            on_line = 0;
        }
    }
    if (on_line > 0) std::fputc('\n', file);
    return std::ferror(file) ? 0 : 1;
}

// ---- default entries ------------------------------------------------------------------------

void Close_Check_Page()
{
    ExtrRunContext* c = ctx();
    if (!c->index_file) return;
    close_lists();
    std::fputs("-1\n", c->index_file);
    std::fclose(c->index_file);
    c->index_file = nullptr;
}

int Begin_Check_Output(Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index)
{
    ExtrRunContext* c = ctx();
    if (c->nodes.count > 0) {
        Free_Nachweis_Result(c->node_accumulator);
        c->node_accumulator = nullptr;
        NodeSet ns = node_set(nwdata);
        if (ns.set)
            c->node_accumulator = Create_Nachweis_Result(ns.set->n_pnt, ns.getter->n_comp, 0,
                                                         Get_Extr_Record_Combinations());
    }
    {
        const NachweisTyp* typ = nwdata ? nwdata->param : nullptr;
        const bool node_mode = typ && typ->point_callbacks && typ->point_callbacks->node_mode;
        const int items = nachw ? Count_Extremierungen(nachw) + Count_Lastkollektive(nachw) +
                                      Count_Nachweis_Gruppen_Lastkollektive(nachw)
                                : 0;
        Init_Progress_Bar(1, 0.f, float(2 * items + 1 + (node_mode ? 1 : 0)));
        Init_Progress_Bar(2, 0.f, float(typ ? typ->n_pnt : 0));
    }
    if (nachw) {
        char b[100];
        level_caption("Nachweis", &nachw->header, nwdata);
        caption(0, g_caption[1]);
        std::snprintf(b, sizeof b, "%d Extremierungen, %d Lastkollektive, %d Lastkollektivgruppen",
                      Count_Extremierungen(nachw), Count_Lastkollektive(nachw), Count_Lastkollektivgruppen(nachw));
        caption(1, b);
    } else {
        caption(0, "");
        caption(1, "");
    }
    char range[100];
    std::snprintf(range, sizeof range, "%d bis %d von %d", c->points.first + 1, c->points.first + c->points.count,
                  c->points.total);
    caption(2, range);
    Close_Check_Page();
    if (!suppressed(nachw, 5)) {
        if (append_mode()) {
            c->index_has_extremisations = c->index_has_collectives = c->index_has_groups = 1;
        } else {
            char name[24];
            Page_Name(name, "A", next_page(EXTR_PAGE_A));
            c->index_file = Open_Workfile(name, "w");
            if (c->index_file) {
                int number;
                char title[256], subtitle[256];
                bool has_sub;
                if (!page_title(nachw, 5, &number, title, subtitle, &has_sub)) number = 0, title[0] = subtitle[0] = 0;
                std::fprintf(c->index_file, "%s %d\n0\n%d \xAE%s\xAF \xAE%s\xAF\n", "KORDANTE", 200, number,
                             or_blank(title), or_blank(subtitle));
            }
            c->index_has_extremisations = c->index_has_collectives = c->index_has_groups = 0;
        }
    }
    if (c->detail.section_file && (c->points.n_detail > 0 || c->nodes.n_detail > 0)) {
        Open_Detail_Side_File();
        for (int i = 0; i < c->points.count; ++i) {
            if (c->points.detail_id[i] < 0) continue;
            Start_Detail_Point_Check(i, nwdata, nachw, user, index);
            Begin_Detail_Point_Check(i, nwdata, nachw, user, index);
        }
    }
    if (c->export_.section_file && (c->points.n_export > 0 || c->nodes.n_export > 0)) {
        Open_Export_Side_File();
        for (int i = 0; i < c->points.count; ++i) {
            if (c->points.export_id[i] < 0) continue;
            Start_Export_Point_Check(i, nwdata, nachw, user, index);
            Begin_Export_Point_Check(i, nwdata, nachw, user, index);
        }
    }
    for (int ch = 0; ch < 2; ++ch) {
        const ProtocolChannel& pc = ch ? c->export_ : c->detail;
        const ExtrChannelHooks& h = ch ? c->hooks.export_hooks : c->hooks.detail_hooks;
        if (!pc.section_file || !h.node_check_begin) continue;
        for (int i = 0; i < c->nodes.count; ++i) {
            const int id = ch ? c->nodes.export_id[i] : c->nodes.detail_id[i];
            if (id < 0) continue;
            Open_Section(pc.section_file, id, ch ? pc.part : 0, 101);
            h.node_check_begin(i, nwdata, nachw, user, index);
        }
    }
    return 1;
}

int Caption_Extremierung(Nachweisdaten* nwdata, Nachweis*, Extremierung* ex, void*, int)
{
    if (!ex || ex->parent) return 1;
    level_caption("Extremierung", &ex->header, nwdata);
    return 1;
}

int Caption_Extremierung_Total(Nachweisdaten* nwdata, Nachweis*, Extremierung* ex, void*, int)
{
    level_caption("Extremierung", ex ? &ex->header : nullptr, nwdata);
    return 1;
}

int Caption_Lastkollektiv(Nachweisdaten* nwdata, Nachweis*, Lastkollektiv* lk, void*, int)
{
    level_caption("Lastkollektiv", lk ? &lk->header : nullptr, nwdata);
    return 1;
}

int Begin_Lastkollektivgruppe_Output(Nachweisdaten*, Nachweis*, Lastkollektivgruppe*, void*, int) { return 1; }

int Caption_Gruppen_Lastkollektiv(Nachweisdaten* nwdata, Nachweis*, Lastkollektivgruppe* lgrp, Lastkollektiv* lk,
                                  void*, int)
{
    level_caption("Lastkollektivgruppe", lgrp ? &lgrp->header : nullptr, nwdata);
    if (lgrp && lk) {
        const size_t used = std::strlen(g_caption[1]);
        if (lk->header.name && lk->header.name[0])
            std::snprintf(g_caption[1] + used, sizeof g_caption[1] - used, ", Lk %d: %s", lk->header.number, lk->header.name);
        else
            std::snprintf(g_caption[1] + used, sizeof g_caption[1] - used, ", Lk %d", lk->header.number);
        Draw_Progress_Caption(1, g_caption[1]);
    }
    return 1;
}

namespace {

// Closes a level page and enters it in its list when it was written, then
// steps the progress bar and clears the caption; returns 1.
int finish_page(FILE* page, int list, const char* name, Nachweisdaten* nwdata)
{
    if (page) {
        const bool ok = close_page(page);
        enter_page(list, name, ok, nwdata);
    }
    Step_Progress_Bar(1);
    caption(1, "");
    return 1;
}

int extremisation_page(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex, const ResultMatrixPair* a,
                       const ResultMatrixPair* b, const int* flags, int n_rows, bool page_wanted, bool hooks)
{
    char name[24];
    FILE* page = page_wanted ? open_page(EXTR_PAGE_X, "X", ex, 1, nachw, name) : nullptr;
    if (page && ctx()->points.count > 0 && a) {
        caption(1, "Die Ergebnisse werden geschrieben");
        int n;
        const SourceRef* map = column_map(false, 7, nwdata ? nwdata->typ : 0, &n);
        point_pair_rows(page, map, n, a, b, flags, n_rows, nwdata, nachw, "Extremierung", ex ? ex->header.number : 0);
    }
    extremisation_nodes(page, nwdata, ex, nullptr, hooks);
    return finish_page(page, 0, name, nwdata);
}

}  // namespace

int Write_Extremierung_Page(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex, ExtremierungResult* r,
                            void*, int)
{
    const bool wanted = ex && !ex->parent;
    return extremisation_page(nwdata, nachw, ex, r ? &r->extremes : nullptr, r ? &r->check_extremes : nullptr,
                              r ? r->flags : nullptr, r ? r->n_pnt : 0, wanted, true);
}

int Write_Extremierung_Total_Page(Nachweisdaten* nwdata, Nachweis* nachw, Extremierung* ex, NachweisResult* r, void*,
                                  int)
{
    return extremisation_page(nwdata, nachw, ex, r ? &r->extremes : nullptr, r ? &r->check_extremes : nullptr,
                              r ? r->flags : nullptr, r ? r->n_pnt : 0, true, false);
}

namespace {

void copy_detail_text(FILE* page, Lastkollektiv* lk)
{
    ExtrRunContext* c = ctx();
    FILE* text = c->detail_text_file;
    if (!text || c->points.first + c->points.count < c->points.total ||
        c->nodes.first + c->nodes.count < c->nodes.total)
        return;
    const int id = c->hooks.detail_text_id ? c->hooks.detail_text_id(lk) : 0;
    if (id < 0) return;
    char open[32], close[32], line[200];
    std::snprintf(open, sizeof open, "#{%10.10d", id);
    std::snprintf(close, sizeof close, "#}%10.10d", id);
    std::rewind(text);
    bool inside = false;
    while (std::fgets(line, sizeof line, text)) {
        if (!inside) {
            inside = std::strncmp(line, open, std::strlen(open)) == 0;
            continue;
        }
        if (std::strncmp(line, close, std::strlen(close)) == 0) {
            inside = false;
            continue;
        }
        std::fputs(line, page);
    }
    std::clearerr(text);
}

}  // namespace

int Write_Lastkollektiv_Page(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektiv* lk, LastkollektivResult* r, void*,
                             int)
{
    char name[24];
    FILE* page = open_page(EXTR_PAGE_N, "N", lk, 2, nachw, name);
    if (page && ctx()->points.count > 0 && r) {
        caption(1, "Die Ergebnisse werden geschrieben");
        int n;
        const SourceRef* map = column_map(false, 6, nwdata ? nwdata->typ : 0, &n);
        int row = First_Page_Row_Number();
        for (int i = 0; i < ctx()->points.count && i < r->n_pnt; ++i) {
            const int times = (has_raw(i) && ctx()->points.raw_id[i] < 0) ? 1 : 2;
            const double* v = Matrix_Row(&r->values, i);
            const double* cv = r->check_values.data ? r->check_values.data + size_t(i) * r->check_values.stride : nullptr;
            for (int t = 0; t < times; ++t) Write_Collective_Rows(page, row++, r->flags[i], map, n, v, cv);
            if (r->flags[i] & 0x10000000)
                Report_Point_Check_Error(nwdata ? nwdata->typ : 0, nachw ? nachw->header.number : 0, i, r->flags[i],
                                         "Lastkollektiv", lk ? lk->header.number : 0);
        }
    }
    collective_nodes(page, nwdata, lk);
    if (page) copy_detail_text(page, lk);
    return finish_page(page, 1, name, nwdata);
}

int Write_Gruppen_Lastkollektiv_Nodes(Nachweisdaten* nwdata, Nachweis*, Lastkollektivgruppe*, Lastkollektiv* lk,
                                      LastkollektivResult*, void*, int)
{
    collective_nodes(nullptr, nwdata, lk);
    Step_Progress_Bar(1);
    caption(1, "");
    return 1;
}

int Write_Lastkollektivgruppe_Page(Nachweisdaten* nwdata, Nachweis* nachw, Lastkollektivgruppe* lgrp,
                                   LastkollektivGruppeResult* r, void*, int)
{
    char name[24];
    FILE* page = open_page(EXTR_PAGE_G, "G", lgrp, 4, nachw, name);
    if (page && ctx()->points.count > 0 && r) {
        caption(1, "Die Ergebnisse werden geschrieben");
        int n;
        const SourceRef* map = column_map(false, 14, nwdata ? nwdata->typ : 0, &n);
        point_pair_rows(page, map, n, &r->extremes, &r->check_extremes, r->flags, r->n_pnt, nwdata, nachw,
                        "Lastkollektivgruppe", lgrp ? lgrp->header.number : 0);
    }
    if (lgrp) extremisation_nodes(page, nwdata, lgrp->extremierung, lgrp, true);
    return finish_page(page, 2, name, nwdata);
}

int End_Check_Output(Nachweisdaten* nwdata, Nachweis* nachw, NachweisResult* r, void* user, int index)
{
    ExtrRunContext* c = ctx();
    caption(1, "Zusammenfassung");
    if (c->detail.section_file && (c->points.n_detail > 0 || c->nodes.n_detail > 0))
        for (int i = 0; i < c->points.count; ++i)
            if (c->points.detail_id[i] >= 0) End_Detail_Point_Check(i, nwdata, nachw, r, user, index);
    if (c->export_.section_file && (c->points.n_export > 0 || c->nodes.n_export > 0))
        for (int i = 0; i < c->points.count; ++i)
            if (c->points.export_id[i] >= 0) End_Export_Point_Check(i, nwdata, nachw, r, user, index);
    for (int ch = 0; ch < 2; ++ch) {
        const ProtocolChannel& pc = ch ? c->export_ : c->detail;
        const ExtrChannelHooks& h = ch ? c->hooks.export_hooks : c->hooks.detail_hooks;
        if (!pc.section_file || !c->node_accumulator) continue;
        for (int i = 0; i < c->nodes.count; ++i) {
            const int id = ch ? c->nodes.export_id[i] : c->nodes.detail_id[i];
            if (id < 0) continue;
            Open_Section(pc.section_file, id, ch ? pc.part : 0, 101);
            if (h.node_check_end && c->node_accumulator->has_data)
                h.node_check_end(i, &c->node_accumulator->extremes, nachw, c->node_accumulator->info);
            if (!ch) std::fputs("#END_OF_TEXT\n", pc.section_file);
        }
    }
    Close_Detail_Side_File();
    Close_Export_Side_File();
    close_lists();
    char name[24];
    FILE* page = open_page(EXTR_PAGE_T, "T", nachw, 3, nachw, name);
    if (page) {
        int n;
        if (r && c->points.count > 0) {
            const SourceRef* map = column_map(false, 15, nwdata ? nwdata->typ : 0, &n);
            point_pair_rows(page, map, n, &r->extremes, &r->check_extremes, r->flags, r->n_pnt, nwdata, nachw,
                            nullptr, 0);
        }
        if (c->nodes.count > 0 && c->node_accumulator) {
            const SourceRef* map = column_map(true, 15, nwdata ? nwdata->typ : 0, &n);
            const ResultMatrixPair& e = c->node_accumulator->extremes;
            for (int i = 0; i < c->nodes.count && i < e.rows; ++i)
                Write_Node_Row(page, map, n, e.cols + 1, MinMax_Min_Row(&e, i), e.cols + 1, MinMax_Max_Row(&e, i));
        }
        const bool ok = close_page(page);
        if (ok && c->index_file)
            std::fprintf(c->index_file, "1\n%d \xAEZusammenfassung Nachweis\xAF\n0 \xAE%s\xAF\n-1\n",
                         index_code(3, nwdata), name);
    }
    Close_Check_Page();
    Step_Progress_Bar(0);
    caption(0, "");
    caption(1, "");
    caption(2, "");
    Free_Nachweis_Result(c->node_accumulator);
    c->node_accumulator = nullptr;
    return 1;
}

int Write_Group_Summary_Page(NachweisGruppeResult* s)
{
    ExtrRunContext* c = ctx();
    if (!s) return 1;
    // A suppressed summary page still leaves the points' own summaries in
    // the detail and export protocols.
    FILE* page = suppressed(nullptr, 0) ? nullptr : Open_Workfile("DADE.QXB", append_mode() ? "a" : "w");
    Step_Progress_Bar(0);
    caption(0, "Zusammenfassung");
    caption(1, "Die Ergebnisse werden geschrieben");
    if (page) {
        if (!append_mode()) Write_Page_Header(page, nullptr, 0);
        int n;
        const SourceRef* map = column_map(false, 8, 0, &n);
        int row = First_Page_Row_Number();
        for (int i = 0; i < c->points.count && i < s->n_points; ++i) {
            const int times = (has_raw(i) && c->points.raw_id[i] < 0) ? 1 : 2;
            for (int t = 0; t < times; ++t)
                Write_Summary_Row(page, row++, s->flags[i], map, n, s->values + size_t(i) * s->stride);
        }
        close_page(page);
    }
    for (int ch = 0; ch < 2; ++ch) {
        const ProtocolChannel& pc = ch ? c->export_ : c->detail;
        const ExtrChannelHooks& h = ch ? c->hooks.export_hooks : c->hooks.detail_hooks;
        if ((pc.flags & 8) || !h.point_group_summary || !pc.section_file) continue;
        for (int i = 0; i < c->points.count && i < s->n_points; ++i) {
            const int id = ch ? c->points.export_id[i] : c->points.detail_id[i];
            if (id < 0 || !s->flags[i]) continue;
            Open_Section(pc.section_file, id, ch ? pc.part : 0, 100);
            h.point_group_summary(i, s->flags[i], s->values + size_t(i) * s->stride, s->info);
        }
    }
    return 1;
}

int Write_Group_Summary_Page_If_Any(NachweisGruppeResult* s)
{
    return (s && s->has_data) ? Write_Group_Summary_Page(s) : 1;
}

const char* Get_Extr_Caption(int line) { return (line >= 0 && line < 3) ? g_caption[line] : ""; }

const NachweisTyp_Callbacks Extr_Default_Callbacks = {
    Begin_Check_Output,
    Caption_Extremierung,
    Write_Extremierung_Page,
    Caption_Lastkollektiv,
    Write_Lastkollektiv_Page,
    Begin_Lastkollektivgruppe_Output,
    Caption_Gruppen_Lastkollektiv,
    Write_Gruppen_Lastkollektiv_Nodes,
    Write_Lastkollektivgruppe_Page,
    End_Check_Output,
    nullptr,
    Caption_Extremierung_Total,
    Write_Extremierung_Total_Page,
};
