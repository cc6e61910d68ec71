// app_test_start.h - the start and end the program's own tests share: a fresh
// temporary directory with the transcript written there, the screen, fonts
// and sheets set up, and the options, shell state and check flags as at the
// program's start; at the end the component's data freed and the directory
// removed.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/input/check_module_glue.h"
#include "app/options/design_code.h"
#include "app/options/global_options.h"
#include "app/input/input_file.h"
#include "app/checkrun/member_check_run.h"
#include "app/checkrun/support_check_run.h"
#include "app/sections/qtyp_ops.h"
#include "app/window/shell_state.h"
#include "brelcalc/sectdata.h"
#include "brellib/loads/load.h"
#include "brellib/system/system0.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/kalknchw.h"
#include "platform/ui_runtime/kwxui.h"

// The program's end inside a test (the script input used up while a sheet
// waits, say) is a failure of that test, not the quiet end of the process.
struct AppTestProgramEnded {
    int status;
};
inline void App_Test_Throw_On_Exit(int status) { throw AppTestProgramEnded{status}; }

// `dir_template` ends in XXXXXX; the directory made goes to *dir.  Call it
// inside ASSERT_NO_FATAL_FAILURE.
inline void Start_App_Test(const char *dir_template, std::string *dir) {
    std::string path = dir_template;
    std::vector<char> tmpl(path.begin(), path.end());
    tmpl.push_back(0);
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    *dir = tmpl.data();
    Transcript_Set_Path((*dir + "/ui.log").c_str());
    KWXUI_Set_Exit_Handler(&App_Test_Throw_On_Exit);
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    Reset_Global_Options();
    Reset_Shell_State(1280, 1024);
    Check_Flags() = CHECK_FLAGS_INITIAL;
}

// Gives every span without a cross-section (the fixture beams have none) a
// solid rectangle of 30 x 10 cm in S235: a beam is calculated only on
// section values it has.  Call it inside ASSERT_NO_FATAL_FAILURE.
inline void Give_Spans_A_Rectangle() {
    for (BeamSection *n = Get_First_Section(); n && n->next; n = n->next) {
        ASSERT_NE(n->data, nullptr);
        if (n->data->cross_section) continue;
        auto *q = new QTyp{};
        QTyp_Init_Parametric(q, 5, 100, 10, 0, nullptr, nullptr);
        q->start_values[0] = q->end_values[0] = 30.0;
        q->start_values[1] = q->end_values[1] = 10.0;
        n->data->cross_section = q;
        n->data->ops = QTyp_Section_Data_Ops();
        SectionValuesAtX v{};
        ASSERT_EQ(SectionData_Value_At(n->data, 0.0, nullptr, &v), 1);
        ASSERT_NEAR(v.area, 300.0, 1e-6);
    }
}

// Reads the fixture input file `name` into *text and into the program's
// model, for bending in the X-Z plane on rigid vertical supports.  Call it
// inside ASSERT_NO_FATAL_FAILURE.
inline void Read_Fixture_Beam_In_XZ(const char *name, std::string *text) {
    std::ifstream in(std::string(BREL_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    *text = s.str();
    FILE *f = fmemopen(text->data(), text->size(), "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Input_File(f), 0);
    std::fclose(f);
    Global_Options().calcFlags = 1;
    for (BeamSection *n = Get_First_Section(); n; n = n->next) n->data->support.restraint[2] = -1.0;
    Give_Spans_A_Rectangle();
}

// Frees the results, the beam, the actions and the checks, drops the load-case hooks,
// closes the sheets and the transcript and removes `dir`.
inline void Finish_App_Test(const std::string &dir) {
    // The results refer to the model objects freed below.
    Free_Member_Result_Blocks();
    Free_Support_Result_Blocks();
    Clear_Result_Blocks();
    Free_All_Sections();
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    Set_Lastfall_Default_Hooks(nullptr);
    Remove_Check_Module_Hooks();
    Exit_Prop_Sheets();
    Transcript_Set_Path(nullptr);
    std::string cmd = "rm -rf '" + dir + "'";
    (void)!system(cmd.c_str());
}
