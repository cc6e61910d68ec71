// check_detail_hooks.cpp - what the support check run writes into the
// detail protocol of a detail point beside the layer's own headings: its
// support description and its load-case results, as the point's flags ask.
#include "app/checkrun/check_detail_hooks.h"

#include <cstdio>
#include <string>

#include "app/checkrun/check_detail_tables.h"
#include "app/checkrun/member_check_run.h"
#include "app/checkrun/support_check_run.h"
#include "kalkextr/run/detailpts.h"
#include "kalkextr/run/extrprotocol.h"
#include "kalkextr/combine/resultmatrix.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/extr/nchwprot.h"
#include "kalkextr/run/resultview.h"

namespace {

FILE* detail_file() { return Extr_Run_Context()->detail.section_file; }

// The detail id of window point i, -1 when it has none.
int detail_id(int point)
{
    const ExtrRunContext* c = Extr_Run_Context();
    if (point < 0 || point >= c->points.count || !c->points.detail_id) return -1;
    return c->points.detail_id[point];
}

bool open_point(int point)
{
    FILE* f = detail_file();
    const int id = detail_id(point);
    if (!f || id < 0) return false;
    Begin_Protocol_Section(f, id, 0, 100);
    return true;
}

// Row flags of the load-case table of a support point: those of its
// record, the reactions only at a restrained point.
int support_row_flags(int point)
{
    const float* pos = Get_Point_Position_Data(point);
    const int flags = Member_Row_Flags_Of_Point(point);
    return pos && Support_Point_Restrained(pos) ? flags : flags & ~LCT_FORCES;
}

int support_table_begin(FILE* f, void* user)
{
    return Write_Loadcase_Table_Header(f, 0, *static_cast<const int*>(user), 0);
}

int support_table_row(FILE* f, void* user, int number, const char* name, const ResultMatrix* m)
{
    return m && m->data ? Write_Loadcase_Table_Row(f, 0, *static_cast<const int*>(user), 0, number, name, m->data)
                        : 0;
}

int support_fetch_row(int code, int index, int point, int, ResultMatrix* out)
{
    return Get_Lastfall_Result_Row(code, index, point, Support_Plane_A(), 1, SUPPORT_VALUES, out);
}

}  // namespace

int Write_Support_Point_Tables(int point)
{
    if (!open_point(point)) return 0;
    FILE* f = detail_file();
    const float* pos = Get_Point_Position_Data(point);
    if (pos && Support_Point_Restrained(pos)) Write_Lagerangaben(f, pos + 3);
    int row_flags = support_row_flags(point);
    if (!row_flags) return 1;
    return Print_Einwirkungen_Table(f, point, Support_Plane_A(), support_table_begin, support_table_row,
                                    support_fetch_row, &row_flags);
}
