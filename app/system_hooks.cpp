// system_hooks.cpp - band settings and lane contents of the system view of
// this application.
#include "app/system_hooks.h"

#include "app/load_lanes.h"
#include "app/options/scale_settings.h"
#include "app/window/shell_state.h"
#include "app/view_hooks.h"
#include "brellib/drawing/bands.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/loads/load.h"
#include "brellib/drawing/loaddraw.h"
#include "brellib/drawing/nsearch.h"
#include "brellib/results/result_item.h"

namespace {

int Row_Kind(int row) { return row >= 0 && row <= 2 ? row : -1; }

int Is_Relayout() { return Shell_State().relayout; }
// The analysis core's case of the selected entry of the result list (the
// entry's place in the list is not that case once an action or a check
// entry stands before it, and an action's case counts among the actions).
int Selected_Result() {
    const ResultTableItem *item = Selected_Result_Object();
    return item && item->kind == RESULT_ITEM_KIND ? item->number : -1;
}


// The view whose cross-section extents a lane row of the kind sketches.
int Sketched_View(int kind) { return kind == 0 ? 0 : kind == 2 ? 1 : -1; }

}  // namespace

int App_Line_Load_Lane_Copy(LineLoad *copy, LineLoad *load, int row, int number) {
    return LLoad_View_Component(copy, load, View_Code_Of_Kind(Row_Kind(row)), number);
}

int App_Point_Load_Lane_Copy(PointLoad *copy, PointLoad *load, int row, int number) {
    return SLoad_View_Component(copy, load, View_Code_Of_Kind(Row_Kind(row)), number);
}

LineLoad *App_Before_Delete_Line_Load_Copy(LineLoad *copy) { return copy; }

PointLoad *App_Before_Delete_Point_Load_Copy(PointLoad *copy) { return copy; }

void App_View_Band_Settings(int view, BandSettings *s) {
    const int kind = View_Kind_Of(view);
    s->axis_dx = -20;
    s->axis_dy = 7;
    if (kind == 1) {
        s->margin2 -= 12;
        s->min_height = 0;
        s->label = "X-Richtung";
        s->ruler_flags = 0x1000000;
        return;
    }
    s->margin1 += 12;
    if (kind == 0) {
        s->axis_flags = 201;
        s->axis_type = 6;
        s->min_height = 50;
        s->label = "X-Z-Schnitt";
    } else if (kind == 2) {
        s->flags |= 0x2000;
        s->margin2 += 33;
        s->axis_flags = 201;
        s->axis_type = 1;
        s->min_height = 50;
        s->label = "X-Y-Schnitt";
        s->ruler_flags = 40;
    } else {
        s->min_height = 0;
        s->label = View_Label_Of_Kind(kind);
    }
}

void App_Lane_Band_Settings(int row, int, BandSettings *s) {
    const int kind = Row_Kind(row);
    s->axis_dx = -20;
    s->axis_dy = 7;
    if (kind == 0 || kind == 2) {
        s->margin1 += 17;
        s->axis_flags = 201;
        s->axis_type = kind == 0 ? 6 : 1;
        s->min_height = 50;
        s->label = kind == 0 ? "X-Z-Schnitt" : "X-Y-Schnitt";
        if (kind == 2) s->flags |= 0x2000;
    } else {
        s->min_height = 0;
        s->label = View_Label_Of_Kind(kind);
    }
    s->flags |= 0x100;
    s->ruler_flags = 67;
    s->sketch_view = Sketched_View(kind);
}

void Install_Drawn_System_Hooks(void) {
    static DrawnSystem_Hooks h{};
    h.view_kind = View_Kind_Of;
    h.row_kind = Row_Kind;
    h.view_extents = App_View_Extents;
    h.before_free_view_copy = App_Before_Free_View_Copy;
    h.view_band_settings = App_View_Band_Settings;
    h.lane_band_settings = App_Lane_Band_Settings;
    h.line_load_lane_copy = App_Line_Load_Lane_Copy;
    h.point_load_lane_copy = App_Point_Load_Lane_Copy;
    h.before_delete_line_load_copy = App_Before_Delete_Line_Load_Copy;
    h.before_delete_point_load_copy = App_Before_Delete_Point_Load_Copy;
    h.support_view = App_Support_View;
    h.is_relayout = Is_Relayout;
    h.scale_factor = Get_Scale_Factor;
    h.lane_index = Load_Lane_Index;
    h.selected_result = Selected_Result;
    Set_DrawnSystem_Hooks(&h);
    Set_System_View_Count(2);
    Set_Lane_Row_Count(3);
    Register_Pick_Types();
}
