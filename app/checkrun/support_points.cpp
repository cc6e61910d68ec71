// support_points.cpp - the support check run's result-point file "sys4.xtr"
// (the code, nine position floats and 36-byte record of every support
// point, the node control points), its two check-type descriptors over the
// two result views, the column tables of its level blocks and the texts of
// a support point.
#include "app/checkrun/support_check_run.h"

#include "app/checkrun/check_detail_hooks.h"
#include "app/checkrun/check_export.h"
#include "app/checkrun/member_detail_tables.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/sectdata.h"
#include "brellib/system/ctrlpts.h"
#include "brellib/results/resultpts.h"
#include "brellib/system/system0.h"
#include "kalkextr/extr/appextr.h"
#include "kalkextr/run/extrpages.h"
#include "kalkextr/extr/extrprogress.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/store/resultfile.h"
#include "kalkextr/run/resultview.h"
#include "kwxlib/msglist.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

unsigned char g_record[36];
ResultView g_plane_a{};
ResultView g_plane_b{};

void put_i32(unsigned char* p, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

// The section a support point belongs to: a point at the very end of a
// section with a successor is the start of the successor.
BeamSection* point_section(int i, double* x, double* t)
{
    BeamSection* s = Node_Result_Point_Section(i, x, t, nullptr);
    if (!s) return nullptr;
    const double quarter = ClcBrel_Length_Tolerance() / 4.0;
    if (*t >= 1.0 - quarter && s->next) {
        s = s->next;
        *t = 0.0;
    }
    return s;
}

int file_point(int index, int* id, double* values, void*) { return Support_Point_Item(index, id, values); }
int file_block(int index, int* length, const void** bytes, void*)
{
    return Support_Point_Record(index, length, bytes);
}
int file_first(int index, int pair[2], void*) { return Support_Detail_Point_Id(index, pair); }
int file_second(int index, int pair[2], void*) { return Support_Export_Point_Id(index, pair); }

int node_pair(BeamSection* node, int i, int mark, int pair[2])
{
    pair[0] = node ? Node_Result_Point_Index(node, node->x, nullptr, nullptr) : -1;
    pair[1] = (i + 1) | mark;
    return 1;
}

int plane_matrix(const ResultView* view, int number, int index, ResultMatrix* out)
{
    return Get_Lastfall_Result_Matrix(number, index, view, view->sel_points, SUPPORT_VALUES, out);
}
int plane_a_matrix(int number, int id, void*, int, ResultMatrix* out)
{
    // The id of a read-back load case or collective is its place in the view.
    return plane_matrix(&g_plane_a, number, id, out);
}
int plane_b_matrix(int number, int id, void*, int, ResultMatrix* out)
{
    // The id of a read-back load case or collective is its place in the view.
    return plane_matrix(&g_plane_b, number, id, out);
}

// The support points only write their tables and export entries.
int output_collective(Nachweisdaten*, int point, const double* row, double*, Lastkollektiv* lk, ExtrInfoCell* cell)
{
    Support_Collective_Exports(point, row, lk, cell);
    Write_Support_Collective_Row(point, row, lk, cell);
    Set_Progress_Point(point);
    return 0;
}
int output_extremisation(Nachweisdaten*, int point, int r, int side, const double* row, double*, Extremierung* ex,
                         ExtrInfoCell* cell)
{
    Support_Extremisation_Exports(point, r, side, row, ex, cell);
    Write_Support_Extremisation_Row(point, r, side, row, ex, cell);
    return 0;
}
int no_handover(int, Nachweisdaten*, int, const double*, double*, ExtrInfoCell*, ExtrInfo*) { return 0; }

int forward_init(Nachweisdaten* d, Nachweis* n, void* u, int i)
{
    return Extr_Default_Callbacks.Init_Nachweis ? Extr_Default_Callbacks.Init_Nachweis(d, n, u, i) : 1;
}

const NachweisTyp_GetResult kOnePlane = {SUPPORT_VALUES, plane_a_matrix, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr};
const NachweisTyp_GetResult kTwoPlanes = {SUPPORT_VALUES, plane_a_matrix, plane_b_matrix, nullptr,
                                          nullptr, nullptr, nullptr, nullptr};
const NachweisTyp_PointCallbacks kPoints = {0, nullptr, output_extremisation, output_collective,
                                            no_handover, nullptr, nullptr, nullptr};
NachweisTyp_Callbacks g_callbacks;
NachweisTyp g_types[2];
bool g_ready = false;

struct Columns {
    SourceRef collective[SUPPORT_VALUES];
    SourceRef level[2 * SUPPORT_VALUES];
    Columns()
    {
        for (int k = 0; k < SUPPORT_VALUES; ++k) {
            collective[k] = {0, k};
            level[k] = {2, k};
            level[SUPPORT_VALUES + k] = {3, k};
        }
    }
};
const Columns kColumns;

}  // namespace

