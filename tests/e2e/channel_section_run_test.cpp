// The two-span example with its spans turned into U200 channels, driven
// through the program: it reads the component, looks the channel up in the
// profile table, calculates, saves and ends.  The saved sections carry the
// table's record of U200 and its dimensions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "e2e/brel_run.h"

namespace {

// 1-based record number of a name in the committed profile table.
int Profil_Record(const std::string& name)
{
    const std::string table = testsupport::readFile(e2e::sourceRoot() + "/data/data/PROFIL");
    for (size_t i = 0; i + 160 <= table.size(); i += 160) {
        std::string n = table.substr(i, 16);
        n = n.substr(0, n.find(' '));
        if (n == name) return static_cast<int>(i / 160) + 1;
    }
    return 0;
}

std::string Replace_All(std::string s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

TEST(ChannelSectionRun, SpansOfU200AreCalculatedWithTheTableProfile)
{
    const int record = Profil_Record("U200");
    ASSERT_GT(record, 0);
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    // Every span: series 11 (U) at position 14, the name U200; the stored
    // record number is a stale one and the dimensions are those of IPE300.
    std::string inp = testsupport::readFile(comp + "-.INP");
    ASSERT_NE(inp.find("IPE300"), std::string::npos);
    char ipe[64];
    std::snprintf(ipe, sizeof ipe, " 0 5 32 0 0 %d 0 0 0 7319", Profil_Record("IPE300"));
    ASSERT_NE(inp.find(ipe), std::string::npos);
    inp = Replace_All(inp, ipe, " 0 11 14 0 0 1 0 0 0 7319");
    inp = Replace_All(inp, "IPE300", "U200");
    {
        FILE* f = std::fopen((comp + "-.INP").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(inp.data(), 1, inp.size(), f);
        std::fclose(f);
    }
    const std::string script =
        testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/calculate.script");
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();
    EXPECT_FALSE(run.logged("line: Lesefehler !!!"));
    const std::string log = testsupport::readFile(comp + "CMSG.JOX");
    EXPECT_EQ(log.find("Profil nicht bekannt"), std::string::npos) << log;

    // Saved with the table's record of U200 and its h, b, t and s.
    const std::string saved = testsupport::readFile(comp + "-.INP");
    EXPECT_EQ(saved.find("IPE300"), std::string::npos);
    EXPECT_NE(saved.find("U200"), std::string::npos);
    char header[64];
    std::snprintf(header, sizeof header, " 0 11 14 0 0 %d 0 0 0 7319", record);
    EXPECT_NE(saved.find(header), std::string::npos) << saved;
    EXPECT_NE(saved.find(" 20.000000 7.500000 0.000000 0.000000 0.000000 1.150000 0.850000"),
              std::string::npos)
        << saved;
}
