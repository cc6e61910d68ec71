// bands.cpp - heights and line positions of the bands of the system view
// and of the lane panels of the result window.
#include "brellib/drawing/bands.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/loads/lload.h"
#include "brellib/drawing/loaddraw.h"
#include "brellib/loads/sload.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadcase.h"
#include "kwxlib/ptrarr.h"
#include "platform/device_clip.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/rotation.h"

namespace {

constexpr int kGap = 5;
constexpr int kTitleLine = 6;  // the room a result panel's title needs beyond its slot
constexpr int kPointBand = 25;
constexpr int kFamily1Band = 24;
constexpr int kFamily2Band = 17;

struct Grid {
    int count;
    int flags[504], inner_above[504], outer_above[504], inner_below[504], outer_below[504], line_y[505];
};
Grid g_system, g_result;
int g_groups = 0;
int g_action_top = 0;
int g_view_neg[DRAWN_VIEW_MAX], g_view_pos[DRAWN_VIEW_MAX];

void Clear(Grid &g, int slots) {
    if (slots > 504) slots = 504;
    if (slots < 0) slots = 0;
    g.count = slots;
    std::memset(g.flags, 0, sizeof g.flags);
    std::memset(g.inner_above, 0, sizeof g.inner_above);
    std::memset(g.outer_above, 0, sizeof g.outer_above);
    std::memset(g.inner_below, 0, sizeof g.inner_below);
    std::memset(g.outer_below, 0, sizeof g.outer_below);
    std::memset(g.line_y, 0, sizeof g.line_y);
}

void Raise(int &v, int to) {
    if (to > v) v = to;
}

int Lane_Of(int loadcase_id) {
    const DrawnSystem_Hooks &h = DrawnSystem_Hooks_In_Use();
    int k = h.lane_index ? h.lane_index(loadcase_id) : 0;
    if (k < 0 || k >= Lanes_Per_Row()) k = Lanes_Per_Row() - 1;
    return k;
}

int Loadcase_Id(const Lastfall *lf) { return lf ? lf->header.id : 0; }

bool Copy_Mirrored(int flags) { return (flags & 1) != 0; }

void Add_Line_Extent(Grid &g, int slot, const LineLoad *c) {
    if (slot < 0 || slot >= g.count) return;
    const int family = (c->extent >> 8) & 0xFF;
    const int o1 = c->draw_state[4], o2 = c->draw_state[5], o3 = c->draw_state[6];
    const bool mirrored = Copy_Mirrored(c->draw_state[7]);
    if (family == 1 || family == 6) {
        g.flags[slot] |= 2;
    } else if (family == 2) {
        g.flags[slot] |= 4;
    } else if (family == 3) {
        g.flags[slot] |= 1;
        const int h = std::abs((o1 + o3) / 2);
        if ((o1 + o3 >= 2 && !mirrored) || (o1 + o3 < 2 && mirrored)) Raise(g.inner_above[slot], h);
        else Raise(g.inner_below[slot], h);
    } else {
        const int h = std::abs(o1 - (o2 < o3 ? o2 : o3));
        if (mirrored) Raise(g.outer_above[slot], h);
        else Raise(g.outer_below[slot], h);
    }
}

void Add_Point_Extent(Grid &g, int slot, const PointLoad *c) {
    if (slot < 0 || slot >= g.count) return;
    const int family = (c->draw_code >> 8) & 0xFF;
    const bool mirrored = Copy_Mirrored(c->draw_state[4]);
    if (family == 1) {
        g.flags[slot] |= 8;
    } else if (family == 2 || family == 3) {
        g.flags[slot] |= 1;
        const int v = c->draw_state[2];
        const int h = std::abs(v);
        if ((v >= 1 && !mirrored) || (v < 1 && mirrored)) Raise(g.inner_above[slot], h);
        else Raise(g.inner_below[slot], h);
    } else {
        const int h = std::abs(c->draw_state[3]) + 4;
        if (mirrored) Raise(g.outer_above[slot], h);
        else Raise(g.outer_below[slot], h);
    }
}

// The band of one lane slot of lane row `row`.
void Compute_Lane_Slot(Grid &g, int slot, int row, bool first_visible_of_group, bool *any_visible) {
    int &fl = g.flags[slot];
    if (!fl && !g.outer_above[slot] && !g.outer_below[slot]) return;
    const int a = g.inner_below[slot], b = g.inner_above[slot];
    g.inner_below[slot] = g.inner_above[slot] = 0;
    if (g.outer_above[slot] > 0) g.outer_above[slot] += kGap;
    if (g.outer_below[slot] > 0) g.outer_below[slot] += kGap;
    BandSettings s;
    Get_Lane_Band_Settings(row, 0, &s);
    const double scale = Drawing_Scale_Factor(0);
    const bool sketch = (s.flags & BAND_SKETCH) != 0;
    const int neg = sketch ? Device_Px(scale * View_Negative_Extent(s.sketch_view)) : 0;
    const int pos = sketch ? Device_Px(scale * View_Positive_Extent(s.sketch_view)) : 0;
    const int line_bands = ((fl & 2) ? kGap + kFamily1Band : 0) + ((fl & 4) ? kGap + kFamily2Band : 0);
    const int point_band = (fl & 8) ? kGap + kPointBand : 0;
    if (!(s.flags & BAND_MIRRORED)) {
        const int e = neg < 5 ? 5 : neg, f = pos < 13 ? 13 : pos;
        const int lb = g.outer_below[slot] + line_bands, pa = g.outer_above[slot] + point_band;
        g.outer_below[slot] = s.margin1 + (a - e > lb ? a - e : lb);
        g.outer_above[slot] = s.margin2 + (b - f > pa ? b - f : pa);
        g.inner_below[slot] = e + 4;
        g.inner_above[slot] = f + 4;
    } else {
        const int f = neg < 5 ? 5 : neg, e = pos < 13 ? 13 : pos;
        const int la = g.outer_above[slot] + line_bands, pb = g.outer_below[slot] + point_band;
        g.outer_above[slot] = s.margin1 + (b - f > la ? b - f : la);
        g.outer_below[slot] = s.margin2 + (a - e > pb ? a - e : pb);
        g.inner_above[slot] = f + 4;
        g.inner_below[slot] = e + 4;
        fl |= 0x4000;
    }
    const int sum = g.inner_above[slot] + g.outer_above[slot] + g.inner_below[slot] + g.outer_below[slot];
    if (sum < s.min_height) {
        const int pad = (s.min_height - sum + 1) / 2;
        g.outer_above[slot] += pad;
        g.outer_below[slot] += pad;
    }
    if (s.flags & 0x2000) fl |= 0x8000;
    if (s.label) fl |= Label_Style();
    fl |= first_visible_of_group ? 1 : 0x80001;
    *any_visible = true;
}

bool Visible(const Grid &g, int slot) {
    return g.flags[slot] || g.outer_above[slot] || g.outer_below[slot] || g.inner_above[slot] ||
           g.inner_below[slot];
}

// Line positions over all slots; answers the final y (<= 0).
int Line_Positions(Grid &g, bool system_panel) {
    int y = 0;
    for (int i = 0; i < g.count; ++i) {
        if (!Visible(g, i)) {
            g.line_y[i] = y;
            continue;
        }
        if (g.flags[i] & 0x40000) y -= 8;
        if (g.flags[i] & 0x80000) y -= 8;
        if (g.flags[i] & 0x1000) y -= 8;
        if (g.flags[i] & 0x2000) y -= 16;
        y -= g.outer_above[i] + g.inner_above[i];
        g.line_y[i] = y;
        // A result panel's title stands on the panel's foot, on a line of
        // its own under the label of the first lane.
        if (!system_panel && i == 0 && (g.flags[i] & 0x3000)) y -= kTitleLine;
        y -= g.inner_below[i] + g.outer_below[i];
    }
    if (!system_panel || g_groups > 0) y -= 8;
    g.line_y[g.count] = y;
    return y;
}

int Action_Index(const Einwirkung *e) {
    if (!e || !Current_Einwirkungsgruppe) return -1;
    return Index_of_Einwirkung(Current_Einwirkungsgruppe, e);
}

int View_Band_Height(int v) {
    BandSettings s;
    Get_View_Band_Settings(v, &s);
    int h = s.margin1 + s.margin2 + 21;
    if (s.flags & BAND_SKETCH) {
        const int pos = g_view_pos[v] > 21 ? g_view_pos[v] : 21;
        h = s.margin1 + s.margin2 + g_view_neg[v] + pos;
    }
    if (h < s.min_height) h = s.min_height;
    if (s.label) {
        if (Label_Style() & BAND_LABEL_STYLE) {
            h += 16;
        } else {
            Pop_RFont(0x1002);
            const int w = pxQTxX(s.label) + 17;
            Push_RFont();
            if (w > h) h = w;
        }
    }
    return h;
}

int Result_Layout(bool loadcase) {
    Clear(g_result, Lane_Row_Count() + 2);
    const DrawnSystem_Hooks &h = DrawnSystem_Hooks_In_Use();
    const int result = h.selected_result ? h.selected_result() : 0;
    void *selected = loadcase ? static_cast<void *>(ClcBrel_Get_Loadcase(result))
                              : static_cast<void *>(ClcBrel_Get_Extremierung(result));
    g_result.count = Lane_Row_Count() + 2;
    for (int r = 0; r < Lane_Row_Count(); ++r) {
        Set_Current_Lane_Row(r);
        PtrArr *lines = Lane_Line_Loads(r), *points = Lane_Point_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
            const LineLoad *c = static_cast<const LineLoad *>(Get_PtrArr_Item(lines, i));
            const void *owner = loadcase ? static_cast<const void *>(c->lastfall)
                                         : static_cast<const void *>(c->einwirkung);
            if (selected && owner == selected) Add_LLoad_Band_Extent(c, r);
        }
        for (int i = 0; i < Get_PtrArr_Count(points); ++i) {
            const PointLoad *c = static_cast<const PointLoad *>(Get_PtrArr_Item(points, i));
            const void *owner = loadcase ? static_cast<const void *>(c->lastfall)
                                         : static_cast<const void *>(c->einwirkung);
            if (selected && owner == selected) Add_PLoad_Band_Extent(c, r);
        }
    }
    return Layout_Lane_Bands(Lane_Row_Count() + 1);
}

}  // namespace

