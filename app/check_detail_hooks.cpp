// check_detail_hooks.cpp - what the support check run writes into the
// detail protocol of a detail point beside the layer's own headings: its
// support description, its load-case results and the table of its values
// under every load collective of a check.
#include "app/check_detail_hooks.h"

#include <cstdio>
#include <string>

#include "app/check_detail_tables.h"
#include "app/support_check_run.h"
#include "kalkextr/detailpts.h"
#include "kalkextr/extrprotocol.h"
#include "kalkextr/resultmatrix.h"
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

int End_Support_Check_Table(int point, const ResultMatrixPair* pair, Nachweis*, ExtrInfo*)
{
    if (!g_support_check || !open_point(point)) return 0;
    FILE* f = detail_file();
    // The check total: for every deformation and reaction, the value row
    // at its minimum, then the row at its maximum, the leading cell marked.
    const int n = pair ? pair->cols : 0;
    if (pair && pair->data && n >= SUPPORT_VALUES && point >= 0 && point < pair->rows) {
        std::fputs(" \xCE{\xCER0xf00} \xCE" "bExtremierung der Lastkombinationen\xCEr\n", f);
        for (int r = 0; r < SUPPORT_VALUES; ++r) {
            if (r == 6) continue;
            const double left = r < 6 ? 8.0 * r + 9.0 : 9.0 * (r - 7) + 57.0;
            for (int side = 0; side < 2; ++side) {
                const double* block = side ? MinMax_Max_Row(pair, point) : MinMax_Min_Row(pair, point);
                if (!block) continue;
                const double* v = block + size_t(r) * size_t(n);
                const char* name = Support_Component_Name(r);
                std::fprintf(f, "  \xCE{U%.1f %.1f}%3s %*s ", left + 0.7, left + (r < 6 ? 8.0 : 9.0) + 0.3,
                             side ? "max" : "min", -7, name ? name : "");
                std::fprintf(f, "%8.2f%8.2f%8.2f%8.2f%8.2f%8.2f", v[0], v[1], v[2], v[3], v[4], v[5]);
                std::fprintf(f, "%9.2f%9.2f%9.2f%9.2f%9.2f%9.2f%9.2f\n", v[7], v[8], v[9], v[10], v[11], v[12],
                             v[13]);
            }
        }
    }
    std::fputs("#END_OF_TEXT\n", f);
    return 1;
}
