// member_check_driver.cpp - the member check run as the calculation's check
// step calls it: the result-point file "sys2.xtr", the point sections, the
// load-case and action blocks, and the evaluation of the member checks of the check input
// file over one window of all result points.
#include "app/checkrun/member_check_run.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "app/checkrun/check_run.h"
#include "app/checkrun/member_check_ahead.h"
#include "app/checkrun/member_detail_tables.h"
#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/run/detailpts.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/code_family.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/run/nwinread.h"
#include "kalkextr/run/pointmax.h"
#include "kalkextr/run/pointsect.h"
#include "kalkextr/run/resultview.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/stabnw/membsel.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/message.h"

namespace {

// Check types that only the support run evaluates: the member run leaves
// them out, since their load collectives have no second-order solution.
int member_type_filter(int typ, void*)
{
    switch (typ) {
    case 1: case 2: case 3: case 21: case 22: case 23:
    case 31: case 32: case 33: case 34: case 901: case 902:
        return 0;
    default:
        return 1;
    }
}

// The checks that rest on the section values: the steel member checks.
int uses_section_values(const Nachweis* check) { return check && Is_Steel_Member_Check_Type(check->typ) ? 1 : 0; }

bool has_member_checks(Nachweisgruppe* group)
{
    for (int i = 0; i < Count_Nachweise(group); ++i) {
        Nachweis* n = Get_Nachweis(group, i);
        if (n && Is_Nachweis_Active(n) && uses_section_values(n)) return true;
    }
    return false;
}

const int kMemberPointDefaults[POINT_RECORD_WORDS] = {-1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1};

void set_descriptor_points(int count, int* index)
{
    const ExtrRunContext* c = Extr_Run_Context();
    for (int typ : {11, 999, 12, 998}) {
        NachweisTyp* t = Member_NachweisTyp_Lookup(typ);
        t->n_pnt = count;
        t->point_ids = index;
        t->n_int = c->points.n_ids;
        t->ids = c->points.ids;
        t->further = c->points.id_ordinals;
    }
}

}  // namespace

void Run_Member_Check_Group()
{
    ExtrRunContext* c = Extr_Run_Context();
    ResultView* a = Member_Plane_A();
    ResultView* b = Member_Plane_B();
    const int record = Get_Extr_Record_Combinations();
    Install_Member_Run_Hooks();
    Install_Check_Run_Services();

    FILE* f = Open_Workfile("sys2.xtr", "rb");
    const int read = f && Read_Check_Result_File(f);
    if (f) std::fclose(f);
    if (!read) {
        Add_Message_to_List(0, 3, "Fehler beim Lesen der Nachweisinformationen !!!");
        return;
    }
    set_descriptor_points(0, nullptr);
    FILE* in = Open_Workfile("NWIN.TMP", "r");
    const Nachweis_Read_Args args{in, Current_Einwirkungsgruppe, &Current_Nachweisgruppe,
                                  Member_NachweisTyp_Lookup, nullptr, 2, 1};
    if (!in || !Read_Nachweise_Of_Kind_Filtered(&args, member_type_filter, nullptr) || !Current_Nachweisgruppe) {
        if (in) std::fclose(in);
        Add_Message_to_List(0, 3, "Fehler beim Lesen der Nachweisinformationen !!!");
        return;
    }
    c->checks = Current_Nachweisgruppe;
    c->actions = Current_Einwirkungsgruppe;
    if (Seek_Keyword_Line(in, "2DETAILPOINTS", 1))
        Read_Detail_Points(in, "2DETAILPOINTS", kMemberPointDefaults, nullptr);
    else
        Read_Control_Points(in, nullptr, 2, 0, kMemberPointDefaults, 0, 0, nullptr);
    Reset_Member_Detail_Tables();
    std::fclose(in);

    FILE* molt = Open_Workfile("molt.ein", "r");
    Set_Member_Section_File(molt);
    Init_Point_Segment_Index(c->points.total, 1);
    const ResultBlock* collectives = Find_Result_Block(1, 3);
    Set_Member_Collective_Block(collectives);
    {
        // The selection of a section's checks is the same for all its
        // points and collectives, whether the member is checked as spatial
        // the same for all points: kept over the run (also when it is
        // stopped).  The workers of the point checks end with the run.
        struct Kept {
            Kept()
            {
                Keep_Member_Check_Selections(Check_Run_Shortcuts());
                Keep_Member_Check_Spatial(Check_Run_Shortcuts());
            }
            ~Kept()
            {
                Block_Extr_Checks(nullptr, nullptr);
                End_Member_Check_Workers();
                Keep_Member_Check_Selections(0);
                Keep_Member_Check_Spatial(0);
            }
        } kept;
        // A member check on section values the table could not give would
        // find every stress 0: none is made, each says why.  The internal
        // forces need no section values.
        char fault[400];
        const char* blocked = Member_Sections_Fault(fault, int(sizeof fault));
        if (blocked && has_member_checks(c->checks)) {
            // The table is named where a profile of it is the reason.
            const bool table = std::strncmp(blocked, "Profil ", 7) == 0 && !Is_Profil_Database_Enabled();
            const std::string where = table ? " (" + Profil_Table_Path() + ")" : std::string();
            Add_Message_to_List(0, 1, "%s%s; die Stabnachweise werden nicht gef\x81hrt.", blocked, where.c_str());
            Note_Calculation_Failure();
            Block_Extr_Checks(blocked, uses_section_values);
        }
        Evaluate_Check_Group_Over_Points(Get_Member_Loadcase_Block(), collectives, a, b, MEMBER_VALUES, 1,
                                         set_descriptor_points);
    }
    Set_Member_Collective_Block(nullptr);
    Release_Result_Block_Pages(collectives);
    if (molt) std::fclose(molt);
    Set_Member_Section_File(nullptr);
    Set_Extr_Record_Combinations(record);
}

void Run_Member_Checks(int)
{
    const int flags = Get_Extr_Output_Flags();
    Free_Check_Result_Data();
    Set_Extr_Output_Flags(6);
    Begin_Check_Run();
    if (Write_Member_Result_File()) {
        Register_Member_Point_Sections();
        Build_Member_Loadcase_Block();
        Build_Member_Extremes_Block();
        Run_Member_Check_Group();
    } else {
        // A full disk: the file is named, and the status tells it too.
        // (in a box: the message list may be what the disk has no room for)
        PrintMessage("Fehler beim Schreiben\nder Nachweisinformationen %s !!!", "sys2.xtr");
        Note_Workfile_Write_Failure();
        Note_Check_Protocol_Lost();
    }
    Free_Point_Section_Data();
    Set_Extr_Output_Flags(flags);
    Free_Check_Result_Data();
}
