// screen_layout.cpp - the rectangles of the main window and the repaint of
// its panes and status line.
#include "app/screen_layout.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/calc/calc_driver.h"
#include "app/window/palette.h"
#include "app/window/shell_state.h"
#include "app/window/view_panels.h"
#include "brellib/loads/load.h"
#include "brellib/drawing/bands.h"
#include "brellib/drawing/beamdraw.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/drawing/nsearch.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadcase.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/transcript.h"

namespace {

StatusLine g_status = {0, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}};

void Set(int* r, int x0, int y0, int x1, int y1) {
    r[0] = x0, r[1] = y0, r[2] = x1, r[3] = y1;
}

void Fill(const int* r, int colour) {
    const int old = pxFgc(colour);
    pxRect(r[0], r[1], r[2], r[3]);
    pxFgc(old);
}

// The screen cuts a part of the component's layout: the value it had goes
// aside for the save, unless the user set it with the drag just made (then
// the window's value is the user's) or it went aside already.
void Keep_Before_Cut(ShellState& s, int part, int value, int* kept) {
    if ((s.layout_by_user & part) || (s.layout_cut & part)) return;
    *kept = value;
    s.layout_cut |= part;
}

// A part the screen cut before comes back as the component has it, so that
// a window that grows again shows the stored layout; where the screen is
// still too small, the layout cuts it again and keeps it aside again.
void Give_Back_Cut(ShellState& s, int part, int kept, int* value) {
    if (!(s.layout_cut & part)) return;
    *value = kept;
    s.layout_cut &= ~part;
}

}  // namespace

StatusLine& Status_Line() { return g_status; }

void Compute_Screen_Layout() {
    ShellState& s = Shell_State();
    const int W = NPIXEL_X, H = NPIXEL_Y;
    Give_Back_Cut(s, LAYOUT_TREE, s.kept_tree_width, &s.tree_width);
    Give_Back_Cut(s, LAYOUT_SPLIT, s.kept_split_size, &s.split_size);
    int bottom = H - 6;
    if (g_status.count > 0) {
        const int m = g_status.count < STATUS_FIELD_MAX ? g_status.count : STATUS_FIELD_MAX;
        int sum = 0;
        for (int i = 0; i < m; ++i) sum += g_status.widths[i];
        int w[10];
        for (int i = 0; i < m; ++i) w[i] = sum > 0 ? g_status.widths[i] : 10;
        if (sum <= 0) sum = 10 * m;
        const double scale = double(W - 8) / double(sum + 2 * (m - 1));
        int start = 4;
        for (int i = 0; i < m; ++i) {
            int end = int(w[i] * scale + start);
            if (i == m - 1) end = W - 5;
            s.status_fields[i] = StatusField{start, H - 21, end, H - 6};
            start = end + 2;
        }
        bottom = H - 26;
    }

    int L = s.tree_width + 15;
    int tree_x1 = s.tree_width + 3;
    const int main_bottom = g_status.count > 0 ? H - 8 - 20 : H - 8;
    const int d = L + s.min_width / 2 - (W - 26);
    if (d > 0) {
        if (d + 119 < s.tree_width) {
            L -= d;
            tree_x1 -= d;
        } else {
            L -= s.tree_width;
            tree_x1 -= s.tree_width;
            if (s.tree_width > 0) Keep_Before_Cut(s, LAYOUT_TREE, s.tree_width, &s.kept_tree_width);
            s.tree_width = 0;
        }
    }
    Set(s.tree_rect, 4, 43, tree_x1, bottom);
    Set(s.main_rect, L, 45, W - 26, main_bottom);

    const int B = main_bottom, S = s.split_size;
    Set(s.system_rect, L, 45, W - 26, S + 45);
    Set(s.result_rect, L, S + 52, W - 26, B);
    s.system_visible = S + 52 > 84;
    if (!s.system_visible) s.result_rect[1] = 51;
    s.result_visible = B - 39 > s.result_rect[1];
    if (!s.result_visible) {
        s.system_rect[3] = B - 7;
        s.result_rect[1] = B + 1;
    }
    if (S + 45 >= B - 6) {
        Keep_Before_Cut(s, LAYOUT_SPLIT, s.split_size, &s.kept_split_size);
        s.split_size = B - 52;
        s.system_rect[3] = B - 7;
        s.system_visible = B > 84;
        s.result_visible = 0;
        s.result_rect[1] = B + 1;
    }
    s.layout_by_user = 0;
    Set_Prop_Sheet_Screen_Base(1, 1, W - 8, H - 8);
    // The main area goes to the picking layer and the view geometry to the
    // drawn system; the main sheet hands the tree rectangle to the object
    // tree when it is built.
    Init_Pick_Index(s.main_rect[0], s.main_rect[1], s.main_rect[2], s.main_rect[3]);
    Set_Mouse_Area_Views(s.system_rect, s.result_rect);
    Set_System_View_Rect(s.system_rect[0], s.system_rect[1], s.system_rect[2], s.system_rect[3]);
    Set_System_View_Styles(BAND_HEADER_STYLE, BAND_LABEL_STYLE);
    Set_System_View_Geometry();
}

