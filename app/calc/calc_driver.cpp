// calc_driver.cpp - one calculation of the component under the fatal-error
// guard: the load model defines sections, supports, springs and loads
// through Calculate_System, and the driver sets the element up, solves the
// load collectives of second-order checks one by one and all load cases
// together, and closes the calculation log and the progress window.
#include "app/calc/calc_driver.h"
#include "app/checkrun/member_check_run.h"
#include "app/checkrun/support_check_run.h"

#include <initializer_list>
#include <sys/stat.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <exception>

#include "app/sections/section_values_check.h"
#include "app/calc/solve_failures.h"
#include "app/checkrun/check_run.h"
#include "app/options/global_options.h"
#include "app/options/material_factors.h"
#include "app/results/result_items.h"
#include "app/window/shell_state.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/clcbrelx.h"
#include "brelcalc/plncalc.h"
#include "brellib/supports/bondutil.h"
#include "brellib/loads/load.h"
#include "brellib/loads/loadcalc.h"
#include "brellib/loads/loadutil.h"
#include "brellib/system/system0.h"
#include "kalkextr/extr/extrprogress.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/store/nwin.h"
#include "kalkextr/store/resultfile.h"
#include "kwxlib/kwxmem.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "platform/process/worker_pool.h"
#include "platform/ui_runtime/message.h"
#include "viewer/qxbproc.h"

namespace {

// The element's table with the driver's node stiffness in slot 11; the
// element keeps a pointer to it for the whole calculation.
ClcBrel_Callbacks g_callbacks;
constexpr int kLogMask = 6;
// Esc line and keyboard poll; no "writing results" caption.
constexpr ProgressConfig kProgressConfig{3, nullptr, nullptr, nullptr, 0, 0, 0, 0};
const char kLogFile[] = "CMSG.JOX";
bool g_solved = false;  // the last Solve_All solved every load case
bool g_under_way = false;  // inside Run_Calculation_Guarded

void Remove_Result_Lists() {
    Remove_Workfiles("*.QXB");
    Remove_Workfile("_QXB.JOX");
    Remove_Workfile("_ERG.JOX");
    Remove_Workfile("NWLB.JOX");
}

int Node_Stiffness_Slot(ClcBrel_SectionData* s, double* vector, double* matrix) {
    return Node_Stiffness_Hook(s, vector, matrix);
}

void Build_List_Of_Results() { Build_Result_Selection_List(); }

void Self_Weight_Direction(const GlobalOptions& o) {
    switch (o.gravityChoice) {
    case 0: Set_Load_Gravity(1.0, 0.0, 0.0); break;
    case 1: Set_Load_Gravity(0.0, 1.0, 0.0); break;
    case 3: Set_Load_Gravity(o.gravityVector[0], o.gravityVector[1], o.gravityVector[2]); break;
    default: Set_Load_Gravity(0.0, 0.0, 1.0); break;
    }
}

}  // namespace

int Is_Second_Order_Type(int type) { return type == 12 || type == 212 || type == 998 ? 1 : 0; }

int Node_Stiffness_Hook(const ClcBrel_SectionData* element, double* vector, double* matrix) {
    // Place of every element component in this node's vector (-1 inactive).
    int map[11];
    for (int c = 0; c < 11; ++c) map[c] = ClcBrel_Get_Component_Index(c, 0);
    const int n = ClcBrel_Dofs_Per_Node();
    int bits = Support_Node_Stiffness(element, map, n, vector, matrix);
    return Fe_Node_Stiffness(const_cast<ClcBrel_SectionData*>(element), bits, vector, matrix);
}

