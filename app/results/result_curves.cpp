// result_curves.cpp - the result-component descriptor tables of the five
// result kinds and the curve panels drawn from them: one component of the
// selected item, the minimum and maximum of an envelope, one component of a
// load case, the envelope of an action.  Quantities of one link group share
// one value span.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/results/brelplot.h"
#include "app/checkrun/member_check_run.h"
#include "app/results/result_panels.h"
#include "brellib/loads/load.h"
#include "brellib/results/result_item.h"
#include "kalkextr/store/appresult.h"

namespace {

struct Base {
    const char* caption;
    const char* unit;
    int flags;
    int link;
};

// The 39 base quantities (code page 850 symbols: 0xDA rotation, 0xD2 twist,
// 0xC1 and 0xD3 the section's main axes, 0xE5 sigma, 0xD0 the bedding
// bimoment, 0x89 degrees, 0x94 o umlaut).
const Base kBase[ACTION_TABLE_SIZE] = {
    {"ux: Verschiebung in x-Richtung", "mm", 0x6020, -1},
    {"uy: Durchbiegung in y-Richtung", "mm", 0x6021, 1},
    {"uz: Durchbiegung in z-Richtung", "mm", 0x6021, 1},
    {"\xDAx: Verdrehung um die x-Achse", "\x89", 0x6020, -1},
    {"\xDAy: Verdrehung um die y-Achse", "\x89", 0x6021, 4},
    {"\xDAz: Verdrehung um die z-Achse", "\x89", 0x6020, 4},
    {"\xD2x: Verwindung um die x-Achse", "\x89/m", 0x6020, -1},
    {"N: Normalkraft in l-Richtung", "kN", 0x6020, -1},
    {"V\xC1: Querkraft in \xC1-Richtung", "kN", 0x6021, 8},
    {"V\xD3: Querkraft in \xD3-Richtung", "kN", 0x6021, 8},
    {"T: Torsionsmoment um die l-Achse", "kNm", 0x6020, -1},
    {"M\xC1: Moment um die \xC1-Achse", "kNm", 0x6021, 11},
    {"M\xD3: Moment um die \xD3-Achse", "kNm", 0x6020, 11},
    {"B: W\x94lbbimoment bzgl. der l-Achse", "kNm2", 0x6020, -1},
    {"Tt: St. Venant'sches Torsionsmoment", "kNm", 0x6020, 14},
    {"Tw: Torsionsmoment aus W\x94lbkraft", "kNm", 0x6020, 14},
    {"T\xE5: Wagner-Torsionsmoment", "kNm", 0x6020, 14},
    {"K\xE5: Wagner-Koeffizient", "kNm2", 0x6020, -1},
    {"uX: Verschiebung in X-Richtung", "mm", 0x6020, -1},
    {"uY: Durchbiegung in Y-Richtung", "mm", 0x6021, 19},
    {"uZ: Durchbiegung in Z-Richtung", "mm", 0x6021, 19},
    {"\xDAX: Verdrehung um die X-Achse", "\x89", 0x6020, -1},
    {"\xDAY: Verdrehung um die Y-Achse", "\x89", 0x6021, 22},
    {"\xDAZ: Verdrehung um die Z-Achse", "\x89", 0x6021, 22},
    {"\xD2X: Verwindung um die X-Achse", "\x89/m", 0x6020, -1},
    {"FX: Schnittkraft in X-Richtung", "kN", 0x6020, -1},
    {"FY: Schnittkraft in Y-Richtung", "kN", 0x6021, 26},
    {"FZ: Schnittkraft in Z-Richtung", "kN", 0x6021, 26},
    {"MX: Moment um die X-Achse", "kNm", 0x6020, -1},
    {"MY: Moment um die Y-Achse", "kNm", 0x6021, 29},
    {"MZ: Moment um die Z-Achse", "kNm", 0x6020, 29},
    {"BX: W\x94lbbimoment bzgl. der X-Achse", "kNm2", 0x6020, -1},
    {"bfx: Bettungskraft in x-Richtung", "kN/m", 0x6020, -1},
    {"bfy: Bettungskraft in y-Richtung", "kN/m", 0x6021, 33},
    {"bfz: Bettungskraft in z-Richtung", "kN/m", 0x6021, 33},
    {"bmx: Einspannmoment um die x-Achse", "kNm/m", 0x6020, -1},
    {"bmy: Einspannmoment um die y-Achse", "kNm/m", 0x6021, 36},
    {"bmz: Einspannmoment um die z-Achse", "kNm/m", 0x6020, 36},
    {"bm\xD0", "kNm2/m", 0x6020, -1},
};

// The ten check quantities (0xE7 tau).
const Base kCheck[10] = {
    {"min \xE5: min. elastische Randspannung", "MN/m2", 0x6020, 1},
    {"max \xE5: max. elastische Randspannung", "MN/m2", 0x6020, 1},
    {"\xE5" "el: elastische Nachweisspannung", "MN/m2", 0x6022, 4},
    {"\xE7: max. elastische Schubspannung", "MN/m2", 0x6022, 4},
    {"\xE5V: max. elastische Vergleichsspannung", "MN/m2", 0x6022, 4},
    {"U\xE5,el: elastische Querschnittsausnutzung", nullptr, 0x6022, 9},
    {"U\xE5,pl: plastische Querschnittsausnutzung", nullptr, 0x6022, 9},
    {"c/t 0-0: vorh(c/t)/grenz(c/t), beidseitig gelenkig", nullptr, 0x6022, 9},
    {"c/t --0: vorh(c/t)/grenz(c/t), einseitig gelenkig", nullptr, 0x6022, 9},
    {"U: Ausnutzung", nullptr, 0x6022, 9},
};

ResultComponentDesc desc(int component, const Base& b, int link) {
    return ResultComponentDesc{component, b.flags, link, b.caption, b.unit, 1.0};
}

// "min uY: min. Durchbiegung in Y-Richtung" from the base caption.
std::string prefixed(const char* word, const char* caption) {
    const std::string c = caption;
    const size_t colon = c.find(": ");
    if (colon == std::string::npos) return std::string(word) + " " + c;
    return std::string(word) + " " + c.substr(0, colon) + ": " + word + ". " + c.substr(colon + 2);
}

struct Tables {
    ResultComponentDesc action[ACTION_TABLE_SIZE];
    ResultComponentDesc collective[COLLECTIVE_TABLE_SIZE];
    ResultComponentDesc envelope[ENVELOPE_TABLE_SIZE];
    ResultComponentDesc loadcase[LOADCASE_TABLE_SIZE];
    ResultComponentDesc summary[SUMMARY_TABLE_SIZE];
    std::deque<std::string> texts;    // the built captions, kept for the run

