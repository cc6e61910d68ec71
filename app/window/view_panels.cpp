// view_panels.cpp - layout and drawing of the panel columns of the two panes,
// their scroll callbacks, and the panel set of the system view.
#include "app/window/view_panels.h"

#include "app/window/beam_sketch.h"
#include "app/window/palette.h"
#include "app/window/shell_state.h"
#include "brellib/drawing/bands.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/drawing/sysview.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

// The state of the module: what the two panes' columns were laid out for.
struct PanelState {
  int cached[2] = {6, 6};                       // extent each pane was laid out for
  int strip0 = -100000, strip1 = 100000;        // strip of a scrolled pane that is redrawn
  ViewPanelSet *result_set = nullptr;           // the result window's panel set
};
PanelState g_panels;

void Draw_System(int x0, int y0, int x1, int y1) { Draw_System_Panel(x0, y0, x1, y1); }

ViewPanel g_system_panels[3] = {
    {-1, 65, 0, 0, Draw_System, Layout_System_Panel},
    {1, 80, 0, 0, Draw_Beam_Sketch_XY, Size_Beam_Sketch_XY},
    {1, 80, 0, 0, Draw_Beam_Sketch_XZ, Size_Beam_Sketch_XZ},
};
ViewPanelSet g_system_set = {g_system_panels, 3, nullptr, nullptr};

int *Scroll_Of(int pane) {
    ShellState &s = Shell_State();
    return pane == 0 ? &s.system_scroll : &s.result_scroll;
}
const int *Rect_Of(int pane) {
    ShellState &s = Shell_State();
    return pane == 0 ? s.system_rect : s.result_rect;
}
ViewPanelSet *Set_Of(int pane) { return pane == 0 ? System_View_Panels() : Result_Window_Panels(); }

void Dashed(int x, int y0, int y1, int rotate) {
    unsigned pattern = 0x8888;
    rotate &= 7;
    if (rotate) pattern = ((pattern << rotate) | (pattern >> (16 - rotate))) & 0xFFFF;
    pxSULn(pattern);
    pxSLn(1);
    pxLine(x, y0, x, y1);
}

// Draws the panels of a set clipped to the strip y0..y1 of the pane.
void Draw_Set(int pane, ViewPanelSet *set, int y0, int y1) {
    const int *r = Rect_Of(pane);
    const int scroll = *Scroll_Of(pane);
    if (!set || (set->check && !set->check(set, scroll, r[0], y0, r[2], y1))) {
        const int old = pxFgc(BACKGROUND_CI);
        pxRect(r[0], y0, r[2], y1);
        pxFgc(old);
        return;
    }
    Layout_View_Panels(pane, set->count, set->panels);
    g_panels.strip0 = y0, g_panels.strip1 = y1;
    Draw_View_Panels(set->count, set->panels, *Scroll_Of(pane), r[0], r[1], r[2], r[3]);
    g_panels.strip0 = -100000, g_panels.strip1 = 100000;
    if (set->after) set->after(set, *Scroll_Of(pane), r[0], y0, r[2], y1);
}

void Scroll_Pane(int pane, int scroll_y, int x0, int y0, int x1, int y1) {
    int *stored = Scroll_Of(pane);
    if (scroll_y == *stored) return;
    const int delta = scroll_y - *stored;
    *stored = scroll_y;
    ShellState &s = Shell_State();
    const bool shown = pane == 0 ? s.system_visible : s.result_visible;
    ViewPanelSet *set = Set_Of(pane);
    if (!shown || !set) return;
    const int old_colour = pxQFgc(), old_buffer = pxBuff(-1);
    const int h = y1 - y0 + 1;
    if (delta > -h && delta < h) {
        int rot[6];
        pxQRotation(rot);
        pxSetRotation(PX_UNIT_ROTATION);
        pxRotMove(x0, y0, x1, y1, 0, -delta);
        pxSetRotation(rot);
        if (delta > 0) Draw_Set(pane, set, y1 - delta + 1, y1);
        else Draw_Set(pane, set, y0, y0 - delta - 1);
    } else {
        Draw_Set(pane, set, y0, y1);
    }
    pxBuff(old_buffer);
    pxFgc(old_colour);
}

}  // namespace

