// member_check_hooks.cpp - the client slots and settings that the member
// check run installs into the run context of the check layer before it
// evaluates its check group, and the detail writers among them that put the
// load-case table of a detail point into its protocol section.
#include "app/checkrun/member_check_run.h"

#include "app/checkrun/checks_not_made.h"
#include "app/checkrun/member_detail_tables.h"
#include "app/checkrun/check_detail_tables.h"
#include "app/checkrun/check_export.h"
#include "kalkextr/run/detailpts.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/extr/nchwprot.h"
#include "kalkextr/extr/nwdp.h"
#include "kalkextr/run/resultview.h"

namespace {

struct TableCall {
    int row_flags;
};

int table_begin(FILE* f, void* user)
{
    const auto* t = static_cast<const TableCall*>(user);
    return Write_Loadcase_Table_Header(f, 1, t->row_flags, Member_Bimoment_Column());
}

int table_row(FILE* f, void* user, int number, const char* name, const ResultMatrix* m)
{
    const auto* t = static_cast<const TableCall*>(user);
    return m && m->data ? Write_Loadcase_Table_Row(f, 1, t->row_flags, Member_Bimoment_Column(), number, name, m->data) : 0;
}

int fetch_row(int code, int index, int point, int, ResultMatrix* out)
{
    return Get_Lastfall_Result_Row(code, index, point, Member_Plane_A(), 1, MEMBER_VALUES, out);
}

int group_begin(NachweisGruppeResult*) { return 1; }

int export_object(int point, void* object)
{
    return Member_Export_Object_Attributes(point, static_cast<KWXExportObject*>(object));
}

int member_not_made(Nachweis* check, const char* reason)
{
    if (check) Note_Check_Not_Made(1, check->header.number, reason);
    return 1;
}

}  // namespace

int Member_Row_Flags_Of_Point(int point)
{
    const PointRecord* r = Find_Point_Record(point);
    if (!r || !r->slot[2]) return 0;
    int flags = 0;
    if (r->slot[3]) flags |= LCT_DEFORMATIONS;
    if (r->slot[4]) flags |= LCT_FORCES;
    if (r->slot[5]) flags |= LCT_NAMES;
    return flags;
}

int Write_Member_Loadcase_Table(int point)
{
    ExtrRunContext* c = Extr_Run_Context();
    TableCall t{Member_Row_Flags_Of_Point(point)};
    if (!t.row_flags || !c->detail.section_file || point < 0 || point >= c->points.count) return 0;
    const int id = c->points.detail_id[point];
    if (id < 0) return 0;
    Begin_Protocol_Section(c->detail.section_file, id, 0, 100);
    return Print_Einwirkungen_Table(c->detail.section_file, point, Member_Plane_A(), table_begin, table_row,
                                    fetch_row, &t);
}

void Install_Member_Run_Hooks()
{
    ExtrRunContext* c = Extr_Run_Context();
    Reset_Extr_Callbacks();
    ExtrClientHooks& h = c->hooks;
    h.point_label = Member_Point_Title;
    h.point_error = Member_Point_Error_Message;
    h.point_section_data = Member_Point_Section_Data;
    h.point_column_map = Member_Block_Columns;
    h.group_begin = group_begin;
    h.detail_hooks.side_flags = Member_Summary_State;
    h.detail_hooks.point_section = Write_Member_Section_Description;
    h.detail_hooks.point_after_heading = Write_Member_Loadcase_Table;
    h.detail_hooks.point_check_open = Write_Member_Check_Heading;
    h.detail_hooks.point_check_begin = Begin_Member_Combination_Table;
    h.detail_hooks.point_after_side_section = Begin_Member_Check_Text;
    h.detail_hooks.point_check_end = End_Member_Combination_Table;
    h.detail_hooks.point_check_not_made = Write_Check_Not_Made;
    h.check_not_made = member_not_made;
    h.detail_hooks.point_check_rows = Write_Member_Check_Summary;
    h.detail_hooks.point_group_summary = Write_All_Checks_Summary;
    h.export_hooks.point_section = Write_Member_Loadcase_Exports;
    h.export_hooks.point_check_end = Write_Member_Total_Exports;
    c->export_point_object = export_object;
    c->summary_width = MEMBER_SUMMARY_VALUES;
    c->floats_per_point = 1;
    c->point_position_dims = 1;
}