    Tables() {
        for (int k = 0; k < ACTION_TABLE_SIZE; ++k) {
            action[k] = desc(k, kBase[k], kBase[k].link);
            collective[k] = desc(k, kBase[k], kBase[k].link);
        }
        action[16].component = action[17].component = -1;
        collective[23].plot_flags = 0x6020;
        for (int i = 0; i < 10; ++i) {
            collective[39 + i] = desc(39 + i, kCheck[i], kCheck[i].link + 39);
            envelope[78 + i] = desc(78 + i, kCheck[i], kCheck[i].link + 78);
        }
        static const int kOwnLink[] = {0, 3, 6, 7, 10, 13, 17};
        for (int k = 0; k < ACTION_TABLE_SIZE; ++k) {
            int link = kBase[k].link;
            for (int own : kOwnLink)
                if (own == k) link = k;
            texts.push_back(prefixed("min", kBase[k].caption));
            envelope[k] = desc(k, kBase[k], link);
            envelope[k].caption = texts.back().c_str();
            texts.push_back(prefixed("max", kBase[k].caption));
            envelope[k + 39] = desc(k + 39, kBase[k], link);
            envelope[k + 39].caption = texts.back().c_str();
        }
        envelope[23].plot_flags = envelope[62].plot_flags = 0x6020;
        for (int k = 0; k < 16; ++k) loadcase[k] = desc(k, kBase[k], kBase[k].link);
        for (int k = 16; k < 24; ++k) loadcase[k] = ResultComponentDesc{-1, 0x6020, -1, nullptr, nullptr, 1.0};
        loadcase[24] = desc(-1, kBase[16], -1);
        loadcase[25] = desc(-1, kBase[17], -1);
        for (int k = 18; k < ACTION_TABLE_SIZE; ++k)
            loadcase[k + 8] = desc(k + 8, kBase[k], kBase[k].link < 0 ? -1 : kBase[k].link + 8);
        for (int i = 0; i < SUMMARY_TABLE_SIZE; ++i) {
            summary[i] = desc(i, kCheck[5 + i], 4);
            summary[i].plot_flags = 0x6022;
            summary[i].unit = nullptr;
        }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// The x positions of a block's points, gathered when the block keeps more
// than one double per point.
std::vector<double> g_positions;

const ResultTableItem* selected_item() {
    const ResultTableItem* item = Selected_Result_Object();
    if (!item || item->kind != RESULT_ITEM_KIND || !item->values || !item->values->blocks[0] ||
        !item->values->table)
        return nullptr;
    return item;
}

// The common span of a table's link group over all of the table's entries
// (the load-case and action panels widen over their whole tables).
void widen(const ResultBlock* block, int icase, int own, int link, const ResultComponentDesc* table, int count,
           int columns_per_entry, double* min, double* max) {
    ResultFamily f;
    if (!Block_Result_Family(block, icase, &f)) return;
    double span = 0.02;
    for (int i = 0; i < count; ++i) {
        const ResultComponentDesc& d = table[i];
        if (d.link != link || d.component < 0) continue;
        const int columns[2] = {d.component, d.component + 39};
        double lo = 0, hi = 0;
        Result_Curve_Range(&f, 0, columns_per_entry, columns, d.factor, &lo, &hi);
        if (d.component == own) {
            if (lo < *min) *min = lo;
            if (hi > *max) *max = hi;
        }
        if (hi - lo > span) span = hi - lo;
    }
    const double extra = span - (*max - *min);
    if (extra > 0) {
        *max += extra / 2;
        *min -= extra / 2;
    }
}

void draw_curves(const ResultBlock* block, int icase, const ResultComponentDesc* table, int count, int entry,
                 int curves, const char* caption, int x0, int y0, int x1, int y1) {
    if (!block || entry < 0 || entry >= count) return;
    const ResultComponentDesc& d = table[entry];
    if (d.component < 0) return;
    double min = -0.01, max = 0.01;
    if (d.link >= 0) widen(block, icase, d.component, d.link, table, count, curves, &min, &max);
    ResultFamily f;
    if (!Block_Result_Family(block, icase, &f)) return;
    const int columns[2] = {d.component, d.component + 39};
    Draw_Result_Curve_Panel(&f, 0, x0, y0, x1, y1, d.plot_flags | (curves == 2 ? 4 : 0),
                            caption ? caption : d.caption, d.unit, curves, columns, d.factor, min, max);
}

// One draw operation per bound entry.
template <int E>
void item_row(int x0, int y0, int x1, int y1) { Draw_Item_Curve_Panel(E, x0, y0, x1, y1); }

template <int A, int B>
void minmax_row(int x0, int y0, int x1, int y1) {
    static const std::string caption = prefixed("extr", kBase[A % 39].caption);
    Draw_MinMax_Curve_Panel(A, B, caption.c_str(), x0, y0, x1, y1);
}

template <int A, int B>
void stress_row(int x0, int y0, int x1, int y1) {
    Draw_MinMax_Curve_Panel(A, B, "extr \xE5: extr. elastische Randspannungen", x0, y0, x1, y1);
}

template <int E>
void loadcase_row(int x0, int y0, int x1, int y1) { Draw_LoadCase_Curve_Panel(E, x0, y0, x1, y1); }

template <int E>
void action_row(int x0, int y0, int x1, int y1) { Draw_Action_Curve_Panel(E, x0, y0, x1, y1); }

template <template <int> class Op, size_t... I>
PanelDrawFn pick(int e, std::index_sequence<I...>) {
    static const PanelDrawFn fns[] = {Op<int(I)>::fn...};
    return e >= 0 && e < int(sizeof...(I)) ? fns[e] : nullptr;
}

template <int E> struct ItemOp { static constexpr PanelDrawFn fn = item_row<E>; };
template <int E> struct LoadCaseOp { static constexpr PanelDrawFn fn = loadcase_row<E>; };
template <int E> struct ActionOp { static constexpr PanelDrawFn fn = action_row<E>; };
// Min/max of an envelope: entries k and k + 39, and of the stress pair.
template <int E> struct EnvelopeOp { static constexpr PanelDrawFn fn = minmax_row<E, E + 39>; };

}  // namespace

const ResultComponentDesc* Action_Result_Table() { return tables().action; }
const ResultComponentDesc* Collective_Result_Table() { return tables().collective; }
const ResultComponentDesc* Envelope_Result_Table() { return tables().envelope; }
const ResultComponentDesc* LoadCase_Result_Table() { return tables().loadcase; }
const ResultComponentDesc* Summary_Result_Table() { return tables().summary; }

bool Block_Result_Family(const ResultBlock* b, int icase, ResultFamily* out) {
    if (!b || !b->values || icase < 0 || icase >= b->n_case || b->n_point <= 0) return false;
    const double* x = b->point_values;
    if (b->n_pdbl != 1) {
        g_positions.assign(size_t(b->n_point), 0.0);
        for (int p = 0; p < b->n_point && b->point_values; ++p) g_positions[size_t(p)] = b->point_values[long(p) * b->n_pdbl];
        x = g_positions.data();
    }
    *out = ResultFamily{x, b->values + long(icase) * b->case_stride, b->n_point, b->row_stride, 1};
    return x != nullptr;
}

void Widen_Range_To_Link_Group(const ResultBlock* block, int icase, int own, int link,
                               const ResultComponentDesc* table, int count, double* min, double* max) {
    widen(block, icase, own, link, table, count, 1, min, max);
}

void Draw_Item_Curve_Panel(int entry, int x0, int y0, int x1, int y1) {
    const ResultTableItem* item = selected_item();
    if (!item) return;
    const ResultItemValues* v = item->values;
    draw_curves(v->blocks[0], v->case_index, v->table, v->desc_count, entry, 1, nullptr, x0, y0, x1, y1);
}

void Draw_LoadCase_Curve_Panel(int entry, int x0, int y0, int x1, int y1) {
    draw_curves(Get_Member_Loadcase_Block(), Selected_Result_Number(), tables().loadcase, LOADCASE_TABLE_SIZE,
                entry, 1, nullptr, x0, y0, x1, y1);
}

void Draw_Action_Curve_Panel(int entry, int x0, int y0, int x1, int y1) {
    draw_curves(Get_Member_Extremes_Block(), Selected_Result_Number(), tables().action, ACTION_TABLE_SIZE, entry,
                2, nullptr, x0, y0, x1, y1);
}

void Draw_MinMax_Curve_Panel(int a, int b, const char* caption, int x0, int y0, int x1, int y1) {
    const ResultTableItem* item = selected_item();
    if (!item) return;
    const ResultItemValues* v = item->values;
    if (a < 0 || b < 0 || a >= v->desc_count || b >= v->desc_count) return;
    const ResultComponentDesc& da = v->table[a];
    const ResultComponentDesc& db = v->table[b];
    if (da.component < 0 || db.component < 0) return;
    double min = -0.01, max = 0.01;
    if (da.link >= 0) Widen_Range_To_Link_Group(v->blocks[0], v->case_index, da.component, da.link, v->table,
                                                v->desc_count, &min, &max);
    ResultFamily f;
    if (!Block_Result_Family(v->blocks[0], v->case_index, &f)) return;
    const int columns[2] = {da.component, db.component};
    Draw_Result_Curve_Panel(&f, 0, x0, y0, x1, y1, da.plot_flags | 4, caption, da.unit, 2, columns, da.factor,
                            min, max);
}

PanelDrawFn Item_Curve_Panel(int entry) {
    return pick<ItemOp>(entry, std::make_index_sequence<ENVELOPE_TABLE_SIZE>());
}
PanelDrawFn MinMax_Curve_Panel(int min_entry, int max_entry) {
    if (max_entry != min_entry + 39) return nullptr;
    return pick<EnvelopeOp>(min_entry, std::make_index_sequence<ACTION_TABLE_SIZE>());
}
PanelDrawFn Stress_MinMax_Curve_Panel(int min_entry, int max_entry) {
    if (min_entry == 78 && max_entry == 79) return stress_row<78, 79>;
    if (min_entry == 39 && max_entry == 40) return stress_row<39, 40>;
    return nullptr;
}
PanelDrawFn LoadCase_Curve_Panel(int entry) {
    return pick<LoadCaseOp>(entry, std::make_index_sequence<LOADCASE_TABLE_SIZE>());
}
PanelDrawFn Action_Curve_Panel(int entry) {
    return pick<ActionOp>(entry, std::make_index_sequence<ACTION_TABLE_SIZE>());
}
