// app_init.cpp - what the modules of the program need to know about this
// application (a continuous beam of steel sections to DIN 18800 or the
// Eurocode) and the export-file backup.
#include "app/app_init.h"
#include "app/input/action_edit.h"

#include "app/outlist/design_options_text.h"
#include "app/outlist/outsel.h"
#include "app/outlist/outsel_load.h"
#include "app/results/result_items.h"

#include <cstdlib>

#include "app/calc/calc_driver.h"
#include "app/sections/ctrlpt_dialog.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/nchwdata.h"
#include "app/options/design_code.h"
#include "app/button_bar.h"
#include "app/objtree/edit_hooks.h"
#include "app/objtree/objtree.h"
#include "app/objtree/selection.h"
#include "brellib/system/activies.h"
#include "app/checkrun/lkom_generation.h"
#include "app/sections/qtyp_ops.h"
#include "app/screen_layout.h"
#include "app/system_hooks.h"
#include "app/calc/viewer_section.h"
#include "kalkextr/profil/qimport_xchg.h"
#include "app/outlist/outlist.h"
#include "app/outlist/outsel.h"
#include "app/results/result_block_tables.h"
#include "viewer/qxbproc.h"
#include "viewer/restables.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/drawing/nsearch.h"
#include "brelcalc/sectdata.h"
#include "app/window/shell_state.h"
#include "brelcalc/beam_services.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brellib/system/ctrlpts.h"
#include "app/objtree/objtree.h"
#include "app/objtree/objtree_checks.h"
#include "brellib/loads/load.h"
#include "brellib/loads/loadutil.h"
#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/model/exportmodel.h"
#include "kalkextr/profil/profdata.h"
#include "kalkextr/stabnw/membsel.h"
#include "kwxlib/workfile.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/checks/nchwsetup.h"
#include "platform/ui_runtime/environment.h"

namespace {

void Mark_Model_Changed() { Shell_State().state_flags |= SHELL_RESULTS_STALE | SHELL_REBUILD_SYSTEM; }
int Is_Relayout() { return Shell_State().relayout; }

}  // namespace

void Restore_Export_Backup() {
    if (Exists_Workfile("EX2.TMP")) {
        Remove_Workfile(".EX2");
        Rename_Workfile("EX2.TMP", ".EX2");
    }
    // A result viewer still running would show results of a component
    // that is no longer open.
    Stop_Result_Viewer();
}