namespace {
std::string g_notice;
}  // namespace

void Set_Status_Notice(const char* text) {
    g_notice = text ? text : "";
    if (!g_notice.empty()) Transcript_Line("status", g_notice.c_str());
    Draw_Status_Field(0, g_notice.empty() ? nullptr : g_notice.c_str());
    pxFlsh();
}

void Draw_Status_Field(int index, const char* text) {
    if (index < 0 || index >= STATUS_FIELD_MAX || index >= g_status.count) return;
    const StatusField& f = Shell_State().status_fields[index];
    const int r[4] = {f.x0, f.y0, f.x1, f.y1};
    Draw_Funny_Area_to_PS(0, r[0], r[1], r[2], r[3], 0);
    Fill(r, BUTTON_CI);
    if (!text) return;
    Pop_RFont(4098);
    const int old = pxFgc(BLACK_CI);
    pxBTxt(r[0] + 4, r[1], r[2], r[3], text, int(std::strlen(text)), 209);
    pxFgc(old);
    Push_RFont();
}

void Repaint_Views(int mask) {
    ShellState& s = Shell_State();
    Purge_Einwirkungen(Current_Einwirkungsgruppe, 0);
    if (mask & REPAINT_FORGET_EXTENTS) Forget_View_Extents();
    if (s.auto_calc) {
        if (s.state_flags & SHELL_REBUILD_SYSTEM) {
            Rebuild_System(1);
            Layout_System_View(1);
            s.state_flags &= ~SHELL_REBUILD_SYSTEM;
            mask |= REPAINT_SYSTEM;   // the new copies get their pick areas as they are drawn
        }
        if (s.state_flags & SHELL_RESULTS_STALE) {
            if (Run_Calculation()) s.state_flags &= ~SHELL_RESULTS_STALE;
            Fill_Result_Selection_List();
            mask |= s.repaint_mask;   // what the calculation asked to be painted anew
        }
    }
    const int old_colour = pxFgc(BLACK_CI);
    const int old_buffer = pxBuff(-1);
    if ((mask & REPAINT_SYSTEM) && s.system_visible) Paint_Pane(0);
    if ((s.state_flags & SHELL_RESULTS_STALE) && s.result_visible) {
        // Nothing to scroll: the slider shows no knob, as on a sheet built
        // afresh, until the next results are laid out.
        if (s.result_slider > 0) Change_Activity_PS(s.result_slider, -1);
        Forget_View_Extent(1);
        Fill(s.result_rect, BACKGROUND_CI);
        Pop_RFont(28);
        pxFgc(BLACK_CI);
        const char* text = "neue Berechnung erforderlich";
        pxBTxt(s.result_rect[0], s.result_rect[1], s.result_rect[2], s.result_rect[3], text, int(std::strlen(text)),
               0xD2);
        Push_RFont();
    } else if ((mask & REPAINT_RESULT) && s.result_visible) {
        Set_Result_Window_Panels(const_cast<ViewPanelSet*>(Selected_Result_Panels()));
        Paint_Pane(1);
    }
    if (g_status.count > 0) {
        Draw_Status_Field(0, g_notice.empty() ? nullptr : g_notice.c_str());
        if (g_status.count > 1) {
            char name[200];
            // stale results have no entry to name: the field follows the edit
            const bool named = s.result_visible && !(s.state_flags & SHELL_RESULTS_STALE) &&
                               Result_Selection_Count() > 0 &&
                               Get_Result_Long_Name(name, sizeof name, s.selected_result);
            Draw_Status_Field(1, named ? name : nullptr);
        }
    }
    pxFlsh();
    pxBuff(old_buffer);
    pxFgc(old_colour);
}