int Setup_Beam_Engine() {
    const GlobalOptions& o = Global_Options();
    Apply_NAD_GammaM();
    Reset_Check_Catalogue_State();
    // The check runs' own blocks go first, so that their slots never
    // keep a block that the clearing deleted.
    Free_Member_Result_Blocks();
    Free_Support_Result_Blocks();
    Clear_Result_Blocks();
    // The result list must not keep the blocks just freed.
    Init_ResultItem_Table();
    Build_Result_Selection_List();
    Forget_LoadCollective_Blocks();
    Forget_Member_Result_Blocks();
    Forget_Support_Result_Blocks();
    // Only a beam whose every section has its values is calculated: the
    // element never works on a stand-in record.
    if (!Section_Values_Available_For_Calculation()) return 0;
    g_callbacks = Fe_Element_Callbacks();
    g_callbacks.node_stiffness = Node_Stiffness_Slot;
    Fe_Init_Element(o.calcFlags, Get_Beam_Length(), &g_callbacks);

    Fe_Parameters p{};
    p.max_passes = o.iteration.maxIterations;
    std::memcpy(p.disp_tol, o.iteration.disp_tol, sizeof o.iteration.disp_tol);
    std::memcpy(p.disp_tol + 7, o.iteration.disp_spare, sizeof o.iteration.disp_spare);
    std::memcpy(p.force_tol, o.iteration.force_tol, sizeof o.iteration.force_tol);
    std::memcpy(p.force_tol + 7, o.iteration.force_spare, sizeof o.iteration.force_spare);
    Fe_Set_Parameters(&p);

    Self_Weight_Direction(o);
    Fe_Subdivision_Parameters sub{o.maxElementLength, o.warpingLengthFactor, o.elasticLengthFactor,
                                  o.bucklingLengthFactor, 1.0};
    Fe_Set_Subdivision_Parameters(&sub);
    // One progress window for the whole calculation, with the Esc line:
    // the load collectives and the check runs step its bars, and every
    // step lets the user stop the calculation.
    Open_Extr_Progress(&kProgressConfig);
    ClcBrel_Set_Message_Function(ClcBrel_Log_Message);
    ClcBrel_Open_Log(kLogMask, Workfile_Name(kLogFile));
    return 1;
}

namespace {
// A solution stopped on a failure the engine or the result store named (the
// equations or result points without memory, a collective not stored): the
// calculation ends without results and the program with a failure status.
int Solution_Failed() {
    Note_Calculation_Failure();
    return 0;
}

// Every displacement, internal force and support force of the load cases
// is a finite number that the result files (single precision) can hold.  A
// beam or load beyond anything a beam can have overflows the solution;
// such results are none.
bool Results_Finite() {
    using Getter = int (*)(const double**, const double**, int*, int*, int*);
    for (Getter get : {Getter(ClcBrel_Get_PointResults), Getter(ClcBrel_Get_SupportResults)}) {
        const double* values = nullptr;
        int places = 0, n = 0, stride = 0;
        if (!get(nullptr, &values, &places, &n, &stride) || !values) continue;
        const size_t count = size_t(places) * size_t(n) * size_t(stride);
        for (size_t i = 0; i < count; ++i)
            if (!(std::fabs(values[i]) <= FLT_MAX)) return false;
    }
    return true;
}
}  // namespace

int Solve_All() {
    g_solved = false;
    // The solutions that solved nothing are named however the solution
    // ends (not when a fatal message or the user's stop unwinds it).
    Begin_Solve_Tally();
    struct Reported {
        int exceptions = std::uncaught_exceptions();
        ~Reported() {
            if (std::uncaught_exceptions() <= exceptions) Report_Solve_Failures();
        }
    } reported;
    const GlobalOptions& o = Global_Options();
    const int collectives = Count_Nachweisgruppe_Lastkollektive(Current_Nachweisgruppe, Is_Second_Order_Type);
    if (!Check_System_and_Loadcases(o.haunchDivisions)) return Solution_Failed();
    if (collectives > 0) {
        const int prepared = ClcBrel_Prepare_Single(o.maxResultPointDistance);
        if (!Create_LoadCollective_Blocks(collectives) || !prepared) return Solution_Failed();
        const int solved = Calc_LoadCollective_Results();
        ClcBrel_End_Lastkollektive();
        if (!solved) return Solution_Failed();
    }
    const int result = ClcBrel_Calc_Loadcases(o.maxResultPointDistance);
    if (!result) return Solution_Failed();
    Tally_Loadcase_Solution();
    if (!Results_Finite()) {
        PrintMessage("Die Berechnung ergibt Werte, die keine endlichen\nZahlen sind oder \x81" "ber %g liegen:\n"
                     "es gibt keine Ergebnisse, kein Nachweis wird gef\x81hrt !!!",
                     double(FLT_MAX));
        return Solution_Failed();
    }
    Adjust_Point_Results();
    ClcBrel_Calc_Extremierungen();
    // A singular system gives no results to check.
    ClcBrel_Status status{};
    ClcBrel_Get_Status(&status);
    g_solved = !(status.flags & CLCBREL_STATUS_SINGULAR);
    return result;
}

