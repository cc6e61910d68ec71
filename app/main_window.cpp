// main_window.cpp - the main sheet, its loop and the dispatch of its codes.
#include "app/main_window.h"
#include "app/input/options_sheet.h"
#include "app/sections/ctrlpt_dialog.h"
#include "app/objtree/object_popups.h"
#include "app/objtree/objtree.h"

#include <cstdlib>

#include "app/calc/calc_driver.h"
#include "app/outlist/display_options.h"
#include "app/input/input_file.h"
#include "app/outlist/outlist_print.h"
#include "app/outlist/print_options.h"
#include "app/screen_layout.h"
#include "app/pane_drag.h"
#include "app/objtree/selection.h"
#include "app/window/shell_state.h"
#include "app/window/view_panels.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/loads/load.h"
#include "platform/ui_runtime/kwxui.h"
#include "platform/ui_runtime/script_status.h"

namespace {

bool g_first_run = true;

// The drawn copies of the system follow the model after an edit; a load or
// a node that an edit freed is no longer drawn through a stale copy.  The
// copies take their pick areas with them, so the system view is painted
// anew: what is shown is what a click can reach.
void Rebuild_Drawn_System_If_Needed() {
    ShellState& s = Shell_State();
    if (s.state_flags & SHELL_REBUILD_SYSTEM) {
        Rebuild_System(1);
        Layout_System_View(1);
        s.state_flags &= ~SHELL_REBUILD_SYSTEM;
        s.repaint_mask |= REPAINT_SYSTEM;
    }
}

void Recalculate() {
    ShellState& s = Shell_State();
    Rebuild_Drawn_System_If_Needed();
    if ((s.state_flags & SHELL_RESULTS_STALE) && Run_Calculation()) s.state_flags &= ~SHELL_RESULTS_STALE;
    Fill_Result_Selection_List();
    s.repaint_mask |= REPAINT_RESULT;
}

void Update_Result_List_Activity() {
    ShellState& s = Shell_State();
    if (s.result_list < 0) return;
    const bool active = s.result_visible && !(s.state_flags & SHELL_RESULTS_STALE) &&
                        Stringlist_Count_of_PS(s.result_list) > 0;
    Change_Activity_PS(s.result_list, active ? 1 : -1);
}

void Update_Calc_Button() {
    ShellState& s = Shell_State();
    if (s.calc_button >= 0) Change_Activity_PS(s.calc_button, (s.state_flags & SHELL_RESULTS_STALE) ? 1 : -1);
}

void Build_Main_Sheet() {
    ShellState& s = Shell_State();
    const int buffer = pxBuff(-1);
    const int visible = msVisi(-1);
    if (g_first_run) {
        s.mouse_x = (NPIXEL_X - 1) / 2;
        s.mouse_y = (NPIXEL_Y - 1) / 2;
        g_first_run = false;
    }
    Set_NoFrameFlag_to_Next_PropSheet();
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int old = pxFgc(GetKWXColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(old);
    // Room for the mouse areas that every drawn span, node, title and load adds.
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 5000, -2);
    // Esc on the main window ends the edit with a code of its own, which
    // changes nothing (the selection goes by the deselect button).
    Set_Windows_Break_Button(22);

    s.system_area = Add_Escape_Area_to_PS(s.system_rect[0], s.system_rect[1], s.system_rect[2], s.system_rect[3], 1, 13);
    s.result_area = Add_Escape_Area_to_PS(s.result_rect[0], s.result_rect[1], s.result_rect[2], s.result_rect[3], 1, 14);
    s.splitter_area = Add_Escape_Area_to_PS(s.result_rect[0], s.result_rect[1] - 9, s.result_rect[2],
                                            s.result_rect[1] + 1, 1, 15);
    // The scrollable areas of the two panes; their panels are laid out and
    // drawn by the repaint.
    s.system_scroll_area = Add_Scrollable_Area_to_PS(s.system_rect[0], s.system_rect[1], s.system_rect[2],
                                                     s.system_rect[3], 0, 0, 10, 10, Scroll_System_View, nullptr,
                                                     s.system_visible ? 1 : 0);
    s.system_slider = Add_VSlider_to_Scrollable_Area(s.system_scroll_area, 10, 10, -1, 0);
    s.result_scroll_area = Add_Scrollable_Area_to_PS(s.result_rect[0], s.result_rect[1], s.result_rect[2],
                                                     s.result_rect[3], 0, 0, 10, 10, Scroll_Result_Window, nullptr,
                                                     s.result_visible ? 1 : 0);
    s.result_slider = Add_VSlider_to_Scrollable_Area(s.result_scroll_area, 10, 10, -1, 0);
    // The object tree draws itself into its panel once the sheet is shown;
    // the sheet knows the panel now, so that the result list beside it stays
    // a closed box at every tree width instead of lying open over the rows.
    if (s.tree_width > 0)
        Reserve_Client_Area_of_PS(s.tree_rect[0], s.tree_rect[1], s.tree_rect[2], s.tree_rect[3]);
    Forget_View_Extents();

    s.result_list = s.auto_calc_button = s.calc_button = -1;
    if (s.buttons.build) s.buttons.build(0, 0);
    if (s.result_list >= 0) {
        Add_SingleStep_to_Stringlist(s.result_list);
        Truncate_Stringlist_of_PS(s.result_list, 0);
    }
    Set_Result_List_Window(s.result_list, s.result_visible, &s.selected_result);
    Fill_Result_Selection_List();
    if (s.auto_calc_button >= 0) Set_Comment_to_Button_PS(s.auto_calc_button, "Berechnung\nautomatisch");

    s.tree_bar_area =
        Add_Escape_Area_to_PS(s.tree_rect[2] + 1, s.tree_rect[1], s.tree_rect[2] + 11, s.tree_rect[3], 1, 17);

    Update_Edit_Button_State(1);
    if (s.result_list >= 0 && !s.result_visible) Change_Activity_PS(s.result_list, -1);
    // The new sheet's scrollable areas start at the top and say so when
    // they are shown; the result pane keeps its place (after a resize as
    // after a recalculation), which the repaint then gives its area.
    const int result_scroll = s.result_scroll;
    Activate_Prop_Sheet();
    s.result_scroll = result_scroll;
    Repaint_Views(0xFFFF);
    Set_Tree_Rect(s.tree_rect[0], s.tree_rect[1], s.tree_rect[2], s.tree_rect[3]);
    Refresh_Tree_Panel();
    if (s.result_visible) Draw_Splitter(0);
    Draw_Tree_Width_Bar();
    Update_Result_List_Activity();
    s.repaint_mask = 0;
    pxBuff(buffer);
    msStCu(s.mouse_x, s.mouse_y);
    msVisi(visible);
}

void End_Sheet_Run() {
    ShellState& s = Shell_State();
    // The sheet goes with all its mouse areas; the drawn system is built
    // anew for the new layout.
    if (s.relayout) {
        Rebuild_System(0);
        Layout_System_View(0);
    }
    msStat(&s.mouse_x, &s.mouse_y);
    const int visible = msVisi(-1);
    Undefine_Prop_Sheet();
    msStCu(s.mouse_x, s.mouse_y);
    msVisi(visible);
}

[[noreturn]] void End_Program() {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    // A save or output list that could not be written was reported; the
    // status tells the caller too, and so does a script line that failed.
    std::exit(KWXUI_Script_Exit_Status(Failure_Noted() ? 1 : 0));
}

}  // namespace