int Support_Point_Item(int i, int* code, double* values)
{
    double x = 0.0, t = 0.0;
    BeamSection* s = point_section(i, &x, &t);
    if (!s) return 0;
    const double quarter = ClcBrel_Length_Tolerance() / 4.0;
    for (int k = 0; k < SUPPORT_POSITION_VALUES; ++k) values[k] = 0.0;
    values[0] = x;
    if (t <= quarter) {
        *code = -s->number;
        if (s->data)
            for (int k = 0; k < 6; ++k) values[3 + k] = s->data->support.restraint[k];
    } else {
        *code = ~(i + 100 * s->number);
    }
    return 1;
}

int Support_Point_Record(int i, int* length, const void** record)
{
    double x = 0.0, t = 0.0;
    if (!point_section(i, &x, &t)) return 0;
    std::memset(g_record, 0, sizeof g_record);
    put_i32(g_record + 4, 6);
    const float fx = static_cast<float>(x);
    uint32_t u;
    std::memcpy(&u, &fx, 4);
    put_i32(g_record + 12, static_cast<int32_t>(u));
    if (length) *length = static_cast<int>(sizeof g_record);
    if (record) *record = g_record;
    return 1;
}

int Support_Detail_Point_Id(int i, int pair[2])
{
    BeamSection* node = nullptr;
    if (!Get_Node_Detail_CtrlPt(i, &node, nullptr, nullptr)) return 0;
    return node_pair(node, i, 0, pair);
}

int Support_Export_Point_Id(int i, int pair[2])
{
    BeamSection* node = nullptr;
    if (!Get_Node_Export_CtrlPt(i, &node, nullptr, nullptr, nullptr)) return 0;
    return node_pair(node, i, 0x10000000, pair);
}

int Write_Support_Result_File()
{
    Result_File_Desc desc{};
    desc.data_blocks = 1;
    desc.id_count = ClcBrel_Count_SupportResults();
    desc.point_count = desc.id_count;
    desc.values_per_point = SUPPORT_POSITION_VALUES;
    desc.first_count = Count_Node_CtrlPts_Flag6();
    desc.second_count = Count_Node_CtrlPts_Flag5();
    desc.point = file_point;
    desc.data_block = file_block;
    desc.first_pair = file_first;
    desc.second_pair = file_second;
    return Write_Result_File("sys4.xtr", &desc);
}

NachweisTyp* Support_NachweisTyp_Lookup(int typ)
{
    if (!g_ready) {
        g_callbacks = Extr_Default_Callbacks;
        g_callbacks.Init_Nachweis = forward_init;
        Install_Support_Level_Blocks(&g_callbacks);
        for (int i = 0; i < 2; ++i) {
            g_types[i] = NachweisTyp{};
            g_types[i].get_result = i ? &kTwoPlanes : &kOnePlane;
            g_types[i].point_callbacks = &kPoints;
            g_types[i].callbacks = &g_callbacks;
        }
        g_ready = true;
    }
    static const int kOnePlaneTypes[] = {1, 2, 3, 11, 21, 22, 23, 31, 32, 33, 34, 211, 901, 902, 999};
    for (int t : kOnePlaneTypes)
        if (t == typ) return &g_types[0];
    return &g_types[1];
}

int Support_Block_Columns(int level, int, int* count, const SourceRef** map)
{
    int n = 0;
    const SourceRef* table = nullptr;
    if (level == 6) {
        table = kColumns.collective;
        n = SUPPORT_VALUES;
    } else if (level == 7 || level == 14 || level == 15) {
        table = kColumns.level;
        n = 2 * SUPPORT_VALUES;
    }
    if (count) *count = n;
    if (map) *map = table;
    return table ? 1 : 0;
}

int Support_Point_Restrained(const float* positions)
{
    if (!positions) return 0;
    for (int k = 3; k < SUPPORT_POSITION_VALUES; ++k)
        if (positions[k] != 0.0f) return 1;
    return 0;
}

int Support_Point_Title(char* buffer, int size, int, int, int number, const float* positions)
{
    if (!buffer || size <= 0) return 0;
    std::snprintf(buffer, static_cast<size_t>(size), "%s %c bei x = %.2f m",
                  Support_Point_Restrained(positions) ? "Auflager" : "Punkt", static_cast<char>(64 + number),
                  positions ? positions[0] : 0.0);
    return 1;
}

int Support_Point_Error_Message(int member, const float* positions, int flags, int check, const char* name,
                                int object)
{
    Add_Message_to_List(6998, 1, "Nachweis %d %s %d: Fehler %d am Abschnitt %d s=%.2f", check, name ? name : "",
                        object, (flags >> 24) & 0xF, member, positions ? positions[0] : 0.0);
    return 1;
}

ResultView* Support_Plane_A() { return &g_plane_a; }
ResultView* Support_Plane_B() { return &g_plane_b; }
