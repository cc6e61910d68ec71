// Export protocol: the header object of an export point written by the
// driver and the export file made from the sections at the end of the run.
#include "kalkextr/model/exportmodel.h"
#include "kalkextr/run/extrexport.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/extr/nchwprot.h"
#include "kwxlib/kwxexport.h"
#include "kwxlib/workfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

TEST(ExportProtocol, PointHeaderGoesIntoTheExportFile)
{
    char dir[64] = "/tmp/exportXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    Set_Workfile_Prefix((std::string(dir) + "/C").c_str());
    // Member 2 at s = 1.5 with export id 3.
    FILE* f = std::tmpfile();
    auto put = [f](int32_t v) { std::fwrite(&v, 4, 1, f); };
    const float s = 1.5f;
    put(4), put(1), put(0), put(0);
    put(2), std::fwrite(&s, 4, 1, f);
    put(1), put(0), put(3 | 0x10000000);
    std::rewind(f);
    ExtrRunContext* c = Extr_Run_Context();
    c->floats_per_point = 1;
    ASSERT_EQ(Read_Result_Point_File(f), 1);
    std::fclose(f);
    Install_KWXExport_Model();
    Reset_Extr_Callbacks();
    c->checks = Create_Nachweisgruppe_Empty();
    ASSERT_EQ(Begin_Extr_Run(1), 1);
    Select_Extr_Point_Window(0, 1);
    Calc_NachweisGruppe_Result();
    const KWXExportObject* o = Get_Export_Point_Object();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->header.type, 3);
    EXPECT_EQ(o->header.number, 3);
    EXPECT_EQ(o->header.id, 1);
    EXPECT_STREQ(o->header.name, "Punkt 3: Stab 2 bei s = 1.50 m");
    EXPECT_EQ(o->list.ints[0], 2);
    EXPECT_DOUBLE_EQ(o->list.doubles[0], 1.5);
    End_Extr_Run();
    EXPECT_EQ(Exists_Workfile("NWEP.TMP"), 0);
    FILE* ex = Open_Workfile(".EX2", "rb");
    ASSERT_NE(ex, nullptr);
    std::string text;
    for (int ch; (ch = std::fgetc(ex)) != EOF;) text.push_back(char(ch));
    std::fclose(ex);
    EXPECT_NE(text.find("Punkt 3: Stab 2 bei s = 1.50 m"), std::string::npos);
    EXPECT_EQ(text.find("#{"), std::string::npos);  // no section markers in the export file
    Free_Nachweisgruppe(c->checks);
    c->checks = nullptr;
    Free_Extr_Run_Data();
    Free_Extr_Channel_Lists();
    std::string cmd = std::string("rm -rf ") + dir;
    (void)std::system(cmd.c_str());
}