void Show_Global_Help() { Helpview("GlobalHelp"); }

int Confirm_Quit() {
    const int x0 = NPIXEL_X / 2 - 115, y0 = NPIXEL_Y / 2 - 57;
    int save = 1;
    Define_Prop_Sheet(x0, y0, NPIXEL_X / 2 + 114, NPIXEL_Y / 2 + 57, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
    Add_Logical_Button_to_PS(x0 + 170, y0 + 40, 1, 3, &save, nullptr, nullptr, YESNO_BUTTON_LAYOUT,
                             YESNO_BUTTON_LAYOUT);
    const int ok = Add_Single_Button_to_PS(x0 + 20, y0 + 78, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 90, y0 + 78, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 160, y0 + 78, 1, 0, 0, "FINISH_000");
    Activate_Prop_Sheet();
    // The question goes onto the sheet once it is shown, so that closing the
    // sheet takes it away with the sheet.
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 40, "Bearbeitungszustand", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 56, "speichern", 0, 0);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    int code;
    do code = Edit_Prop_Sheet();
    while (code == 3);   // the logical button only toggles its value
    Undefine_Prop_Sheet();
    if (code != 1) return -1;
    return save ? 1 : 0;
}

int Dispatch_Main_Command(int code) {
    ShellState& s = Shell_State();
    switch (code) {
        case 0:
            if (s.relayout) return 1;
            if (s.buttons.take_pressed) {
                const int pressed = s.buttons.take_pressed();
                if (pressed > 0) return Dispatch_Main_Command(pressed);
            }
            // What the user marked in the object tree becomes the selection.
            Take_Tree_Marks();
            Sync_Load_Selection_Counts();
            Update_Edit_Button_State(0);
            return 0;
        case 1:
            if (Globales_Menu(7, 5, 38, 34, 0, 42)) s.tree_flags |= 7;
            return 0;
        case 2:
            // The dialog behind the popup marks the model changed itself,
            // and only when something changed.
            Sonstiges_Popup(118, 5, 149, 34, 111, 42);
            Update_Edit_Button_State(0);
            return 0;
        case 3:
            Edit_Selected_Objects(81, 5, 112, 34, 74, 42);
            s.tree_flags |= TREE_REBUILD | TREE_REDRAW_MARKS;
            return 0;
        case 4:
            if (Create_Object_Chooser(44, 5, 75, 34, 37, 42) == 0) s.tree_flags |= TREE_REBUILD;
            return 0;
        case 5:
            if (s.state_flags) Recalculate();
            Preview_Output_List();
            return 0;
        case 6:
            Edit_Screen_Display_Options();
            s.repaint_mask |= REPAINT_RESULT;
            return 0;
        case 7:
            if (s.state_flags) Recalculate();
            Show_Print_Choice();
            return 0;
        case 8:
            Show_Global_Help();
            return 0;
        case 9: {
            const int answer = Confirm_Quit();
            if (answer < 0) return 0;
            if (answer == 1) Save_Input_File();
            End_Program();
        }
        case 10:
            if (s.calc_button >= 0) Change_Activity_PS(s.calc_button, s.auto_calc ? -1 : 1);
            s.repaint_mask |= REPAINT_SYSTEM | REPAINT_RESULT | REPAINT_TREE_SWITCH;
            return 0;
        case 11:
            if (!Explain_Calculation_Impossible()) Recalculate();
            return 0;
        case 12:
            s.repaint_mask |= REPAINT_RESULT;
            return 0;
        case 13:
            Track_View_Mouse(s.system_rect, 0);
            return 0;
        case 14:
            Track_View_Mouse(s.result_rect, 1);
            return 0;
        case 15:
            Drag_Splitter_Stacked();
            return 1;
        case 16:
            Save_Input_File();
            return 0;
        case 17:
            s.tree_width = Drag_Tree_Width();
            s.layout_cut &= ~LAYOUT_TREE;
            s.layout_by_user |= LAYOUT_TREE;
            s.relayout = 1;
            return 1;
        case 18:
        case 19: {
            int (*area)() = code == 18 ? s.buttons.picture_area_1 : s.buttons.picture_area_2;
            const int next = area ? area() : 0;
            return next > 0 ? Dispatch_Main_Command(next) : 0;
        }
        case 21:
            Edit_Control_Points();
            return 0;
        case 20:   // save under a new name: comes with the environment's object commands
            return 0;
        default:
            Update_Edit_Button_State(0);
            return 0;
    }
}

