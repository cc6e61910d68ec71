// check_detail_hooks.cpp - what the member and support check runs write
// into the detail protocol of a detail point beside the layer's own
// headings: the heading of each check at the point, and for a support
// point its support description, its load-case results and the table of
// its values under every load collective of a check.
#include "app/check_detail_hooks.h"

#include <cstdio>
#include <string>

#include "app/check_detail_tables.h"
#include "app/support_check_run.h"
#include "kalkextr/detailpts.h"
#include "kalkextr/extrrun.h"
#include "kalkextr/loadnchw.h"
#include "kalkextr/nchwprot.h"
#include "kalkextr/resultview.h"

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

// Row flags of the support tables: deformations and reactions.
constexpr int kSupportRows = LCT_DEFORMATIONS | LCT_FORCES;

int support_table_begin(FILE* f, void*) { return Write_Loadcase_Table_Header(f, 0, kSupportRows, 0); }

int support_table_row(FILE* f, void*, int number, const char* name, const ResultMatrix* m)
{
    return m && m->data ? Write_Loadcase_Table_Row(f, 0, kSupportRows, 0, number, name, m->data) : 0;
}

int support_fetch_row(int code, int index, int point, int, ResultMatrix* out)
{
    return Get_Lastfall_Result_Row(code, index, point, Support_Plane_A(), 1, SUPPORT_VALUES, out);
}

const Nachweis* g_support_check = nullptr;  // the check whose table is open at a point

}  // namespace

int Write_Check_Heading(int point, Nachweisdaten*, Nachweis* check, void*, int)
{
    // Written into the point's side text, which holds the lines of the
    // check's levels; the layer ends that text, and with it the table.
    const ExtrRunContext* c = Extr_Run_Context();
    FILE* f = c->detail.current ? c->detail.current : c->detail.side_file;
    if (!f || !check || detail_id(point) < 0) return 0;
    std::fprintf(f, "\n#SHOWTABLE\n1 0 0\n Nachweis %d:  %s\n0 0 -1 -1\n", check->header.number,
                 check->header.name ? check->header.name : "");
    return 1;
}

int Write_Support_Point_Tables(int point)
{
    if (!open_point(point)) return 0;
    FILE* f = detail_file();
    const float* pos = Get_Point_Position_Data(point);
    if (pos && Support_Point_Restrained(pos)) Write_Lagerangaben(f, pos + 3);
    return Print_Einwirkungen_Table(f, point, Support_Plane_A(), support_table_begin, support_table_row,
                                    support_fetch_row, nullptr);
}

int Begin_Support_Check_Table(int point, Nachweisdaten*, Nachweis* check, void*, int)
{
    FILE* f = detail_file();
    g_support_check = nullptr;
    if (!f || !check || detail_id(point) < 0) return 0;
    // The load-case table's header with the check as its title.
    std::string header;
    if (FILE* t = std::tmpfile()) {
        Write_Loadcase_Table_Header(t, 0, kSupportRows, 0);
        std::rewind(t);
        for (int ch; (ch = std::fgetc(t)) != EOF;) header.push_back(static_cast<char>(ch));
        std::fclose(t);
    }
    const std::string plain = "1 0 0\n Lastfallergebnisse\n";
    const size_t at = header.find(plain);
    if (at == std::string::npos) return 0;
    char title[200];
    std::snprintf(title, sizeof title, "1 2 0\n Nachweis %d:  %s\n \n \xCE" "b\xCE_Ergebnisse der Lastkombinationen\xCEr\n",
                  check->header.number, check->header.name ? check->header.name : "");
    header.replace(at, plain.size(), title);
    std::fputs(header.c_str(), f);
    g_support_check = check;
    return 1;
}

int Write_Support_Collective_Row(int point, const double* values, const Lastkollektiv* lk)
{
    if (!g_support_check || !lk || !values || !open_point(point)) return 0;
    FILE* f = detail_file();
    std::fprintf(f, " \xCE{\xCER0xf00} \xCE" "bLastkollektiv %d", lk->header.number);
    if (lk->header.name && *lk->header.name) std::fprintf(f, ": %s", lk->header.name);
    std::fputs("\xCEr\n", f);
    return Write_Loadcase_Table_Row(f, 0, kSupportRows, 0, lk->header.number, nullptr, values);
}

int End_Support_Check_Table(int point, const ResultMatrixPair*, Nachweis*, ExtrInfo*)
{
    if (!g_support_check || !open_point(point)) return 0;
    std::fputs("#END_OF_TEXT\n", detail_file());
    return 1;
}
