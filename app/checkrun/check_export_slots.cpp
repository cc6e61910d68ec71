// check_export_slots.cpp - the export slots of the two check runs that the
// run context calls per export point: the load-case entries of the point
// (walked by action over plane A of the run) before the checks are
// evaluated, and the check-total rows 7 to 12 at the end of every check.
#include "app/checkrun/check_export.h"

#include "app/checkrun/member_check_run.h"
#include "app/checkrun/support_check_run.h"
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/extr/nchwprot.h"
#include "kalkextr/combine/resultmatrix.h"
#include "kalkextr/run/resultview.h"

namespace {

const ResultView* g_fetch_view = nullptr;
int g_fetch_columns = 0;

int fetch_row(int code, int index, int point, int, ResultMatrix* out)
{
    return Get_Lastfall_Result_Row(code, index, point, g_fetch_view, 1, g_fetch_columns, out);
}

struct Walk {
    bool member;
};

int write_case(FILE* file, void* user, int point, Lastfall* lf, const ResultMatrix* m)
{
    const auto* w = static_cast<const Walk*>(user);
    const double* values = m ? m->data : nullptr;
    return w->member ? Member_Loadcase_Export(file, 0, point, lf, values)
                     : Support_Loadcase_Export(file, 0, point, lf, values);
}

int loadcase_exports(int point, const ResultView* view, int columns, bool member)
{
    FILE* file = Get_Nachweis_Protocol();
    const ExtrRunContext* ctx = Extr_Run_Context();
    if (!view || view->sel_cases < 1 || !file || point < 0 || point >= ctx->points.count) return 0;
    const int id = Get_Point_Export_Id(point);
    if (id < 0) return 0;
    Begin_Nachweis_Protocol_Section(id, member ? 0 : 1, 100);
    g_fetch_view = view;
    g_fetch_columns = columns;
    Walk w{member};
    const int r = Group_Lastfaelle_By_Einwirkung(file, point, view, write_case, fetch_row, &w);
    g_fetch_view = nullptr;
    return r;
}

int total_exports(int point, const ResultMatrixPair* pair, const Nachweis* check, const ExtrInfo* info,
                  int columns, bool member)
{
    FILE* file = Get_Nachweis_Protocol();
    if (!file || !pair) return 0;
    const int id = Get_Point_Export_Id(point);
    if (id < 0) return 0;
    Begin_Nachweis_Protocol_Section(id, member ? 0 : 1, 100);
    const int level = check ? check->header.id : 0;
    const double* min = MinMax_Min_Row(pair, point);
    const double* max = MinMax_Max_Row(pair, point);
    // Per point the pair holds one row of all components for the extreme
    // of each component: `cols` rows of `cols` values.
    const int rows = pair->cols;
    if (!min || !max || rows < columns) return 0;
    for (int r = 7; r <= 12 && r < rows; ++r) {
        const ExtrInfoCell* lo = info ? ExtrInfo_Get_Cell(info, point, r, 0) : nullptr;
        const ExtrInfoCell* hi = info ? ExtrInfo_Get_Cell(info, point, r, 1) : nullptr;
        if (member) {
            Member_Combination_Export(file, point, 8, level, r, 0, min + size_t(r) * size_t(rows), lo, 0);
            Member_Combination_Export(file, point, 8, level, r, 1, max + size_t(r) * size_t(rows), hi, 0);
        } else {
            Support_Combination_Export(file, point, 8, level, r, 0, min + size_t(r) * size_t(rows), lo, 0, 1.0);
            Support_Combination_Export(file, point, 8, level, r, 1, max + size_t(r) * size_t(rows), hi, 0, 1.0);
        }
    }
    return 1;
}

}  // namespace

int Write_Member_Loadcase_Exports(int point)
{
    return loadcase_exports(point, Member_Plane_A(), MEMBER_VALUES, true);
}

int Write_Support_Loadcase_Exports(int point)
{
    return loadcase_exports(point, Support_Plane_A(), SUPPORT_VALUES, false);
}

int Write_Member_Total_Exports(int point, const ResultMatrixPair* pair, Nachweis* check, ExtrInfo* info)
{
    return total_exports(point, pair, check, info, MEMBER_VALUES, true);
}

int Write_Support_Total_Exports(int point, const ResultMatrixPair* pair, Nachweis* check, ExtrInfo* info)
{
    return total_exports(point, pair, check, info, SUPPORT_VALUES, false);
}
