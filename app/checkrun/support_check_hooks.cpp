// support_check_hooks.cpp - the client slots and settings that the support
// check run installs into the run context of the check layer; the slots the
// member run left installed are cleared first.
#include "app/checkrun/support_check_run.h"

#include "app/checkrun/checks_not_made.h"
#include "app/checkrun/check_detail_hooks.h"
#include "app/checkrun/check_export.h"
#include "app/checkrun/member_detail_tables.h"
#include "kalkextr/run/extrrun.h"
#include "kwxlib/kwxexport.h"

namespace {

int group_hook(NachweisGruppeResult*) { return 1; }

int export_object(int point, void* object)
{
    return Support_Export_Object_Attributes(point, static_cast<KWXExportObject*>(object));
}

int support_not_made(Nachweis* check, const char* reason)
{
    if (check) Note_Check_Not_Made(2, check->header.number, reason);
    return 1;
}

}  // namespace

void Install_Support_Run_Hooks()
{
    ExtrRunContext* c = Extr_Run_Context();
    Reset_Extr_Callbacks();
    ExtrClientHooks& h = c->hooks;
    h.point_label = Support_Point_Title;
    h.point_error = Support_Point_Error_Message;
    h.point_column_map = Support_Block_Columns;
    h.group_begin = group_hook;
    h.group_end = group_hook;
    h.detail_hooks.point_after_heading = Write_Support_Point_Tables;
    h.detail_hooks.point_check_begin = Begin_Support_Combination_Table;
    h.detail_hooks.point_check_end = End_Member_Combination_Table;
    h.detail_hooks.point_check_not_made = Write_Check_Not_Made;
    h.check_not_made = support_not_made;
    h.export_hooks.point_section = Write_Support_Loadcase_Exports;
    h.export_hooks.point_check_end = Write_Support_Total_Exports;
    c->export_point_object = export_object;
    c->summary_width = 0;
    c->floats_per_point = SUPPORT_POSITION_VALUES;
    c->point_position_dims = 3;
}