void Get_View_Band_Settings(int view, BandSettings *s) {
    if (!s) return;
    *s = BandSettings{0, 0, 0, 12, 15, 0, 0, 0, 0, 0, 0, 0, 98, nullptr, -1};
    const DrawnSystem_Hooks &h = DrawnSystem_Hooks_In_Use();
    if (view >= 0 && view < System_View_Count() && h.view_band_settings) h.view_band_settings(view, s);
}

void Get_Lane_Band_Settings(int row, int lane, BandSettings *s) {
    if (!s) return;
    *s = BandSettings{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 71, nullptr, -1};
    const DrawnSystem_Hooks &h = DrawnSystem_Hooks_In_Use();
    if (row >= 0 && row < Lane_Row_Count() && h.lane_band_settings) h.lane_band_settings(row, lane, s);
    if (s->sketch_view < 0 || s->sketch_view >= System_View_Count()) s->flags &= ~BAND_SKETCH;
}

int Layout_System_Panel(void) {
    Rebuild_System(2);
    Layout_System_View(2);
    Layout_Line_Load_Graphics();
    const int views = System_View_Count();
    int height = 8 * views + 2 + ((Header_Style() & BAND_HEADER_STYLE) ? 8 : 0);
    const double ppm = Get_Pixels_Per_Metre();
    for (int v = 0; v < views; ++v) {
        double neg = 0, pos = 0;
        for (BeamSection *c = View_First_Copy(v); c && c->next; c = c->next) {
            neg = std::fmax(neg, std::fmax(c->ext_neg_start, c->ext_neg_end));
            pos = std::fmax(pos, std::fmax(c->ext_pos_start, c->ext_pos_end));
        }
        g_view_neg[v] = Device_Px(std::fabs(neg) * ppm + 0.5);
        g_view_pos[v] = Device_Px(std::fabs(pos) * ppm + 0.5);
        height += View_Band_Height(v);
    }

    const int rows = Lane_Row_Count();
    const int m = rows + 1;
    int G = Current_Einwirkungsgruppe ? Count_Einwirkungen(Current_Einwirkungsgruppe) : 0;
    if (G * m > 499) G = 500 / m;
    g_groups = G;
    Clear(g_system, G * m);
    for (int r = 0; r < rows; ++r) {
        Set_Current_Lane_Row(r);
        PtrArr *lines = Lane_Line_Loads(r), *points = Lane_Point_Loads(r);
        for (int i = 0; i < Get_PtrArr_Count(lines); ++i) {
            const LineLoad *c = static_cast<const LineLoad *>(Get_PtrArr_Item(lines, i));
            const int g = Action_Index(c->einwirkung);
            if (g < 0 || g >= G) continue;
            Add_Line_Extent(g_system, g * m + r + 1 - Lane_Of(Loadcase_Id(c->lastfall)), c);
        }
        for (int i = 0; i < Get_PtrArr_Count(points); ++i) {
            const PointLoad *c = static_cast<const PointLoad *>(Get_PtrArr_Item(points, i));
            const int g = Action_Index(c->einwirkung);
            if (g < 0 || g >= G) continue;
            Add_Point_Extent(g_system, g * m + r + 1 - Lane_Of(Loadcase_Id(c->lastfall)), c);
        }
    }
    for (int g = 0; g < G; ++g) {
        const int v = g * m;
        g_system.flags[v] |= Header_Style() | 1;
        if (g > 0) g_system.flags[v] |= 0x40000;
        bool any = false;
        for (int r = 0; r < rows; ++r) Compute_Lane_Slot(g_system, v + 1 + r, r, !any, &any);
        if (!any && (g_system.flags[v] & 0x10000)) g_system.flags[v] = (g_system.flags[v] & ~0x10000) | 0x1000;
    }
    const int y = Line_Positions(g_system, true);
    return height - y;
}

