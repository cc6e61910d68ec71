// The export slots of the member run over a result-point file written and
// read back: the check-total rows 7 to 12 of an export point (minimum, then
// maximum) in the export protocol, nothing for a point without export id,
// and the export object of the point with its axis, local axes and t, L.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/checkrun/check_export.h"
#include "app/checkrun/member_check_run.h"
#include "kalkextr/extr/appextr.h"
#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/extr/nchwprot.h"
#include "kalkextr/store/resultfile.h"
#include "kalkextr/combine/resultmatrix.h"
#include "kwxlib/kwxexport.h"
#include "kwxlib/kwxparam.h"
#include "kwxlib/workfile.h"

namespace {

unsigned char g_geometry[56];

void put_f32(int offset, float v)
{
    std::memcpy(g_geometry + offset, &v, 4);  // little-endian host
}

int point_cb(int index, int* id, double* values, void*)
{
    *id = 1;
    values[0] = 2.0 * index;
    return 1;
}
int block_cb(int, int* length, const void** bytes, void*)
{
    *length = 56;
    *bytes = g_geometry;
    return 1;
}
int export_cb(int, int pair[2], void*)
{
    pair[0] = 1;  // the second point is the export point
    pair[1] = 1 | 0x10000000;
    return 1;
}

struct ExportRun : ::testing::Test {
    char dir[64] = "/tmp/runs15XXXXXX";
    void SetUp() override
    {
        ASSERT_NE(mkdtemp(dir), nullptr);
        Set_Workfile_Prefix((std::string(dir) + "/C").c_str());
        ExtrRunContext* c = Extr_Run_Context();
        c->floats_per_point = 1;
        c->point_position_dims = 1;
        std::memset(g_geometry, 0, sizeof g_geometry);
        put_f32(16, 2.0f);   // x
        put_f32(28, 4.0f);   // L
        put_f32(48, 0.5f);   // t
        put_f32(52, 4.0f);
        Result_File_Desc d{1, 1, 2, 1, 0, 1, point_cb, block_cb, nullptr, export_cb, nullptr};
        ASSERT_EQ(Write_Result_File("sys2.xtr", &d), 1);
        FILE* f = Open_Workfile("sys2.xtr", "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Read_Result_Point_File(f), 1);
        std::fclose(f);
        ASSERT_EQ(Get_Point_Export_Id(1), 1);
        ASSERT_NE(Open_Nachweis_Protocol(nullptr), nullptr);
    }
    void TearDown() override
    {
        Delete_Nachweis_Protocol();
        Free_Extr_Run_Data();
        (void)std::system((std::string("rm -rf ") + dir).c_str());
    }
    std::string protocol()
    {
        FILE* p = Get_Nachweis_Protocol();
        std::fflush(p);
        std::rewind(p);
        std::string s;
        int c;
        while ((c = std::getc(p)) != EOF) s.push_back(static_cast<char>(c));
        std::fseek(p, 0, SEEK_END);
        return s;
    }
};

TEST_F(ExportRun, CheckTotalRowsSevenToTwelve)
{
    // A min/max pair of 2 points as the check results lay it out: 47
    // components, per point and side 47 rows of 47 values.
    const int n = MEMBER_VALUES;
    std::vector<double> data(size_t(2) * 2 * n * n, 0.0);
    ResultMatrixPair pair{data.data(), 2, n, 2 * n * n, 0, n * n};
    // The row of the maximum of M at point 1 carries its moment.
    data[size_t(2 * n * n) + size_t(n * n) + size_t(11) * n + 11] = -94.5;
    ASSERT_EQ(Write_Member_Total_Exports(0, &pair, nullptr, nullptr), 0);  // no export id
    EXPECT_EQ(protocol().find("<QMR"), std::string::npos);
    ASSERT_EQ(Write_Member_Total_Exports(1, &pair, nullptr, nullptr), 1);
    const std::string s = protocol();
    const char* labels[] = {"min N", "max N", "min V\xC1", "max V\xC1", "min V\xD3", "max V\xD3",
                            "min T", "max T", "min M\xC1", "max M\xC1", "min M\xD3", "max M\xD3"};
    size_t at = 0;
    for (const char* l : labels) {
        const size_t p = s.find(l, at);
        ASSERT_NE(p, std::string::npos) << l;
        at = p;
    }
    EXPECT_EQ(s.find("ul"), std::string::npos);  // deformation rows are not check-total rows
    // The maximum of M is written from the row of that maximum.
    const size_t max_m = s.find("max M\xC1");
    ASSERT_NE(max_m, std::string::npos);
    const size_t entry = s.rfind("<QMR", max_m);
    ASSERT_NE(entry, std::string::npos);
    EXPECT_NE(s.substr(entry, max_m - entry).find("-9.450000e+01"), std::string::npos) << s.substr(entry, max_m - entry);
}

TEST_F(ExportRun, ObjectAttributesOfAMemberPoint)
{
    KWXExportObject* o = Create_KWXExportObject(3, 2, 2, "Abschnitt 1 bei x = 2.00 m", 0, nullptr);
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(Resize_KWXParamList(&o->list, 3, 16, 0), 1);
    Member_Export_Object_Attributes(1, o);
    EXPECT_EQ(o->list.ints[1], 3);
    EXPECT_DOUBLE_EQ(o->list.doubles[1], 2.0);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(o->list.doubles[4 + k], identity[k]) << k;
    EXPECT_DOUBLE_EQ(o->list.doubles[14], 0.5);
    EXPECT_DOUBLE_EQ(o->list.doubles[15], 4.0);
    Free_KWXExportObject(o);
}

TEST_F(ExportRun, CollectiveEntryFromTheOutputCallback)
{
    Lastkollektiv lk{};
    lk.header.number = 3;
    lk.header.id = 9;
    double v[MEMBER_VALUES] = {};
    double c[MEMBER_CHECK_VALUES] = {};
    const NachweisTyp_PointCallbacks* cb = Member_NachweisTyp_Lookup(999)->point_callbacks;
    EXPECT_EQ(cb->row(nullptr, 0, v, c, &lk, nullptr), 0);  // no export id: nothing
    EXPECT_EQ(protocol().find("LK 3"), std::string::npos);
    EXPECT_EQ(cb->row(nullptr, 1, v, c, &lk, nullptr), 0);
    EXPECT_NE(protocol().find("LK 3"), std::string::npos);
}

}  // namespace