int Init_Application() {
    ShellState& s = Shell_State();
    s.default_input_name = "BRELS.INP";
    s.auto_calc = 0;
    // The function-button bar of the main window, the result-item table
    // with its panel groups and the output list's own state.
    Install_Button_Bar_Hooks();
    Init_ResultItem_Table();
    Init_Output_List_Globals();
    Status_Line().count = 2;
    Init_Helpview(CurOb_Privat_Datapath(), "BRELS.HLP");
    Init_Control_Points();
    // The object tree shows the design checks, and their items open the
    // check editor.
    Tree_Hooks().add_items = App_Tree_Add_Items;
    Tree_Hooks().event = App_Tree_Event;
    s.min_height = 580;
    s.min_width = 800;
    // The actions and load cases of the action model carry this
    // application's part, and its loads are read and written through the
    // load tables of the load model.
    Set_Lastfall_Default_Hooks(Get_Load_Model_Hooks());
    Install_Beam_Model_Services();
    // Room behind the displacements and internal forces of every result
    // point for the values of the stress points.
    ClcBrel_Set_Application_Values(21);
    Install_Calculation_Hooks();
    // The result viewer's mesh takes its lines from the thin-walled analysis.
    Install_Viewer_Section_Values();
    // The cross-section program is told who calls it, and the extended line
    // data of imported sections are exchanged.
    Set_QImport_Caller_Name("9T-BRELS");
    Enable_QImport_Newlines();
    // The result chapter of the output list: the result tables of the beam
    // view, each written when the print selection holds its item.
    Set_Result_List_Writer(Write_Result_Block_Tables);
    // What the loads ask of the main window, of the object tree, of the
    // picking layer and of the action editor's check dialogs.
    static Load_Shell_Hooks load_hooks{};
    load_hooks.request_redraw = Request_Redraw;
    load_hooks.mark_changed = Mark_Model_Changed;
    load_hooks.is_relayout = Is_Relayout;
    // The load lanes hold copies of the loads of the expanded load cases;
    // the calculation makes those anew, so the lanes drop back to the level
    // below their copies and the system view is drawn again afterwards (the
    // new copies then get their pick areas).
    load_hooks.expanded_loads_renewed = [] {
        Layout_System_View(1);
        Request_Redraw(0);
    };
    load_hooks.remove_pick_area = Remove_Pick_Area;
    load_hooks.remove_activity = [](Activity* entry) { Remove_Activity(entry); };
    load_hooks.tree_forget_object = [](void* object) { Tree_Forget_Object(object); };
    load_hooks.queue_released_handle = [](int handle) { Queue_Released_Handle(handle); };
    load_hooks.edit_loadcase_checks = Edit_LoadCase;
    load_hooks.edit_action_checks = Edit_Action;
    Set_Load_Shell_Hooks(&load_hooks);
    // Two system views and three lane rows in the system view, with the
    // band settings and lane contents of this application.
    Install_Drawn_System_Hooks();
    Install_Load_Edit_Hooks();
    Install_Selection_Hooks();
    // Every section's cross-section is a cross-section type record.
    Set_Default_SectionDataOps(QTyp_Section_Data_Ops());
    Fe_Set_Warping_Function(Section_Value_At_Hook);
    Set_Steel_Check_Options(1);
    Enable_Profil_Database();
    // Curved lines, end cuts and corner radii of line models, and the
    // extended plastic method (the default check method under both codes).
    DWQB_Switch_Extended_Geometry_On();
    DWQB_Set_Extended_Method(1);
    Apply_Plastic_Method_Options();
    Set_Lkom_Generation_Limits(5000, 5000, 2000, 2000);
    Set_Nachweis_Editor_Flags(43);
    // The check editor is called with option 128; its host button for the
    // control points (bits 0x8 and 0x40 of the check options) opens the
    // control-point dialog.
    Exchange_Settings* exchange = Get_Exchange_Settings();
    exchange->nachweis_request_flags = 128;
    exchange->options |= CHECK_FLAGS_INITIAL & 0x48;
    exchange->edit_detail_points = App_Check_Editor_CtrlPts;
    // The check editor's option-order converters and generation receivers
    // in the calculation side's section code.
    Install_Nachweis_Editor_Services();
    // Generation rules get their collectives from the check editor's generator.
    Install_Lkom_Generation();
    // The export file carries the actions and checks of a check run.
    Install_KWXExport_Model();
    Apply_Design_Code_Settings();
    Check_Flags() = CHECK_FLAGS_INITIAL;
    // The check model's generation defaults (bits 1, 2, 4 and 5 on, bit 0
    // off) and the automatic generation rule of a new check whose type has
    // no extremisation rules (bit 16).
    Set_Nachweis_Model_Options(0x10036);

    Install_Editor_Print_Operations();
    Set_Up_Action_Editor();
    Load_Default_Output_Control();
    Build_Output_Item_Records();

    // A backup without its export file is what a session ended by a kill
    // left: the export of the saved state, put back before the backup of
    // this session is taken.
    if (Exists_Workfile("EX2.TMP") && !Exists_Workfile(".EX2")) Rename_Workfile("EX2.TMP", ".EX2");
    Remove_Workfile("EX2.TMP");
    Rename_Workfile(".EX2", "EX2.TMP");
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(Restore_Export_Backup);
    }
    return 0;
}