int Layout_Lane_Bands(int slots) {
    if (slots > 32) slots = 32;
    g_result.count = slots;
    g_result.flags[0] |= Header_Style() | 1;
    bool any = false;
    for (int s = 1; s < slots; ++s) Compute_Lane_Slot(g_result, s, s - 1, !any, &any);
    if (!any && (g_result.flags[0] & 0x10000)) g_result.flags[0] = (g_result.flags[0] & ~0x10000) | 0x1000;
    const int y = Line_Positions(g_result, false);
    return 8 - y;
}

int Layout_LoadCase_Panel(void) {
    Rebuild_System(2);
    Layout_System_View(2);
    return Result_Layout(true);
}

int Layout_Extremierung_Panel(void) {
    Rebuild_System(2);
    Layout_System_View(2);
    return Result_Layout(false);
}

void Add_LLoad_Band_Extent(const LineLoad *c, int row) {
    if (c) Add_Line_Extent(g_result, row + 1 - Lane_Of(Loadcase_Id(c->lastfall)), c);
}

void Add_PLoad_Band_Extent(const PointLoad *c, int row) {
    if (c) Add_Point_Extent(g_result, row + 1 - Lane_Of(Loadcase_Id(c->lastfall)), c);
}

int Load_Lane_Y(int action, int lane, int *inner_below, int *inner_above) {
    if (action < 0 || action >= g_groups) action = g_groups;
    const int slot = action * (Lane_Row_Count() + 1) + Current_Lane_Row() + 1 - lane;
    if (slot < 0 || slot > g_system.count) return g_action_top;
    if (slot == g_system.count) {
        if (inner_below) *inner_below = 0;
        if (inner_above) *inner_above = 0;
        return g_action_top + g_system.line_y[slot];
    }
    if (inner_below) *inner_below = g_system.inner_below[slot];
    if (inner_above) *inner_above = g_system.inner_above[slot];
    return g_action_top + g_system.line_y[slot];
}