void Finish_Calculation() {
    errno = 0;
    if (ClcBrel_Close_Log() != 0) {
        // A cut log would pass for the whole one in the output list.
        const int error = errno;
        Remove_Workfile(kLogFile);
        PrintMessage("Fehler beim Schreiben\nder Druckliste %s !!!\n%s", kLogFile, error > 0 ? std::strerror(error) : "");
        Note_Write_Failure();
    }
    const char* log = Workfile_Name(kLogFile);
    if (log && Exists_Workfile(kLogFile)) ClcBrel_Show_Log(kLogMask, log, "Berechnung");
    // The design checks need the results of a solved system.
    if (g_solved) Run_Design_Checks();
    Close_Extr_Progress();
    Init_ResultItem_Table();
}

// Before the out-of-memory end: the check run's protocols are not written
// at exit from a cut-off run, and its work files go.
void Clean_Up_Cut_Off_Calculation() {
    Abandon_Extr_Run();
    Close_All_Files();
    Remove_Result_Lists();
    Remove_Workfile(kLogFile);
    Remove_Interrupted_Calculation_Files();
}

void Install_Calculation_Hooks() {
    static const Calculation_Hooks hooks = {Setup_Beam_Engine, Solve_All, Finish_Calculation,
                                            Build_List_Of_Results};
    Set_Calculation_Hooks(&hooks);
    Install_Out_Of_Memory_End(Clean_Up_Cut_Off_Calculation);
}

void End_Calculation_Under_Way() {
    if (!g_under_way) return;
    g_under_way = false;
    End_All_Worker_Pools();
    Close_Extr_Progress();
    Clean_Up_Cut_Off_Calculation();
    Remove_Workfiles("*.XTR");
}

int Run_Calculation_Guarded() {
    Install_Calculation_Hooks();
    int result = 0;
    g_under_way = true;
    const int fatal = Run_Fatal_Guarded([] { return Calculate_System(); }, &result);
    g_under_way = false;
    if (fatal == 0) {
        Close_Message_List();
    } else {
        // A fatal message ended the calculation: a failure unless it was
        // the user's stop.
        if (!Extr_Stopped_By_User()) Note_Calculation_Failure();
        Close_Extr_Progress();
        Abandon_Extr_Run();
        Close_Message_List();
        Close_All_Files();
        Clear_Calc_Results();
        Remove_Result_Lists();
        Restore_Check_Model();
        Init_ResultItem_Table();
        Build_Result_Selection_List();
        result = 0;
    }
    Remove_Workfiles("*.XTR");
    return result;
}

int Explain_Calculation_Impossible() {
    Tell_Next_Section_Values_Refusal();
    const Load_Counts *counts = Get_Load_Counts();
    const bool no_length = Get_Beam_Length() <= 0.0;
    const bool no_load = counts->line_loads <= 0 && counts->point_loads <= 0;
    if (!no_length && !no_load) return 0;
    Init_Message();
    Fill_Message("Die Berechnung kann nicht gestartet werden:");
    if (no_length) {
        Fill_Message("Das System hat keine L\x84nge.");
        Fill_Message("Bitte zuerst die Abschnitte des Tr\x84gers eingeben.");
    } else {
        Fill_Message("Es ist keine Last definiert.");
        Fill_Message("Bitte zuerst eine Linien- oder Einzellast eingeben.");
    }
    Draw_Message();
    return 1;
}

void Remove_Interrupted_Calculation_Files() {
    // Each by its full name: a pattern would also take the files of a
    // component whose identifier begins with this one's.
    static const char* const kNames[] = {
        "NWIN.TMP", "NWDP.TMP", "NWEP.TMP", "NWND.TMP", "EXND.TMP", "LGRP.TMP", "sys2.xtr", "sys4.xtr",
        "NWLB.JOX.~tmp", ".EX2.~tmp", "1KWX.JOX.TMP", "2KWX.JOX.TMP", "3KWX.JOX.TMP", "4KWX.JOX.TMP",
        "_KWX.JOX.TMP", "_ERG.JOX.TMP", "-.JOX.TMP", "VIEW.JOX", "VIEW.JOX.TMP", "_PSL.TMP",
        "NWIN.TMP.~tmp", "sys2.xtr.~tmp", "sys4.xtr.~tmp"};
    // Only a file is removed: anything else of that name is not ours to take.
    for (const char* name : kNames) {
        const char* path = Workfile_Name(name);
        struct stat st;
        if (path && ::lstat(path, &st) == 0 && S_ISREG(st.st_mode)) Remove_Workfile(name);
    }
}

int Run_Calculation() {
    Stop_Result_Viewer_For_Calculation();
    Close_All_Files();
    Remove_Result_Lists();
    Remove_Workfiles("*.XTR");
    Remove_Workfile(".EX2");
    Reset_Message_List();
    Forget_Check_Protocol_Loss();
    return Run_Calculation_Guarded();
}