ViewPanelSet *System_View_Panels(void) { return &g_system_set; }
void Set_Result_Window_Panels(ViewPanelSet *set) { g_panels.result_set = set; }
ViewPanelSet *Result_Window_Panels(void) { return g_panels.result_set; }
void Forget_View_Extents(void) { g_panels.cached[0] = g_panels.cached[1] = 6; }
void Forget_View_Extent(int pane) {
    if (pane == 0 || pane == 1) g_panels.cached[pane] = 6;
}
int Cached_View_Extent(int pane) { return pane == 0 || pane == 1 ? g_panels.cached[pane] : 0; }

void Layout_View_Panels(int pane, int count, ViewPanel *panels) {
    int p = VIEW_PANEL_GAP;
    for (int i = 0; i < count; ++i) {
        ViewPanel &v = panels[i];
        if (v.kind == 0 && v.extent_fct) {
            v.extent = 0;
            continue;
        }
        if (v.extent_fct) v.extent = v.extent_fct();
        v.start = p;
        v.end = p + v.extent;
        if (v.extent > 0) p = v.end + VIEW_PANEL_GAP;
    }
    if (pane < 0 || pane > 1 || p == g_panels.cached[pane]) return;
    ShellState &s = Shell_State();
    const int *r = Rect_Of(pane);
    const int height = r[3] - r[1];
    int *scroll = Scroll_Of(pane);
    if (*scroll + height >= p) *scroll = p - height - 1;
    if (*scroll < 0) *scroll = 0;
    const int area = pane == 0 ? s.system_scroll_area : s.result_scroll_area;
    const int slider = pane == 0 ? s.system_slider : s.result_slider;
    if (area > 0) {
        Resize_Origin_of_Scrollable_Area_PS(area, 10, p);
        Set_Scrollable_Area_PS(area, 0, *scroll);
    }
    if (slider > 0) Change_Activity_PS(slider, height < p ? 1 : -1);
    g_panels.cached[pane] = p;
}

void Draw_View_Panels(int count, ViewPanel *panels, int scroll, int x0, int y0, int x1, int y1) {
    Free_Released_Handles();
    int cx0, cy0, cx1, cy1;
    pxQVwp(&cx0, &cy0, &cx1, &cy1);
    const int origin = y0 - scroll;
    if (g_panels.strip0 > y0) y0 = g_panels.strip0;
    if (g_panels.strip1 < y1) y1 = g_panels.strip1;
    pxView(x0, y0, x1, y1);
    const int old = pxFgc(BACKGROUND_CI);
    pxRect(x0, y0, x1, y1);
    const int fx0 = x0 + VIEW_PANEL_GAP, fx1 = x1 - VIEW_PANEL_GAP;
    for (int i = 0; i < count; ++i) {
        ViewPanel &v = panels[i];
        if (v.kind == 0 || v.extent <= 0) continue;
        const int top = origin + v.start, bottom = origin + v.end;
        const bool outside = bottom < y0 || top > y1;
        if (v.kind > 0 && outside) continue;
        if (!outside) {
            pxFgc(BLACK_CI);
            pxSULn(0x1111);
            pxSLn(1);
            if (top >= y0 && top <= y1) pxLine(fx0, top, fx1, top);
            if (bottom >= y0 && bottom <= y1) pxLine(fx0, bottom, fx1, bottom);
            const int from = top > y0 ? top : y0;
            const int rotate = top < y0 ? (y0 - top) % 8 : 0;
            Dashed(fx0, from, bottom, rotate);
            Dashed(fx1, from, bottom, rotate);
            pxSLn(0);
        }
        if (v.draw) v.draw(fx0, top, fx1, bottom);
    }
    pxFgc(old);
    pxView(cx0, cy0, cx1, cy1);
}

void Scroll_System_View(int, int scroll_y, int x0, int y0, int x1, int y1, void *) {
    Scroll_Pane(0, scroll_y, x0, y0, x1, y1);
}
void Scroll_Result_Window(int, int scroll_y, int x0, int y0, int x1, int y1, void *) {
    Scroll_Pane(1, scroll_y, x0, y0, x1, y1);
}

void Paint_Pane(int pane) {
    const int *r = Rect_Of(pane);
    Draw_Set(pane, Set_Of(pane), r[1], r[3]);
}