int Load_Lane_Flags(int action, int lane) {
    if (action < 0 || action >= g_groups) action = g_groups;
    const int slot = action * (Lane_Row_Count() + 1) + Current_Lane_Row() + 1 - lane;
    return slot >= 0 && slot < g_system.count ? g_system.flags[slot] : 0;
}

int Result_Lane_Y(int lane, int *inner_below, int *inner_above) {
    const int slot = Current_Lane_Row() + 1 - lane;
    if (slot < 0 || slot >= g_result.count) return g_action_top;
    if (inner_below) *inner_below = g_result.inner_below[slot];
    if (inner_above) *inner_above = g_result.inner_above[slot];
    return g_action_top + g_result.line_y[slot];
}

int Result_Lane_Flags(int lane) {
    const int slot = Current_Lane_Row() + 1 - lane;
    return slot >= 0 && slot < g_result.count ? g_result.flags[slot] : 0;
}

static BandSlot Slot_Of(const Grid &g, int i) {
    if (i < 0 || i > g.count || i >= 504) return BandSlot{0, 0, 0, 0, 0, i >= 0 && i <= g.count ? g.line_y[i] : 0};
    return BandSlot{g.flags[i], g.inner_above[i], g.outer_above[i], g.inner_below[i], g.outer_below[i], g.line_y[i]};
}
BandSlot System_Band_Slot(int slot) { return Slot_Of(g_system, slot); }
BandSlot Result_Band_Slot(int slot) { return Slot_Of(g_result, slot); }
int Laid_Out_Action_Groups(void) { return g_groups; }
int Action_Area_Top(void) { return g_action_top; }
void Set_Action_Area_Top(int y) { g_action_top = y; }
int View_Negative_Extent(int view) { return view >= 0 && view < DRAWN_VIEW_MAX ? g_view_neg[view] : 0; }
int View_Positive_Extent(int view) { return view >= 0 && view < DRAWN_VIEW_MAX ? g_view_pos[view] : 0; }

int SLoad_Is_Original_Load(const PointLoad *load) { return SLoad_Is_Original(load); }
int LLoad_Is_Original_Load(const LineLoad *load) { return LLoad_Is_Original(load); }
