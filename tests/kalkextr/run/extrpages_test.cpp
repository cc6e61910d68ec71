// Result pages: page names, row layout under the output flags, line breaks
// after ten values, row numbers of a later window, and the pages and check
// page that the default callbacks write for a small check.
#include "kalkextr/extr/appextr_engine.h"
#include "kalkextr/run/extrpages.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/store/nwin.h"
#include "kwxlib/workfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string text_of(FILE* f)
{
    std::rewind(f);
    std::string s;
    int ch;
    while ((ch = std::fgetc(f)) != EOF) s.push_back(char(ch));
    return s;
}

void load_points(const std::vector<int>& raw)
{
    FILE* f = std::tmpfile();
    auto put = [f](int32_t v) { std::fwrite(&v, 4, 1, f); };
    put(100);
    put(int32_t(raw.size()));
    put(0);
    put(0);
    for (int r : raw) {
        put(r);
        float x = 0.f;
        std::fwrite(&x, 4, 1, f);
    }
    put(0);
    std::rewind(f);
    Extr_Run_Context()->floats_per_point = 1;
    ASSERT_EQ(Read_Result_Point_File(f), 1);
    std::fclose(f);
}

struct OutputFlags {
    int saved = Get_Extr_Output_Flags();
    ~OutputFlags() { Set_Extr_Output_Flags(saved); }
};

}  // namespace

TEST(Pages, NamesInThreeBase36Digits)
{
    char b[24];
    const std::pair<int, const char*> cases[] = {
        {0, "X000.QXB"}, {35, "X00Z.QXB"}, {36, "X010.QXB"}, {46655, "XZZZ.QXB"}, {46656, "X_46656.QXB"}};
    for (const auto& [n, name] : cases) EXPECT_STREQ(Page_Name(b, "X", n), name) << n;
}

TEST(Pages, RowHeadAndLineBreaks)
{
    OutputFlags keep;
    std::vector<SourceRef> map;
    for (int j = 0; j < 12; ++j) map.push_back({0, j});
    std::vector<double> row(12, 1.0);
    FILE* f = std::tmpfile();
    Set_Extr_Output_Flags(6);
    Write_Collective_Rows(f, 3, 9, map.data(), 12, row.data(), nullptr);
    const std::string one = " 1.00000e+00";
    std::string ten;
    for (int j = 0; j < 10; ++j) ten += one;
    EXPECT_EQ(text_of(f), " 3 9\n" + ten + "\n" + one + one + "\n");
    std::fclose(f);
    // Ten valued columns and two without value: " 0" twice behind the break.
    map[10].index = map[11].index = -1;
    f = std::tmpfile();
    Set_Extr_Output_Flags(0);
    Write_Collective_Rows(f, 3, 9, map.data(), 12, row.data(), nullptr);
    EXPECT_EQ(text_of(f), ten + "\n 0 0");
    std::fclose(f);
}

TEST(Pages, RowNumbersOfALaterWindow)
{
    load_points({-1, 4, 4, 5, 5});
    Select_Extr_Point_Window(3, 2);
    EXPECT_EQ(First_Page_Row_Number(), 6);
    Select_Extr_Point_Window(0, 5);
    EXPECT_EQ(First_Page_Row_Number(), 1);
    Free_Extr_Run_Data();
}

namespace {

constexpr int kPoints = 2;
std::map<int, std::vector<double>> g_cases;

int getter(int number, int, void*, int, ResultMatrix* out)
{
    auto it = g_cases.find(number);
    if (it == g_cases.end()) return 0;
    *out = ResultMatrix{it->second.data(), kPoints, 1, 1};
    return 1;
}

const SourceRef kMap[] = {{2, 0}, {3, 0}};
int column_map(int, int, int* count, const SourceRef** map)
{
    *count = 2;
    *map = kMap;
    return 1;
}

std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(Pages, DefaultCallbacksWriteTheLevelPagesAndTheCheckPage)
{
    OutputFlags keep;
    char dir[64] = "/tmp/pagesXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string pre = std::string(dir) + "/C";
    Set_Workfile_Prefix(pre.c_str());
    load_points({1, 1});
    Reset_Extr_Callbacks();
    Extr_Run_Context()->hooks.point_column_map = column_map;
    Set_Extr_Counts_Default(1);
    Set_Extr_Output_Flags(2);

    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* checks = Create_Nachweisgruppe_Empty();
    Einwirkung* g = Add_New_Einwirkung(set, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Lastfall* lf = Add_New_Lastfall(g, 1, 1, 1, "L", 0, nullptr, nullptr);
    g_cases[1] = {-2.0, 3.0};
    NachweisTyp_GetResult gr{1, getter, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    NachweisTyp typ{kPoints, nullptr, 0, nullptr, nullptr, &gr, nullptr, &Extr_Default_Callbacks, 0, nullptr};
    Nachweisdaten* data = Create_Nachweisdaten(7, 10, 10, nullptr);
    data->param = &typ;
    Nachweis* n = Create_Nachweis_in_Gruppe(checks, 0, 4, 1, "Biegung", 7, data);
    Extremierung* x = Create_Extremierung_in_Nachweis(n, 2, 1, 1, "Grund");
    Add_ExtremierungTerm(x, TERM_LASTFALL, lf, 1.35, 1.0, 1.0, 1.0);
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(n, 2, 1, 1, "K");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, lf, 1.5, 1.0);

    ASSERT_EQ(Calc_Nachweis_Result(checks, nullptr, -1, nullptr, nullptr), 1);
    // Extremisation page: min and max of 1.35 G and 1.0 G (factor 1 for the
    // favourable side), each point twice with its row number.
    EXPECT_EQ(file_text(pre + "X000.QXB"),
              "KORDANTE 200\n\xAE" "1\xAF\n\xAEGrund\xAF\n\xAE \xAF\n"
              " 1\n -2.70000e+00 -2.00000e+00\n 2\n -2.70000e+00 -2.00000e+00\n"
              " 3\n 3.00000e+00 4.05000e+00\n 4\n 3.00000e+00 4.05000e+00\n");
    EXPECT_NE(file_text(pre + "N000.QXB").find("KORDANTE 200\n"), std::string::npos);
    EXPECT_NE(file_text(pre + "T000.QXB").find("\xAEZusammenfassung\xAF"), std::string::npos);
    EXPECT_EQ(file_text(pre + "A000.QXB"),
              "KORDANTE 200\n0\n4 \xAENachweis 4\xAF \xAE" "Biegung\xAF\n"
              "1\n0 \xAE" "Extremierung\xAF\n0 \xAEX000.QXB\xAF\n-1\n"
              "1\n0 \xAELastkollektiv\xAF\n0 \xAEN000.QXB\xAF\n-1\n"
              "1\n0 \xAEZusammenfassung Nachweis\xAF\n0 \xAET000.QXB\xAF\n-1\n-1\n");

    Free_Check_Data_Records(checks);
    Free_Nachweisgruppe(checks);
    Free_Einwirkungsgruppe(set);
    Reset_Extr_Callbacks();
    Free_Extr_Run_Data();
    const int zero[5] = {};
    Set_Extr_Page_Numbers(zero, 5);
    Set_Extr_Counts_Default(1);
    std::string cmd = std::string("rm -rf ") + dir;
    (void)std::system(cmd.c_str());
}
