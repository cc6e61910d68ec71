// pane_drag.cpp - splitter drag, tree width drag and the mouse in a view.
#include "app/pane_drag.h"

#include <algorithm>

#include "app/window/palette.h"
#include "app/window/shell_state.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/drawing/nsearch.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/uiutil.h"

namespace {

int g_splitter_cursor = 0, g_tree_cursor = 0;

// Waits for the next mouse message of a drag; false when the drag is over.
bool Next_Drag_Step() {
    if (!M_LEFT) return false;
    const int msg = GetKWXMessage(KWX_MSG_MOUSE_MOVE | KWX_MSG_LEFT_UP);
    if (msg == KWX_MSG_TIMER && KWXUI_Input_Used_Up()) return false;
    return true;
}

void Grip_Lines(int x0, int x1, int top) {
    const int colours[6] = {BLACK_CI, GetKWXColor(-3), GetKWXColor(-1), GetKWXColor(-4), GetKWXColor(-2), BLACK_CI};
    for (int i = 0; i < 6; ++i) {
        pxFgc(colours[i]);
        pxLine(x0, top - 1 - i, x1, top - 1 - i);
    }
}

}  // namespace

void Draw_Splitter(int keep) {
    ShellState &s = Shell_State();
    const int old = pxFgc(BLACK_CI);
    Grip_Lines(s.result_rect[0], s.result_rect[2], s.result_rect[1]);
    pxFgc(old);
    if (!keep) {
        if (g_splitter_cursor > 0) Free_SpecMouseLayout_Area_PS(g_splitter_cursor);
        g_splitter_cursor =
            Create_SpecMouseLayout_Area_PS(s.result_rect[0], s.result_rect[1] - 10, s.result_rect[2], s.result_rect[1] - 1, 14, 1);
    }
}

void Drag_Splitter_Stacked(void) {
    ShellState &s = Shell_State();
    const int top = s.system_rect[1], bottom = s.result_rect[3];
    const int x0 = s.result_rect[0], x1 = s.result_rect[2];
    int grip = s.result_rect[1];
    while (Next_Drag_Step()) {
        const int a = std::clamp(M_YPOS - top, 6, bottom - top + 1);
        if (top + a == grip) continue;
        const int old = pxFgc(BACKGROUND_CI);
        pxRect(x0, grip - 7, x1, grip - 1);
        pxFgc(old);
        grip = top + a;
        Grip_Lines(x0, x1, grip);
        pxFlsh();
    }
    if (s.system_slider > 0) Change_Activity_PS(s.system_slider, -1);
    if (s.result_slider > 0) Change_Activity_PS(s.result_slider, -1);
    if (top + 39 >= grip) {
        // the system view goes: its drawing data with it
        Invalidate_System_Graphics();
        grip = top + 6;
    }
    // The new split; the screen layout decides which panes are shown and
    // the main sheet is built anew around them.
    s.split_size = grip - top - 7;
    s.layout_cut &= ~LAYOUT_SPLIT;
    s.layout_by_user |= LAYOUT_SPLIT;
    s.repaint_mask |= 0xF;
    s.relayout = 1;
}

void Draw_Tree_Width_Bar(void) {
    ShellState &s = Shell_State();
    const int x0 = s.tree_rect[2] + 1, x1 = x0 + 10, y0 = s.tree_rect[1], y1 = s.tree_rect[3];
    const int old = pxFgc(GetKWXColor(-4));
    pxRect(x0, y0, x1, y1);
    pxFgc(GetKWXColor(-2));
    pxLine(x0, y0, x0, y1);
    pxFgc(GetKWXColor(-3));
    pxLine(x1 - 1, y0, x1 - 1, y1);
    pxFgc(BLACK_CI);
    pxLine(x1, y0, x1, y1);
    pxFgc(GetKWXColor(-1));
    pxLine(x0 + 1, y0, x1 - 2, y0);
    pxFgc(old);
    if (g_tree_cursor > 0) Free_SpecMouseLayout_Area_PS(g_tree_cursor);
    g_tree_cursor = Create_SpecMouseLayout_Area_PS(x0, y0, x1, y1, 16, 1);
}

int Drag_Tree_Width(void) {
    ShellState &s = Shell_State();
    const int left = s.tree_rect[0], y0 = s.tree_rect[1], y1 = s.tree_rect[3];
    int marker = -1;
    const int mode = pxSBop(3);
    const int old = pxFgc(WHITE_CI);
    while (Next_Drag_Step()) {
        if (marker >= 0) pxFrame(marker, y0, marker + 10, y1);   // exclusive or: takes the last one away
        marker = std::max(M_XPOS, left);
        pxFrame(marker, y0, marker + 10, y1);
        pxFlsh();
    }
    if (marker >= 0) pxFrame(marker, y0, marker + 10, y1);
    pxSBop(mode);
    pxFgc(old);
    const int d = std::max(0, M_XPOS - left);
    return d * 2 < 119 ? 0 : std::max(d, 120);
}

void Track_View_Mouse(const int rect[4], int pane) {
    const int px = M_XPOS, py = M_YPOS;
    int x = px, y = py;
    bool rubber = false;
    while (!rubber && Next_Drag_Step()) {
        x = M_XPOS, y = M_YPOS;
        if (std::abs(x - px) > 8 || std::abs(y - py) > 8) rubber = true;
    }
    if (rubber) {
        Push_Mouse_Move_Restriction(rect[0], rect[1], rect[2], rect[3]);
        Drag_Rubber_Box(px, py, &x, &y);
        Pop_Mouse_Move_Restriction();
        if (Pick_In_Rect(px, py, x, y, pane)) Shell_State().tree_flags |= TREE_REDRAW_MARKS;
    } else if (Pick_At(px, py, pane)) {
        Shell_State().tree_flags |= TREE_REDRAW_MARKS;
    }
}
