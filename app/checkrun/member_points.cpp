// member_points.cpp - the items of the member result-point file "sys2.xtr":
// the code of each result point (its section number, negated where a
// segment starts or ends), the 56-byte geometry record of the point, the
// detail and export control points, and the writer of the file.
#include "app/checkrun/member_check_run.h"

#include "brelcalc/clcbrel.h"
#include "brelcalc/sectdata.h"
#include "brellib/system/ctrlpts.h"
#include "brellib/results/resultpts.h"
#include "brellib/system/system0.h"
#include "kalkextr/store/resultfile.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kDegrees = 57.29577951308232;

MemberGeometryRecord g_record;

void put_i32(unsigned char* p, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

void put_f32(unsigned char* p, double v)
{
    const float f = static_cast<float>(v);
    uint32_t u;
    std::memcpy(&u, &f, 4);
    put_i32(p, static_cast<int32_t>(u));
}

int file_point(int index, int* id, double* values, void*)
{
    return Member_Point_Section_Code(index, id, values);
}

int file_block(int index, int* length, const void** bytes, void*)
{
    return Member_Point_Geometry(index, length, bytes);
}

int file_first(int index, int pair[2], void*) { return Member_Detail_Point_Id(index, pair); }
int file_second(int index, int pair[2], void*) { return Member_Export_Point_Id(index, pair); }

int control_point_pair(BeamSection* section, double x, int index, int mark, int pair[2])
{
    if (!section) return 0;
    pair[0] = Member_Result_Point_Index(section, x, nullptr, nullptr);
    pair[1] = (index + 1) | mark;
    return 1;
}

}  // namespace

int Member_Point_Section_Code(int point, int* code, double* x)
{
    double px = 0.0;
    BeamSection* s = Member_Result_Point_Section(point, &px, nullptr, nullptr);
    if (!s) return 0;
    const double quarter = ClcBrel_Length_Tolerance() / 4.0;
    auto inner_neighbour = [&](int other) {
        double ox = 0.0;
        BeamSection* o = Member_Result_Point_Section(other, &ox, nullptr, nullptr);
        return o == s && std::fabs(ox - px) > quarter;
    };
    const bool inner = inner_neighbour(point - 1) && inner_neighbour(point + 1);
    if (code) *code = inner ? s->number : -s->number;
    if (x) *x = px;
    return 1;
}

int Member_Point_Geometry(int point, int* length, const void** record)
{
    double x = 0.0, t = 0.0;
    BeamSection* s = Member_Result_Point_Section(point, &x, &t, nullptr);
    if (!s) return 0;
    const SectionData* d = s->data;
    const double angle = d ? d->angle : 0.0;
    double y0 = 0, z0 = 0, y1 = 0, z1 = 0, a = 0;
    if (d) {
        SectionData_Point_At(d, 0.0, 0, 0.0, 0, 0.0, angle, &y0, &z0, &a);
        SectionData_Point_At(d, 1.0, 0, 0.0, 0, 0.0, angle, &y1, &z1, &a);
    }
    double rotation = 0.0;
    SectionValuesAtX v{};
    if (d && SectionData_Value_At(d, t, nullptr, &v)) rotation = v.alpha;
    unsigned char* b = g_record.bytes;
    std::memset(b, 0, sizeof g_record.bytes);
    put_i32(b + 0, 1);
    put_i32(b + 4, 10);
    put_f32(b + 16, x);
    put_f32(b + 20, (1 - t) * y0 + t * y1);
    put_f32(b + 24, (1 - t) * z0 + t * z1);
    put_f32(b + 28, s->length);
    put_f32(b + 32, y1 - y0);
    put_f32(b + 36, z1 - z0);
    put_f32(b + 40, angle * kDegrees);
    put_f32(b + 44, rotation * kDegrees);
    put_f32(b + 48, t);
    put_f32(b + 52, s->length);
    if (length) *length = static_cast<int>(sizeof g_record.bytes);
    if (record) *record = b;
    return 1;
}

int Member_Detail_Point_Id(int i, int pair[2])
{
    BeamSection* s = nullptr;
    double x = 0.0;
    if (!Get_Member_Detail_CtrlPt(i, &s, &x, nullptr, nullptr)) return 0;
    return control_point_pair(s, x, i, 0, pair);
}

int Member_Export_Point_Id(int i, int pair[2])
{
    BeamSection* s = nullptr;
    double x = 0.0;
    if (!Get_Member_Export_CtrlPt(i, &s, &x, nullptr, nullptr, nullptr)) return 0;
    return control_point_pair(s, x, i, 0x10000000, pair);
}

int Write_Member_Result_File()
{
    Result_File_Desc desc{};
    desc.data_blocks = 1;
    const int nodes = Count_Sections();  // the list ends with the end node
    desc.id_count = nodes > 0 ? nodes - 1 : 0;
    desc.point_count = ClcBrel_Count_PointResults();
    desc.values_per_point = 1;
    desc.first_count = Count_Member_CtrlPts_Flag6();
    desc.second_count = Count_Member_CtrlPts_Flag5();
    desc.point = file_point;
    desc.data_block = file_block;
    desc.first_pair = file_first;
    desc.second_pair = file_second;
    return Write_Result_File("sys2.xtr", &desc);
}
