// Files of a check run and the section store that claim more than they
// hold: each is refused (or held to what it holds) before anything is sized
// from the claim.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kalkextr/run/extrrun.h"
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/run/nwinread.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/run/resultview.h"
#include "kwxlib/workfile.h"

namespace {

FILE* bytesFile(const std::vector<int32_t>& words)
{
    FILE* f = std::tmpfile();
    std::fwrite(words.data(), 4, words.size(), f);
    std::rewind(f);
    return f;
}

struct DamagedInputs : ::testing::Test {
    char dir[64] = "/tmp/damagedXXXXXX";
    void SetUp() override
    {
        ASSERT_NE(mkdtemp(dir), nullptr);
        Set_Workfile_Prefix((std::string(dir) + "/C").c_str());
        ExtrRunContext* c = Extr_Run_Context();
        c->floats_per_point = 1;
        c->floats_per_node = 2;
    }
    void TearDown() override
    {
        Free_Result_Point_Sets();
        Purge_Imported_Sections();
        std::system(("rm -rf " + std::string(dir)).c_str());
    }
    std::string file(const char* name) const { return std::string(dir) + "/C" + name; }
};

TEST_F(DamagedInputs, ResultPointFileClaimsAreCheckedAgainstItsSize)
{
    const int32_t kMin = INT32_MIN;
    const std::vector<std::vector<int32_t>> damaged = {
        // head (capacity), points, node capacity, nodes: 2^31 - 1 points in 17 bytes
        {4, 0x7FFFFFFF, 4, 0},
        {4, 0, 4, 0x40000000},
        // data blocks claimed: one point with a block of 1 GiB
        {0x10000001, 4, 1, 4, 0, 7, 0, 0x40000000},
        // a point number of -2^31 has no magnitude
        {4, 1, 4, 0, kMin, 0},
    };
    for (const auto& words : damaged) {
        FILE* f = bytesFile(words);
        EXPECT_EQ(Read_Result_Point_File(f), 0) << words[1];
        std::fclose(f);
        EXPECT_EQ(Extr_Run_Context()->points.total, 0);
    }
    // The same layout with what it claims is read.
    float position = 1.5f;
    int32_t bits;
    std::memcpy(&bits, &position, 4);
    FILE* f = bytesFile({4, 1, 4, 0, -5, bits, 0});
    EXPECT_EQ(Read_Result_Point_File(f), 1);
    std::fclose(f);
    EXPECT_EQ(Extr_Run_Context()->points.total, 1);
}

TEST_F(DamagedInputs, ResultViewHeadersMustDescribeTheFile)
{
    struct Case {
        const char* what;
        std::vector<int32_t> words;
    };
    const Case cases[] = {
        // cases, -, points, components, case stride, data offset
        {"values far beyond the file", {1, 0, 3, 2, 6, 24, 1}},
        {"case stride overflowing with the cases", {0x7FFFFFF0, 0, 1, 1, 0x7FFFFFF0, 24}},
        {"points x components beyond any view", {0, 0, 0x10000, 0x10000, 0x7FFFFFFF, 24}},
        {"case codes missing", {1000, 0, 1, 1, 1, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* f = Open_Workfile("v.bin", "wb");
        std::fwrite(c.words.data(), 4, c.words.size(), f);
        std::fclose(f);
        ResultView v{};
        EXPECT_EQ(Open_Result_View_File_Default("v.bin", &v), 0);
        EXPECT_EQ(v.file, nullptr);
        Close_Result_View_File(&v);
    }
}

TEST_F(DamagedInputs, CheckInputFileGroupCountIsNotReservedAhead)
{
    FILE* f = std::tmpfile();
    const char text[] = "\nEINWIRK-2003\n0 /\n\nLOADBOXES\n2000000000 /\n";
    std::fputs(text, f);
    std::rewind(f);
    Einwirkungsgruppe* set = nullptr;
    EXPECT_EQ(Read_Einwirkungen(f, &set), 0);
    std::fclose(f);
    if (set) Free_Einwirkungsgruppe(set);
}

TEST_F(DamagedInputs, SectionStoreCountsAreHeldToTheirText)
{
    QImportSection* r = New_Imported_Section();
    ASSERT_NE(r, nullptr);
    r->kind = 2;
    std::snprintf(r->name, sizeof r->name, "%-24s", "Q1");
    const std::string text = "\nPOLYS 2000000000\n2000000000\n1 0 0 0\n";
    Set_Imported_Section_Text(r, text.c_str(), int(text.size()) + 1);
    ASSERT_EQ(Write_Sonderquerschnitt_File(), 1);
    struct stat st;
    ASSERT_EQ(::stat(file("MOLT.EIN").c_str(), &st), 0);
    EXPECT_LT(st.st_size, 200);

    r->kind = 1;
    const std::string lines = "\nNODES 2000000000\n1 0 0\nLINES 99999\n";
    Set_Imported_Section_Text(r, lines.c_str(), int(lines.size()) + 1);
    ASSERT_EQ(Write_Sonderquerschnitt_File(), 1);
    ASSERT_EQ(::stat(file("MOLT.EIN").c_str(), &st), 0);
    EXPECT_LT(st.st_size, 300);
}

// A fuzzing finding: a load-combination rule of the check input file asking
// for 100 million option rows (1.6 GB) in one line.
TEST_F(DamagedInputs, CombinationRuleRowCountsAreHeldToTheFile)
{
    const char* rules[] = {
        "1 0 100000000 0 0 0 0 0 0 0\n1 2 3 4\n",
        "2 0 1 0 0 0 0 0 0 0\n1 2 3 4\n50000000 50000000 0 0\n",
        "3 0 0 0 0 0 0 0 0 0\n0 0 0 0 2000000000\n",
    };
    for (const char* rule : rules) {
        FILE* f = std::tmpfile();
        std::fputs(rule, f);
        std::rewind(f);
        EXPECT_EQ(Read_Lkom_Regel(f, nullptr, nullptr), nullptr) << rule;
        std::fclose(f);
    }
}

}  // namespace