void Run_Main_Window() {
    ShellState& s = Shell_State();
    Build_Main_Sheet();
    s.relayout = 0;
    int remembered = s.state_flags;
    for (;;) {
        const bool tree_rebuild = (s.repaint_mask & REPAINT_TREE_SWITCH) || (s.tree_flags & (TREE_REBUILD | TREE_SWITCH));
        const bool tree_marks = (s.tree_flags & TREE_REDRAW_MARKS) != 0;
        if ((s.repaint_mask & REPAINT_TREE_SWITCH) || (s.tree_flags & TREE_REBUILD))
            s.tree_flags = (s.tree_flags & ~(TREE_REBUILD | TREE_SWITCH)) | TREE_MODEL_CHANGED;
        else if (s.tree_flags & TREE_SWITCH)
            s.tree_flags = (s.tree_flags & ~TREE_SWITCH) | TREE_REDRAW_MARKS;
        if (s.tree_flags & TREE_MODEL_CHANGED) {
            s.tree_flags &= ~TREE_MODEL_CHANGED;
            s.state_flags |= SHELL_RESULTS_STALE | SHELL_REBUILD_SYSTEM;
            s.repaint_mask |= REPAINT_SYSTEM | REPAINT_RESULT;
        }
        s.tree_flags &= ~TREE_REDRAW_MARKS;
        if (s.auto_calc && s.state_flags) Recalculate();
        const bool repainted = s.repaint_mask != 0;
        if (s.repaint_mask) {
            Rebuild_Drawn_System_If_Needed();
            Update_Result_List_Activity();
            Repaint_Views(s.repaint_mask);
            s.repaint_mask = 0;
        }
        // The object tree: built anew after a change of the model, marked
        // anew after a change of the selection.
        if (tree_rebuild) Switch_Tree_View();
        if (tree_rebuild || tree_marks || repainted) Refresh_Tree_Panel();
        Update_Calc_Button();
        Free_Released_Handles();
        if (s.buttons.update) s.buttons.update(s.edit_button_activity);
        KWXSetMinMaxSize(s.min_width, s.min_height, s.max_width, s.max_height);
        const int code = Edit_Prop_Sheet();
        KWXSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
        if (Dispatch_Main_Command(code)) break;
        if (s.state_flags != remembered) {
            s.repaint_mask |= REPAINT_RESULT;
            remembered = s.state_flags;
        }
    }
    End_Sheet_Run();
}
